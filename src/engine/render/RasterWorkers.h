#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

class SpriteSource;

// Rasterises sprites on other threads, so that a picture's first showing does not hold up the frame.
class RasterWorkers {
public:
    RasterWorkers();

    // Does nothing while that sprite is being made already.
    void Request(std::shared_ptr<const SpriteSource> source, PixelSize size);
    // Puts what is finished into the raster cache.
    void Collect();
    void AwaitAll();

private:
    struct Job {
        enum class State { Waiting, Running, Done };
        std::shared_ptr<const SpriteSource> source;
        PixelSize size;
        State state = State::Waiting;
        FramedBitmap result;
    };

    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Job> jobs_;
    // Last, so that they end before the rest goes.
    std::vector<std::jthread> threads_;
};

}  // namespace engine
