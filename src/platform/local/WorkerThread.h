#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// A thread that runs tasks in the order they were posted. A task's exception is logged.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread() { Stop(); }

    void Post(std::function<void()> task);
    // While it is held it starts no task.
    void Hold(bool held);
    // Until there is nothing that it could do. Tells how many tasks it has finished by then.
    long WaitUntilIdle();
    // Waits for the running task, and drops the others.
    void Stop();

private:
    void Run();
    bool HasWork() const { return !tasks_.empty() && !held_; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    long finished_ = 0;
    bool busy_ = false;
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
