/*
 * Runs posted tasks one at a time on a single thread, with one mutex and one condition variable
 * for all state. Changes wake every waiter, since Run and WaitUntilIdle wait for different things.
 */
#include "platform/local/WorkerThread.h"

#include "engine/core/Log.h"

namespace platform {

WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

void WorkerThread::Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_all();
}

void WorkerThread::Hold(bool held) {
    const std::scoped_lock lock(mutex_);
    held_ = held;
    changed_.notify_all();
}

long WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // A running task has left the queue, hence busy_; tasks kept back by a hold count as idle.
    changed_.wait(lock, [this] { return stopping_ || (!busy_ && !HasWork()); });
    return finished_;
}

void WorkerThread::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || HasWork(); });
        if (stopping_) return;
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Released during the task, so that it can call Post itself.
        lock.unlock();
        engine::Guarded(task);
        lock.lock();
        busy_ = false;
        ++finished_;
        changed_.notify_all();
    }
}

}  // namespace platform
