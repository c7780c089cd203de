#include <benchmark/benchmark.h>

#include "engine/storage/Files.h"
#include "support/TableTest.h"

namespace {

// The scenarios' player, with every save waiting for the disk as it does in the game.
class Player : public test::TableTest {
public:
    explicit Player(bool quickGame) {
        beforeBoot = [] { engine::files::SetSyncEnabled(true); };
        StartGame({.mode = spades::GameMode::Comp, .quickGame = quickGame});
    }

    using TableTest::PlayRound;

private:
    void TestBody() override {}
};

// From the deal to the collection of the last trick, by pointer, against Senior players.
void WholeRound(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Player> player(std::in_place, state.range(0) != 0);
        state.ResumeTiming();
        player->PlayRound();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(WholeRound)->ArgName("quickGame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
