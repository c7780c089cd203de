/*
 * Computes easing values and parses their names from one table of "In" curves. An Ease value is
 * split by arithmetic into a row of that table and a form, so the table, the forms and the enum
 * must keep the same order. ParseEase walks that order and counts along to recover the value.
 */
#include "engine/core/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBounce(float t) {
    // Parabolas of one steepness, each half as wide as the one before.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// Each family is given by its "In" form; "Out" mirrors it and "InOut" joins the two. In the order of Ease.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr std::array<Family, 9> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Bounce", InBounce},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr int kFirstOfFamilies = static_cast<int>(Ease::InSine);

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Settles the ends exactly, since a curve may miss them: Expo at 0 would give 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // A triangle wave: 1 at t = 1/3, 0 at t = 2/3, then rising towards 1 again.
    if (ease == Ease::Flash) return 1 - std::abs(1 - std::fmod(3 * t, 2.f));

    // InOutQuad is 6, and less 1 that is 5: row 5 / 3 = 1 is Quad, form 5 % 3 = 2 is InOut.
    const std::size_t index = static_cast<int>(ease) - kFirstOfFamilies;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Flash") return Ease::Flash;
    int value = kFirstOfFamilies;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // "InOutSine" also starts with "In", but "OutSine" is no family, so the search goes on
            // to "InOut".
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
