// Measures the game in a real window. It takes the game's options; run it through measure.sh. With SPEED_PICTURES set
// it measures only the welcome offer and a still table, the costs that follow the window's size.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "Report.h"
#include "app/CommandLine.h"
#include "app/WindowedGame.h"
#include "drive/AutoPlayer.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

namespace {

using namespace engine;
using platform::WindowLoop;
using speed::Report;

constexpr int kMemoryRounds = 200;
constexpr double kStillSeconds = 5;

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double CoreSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ScreenPixels() {
    return static_cast<double>(Screen::Width()) * Screen::Height();
}

// A window closed, or a request to quit, ends the measurements: nothing would move on.
void Step(WindowLoop& loop) {
    if (!loop.RunFrame()) throw std::runtime_error("the window closed before the measurements ended");
}

void RunFor(WindowLoop& loop, double seconds) {
    for (const double end = Time::RealSinceStart() + seconds; Time::RealSinceStart() < end;) Step(loop);
}

// The share of a core that the whole process takes while the picture runs by itself, and the pixels drawn in a frame
// as a share of the picture's.
void MeasureUntouched(WindowLoop& loop, const std::string& name) {
    RunFor(loop, 1);
    const double pixelsBefore = PerRun<Renderer>().PixelsDrawn();
    const int framesBefore = Time::Frame();
    const double start = CoreSeconds();
    RunFor(loop, kStillSeconds);
    Report((name + "_percent_of_a_core").c_str(), 100 * (CoreSeconds() - start) / kStillSeconds);
    const double frames = Time::Frame() - framesBefore;
    Report((name + "_pixels_per_frame").c_str(),
           (PerRun<Renderer>().PixelsDrawn() - pixelsBefore) / frames / ScreenPixels());
}

void MeasureStart(WindowLoop& loop) {
    do Step(loop);
    while (!loop.LastFrame().drawn);
    Report("first_picture_ms", speed::MillisecondsSinceLaunch());
    while (drive::Driver::State() != "chooseBid") Step(loop);
    Report("table_ms", speed::MillisecondsSinceLaunch());
}

// A fresh install greets the player with an offer to learn the game, where a finger points at a button.
void MeasureWelcomeOffer(WindowLoop& loop) {
    while (drive::FindNodes("FingerImage#").empty()) Step(loop);
    MeasureUntouched(loop, "welcome_offer");
}

// While a computer player's card flies to the trick, little else moves.
class FlightPixels {
public:
    void Note(bool drawn, double pixels) {
        if (drive::Driver::State() != "aiTurn" || !drawn) return;
        sum_ += pixels / ScreenPixels();
        ++frames_;
    }
    double PerFrame() const { return frames_ ? sum_ / frames_ : 0; }

private:
    double sum_ = 0;
    int frames_ = 0;
};

// From the welcome offer through the second round's score board, at the pace of quick play.
void MeasureFrames(WindowLoop& loop, drive::AutoPlayer& player) {
    std::vector<double> own;
    std::vector<double> whole;
    FlightPixels flight;
    const double start = CoreSeconds();
    const double startTime = Time::RealSinceStart();
    while (player.RoundsFinished() < 2 || drive::FindNodes("BidBoard#").empty()) {
        if (Time::Scale() == 1) Time::SetScale(3);
        player.Act();
        const double pixelsBefore = PerRun<Renderer>().PixelsDrawn();
        Step(loop);
        const WindowLoop::FrameCost& cost = loop.LastFrame();
        flight.Note(cost.drawn, PerRun<Renderer>().PixelsDrawn() - pixelsBefore);
        own.push_back((cost.update + cost.drawList) * 1000);
        whole.push_back(own.back() + cost.display * 1000);
    }
    Report("rounds_percent_of_a_core", 100 * (CoreSeconds() - start) / (Time::RealSinceStart() - startTime));
    Report("card_flight_pixels_per_drawn_frame", flight.PerFrame());
    Report("frames", static_cast<double>(own.size()));
    Report("update_and_draw_list_median_ms", Percentile(own, 0.5));
    Report("update_and_draw_list_p99_ms", Percentile(own, 0.99));
    Report("update_and_draw_list_longest_ms", Percentile(own, 1));
    Report("longest_frame_ms", Percentile(whole, 1));
    Report("frames_over_33_ms", static_cast<double>(std::ranges::count_if(whole, [](double ms) { return ms > 33; })));
    Report("memory_mb", speed::ResidentMegabytes());
}

void MeasureStillTable(WindowLoop& loop) {
    Time::SetScale(1);
    RunFor(loop, 3);
    MeasureUntouched(loop, "still_table");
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

// The still table is the first round's score board: the offer is declined and the round played at quick play's pace.
void MeasurePicturesOnly(WindowLoop& loop, drive::AutoPlayer& player) {
    double longest = 0;
    while (player.RoundsFinished() < 1 || drive::FindNodes("BidBoard#").empty()) {
        if (Time::Scale() == 1) Time::SetScale(3);
        player.Act();
        Step(loop);
        const WindowLoop::FrameCost& cost = loop.LastFrame();
        longest = std::max(longest, (cost.update + cost.drawList + cost.display) * 1000);
    }
    Report("longest_frame_ms", longest);
    MeasureStillTable(loop);
}

void Measure(const spades::Options& options) {
    spades::WindowedGame game(options);
    drive::AutoPlayer player;
    MeasureStart(game.Loop());
    MeasureWelcomeOffer(game.Loop());
    if (std::getenv("SPEED_PICTURES")) return MeasurePicturesOnly(game.Loop(), player);
    MeasureFrames(game.Loop(), player);
    MeasureStillTable(game.Loop());
    MeasureMemoryOverRounds(player);
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Game, argc, argv, Measure);
}
