#include "engine/render/RasterWorkers.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "engine/render/SpriteSource.h"

namespace engine {

namespace {

// A thread that wakes from waiting is often put on the core of the thread that woke it, and the scheduler would let it
// take that core at once: the frame that asked for a sprite would then wait for the rasterising. Batch threads take
// their share of the processor without displacing others as they wake.
void YieldToTheFrame() {
#ifdef SCHED_BATCH
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
}

}  // namespace

RasterWorkers::RasterWorkers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void RasterWorkers::Request(std::shared_ptr<const SpriteSource> source, PixelSize size) {
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(jobs_, source, &Job::source) != jobs_.end()) return;
    jobs_.push_back({std::move(source), size});
    changed_.notify_all();
}

void RasterWorkers::Collect() {
    const std::scoped_lock lock(mutex_);
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (job->state != Job::State::Done) {
            ++job;
            continue;
        }
        job->source->Keep(std::move(job->result));
        job = jobs_.erase(job);
    }
}

void RasterWorkers::AwaitAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock,
                  [this] { return std::ranges::count(jobs_, Job::State::Done, &Job::state) == std::ssize(jobs_); });
}

void RasterWorkers::Work(const std::stop_token& stop) {
    YieldToTheFrame();
    std::unique_lock lock(mutex_);
    const auto next = [this] { return std::ranges::find(jobs_, Job::State::Waiting, &Job::state); };
    while (changed_.wait(lock, stop, [&] { return next() != jobs_.end(); }) && !stop.stop_requested()) {
        Job& job = *next();
        job.state = Job::State::Running;
        lock.unlock();
        job.result = FramedBitmap(job.source->Rasterise(job.size));
        lock.lock();
        job.state = Job::State::Done;
        changed_.notify_all();
    }
}

}  // namespace engine
