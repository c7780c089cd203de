/*
 * Measures the rule-based players and the trees on a simulated table, in speed and in strength.
 * Decision plays whole rounds and times nothing but the choice of cards; TreesAgainst plays a long
 * match and reports the margin as counters instead. Both build a Run first, which sets up the
 * engine and the table and shuts the engine down when the benchmark function returns, even on an
 * error.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "ai/SimulatedTable.h"
#include "app/BuildInfo.h"
#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace {

using namespace spades;
using test::Contestant;

constexpr int kDeals = 2000;

// A run of the engine with nothing in it but the rule-based AI.
struct Run {
    Run(GameMode mode, bool bagsOn) {
        engine::resources::AddFolder(SourceFolder() / "assets");
        // A fixed seed, so that runs can be compared.
        engine::SeedRandom(1);
        table = test::SimulatedTable::WithLibrary();
        table->view.mode = mode;
        table->view.bagsOn = bagsOn;
    }
    ~Run() { engine::Application::Shutdown(); }

    std::shared_ptr<test::SimulatedTable> table;
};

GameMode ModeOf(const benchmark::State& state) {
    return state.range(0) ? GameMode::Part : GameMode::Solo;
}

// One choice of a card, averaged over whole rounds.
void Decision(benchmark::State& state, Contestant player) {
    const Run run(ModeOf(state), true);
    test::SimulatedTable& table = *run.table;
    std::chrono::duration<double> spent{};
    // Wraps the player's choice of a card in a clock. The bid is passed through unwrapped and so
    // is not timed.
    const Contestant timed{player.bid, [&](const TableView& view) {
                               const auto start = std::chrono::steady_clock::now();
                               const std::optional<Card> card = player.play(view);
                               spent += std::chrono::steady_clock::now() - start;
                               return card;
                           }};
    // A round counts as kDeckSize iterations, one for each card, while its time is reported once.
    // With 52 cards, 520 microseconds of thinking in a round come out as 10 for a decision.
    for (int deal = 0; state.KeepRunningBatch(kDeckSize); ++deal) {
        spent = {};
        table.Deal(deal, deal % kSeatCount);
        test::PlayRound(table, timed, timed);
        state.SetIterationTime(spent.count());
    }
}

void ByMode(benchmark::internal::Benchmark* bench) {
    bench->ArgName("teams")->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(Decision, Junior, Contestant::BuiltIn(AiTpye::Junior))->Apply(ByMode);
BENCHMARK_CAPTURE(Decision, Senior, Contestant::BuiltIn(AiTpye::Senior))->Apply(ByMode);
BENCHMARK_CAPTURE(Decision, Trees, Contestant::Trees())->Apply(ByMode);

// The points a round by which the trees beat an opponent. A missing or illegal card ends it with an error.
void TreesAgainst(benchmark::State& state, Contestant opponent) {
    const Run run(ModeOf(state), state.range(1) != 0);
    for (auto _ : state) {
        try {
            const test::Margin margin = test::Compare(*run.table, Contestant::Trees(), opponent, kDeals);
            state.counters["margin"] = margin.mean;
            state.counters["standardError"] = margin.standardError;
        } catch (const std::exception& fault) {
            // The loop must be left after SkipWithError, hence the return.
            return state.SkipWithError(fault.what());
        }
    }
}

void ByRules(benchmark::internal::Benchmark* bench) {
    // Four runs, one for each pairing of mode and bag penalty. A single iteration is enough, as it
    // already compares the players over kDeals deals.
    bench->ArgNames({"teams", "bagPenalty"})->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);
}
BENCHMARK_CAPTURE(TreesAgainst, Random, Contestant::RandomPlay())->Apply(ByRules);
BENCHMARK_CAPTURE(TreesAgainst, Junior, Contestant::BuiltIn(AiTpye::Junior))->Apply(ByRules);
BENCHMARK_CAPTURE(TreesAgainst, Senior, Contestant::BuiltIn(AiTpye::Senior))->Apply(ByRules);

}  // namespace
