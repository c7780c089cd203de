/*
 * Turns the command line into Options, runs the program's body with them and maps the outcome to
 * an exit status: 0 for success, 1 for a failure in the body, 2 for wrong usage. The option
 * callbacks write into one Options object in RunProgram while app.parse runs. CheckFit then judges
 * the values together, EchoConsole attaches the log, and only after that does the body start. The
 * driver accepts further options that the game itself does not know.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"

namespace spades {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
// Phones give their notches and bars far less; beyond this the hand and the panels no longer fit between them.
constexpr int kLargestInsetShare = 4;

std::pair<int, int> ParsePair(const std::string& text, std::string_view separator, int min, int max) {
    const std::vector<std::string> pieces = engine::Split(text, separator);
    const auto number = [&](std::size_t i) {
        // A wrong count of pieces is treated like a bad number, so '1x2x3', 'ax5' and a value out
        // of range all end in the same message.
        const std::optional<int> value = pieces.size() == 2 ? engine::ParseInt(pieces[i]) : std::nullopt;
        if (value && *value >= min && *value <= max) return *value;
        throw CLI::ValidationError(
            engine::Format("'{0}' is not two numbers from {1} to {2} joined by '{3}'", text, min, max, separator));
    };
    return {number(0), number(1)};
}

CLI::Option* AddOption(CLI::App& app, const char* name, const char* valueName, const char* help,
                       const std::function<void(const std::string&)>& take) {
    return app.add_option_function<std::string>(name, take, help)->type_name(valueName);
}

void AddGameOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", std::string(ApplicationVersion()));
    AddOption(app, "--size", "WxH", "The screen's size, which fixes its aspect", [&](const std::string& text) {
        const auto [width, height] = ParsePair(text, "x", kSmallestSide, kLargestSide);
        options.size = {width, height};
    });
    AddOption(app, "--data-dir", "DIR", "Where games and settings are kept (default: $XDG_DATA_HOME/spades)",
              [&](const std::string& text) { options.dataFolder = text; });
    AddOption(app, "--deployment", "FILE", "Addresses and ids (default: assets/deployment.json)",
              [&](const std::string& text) { options.deploymentFile = text; });
    AddOption(app, "--screens", "SET", "The screen set", [&](const std::string& text) {
        // The check below runs before this callback, so a text other than 'alternative' can only
        // be 'standard' here.
        options.alternativeScreens = text == "alternative";
    })->check(CLI::IsMember({"standard", "alternative"}));
    AddOption(app, "--ai", "KIND", "The computer players", [&](const std::string& text) {
        options.libraryAi = text == "library";
    })->check(CLI::IsMember({"simple", "library"}));
    app.add_flag("--verbose", options.verbose, "Write the game's log on standard error");
    app.add_flag("--test-mode", options.testMode, "Show the test panels, write log files and the log as --verbose");
}

void AddDriverOptions(CLI::App& app, Options& options) {
    AddOption(app, "--seed", "N", "The seed of all chance", [&](const std::string& text) {
        // The result goes straight into the optional setting. An empty one is refused at once, or
        // a mistyped seed would pass for one not given.
        options.seed = engine::ParseLong(text);
        if (!options.seed) throw CLI::ValidationError("--seed", "'" + text + "' is not a number");
    });
    AddOption(app, "--clock", "TIME", "The time at the start, such as 2027-01-31T10:00:00",
              [&](const std::string& text) {
                  options.clock = engine::ParseDate(text, "%Y-%m-%dT%H:%M:%S");
                  if (!options.clock)
                      throw CLI::ValidationError("--clock", "'" + text + "' is not like 2027-01-31T10:00:00");
              });
    app.add_option("--locale", options.locale, "The device's locale, such as de_DE")->type_name("NAME");
    AddOption(app, "--insets", "TOP,BOTTOM", "Pixels outside the safe area", [&](const std::string& text) {
        // '40,20' means 40 at the top and 20 at the bottom. Their sum is judged later, in
        // CheckFit, because --size may follow on the command line.
        std::tie(options.insetTop, options.insetBottom) = ParsePair(text, ",", 0, kLargestSide);
    });
}

// The game is drawn as a portrait picture inside the screen, with bars beside or above it.
void CheckFit(Program program, const Options& options) {
    const bool isDriver = program == Program::Driver;
    // Without --size the game has no measures to judge yet. The driver falls back to the reference
    // size, so its insets are still checked.
    if (!options.size && !isDriver) return;
    const auto [width, height] =
        options.size.value_or(Options::Size{engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight});
    // A screen wider than the reference shape is limited by its height, a narrower one by its own
    // width. The multiplication has to come first: in integers, the width of a portrait shape
    // divided by its height is 0.
    const int pictureWidth =
        std::min(width, height * engine::Screen::kReferenceWidth / engine::Screen::kReferenceHeight);
    if (pictureWidth < kSmallestSide) {
        throw CLI::ValidationError(
            "--size", engine::Format("{0}x{1} leaves the game a picture {2} pixels wide, less than {3}", width, height,
                                     pictureWidth, kSmallestSide));
    }
    // At a height of 1000 the limit is 250: insets of 200,50 pass and 200,51 do not.
    if (options.insetTop + options.insetBottom > height / kLargestInsetShare) {
        throw CLI::ValidationError(
            "--insets", engine::Format("{0},{1} take more than a quarter of the screen's {2} pixels of height",
                                       options.insetTop, options.insetBottom, height));
    }
}

// The game's log reaches standard error only when asked for; a normal run says nothing.
void EchoConsole(const Options& options) {
    if (!options.verbose && !options.testMode) return;
    engine::console::ListenOnAnyThread([](const engine::LogMessage& message) {
        std::cerr << engine::ToString(message.level) << ": " << message.text << '\n';
    });
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& body) {
    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver ? "Spades without a window, driven by commands on standard input" : "The card game Spades",
                 isDriver ? "spades-drive" : "spades");
    // Lets the last of a repeated option win, so '--size 540x960 --size 720x1280' gives the
    // second. Options copy these defaults when they are added, so this has to precede
    // AddGameOptions.
    app.option_defaults()->take_last();
    Options options;
    AddGameOptions(app, options);
    if (isDriver) AddDriverOptions(app, options);

    // The handlers go from narrow to wide. CLI::Success, thrown for --help and --version, is
    // itself a ParseError, and that is a std::exception; in another order a request for help would
    // count as an error. CheckFit's ValidationError is a ParseError too and so ends in
    // kUsageError.
    try {
        app.parse(argc, argv);
        CheckFit(program, options);
        EchoConsole(options);
        body(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return kFailure;
    }
}

}  // namespace spades
