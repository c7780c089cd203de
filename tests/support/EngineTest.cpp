/*
 * Starts and ends the engine around a test and gives it a temporary folder for its data. Begin
 * sets up a run, the step methods advance it frame by frame, and Restart puts a second run on the
 * same folder. Log messages gather over all runs of a test until TakeLog removes them, and the
 * destructor turns what is left above plain log level into failures.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/BuildInfo.h"
#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "spades-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(std::string_view name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content is written before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(std::string_view name) const {
    // The game's files reach the disk a little after their frame.
    files::Flush();
    std::ifstream file(path_ / name, std::ios::binary);
    // A file that does not exist reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

EngineTest::EngineTest() {
    Begin();
}

EngineTest::~EngineTest() {
    // Shutting down first lets messages from the shutdown count too, while the data folder still
    // exists.
    Application::Shutdown();
    for (const LogMessage& message : log_) {
        if (message.level != LogLevel::Log) ADD_FAILURE() << ToString(message.level) << ": " << message.text;
    }
}

void EngineTest::Begin() {
    console::ListenOnAnyThread([this](const LogMessage& message) {
        const std::scoped_lock lock(logMutex_);
        log_.push_back(message);
    });
    resources::AddFolder(spades::SourceFolder() / "assets");
    resources::AddFolder(assets.Path());
    Application::SetDataFolder(data.Path());
    SeedRandom(1);
    Time::FixClock(MakeDate(2027, 1, 31) + std::chrono::hours(10));
}

void EngineTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Application::RunFrame(seconds);
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds, because 1/60 is not exact in a float and cutting off could lose a frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Restart() {
    Application::Shutdown();
    Begin();
}

int EngineTest::TakeLog(std::string_view text) {
    // What the disk has to say comes once it has caught up.
    files::Flush();
    const std::scoped_lock lock(logMutex_);
    return static_cast<int>(
        std::erase_if(log_, [&](const LogMessage& message) { return message.text.find(text) != std::string::npos; }));
}

}  // namespace test
