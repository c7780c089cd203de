// Whatever the player, the disk or the moment of a crash does, the next thing on the screen is a game that goes on.
#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

#include "core/cards/CardList.h"
#include "drive/AutoPlayer.h"
#include "engine/Application.h"
#include "engine/scene/Screen.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "support/TableTest.h"

namespace {

using namespace engine;
using namespace spades;
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;
using Damage = std::function<std::string(std::string)>;

Damage EveryNumberBecomes(const std::string& value) {
    return [value](const std::string& text) {
        static const std::regex kNumber(R"(([ :>\[,])-?\d+(?=[,<\]}\n]))");
        return std::regex_replace(text, kNumber, "$01" + value);
    };
}

std::string Noise(std::string text) {
    for (char& byte : text) byte = static_cast<char>(byte * 37 + 11);
    return text;
}

std::string DeepNesting(const std::string& text) {
    const bool isXml = text.find('<') < text.find('{');
    return ReplaceAll(std::string(50'000, '*'), "*", isXml ? "<a>" : "[");
}

const std::pair<const char*, Damage> kDamages[] = {
    {"empty", [](const std::string&) { return ""; }},
    {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"noise", Noise},
    {"nested", DeepNesting},
    {"wrong types", EveryNumberBecomes("\"x\"")},
    {"largest numbers", EveryNumberBecomes("2147483647")},
    {"smallest numbers", EveryNumberBecomes("-2147483648")},
};

class RobustnessTest : public test::TableTest {
protected:
    static constexpr float kLongestRound = 600;

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        const auto doneOrAct = [&] {
            if (condition()) return true;
            player.Act();
            return false;
        };
        RunUntil(doneOrAct, kLongestRound, what);
    }
    void PlayToTheScoreBoard() {
        PlayUntil([this, before = player.RoundsFinished()] { return player.RoundsFinished() > before; },
                  "a round's end");
    }
    void PlayToTheNextBid() {
        PlayUntil([] { return IsShown("BidBoard#"); }, "the bid board");
    }

    Files StoredFiles() const {
        Files files;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            const fs::path name = entry.path().filename();
            if (name.extension() == ".json" || name.extension() == ".xml") files[name] = data.Read(name.native());
        }
        return files;
    }
    void RestartWith(const Files& files) {
        Quit();
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry);
        for (const auto& [name, content] : files) data.Write(name, content);
        player = {};
        Start();
    }

    drive::AutoPlayer player;
};

TEST_F(RobustnessTest, ADamagedFileCostsNothingButItself) {
    StartGame();
    PlayToTheScoreBoard();
    PlayToTheNextBid();
    PlayUntil([] { return Seat(0).HeldCards().size() == 10; }, "the third trick");
    const Files sound = StoredFiles();
    const int experience = PlayerRank::Get().nowExp;

    for (const auto& [name, content] : sound) {
        for (const auto& [kind, damage] : kDamages) {
            SCOPED_TRACE(name + ", " + kind);
            Files files = sound;
            files[name] = damage(content);
            RestartWith(files);
            if (name != "RankData.xml") EXPECT_EQ(PlayerRank::Get().nowExp, experience);
            PlayToTheScoreBoard();
            for (const auto& [other, text] : sound)
                EXPECT_TRUE(other == name || !fs::exists(data.Path() / (other + ".bad"))) << other;
            // Complaints are in order here, exceptions are not.
            for (const drive::GameEvent& line : TakeEvents("log"))
                EXPECT_NE(line.details.at("level"), "exception") << line.name;
        }
    }
}

// The parameter chooses the alternative screens.
class CrashTest : public RobustnessTest, public testing::WithParamInterface<bool> {};

