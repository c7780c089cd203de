// Whatever the player does, the next thing on the screen is a game that goes on.
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/cards/CardList.h"
#include "engine/Application.h"
#include "engine/scene/Screen.h"
#include "support/AutoPlayTest.h"

namespace {

using namespace engine;
using namespace spades;

// The parameter is the seed; it also picks the mode, the speed, the screen set and the AI. $SPADES_MONKEY_ROUNDS makes
// the run longer.
class MonkeyTest : public test::AutoPlayTest, public testing::WithParamInterface<int> {
protected:
    Vec2 Anywhere() { return {random.Below(Screen::Width()), random.Below(Screen::Height())}; }

    // Mostly something that can be tapped, and as often a button as one of the many cards.
    Vec2 Somewhere() {
        std::vector<drive::NodeInfo> targets = drive::ListNodes(drive::Listing::Tappable);
        if (random.Below(2) == 0)
            std::erase_if(targets, [](const auto& target) { return target.node->template Get<CardInstance>(); });
        // One pick in eight lands anywhere, as does each pick when no target is left, so blank
        // areas get pressed too. The empty check comes first because the index needs at least one
        // target.
        return targets.empty() || random.Below(8) == 0 ? Anywhere()
                                                       : *targets[random.Below(static_cast<int>(targets.size()))].tap;
    }

    void DoSomething() {
        const Vec2 spot = Somewhere();
        // Of twelve draws, one goes back, one drags, one loses and regains the focus, one taps
        // twice by falling through, and eight tap once.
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
            // A random Back or tap can ask the program to quit, and then the burst carries on in a
            // restarted one.
            if (Application::WantsToQuit()) Restart();
            // A third of the pauses may last up to 89 steps, the others at most 11, so actions
            // meet both settled screens and running animations.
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
        // On the user's turn, cards already played to the trick still lie on the table, so each
        // seat accounts for as many cards as the user holds: 5 held means 20 visible. The state is
        // checked again because the turn may have passed during the two seconds.
        if (State() == "playerTurn") EXPECT_EQ(CardsOnScreen(), kSeatCount * std::ssize(Seat(0).HeldCards()));
    }

    RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MonkeyTest, AnOrdinaryPlayerCanAlwaysFinishTheRound) {
    const int seed = GetParam();
    options.seed = seed;
    // Seed 5, for example, gives the alternative screens, not the library AI, mode 2 and no quick
    // game. Seeds 0 to 7 cover each combination of the three switches once.
    options.alternativeScreens = seed % 2 == 1;
    options.libraryAi = seed / 2 % 2 == 1;
    StartGame({.mode = static_cast<GameMode>(seed % 3), .quickGame = seed / 4 % 2 == 0});

    const char* wanted = std::getenv("SPADES_MONKEY_ROUNDS");
    for (int round = 0; round < (wanted ? std::atoi(wanted) : 2) && !HasFailure(); ++round) {
        for (int burst = 0; burst < 5; ++burst) {
            Burst();
            // The automatic player goes on for up to 12 seconds, so the bursts strike at different
            // stages of the round.
            const double until = Time::RealSinceStart() + random.Range(0.f, 12.f);
            PlayUntil([&] { return Time::RealSinceStart() >= until; }, "a pause");
        }
        ExpectNoStrayCard();
        PlayToTheScoreBoard();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 8));

}  // namespace
