#pragma once

namespace spades {

struct Options;

// Hands the framework what it needs of the game, and applies the command line's switches. Once, before the boot scene.
void InstallGameHooks(const Options& options);

}  // namespace spades
