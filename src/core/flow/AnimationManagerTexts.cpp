#include <cstdlib>
#include <functional>

#include "core/flow/AnimationManager.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace spades {

namespace {

constexpr int kSteps = 10;
constexpr float kCountTime = 0.5f;

TweenSequence CountUp(Handle<Text> text, int from, int change, float seconds, std::function<std::string(int)> write) {
    const auto showing = [=](int value) { return [text, written = write(value)] { text->Set(written); }; };
    TweenSequence count = tween::Sequence(text);
    if (std::abs(change) < kSteps) {
        text->Set(write(from + change));
        return count;
    }
    for (int step = 1; step <= kSteps; ++step) {
        count.CallAt(seconds * static_cast<float>(step) / kSteps, showing(from + change / kSteps * step));
    }
    // On a member of the sequence, which leaves the sequence's own callbacks to the caller.
    return count.At(0, tween::Sequence().Wait(seconds).OnEnd(showing(from + change)))
        .CallAt(seconds, showing(from + change));
}

}  // namespace

TweenSequence AnimationManager::TextChangeAnime(Handle<Text> animeText, int curPoint, int addPoint) {
    return CountUp(animeText, curPoint, addPoint, kCountTime, [](int value) { return std::to_string(value); });
}

TweenSequence AnimationManager::TextChangeAnime2(Handle<Text> animeText, int curPoint, int addPoint) {
    return CountUp(animeText, curPoint, addPoint, kCountTime, GetNumString);
}

TweenSequence AnimationManager::ExpTextChangeAnime(Handle<Text> animeText, int curExp, int addExp, int maxExp,
                                                   float animeTime) {
    return CountUp(animeText, curExp, addExp, animeTime,
                   [maxExp](int value) { return Format("{0}/{1}", value, maxExp); });
}

std::string AnimationManager::GetNumString(int num) {
    return num > 0 ? Format("+{0}", num) : std::to_string(num);
}

}  // namespace spades
