#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    // Makes the folders on the way. Read waits for what the game has committed.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// A run of the engine without a window: an empty scene, the game's assets, a fresh data folder, a fixed seed and clock.
// The test fails on any warning, error or exception in the log that it has not taken with TakeLog.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1, float seconds = kFrame);
    static void StepSeconds(float seconds);
    // Ends the run and begins another on the same data folder.
    void Restart();
    // Removes the messages that hold the text and gives their number.
    int TakeLog(std::string_view text);

    TempFolder data;
    // Searched before the game's assets.
    TempFolder assets;

private:
    void Begin();

    std::mutex logMutex_;
    std::vector<engine::LogMessage> log_;
};

}  // namespace test
