#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 32000;

// One sine of an instrument's tone. `life` is its share of the note's length.
struct Partial {
    double ratio;
    double level;
    double life;
};

struct Instrument {
    double attackSeconds;
    std::vector<Partial> partials;
};

// A mono sound, put together from notes and noise. Times are in seconds, pitches are MIDI numbers (60 is middle C).
class Track {
public:
    Track& Note(const Instrument& instrument, double at, double pitch, double seconds, double level = 1);
    // The notes start `gap` apart; a gap of 0 makes a chord.
    Track& Notes(const Instrument& instrument, double at, double gap, std::initializer_list<double> pitches,
                 double seconds, double level = 1);
    Track& Glide(const Instrument& instrument, double at, double fromPitch, double toPitch, double seconds,
                 double level = 1);
    // Noise through a band that moves between two frequencies; loudest after the share `peak` of its length.
    Track& Noise(double at, double seconds, double fromHertz, double toHertz, double peak, double level = 1);
    // A few soft reflections.
    Track& Room(double amount);

    // A 16-bit file whose loudest twentieth of a second is at that level below full scale, unless that would clip.
    std::string ToWav(double decibels) const;

private:
    std::span<double> Stretch(double at, double seconds);

    std::vector<double> samples_;
    unsigned noiseState_ = 1;
};

}  // namespace sounds
