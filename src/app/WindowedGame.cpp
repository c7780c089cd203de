#include "app/WindowedGame.h"

#include <malloc.h>

#include "engine/audio/AudioOutput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/Desktop.h"

namespace spades {

using namespace engine;

namespace {

// What the first picture does not show waits until it is up.
void AfterFirstPicture() {
    PerRun<Renderer>().SetIcon(Sprite::Load("art/brand/icon").ToPicture());
    AudioOutput::Open();
}

}  // namespace

WindowedGame::WindowedGame(const Options& options) : setup_(options, run_), loop_(AfterFirstPicture) {}

WindowedGame::Setup::Setup(const Options& options, std::optional<GameRun>& run) {
    // Left to itself the allocator keeps what short-lived bitmaps took, and a separate store for each thread.
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 2);

    WindowOptions window{.title = "Spades", .fitToDisplay = !options.size};
    if (options.size) {
        window.width = options.size->width;
        window.height = options.size->height;
    }
    // The first picture's rasters are made while the window opens.
    PerRun<Renderer>().OpenWindow(window, [&] {
        run.emplace(options);
        platform::InstallDesktop(platform::Platform::Get());
        GameRun::Boot();
        PerRun<Renderer>().Anticipate();
    });
}

}  // namespace spades
