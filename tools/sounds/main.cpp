// Writes the game's sounds: spades-sounds assets/sounds
// The tunes keep to C major, and bad news to C minor, so that sounds which overlap agree.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Track.h"

namespace sounds {
namespace {

// The more often a sound is heard, the quieter it is.
constexpr double kTouch = -23;
// The levels are 3 dB apart, and each step up multiplies the amplitude by about 1.41.
constexpr double kCue = -20;
constexpr double kFanfare = -17;

// The first number is the attack in seconds, then come the partials as ratio, level and life. In a
// 0.4 s note the partial at 3.93 lasts 0.3 × 0.4 = 0.12 s, so the tone starts bright and soon
// thins to its fundamental.
const Instrument kWood{0.002, {{1, 1, 1}, {3.93, 0.22, 0.3}, {9.2, 0.05, 0.1}}};
const Instrument kBell{0.003, {{1, 1, 1}, {2, 0.3, 0.7}, {3.01, 0.12, 0.4}, {4.2, 0.05, 0.25}}};
const Instrument kGlass{0.001, {{1, 1, 1}, {2.76, 0.35, 0.5}, {5.4, 0.12, 0.25}}};
const Instrument kHarp{0.004, {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.2, 0.4}, {4, 0.08, 0.25}}};
// Whole-number ratios with long lives keep the tone full to its end, unlike the wood and glass,
// whose uneven ratios sound struck.
const Instrument kHorn{0.03, {{1, 1, 1}, {2, 0.6, 1}, {3, 0.35, 0.9}, {4, 0.16, 0.7}, {5, 0.07, 0.5}}};
const Instrument kDrop{0.003, {{1, 1, 1}, {2, 0.15, 0.5}}};

// The tables below fill these fields by position, so their order matters. `decibels` goes to ToWav
// and sets the loudness of the whole file; the levels inside a track only balance its parts
// against each other.
struct Sound {
    // Becomes the file's name, with .wav added.
    const char* name;
    double decibels;
    Track track;
};

// Cards slipping past one another.
Track Riffle(int cards, double gap, double fromHertz, double toHertz) {
    Track track;
    for (int i = 0; i < cards; ++i) {
        // The product is a double before it is divided, so no step is rounded off. The last card
        // stops one step short of `toHertz`: 10 cards from 2200 to 3400 end at 2200 + 1200 × 9 /
        // 10 = 3280.
        const double hertz = fromHertz + (toHertz - fromHertz) * i / cards;
        // Each burst lasts 0.06 s, longer than the gaps in use, so neighbours overlap into one
        // rustle; every second card is softer to keep the cards apart.
        track.Noise(i * gap, 0.06, hertz, hertz * 0.8, 0.08, i % 2 ? 0.7 : 1);
    }
    return track;
}

// Ticks that climb by `step` semitones.
Track Counter(const Instrument& instrument, int ticks, double gap, double pitch, double step) {
    Track track;
    // Pitches may fall between semitones: 17 ticks with a step of 0.5 climb from 76 to 84, and the
    // last one starts at 16 × 0.06 = 0.96 s.
    for (int i = 0; i < ticks; ++i) track.Note(instrument, i * gap, pitch + step * i, 0.09);
    return track;
}

// A thud, then falling splinters.
Track Shatter(double thudPitch, std::initializer_list<double> splinters) {
    // Room comes last because a track keeps only its samples, so the reflections cover just what
    // was added before. Notes that a caller appends, such as the horn chord of SpadesBroken_v24,
    // stay dry.
    return Track()
        .Glide(kDrop, 0, thudPitch, thudPitch - 14, 0.4, 1.3)
        .Noise(0, 0.35, 4200, 1800, 0.01, 0.6)
        .Notes(kGlass, 0.02, 0.043, splinters, 0.35, 0.25)
        .Room(0.25);
}

// A bang at `at` with crackles trailing off after it. It leaves out Room, so that callers can add
// their own notes first and give the whole one echo.
Track Burst(double at) {
    Track track;
    track.Glide(kDrop, at, 55, 38, 0.3).Noise(at, 0.4, 1500, 500, 0.01, 0.9);
    for (const double delay : {0.16, 0.21, 0.29, 0.33, 0.42, 0.48, 0.59}) {
        // Later crackles are fainter, from 0.54 at 0.16 s down to 0.11 at 0.59 s. Delays must stay
        // below 0.7, or the level turns negative.
        track.Noise(at + delay, 0.04, 4500, 3500, 0.05, 0.7 - delay);
    }
    return track;
}

std::vector<Sound> Controls() {
    return {
        {"CommonBtnClick", kTouch, Track().Glide(kWood, 0, 81, 76, 0.08).Noise(0, 0.015, 3000, 2500, 0.1, 0.2)},
        {"SwitchBtn", kTouch, Track().Note(kWood, 0, 79, 0.04, 0.7).Note(kWood, 0.045, 86, 0.06)},
        {"OpenView", kTouch, Track().Noise(0, 0.2, 700, 2000, 0.4, 0.5).Glide(kDrop, 0.03, 64, 76, 0.16)},
        {"Tips", kCue, Track().Notes(kBell, 0, 0.09, {81, 86}, 0.4).Room(0.15)},
        {"PanelShow", kCue, Track().Noise(0, 0.35, 500, 2400, 0.5, 0.7).Notes(kHarp, 0.14, 0.03, {60, 67, 72}, 0.5)},
        {"PanelHeadMove", kTouch, Track().Glide(kDrop, 0, 67, 79, 0.14).Glide(kDrop, 0.1, 72, 84, 0.16, 0.8)},
        {"PanelMove", kTouch, Track().Noise(0, 0.42, 1500, 500, 0.35).Note(kWood, 0.3, 55, 0.14, 0.3)},
    };
}

std::vector<Sound> Cards() {
    return {
        {"GiveCard", kTouch, Riffle(10, 0.04, 2200, 3400)},
        {"ViewCard", kTouch, Riffle(5, 0.055, 1500, 2800).Noise(0, 0.36, 900, 2400, 0.6, 0.35)},
        {"DropCard", kTouch, Track().Noise(0, 0.08, 2600, 1200, 0.04).Glide(kDrop, 0, 55, 45, 0.07, 0.5)},
        {"DropSpadesCard", kCue,
         Track().Noise(0, 0.1, 2000, 900, 0.04).Glide(kDrop, 0, 55, 40, 0.2).Note(kGlass, 0.01, 79, 0.3, 0.2)},
        {"CollectCard", kTouch, Riffle(3, 0.05, 2400, 1500).Noise(0, 0.26, 2000, 900, 0.3, 0.6)},
        {"GetCardTrick", kTouch, Track().Noise(0, 0.24, 1000, 2600, 0.45, 0.7).Notes(kWood, 0.1, 0.06, {67, 72}, 0.22)},
        {"SpadesBroken", kCue, Shatter(55, {96, 91, 87, 84})},
        {"SpadesBroken_New", kCue, Shatter(60, {99, 94, 96, 89, 91, 84})},
        {"SpadesBroken_v24", kFanfare,
         Shatter(52, {103, 96, 99, 91, 94, 87, 91, 84}).Notes(kHorn, 0.02, 0, {48, 55, 63}, 1.1, 0.3)},
        {"SpadesBroken_Appear", kCue, Track().Noise(0, 0.55, 400, 2800, 0.8).Glide(kHorn, 0.1, 43, 55, 0.5, 0.6)},
    };
}

// Follow-up notes land on the beat of the run before them: in BagPenalty the thud at 0.26 is the
// third step of a 0.13 gap, and in NilFailed the glide at 0.34 is the third of a 0.17 gap.
std::vector<Sound> Bids() {
    return {
        {"Bid", kCue, Track().Glide(kDrop, 0, 69, 76, 0.07, 0.6).Note(kWood, 0.03, 76, 0.22)},
        {"BidOVer", kCue, Track().Notes(kWood, 0, 0.08, {67, 72, 76}, 0.35).Note(kHarp, 0.16, 60, 0.5, 0.6).Room(0.15)},
        {"BidAchieve", kCue, Track().Notes(kBell, 0, 0.07, {79, 84, 88}, 0.55).Room(0.2)},
        {"BagPenalty", kCue,
         Track()
             .Notes(kWood, 0, 0.13, {63, 60}, 0.3)
             .Glide(kDrop, 0.26, 55, 41, 0.35)
             .Noise(0.26, 0.2, 700, 300, 0.03)},
        {"NilSucceed_1", kFanfare, Track().Notes(kHarp, 0, 0.055, {67, 72, 76, 79, 84, 88}, 0.7).Room(0.25)},
        {"NilSucceed_2", kFanfare, Burst(0).Notes(kBell, 0.08, 0.09, {84, 91, 88, 96}, 0.7, 0.35).Room(0.25)},
        {"NilFailed", kCue, Track().Notes(kHorn, 0, 0.17, {63, 62}, 0.3).Glide(kHorn, 0.34, 60, 58, 0.7).Room(0.15)},
    };
}

// Start times, not the order of calls, place the parts. FireWork names its burst first, yet the
// whistle from 0 to 0.45 s leads into it at 0.4 s.
std::vector<Sound> Scores() {
    return {
        {"TextFly", kTouch, Track().Noise(0, 0.28, 1400, 4200, 0.55).Glide(kDrop, 0.08, 79, 91, 0.22, 0.3)},
        {"StepAddPoint", kTouch, Track().Notes(kWood, 0, 0.04, {84, 88}, 0.1)},
        {"AddPoint_Step", kTouch, Track().Note(kGlass, 0, 86, 0.08)},
        {"AddPointLong", kTouch, Counter(kWood, 17, 0.06, 76, 0.5)},
        {"AddPoint_End", kCue, Track().Notes(kBell, 0, 0.015, {72, 84, 91}, 0.6).Room(0.15)},
        {"GetExp", kCue, Track().Note(kGlass, 0, 84, 0.12).Note(kGlass, 0.06, 91, 0.4).Room(0.15)},
        {"ExpScale", kTouch, Counter(kDrop, 13, 0.045, 67, 1)},
        {"FireWork", kCue, Burst(0.4).Glide(kDrop, 0, 79, 93, 0.45, 0.25).Room(0.3)},
    };
}

// Chords with a gap of 0 stack their notes at one moment, hence their lower levels. GameWin steps
// through F, G and C major chords, while GameLose settles on C minor.
std::vector<Sound> Results() {
    return {
        {"GameComplete", kFanfare,
         Track()
             .Notes(kWood, 0, 0.12, {67, 72, 76, 74}, 0.4)
             .Notes(kBell, 0.52, 0.02, {72, 76, 79}, 1.1, 0.6)
             .Note(kHarp, 0.52, 48, 1.1, 0.6)
             .Room(0.25)},
        {"GameComplete_Qucik", kFanfare,
         Track().Notes(kWood, 0, 0.07, {67, 72}, 0.25).Notes(kBell, 0.15, 0.02, {72, 76, 79}, 0.5, 0.6).Room(0.2)},
        {"GameWin", kFanfare,
         Track()
             .Notes(kHorn, 0, 0.13, {60, 64, 67}, 0.3)
             .Notes(kHorn, 0.42, 0, {65, 69, 72}, 0.45, 0.55)
             .Notes(kHorn, 0.68, 0, {67, 71, 74}, 0.45, 0.55)
             .Notes(kHorn, 0.96, 0, {48, 67, 72, 76}, 1.4, 0.55)
             .Notes(kBell, 0.96, 0.07, {84, 88, 91, 96}, 0.9, 0.3)
             .Room(0.25)},
        {"GameLose", kCue,
         Track()
             .Notes(kHarp, 0, 0.22, {67, 65, 63, 62}, 0.6)
             .Notes(kHarp, 0.92, 0.03, {48, 55, 60, 63}, 1.2, 0.55)
             .Room(0.25)},
        {"LevelUp", kFanfare,
         Track().Notes(kBell, 0, 0.08, {72, 76, 79, 84}, 0.5).Notes(kHorn, 0.32, 0, {60, 67, 76}, 0.9, 0.5).Room(0.25)},
        {"LevelUp_New", kFanfare,
         Track()
             .Notes(kHarp, 0, 0.045, {60, 62, 64, 67, 69, 72, 74, 76}, 0.5)
             .Notes(kBell, 0.4, 0.03, {79, 84, 88}, 1, 0.8)
             .Room(0.25)},
        {"RankUp", kFanfare,
         Track().Notes(kHorn, 0, 0.11, {67, 67}, 0.18).Notes(kHorn, 0.24, 0, {64, 72, 79}, 0.9, 0.6).Room(0.25)},
        {"RankDown", kCue, Track().Notes(kBell, 0, 0.15, {75, 72, 67}, 0.6).Room(0.2)},
    };
}

}  // namespace
}  // namespace sounds

// Returns 2 for wrong usage, 1 at the first file that can't be written and 0 otherwise. Files
// written before a failure stay.
int main(int argc, char** argv) {
    using namespace sounds;
    if (argc != 2) {
        std::cerr << "usage: spades-sounds FOLDER\n";
        return 2;
    }
    // All five groups are built in memory before the first file is written.
    for (const auto& group : {Controls(), Cards(), Bids(), Scores(), Results()}) {
        for (const Sound& sound : group) {
            const auto file = std::filesystem::path(argv[1]) / (std::string(sound.name) + ".wav");
            // Binary mode keeps the bytes of the samples from being changed as line ends. The
            // flush comes before the test so that a full disk counts as a failure here; otherwise
            // the error would surface only when the stream closes, unnoticed. The folder isn't
            // created, so a missing one ends up below too.
            if (std::ofstream(file, std::ios::binary) << sound.track.ToWav(sound.decibels) << std::flush) continue;
            std::cerr << "cannot write " << file << '\n';
            return 1;
        }
    }
}
