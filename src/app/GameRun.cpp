#include "app/GameRun.h"

#include <csignal>
#include <random>

#include "app/BuildInfo.h"
#include "app/GameHooks.h"
#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "platform/Platform.h"

namespace spades {

using namespace engine;

namespace {

platform::Deployment ReadDeployment(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    if (!text) throw std::runtime_error(file.string() + " is missing");
    try {
        return platform::Deployment::Parse(*text);
    } catch (const JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

platform::Deployment CheckedDeployment(const Options& options) {
    const std::filesystem::path assets = AssetFolder();
    if (std::error_code error; !std::filesystem::is_directory(assets, error))
        throw std::runtime_error("the game's assets are missing: there is no folder " + assets.string());
    return ReadDeployment(options.deploymentFile.empty() ? assets / "deployment.json" : options.deploymentFile);
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

// Whatever can be checked without the data folder is, so that a start that fails leaves the disk as it was.
GameRun::GameRun(const Options& options) : GameRun(options, CheckedDeployment(options)) {}

GameRun::GameRun(const Options& options, platform::Deployment deployment) : dataFolder_(options.dataFolder) {
    RunOptions() = options;
    resources::AddFolder(AssetFolder());
    Application::SetDataFolder(dataFolder_.Path());
    // A write past a file-size limit is to fail as on a full disk, not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    files::Recover();
    SeedRandom(options.seed ? *options.seed : FreshSeed());
    platform::Platform& platform = platform::Platform::Get();
    platform.applicationVersion = ApplicationVersion();
    platform.deployment = std::move(deployment);
}

GameRun::~GameRun() {
    Application::SetFocus(false);
    Application::Shutdown();
}

void GameRun::Boot() {
    InstallGameHooks(RunOptions());
    scene::Load("Boot");
}

}  // namespace spades
