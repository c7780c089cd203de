// Measures the game in a real window. It takes the game's options; run it through measure.sh. With SPEED_PICTURES set
// it measures only the welcome offer, the end of the first round with its celebration and the goals dialog paying out
// the day's tasks, and a still table: the costs that follow the window's size.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

#include "Report.h"
#include "app/CommandLine.h"
#include "app/WindowedGame.h"
#include "drive/AutoPlayer.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "progression/goals/DailyTaskManager.h"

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

// Every task of the day done, so that the round ends with the goals dialog paying them out: for each in turn the
// list scrolls, stars fly from its row to the header, and the experience bar fills.
void CompleteTheDaysTasks() {
    for (spades::DailyTaskBean& task : spades::DailyTaskManager::Instance()->curTaskInfo.dailyBeanList) {
        task.curProgress = task.target;
    }
}

// The frames while a screen is up, its coming and going included.
class Moment {
public:
    Moment(std::string name, std::string screen) : name_(std::move(name)), screen_(std::move(screen)) {}

    void Note(const WindowLoop::FrameCost& cost, double pixels, double coreSeconds) {
        if (drive::FindNodes(screen_).empty()) return;
        const double frame = cost.update + cost.drawList + cost.display;
        if (frames_.empty()) start_ = Time::RealSinceStart() - frame;
        end_ = Time::RealSinceStart();
        coreSeconds_ += coreSeconds;
        frames_.push_back(frame * 1000);
        if (!cost.drawn) return;
        pixels_ += pixels / ScreenPixels();
        ++drawn_;
    }

    void Report() const {
        if (frames_.empty()) throw std::runtime_error(screen_ + " did not come");
        const auto report = [this](const char* what, double value) { speed::Report((name_ + what).c_str(), value); };
        report("_seconds", end_ - start_);
        report("_percent_of_a_core", 100 * coreSeconds_ / (end_ - start_));
        report("_median_frame_ms", Percentile(frames_, 0.5));
        report("_longest_frame_ms", Percentile(frames_, 1));
        report("_pixels_per_drawn_frame", drawn_ ? pixels_ / drawn_ : 0);
    }

private:
    std::string name_;
    std::string screen_;
    std::vector<double> frames_;
    double start_ = 0;
    double end_ = 0;
    double coreSeconds_ = 0;
    double pixels_ = 0;
    int drawn_ = 0;
};

// The still table is the first round's score board: the offer is declined and the round played at quick play's pace,
// and the goals dialog comes before the board.
void MeasurePicturesOnly(WindowLoop& loop, drive::AutoPlayer& player) {
    double longest = 0;
    // The celebration of the round's end, with its rays, fireworks and bursts of stars, and then the goals dialog.
    std::array moments{Moment("round_complete", "RoundCompleteModule"), Moment("goals_claim", "GoalDialog")};
    CompleteTheDaysTasks();
    while (player.RoundsFinished() < 1 || drive::FindNodes("BidBoard#").empty()) {
        if (Time::Scale() == 1) Time::SetScale(3);
        player.Act();
        const double pixelsBefore = PerRun<Renderer>().PixelsDrawn();
        const double coreBefore = CoreSeconds();
        Step(loop);
        const WindowLoop::FrameCost& cost = loop.LastFrame();
        longest = std::max(longest, (cost.update + cost.drawList + cost.display) * 1000);
        for (Moment& moment : moments) {
            moment.Note(cost, PerRun<Renderer>().PixelsDrawn() - pixelsBefore, CoreSeconds() - coreBefore);
        }
    }
    Report("longest_frame_ms", longest);
    for (const Moment& moment : moments) moment.Report();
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
