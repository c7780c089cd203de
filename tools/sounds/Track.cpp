/*
 * Builds a sound by adding voices into one buffer of samples, and writes it as a mono WAV file
 * with 16 bits a sample. Each voice gets its part of the buffer from Stretch and adds to what is
 * there, so voices may overlap. Room echoes what the track holds at that moment, and voices added
 * later stay without echo. Levels are relative until ToWav scales the whole track.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHertz = 10000;
constexpr double kHighestPeak = 0.7;
constexpr double kSilence = 0.0008;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// Pitches are MIDI note numbers, 12 to the octave: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

// Falls from 1 to exactly 0 as `progress` goes from 0 to 1.
double Decay(double progress) {
    return progress < 1 ? std::exp(-4 * progress) * (1 - progress * progress) : 0;
}

// Half a cosine wave, which is level at both ends and so starts and stops without a click; it
// stays at 1 afterwards.
double Rise(double progress) {
    return progress < 1 ? 0.5 - 0.5 * std::cos(progress * kTurn / 2) : 1;
}

// The highest root mean square of any window of 0.05 seconds, moved on by an eighth of its length.
// A shorter part at the end is still divided by the whole window, as if silence followed.
double LoudestLevel(std::span<const double> samples) {
    const std::size_t window = Samples(0.05);
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += window / 8) {
        const auto part = samples.subspan(start, std::min(window, samples.size() - start));
        loudest = std::max(loudest, std::inner_product(part.begin(), part.end(), part.begin(), 0.0));
    }
    return std::sqrt(loudest / window);
}

// 0x1234 in two bytes gives 34 12. A negative sample wraps to its two's complement: -2 gives FE
// FF.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

}  // namespace

// The track only grows, and new samples are 0. The span is valid until the next call, which may
// move the buffer.
std::span<double> Track::Stretch(double at, double seconds) {
    samples_.resize(std::max(samples_.size(), Samples(at) + Samples(seconds)));
    return std::span(samples_).subspan(Samples(at), Samples(seconds));
}

Track& Track::Note(const Instrument& instrument, double at, double pitch, double seconds, double level) {
    return Glide(instrument, at, pitch, pitch, seconds, level);
}

Track& Track::Notes(const Instrument& instrument, double at, double gap, std::initializer_list<double> pitches,
                    double seconds, double level) {
    for (const double pitch : pitches) {
        Note(instrument, at, pitch, seconds, level);
        at += gap;
    }
    return *this;
}

Track& Track::Glide(const Instrument& instrument, double at, double fromPitch, double toPitch, double seconds,
                    double level) {
    const std::span<double> out = Stretch(at, seconds);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = static_cast<double>(i) / out.size();
        // The root makes the pitch move fastest at the start: from 60 to 72 it has reached 66
        // after a quarter of the time.
        const double hertz = Hertz(std::lerp(fromPitch, toPitch, std::sqrt(progress)));
        const double gain = level * Rise(progress * seconds / instrument.attackSeconds);
        // The phase is summed up sample by sample, so the wave stays unbroken while the pitch
        // changes.
        phase += kTurn * hertz / kSampleRate;
        for (const Partial& partial : instrument.partials) {
            // At 4000 Hz a partial of ratio 2 sounds and one of ratio 3, at 12000 Hz, is left out.
            if (hertz * partial.ratio > kHighestHertz) continue;
            out[i] += gain * partial.level * Decay(progress / partial.life) * std::sin(phase * partial.ratio);
        }
    }
    return *this;
}

Track& Track::Noise(double at, double seconds, double fromHertz, double toHertz, double peak, double level) {
    const std::span<double> out = Stretch(at, seconds);
    double low = 0;
    double band = 0;
    double smooth = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = static_cast<double>(i) / out.size();
        // The state carries over, so a second noise in the track goes on with other values.
        noiseState_ = noiseState_ * 1664525 + 1013904223;
        const double white = noiseState_ / 2147483648.0 - 1;
        // A state-variable filter, which is stable up to about a sixth of the sample rate.
        const double tuning = 2 * std::sin(kTurn / 2 * std::lerp(fromHertz, toHertz, progress) / kSampleRate);
        low += tuning * band;
        band += tuning * (white - low - 0.7 * band);
        smooth += 0.6 * (band - smooth);
        // `peak` is a share of the duration: with 0.25 the noise rises for a quarter and fades
        // over the rest. At 0 or 1 only one branch is used, and neither divides by 0.
        out[i] +=
            2 * level * smooth * (progress < peak ? Rise(progress / peak) : Decay((progress - peak) / (1 - peak)));
    }
    return *this;
}

Track& Track::Room(double amount) {
    // The echoes are made from this copy, so they don't echo each other, and Stretch may move the
    // original.
    const std::vector<double> dry = samples_;
    for (const double delay : {0.031, 0.053, 0.079, 0.113, 0.151, 0.197}) {
        const std::span<double> out = Stretch(delay, static_cast<double>(dry.size()) / kSampleRate);
        double muffled = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            muffled += 0.4 * (dry[i] - muffled);
            out[i] += amount * muffled;
        }
        // Each echo is weaker and turned over: 0.5 is followed by -0.36 and 0.2592.
        amount *= -0.72;
    }
    return *this;
}

std::string Track::ToWav(double decibels) const {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // The smaller gain wins. For -20 decibels the loudest window is brought to 0.1, unless a
    // single peak would then pass 0.7.
    const double gain =
        std::min(std::pow(10, decibels / 20) / LoudestLevel(samples_), kHighestPeak / std::max(highest, -lowest));
    std::size_t length = samples_.size();
    while (std::abs(samples_[length - 1] * gain) < kSilence) --length;

    std::string data;
    // The peak limit keeps each value within about 22937, well inside 16 bits.
    for (std::size_t i = 0; i < length; ++i) data += LittleEndian(std::lround(samples_[i] * gain * 32767), 2);
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace sounds
