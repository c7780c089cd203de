// Measures the game in a real window. It takes the game's options; run it through measure.sh.
#include <algorithm>
#include <ctime>

#include "Report.h"
#include "app/CommandLine.h"
#include "app/WindowedGame.h"
#include "drive/AutoPlayer.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/Application.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;
using platform::WindowLoop;
using speed::Report;

constexpr int kMemoryRounds = 200;

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void RunFor(WindowLoop& loop, double seconds) {
    for (const double end = Time::RealSinceStart() + seconds; Time::RealSinceStart() < end;) loop.RunFrame();
}

void MeasureStart(WindowLoop& loop) {
    while (loop.RunFrame() && !loop.LastFrame().drawn) continue;
    Report("first_picture_ms", speed::MillisecondsSinceLaunch());
    while (drive::Driver::State() != "chooseBid") loop.RunFrame();
    Report("table_ms", speed::MillisecondsSinceLaunch());
}

// From a fresh install through the second round's score board, at the pace of quick play.
void MeasureFrames(WindowLoop& loop, drive::AutoPlayer& player) {
    std::vector<double> own;
    std::vector<double> whole;
    while (player.RoundsFinished() < 2 || drive::FindNodes("BidBoard#").empty()) {
        if (Time::Scale() == 1) Time::SetScale(3);
        player.Act();
        loop.RunFrame();
        const WindowLoop::FrameCost& cost = loop.LastFrame();
        own.push_back((cost.update + cost.drawList) * 1000);
        whole.push_back(own.back() + cost.display * 1000);
    }
    Report("frames", static_cast<double>(own.size()));
    Report("update_and_draw_list_median_ms", Percentile(own, 0.5));
    Report("update_and_draw_list_p99_ms", Percentile(own, 0.99));
    Report("update_and_draw_list_longest_ms", Percentile(own, 1));
    Report("longest_frame_ms", Percentile(whole, 1));
    Report("frames_over_33_ms", static_cast<double>(std::ranges::count_if(whole, [](double ms) { return ms > 33; })));
    Report("memory_mb", speed::ResidentMegabytes());
}

void MeasureStillPicture(WindowLoop& loop) {
    constexpr double kSeconds = 5;
    Time::SetScale(1);
    RunFor(loop, 4);
    const std::clock_t start = std::clock();
    RunFor(loop, kSeconds);
    Report("still_percent_of_a_core", 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds);
}

// As fast as it goes, drawing one frame in a hundred.
void MeasureMemoryOverRounds(drive::AutoPlayer& player) {
    for (const int rounds : {kMemoryRounds / 4, kMemoryRounds / 2, kMemoryRounds}) {
        while (player.RoundsFinished() < rounds) {
            player.Act();
            Application::RunFrame(0.1f);
            if (Time::Frame() % 100 == 0 && PerRun<Renderer>().Prepare()) PerRun<Renderer>().Show();
        }
        Report(Format("memory_after_{0}_rounds_mb", rounds).c_str(), speed::ResidentMegabytes());
    }
}

void Measure(const spades::Options& options) {
    spades::WindowedGame game(options);
    drive::AutoPlayer player;
    MeasureStart(game.Loop());
    MeasureFrames(game.Loop(), player);
    MeasureStillPicture(game.Loop());
    MeasureMemoryOverRounds(player);
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Game, argc, argv, Measure);
}
