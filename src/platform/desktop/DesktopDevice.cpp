/*
 * Gathers what the program tells about the computer it runs on: the kernel's own names, a few
 * system files, SDL's counts and the renderer in use. Facts puts them into one record, and a file
 * that can't be read or lacks the wanted line gives "unknown" instead of an error. The locale is
 * read from the environment anew at each call, and NetworkCountry is derived from it.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

namespace platform {
namespace {

// The first line that starts with the label, from its colon on; without a label, the first line.
std::string SystemFact(const char* file, std::string_view label = {}) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Without a colon, find gives npos, and npos + 1 wraps to 0, so the line is kept whole.
        // "model name : X" gives "X".
        if (line.starts_with(label)) return std::string(engine::Trim(line.substr(line.find(':') + 1)));
    }
    return "unknown";
}

GraphicsFacts Graphics() {
    GraphicsFacts facts;
    SDL_Window* window = engine::PerRun<engine::Renderer>().Window();
    SDL_RendererInfo info{};
    // Without a window or a renderer the facts keep their defaults.
    if (window && SDL_GetRendererInfo(SDL_GetRenderer(window), &info) == 0) {
        facts.name = info.name;
        facts.version = SDL_GetCurrentVideoDriver();
    }
    return facts;
}

}  // namespace

DeviceFacts DesktopDevice::Facts() const {
    utsname system{};
    uname(&system);
    // The machine's id is confidential: only a digest that is particular to this program leaves it.
    const std::size_t id = std::hash<std::string>()("spades" + SystemFact("/etc/machine-id"));
    return {.name = system.nodename,
            .model = SystemFact("/sys/class/dmi/id/product_name"),
            .uniqueId = engine::Format("{0:016x}", id),
            .operatingSystem = engine::Format("{0} {1} {2}", system.sysname, system.release, system.machine),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .processorType = SystemFact("/proc/cpuinfo", "model name"),
            .graphics = Graphics()};
}

Locale DesktopDevice::GetLocale() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, so with LC_ALL="" and LANG=de_DE.UTF-8
        // the latter is parsed.
        if (value && *value) return Locale::Parse(value);
    }
    return {};
}

std::string DesktopDevice::NetworkCountry() const {
    return engine::ToLower(GetLocale().country);
}

engine::Rect DesktopDevice::SafeArea() const {
    return engine::Rect::FromCorners({0, 0}, {engine::Screen::Width(), engine::Screen::Height()});
}

}  // namespace platform