// A frame's files are stored together, so the folder after each frame is every state that a crash can leave.
TEST_P(CrashTest, ARoundIsCountedExactlyOnce) {
    options.alternativeScreens = GetParam();
    StartGame();
    PlayUntil([] { return Seat(0).HeldCards().size() == 1 && State() == "playerTurn"; }, "the last trick");

    std::vector<Files> crashes{StoredFiles()};
    PlayUntil(
        [&] {
            if (Files now = StoredFiles(); now != crashes.back()) crashes.push_back(std::move(now));
            return IsShown("BidBoard#");
        },
        "the next bid");
    const auto progress = [] {
        const SideTotals& totals = Rules().totals;
        return std::array{PlayerRank::Get().nowExp, PlayerAchievement::GetInstance().GetAllRoundCount(),
                          totals[0].points, totals[1].points};
    };
    const auto expected = progress();

    for (std::size_t i = 0; i < crashes.size(); ++i) {
        SCOPED_TRACE(Format("crash {0} of {1}", i, crashes.size()));
        RestartWith(crashes[i]);
        PlayToTheNextBid();
        EXPECT_EQ(progress(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSets, CrashTest, testing::Bool());

// The parameter is the seed; it also picks the mode, the speed, the screen set and the AI. $SPADES_MONKEY_ROUNDS makes
// the run longer.
class MonkeyTest : public RobustnessTest, public testing::WithParamInterface<int> {
protected:
    Vec2 Anywhere() { return {random.Below(Screen::Width()), random.Below(Screen::Height())}; }

    // Mostly something that can be tapped, and as often a button as one of the many cards.
    Vec2 Somewhere() {
        std::vector<drive::NodeInfo> targets = drive::ListNodes(drive::Listing::Tappable);
        if (random.Below(2) == 0)
            std::erase_if(targets, [](const auto& target) { return target.node->template Get<CardInstance>(); });
        return targets.empty() || random.Below(8) == 0 ? Anywhere()
                                                       : *targets[random.Below(static_cast<int>(targets.size()))].tap;
    }

    void DoSomething() {
        const Vec2 spot = Somewhere();
        switch (random.Below(12)) {
            case 0: return Back();
            case 1: return Game().Drag(spot, Anywhere());
            case 2: Game().Focus(false); return Game().Focus(true);
            case 3: Game().Tap(spot); [[fallthrough]];
            default: return Game().Tap(spot);
        }
    }

    void Burst() {
        for (int i = random.Range(1, 20); i > 0; --i) {
            DoSomething();
            if (Application::WantsToQuit()) Restart();
            Step(random.Below(random.Below(3) == 0 ? 90 : 12));
        }
    }

    static int CardsOnScreen() {
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        return static_cast<int>(std::ranges::count_if(drive::ListNodes(), [&](const drive::NodeInfo& info) {
            return info.node->Get<CardInstance>() && info.alpha > 0 && !info.rect.Intersection(screen).IsEmpty();
        }));
    }

    void ExpectNoStrayCard() {
        PlayUntil([] { return State() == "playerTurn" && BackStack().empty(); }, "the user's turn");
        StepSeconds(2);
        if (State() == "playerTurn") EXPECT_EQ(CardsOnScreen(), kSeatCount * std::ssize(Seat(0).HeldCards()));
    }

    RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MonkeyTest, AnOrdinaryPlayerCanAlwaysFinishTheRound) {
    const int seed = GetParam();
    options.seed = seed;
    options.alternativeScreens = seed % 2 == 1;
    options.libraryAi = seed / 2 % 2 == 1;
    StartGame({.mode = static_cast<GameMode>(seed % 3), .quickGame = seed / 4 % 2 == 0});

    const char* wanted = std::getenv("SPADES_MONKEY_ROUNDS");
    for (int round = 0; round < (wanted ? std::atoi(wanted) : 2) && !HasFailure(); ++round) {
        for (int burst = 0; burst < 5; ++burst) {
            Burst();
            const double until = Time::RealSinceStart() + random.Range(0.f, 12.f);
            PlayUntil([&] { return Time::RealSinceStart() >= until; }, "a pause");
        }
        ExpectNoStrayCard();
        PlayToTheScoreBoard();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 8));

}  // namespace
