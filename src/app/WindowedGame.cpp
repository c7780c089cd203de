#include "app/WindowedGame.h"

#include <malloc.h>

#include "engine/audio/AudioOutput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/Desktop.h"

namespace spades {

using namespace engine;

WindowedGame::WindowedGame(const Options& options) : run_(options) {
    // Left to itself the allocator keeps what short-lived bitmaps took, and a separate store for each thread.
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 2);

    WindowOptions window{.title = "Spades", .fitToDisplay = !options.size};
    if (options.size) {
        window.width = options.size->width;
        window.height = options.size->height;
    }
    // The first picture's rasters are made while the window opens, and what it does not show waits until it is up.
    PerRun<Renderer>().OpenWindow(window, [] {
        platform::InstallDesktop(platform::Platform::Get());
        GameRun::Boot();
        PerRun<Renderer>().Anticipate();
    });
    loop_.emplace([] {
        PerRun<Renderer>().SetIcon(Sprite::Load("art/brand/icon").ToPicture());
        AudioOutput::Open();
    });
}

}  // namespace spades
