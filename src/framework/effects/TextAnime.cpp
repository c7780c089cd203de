#include "framework/effects/TextAnime.h"

#include <functional>

#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace spades {

namespace {

constexpr int kSteps = 10;

TweenSequence CountUp(Handle<Text> text, int from, int change, int steps, float seconds,
                      const std::function<std::string(int)>& write) {
    const auto showing = [&](int value) { return [text, written = write(value)] { text->Set(written); }; };
    TweenSequence count = tween::Sequence(text);
    const int stride = steps > 0 ? change / steps : 0;
    if (stride == 0) {
        text->Set(write(from + change));
        return count;
    }
    for (int step = 1; step <= steps; ++step) {
        count.CallAt(seconds * static_cast<float>(step) / static_cast<float>(steps), showing(from + stride * step));
    }
    // On a member of the sequence, which leaves the sequence's own callbacks to the caller.
    return count.At(0, tween::Sequence().Wait(seconds).OnEnd(showing(from + change)))
        .CallAt(seconds, showing(from + change));
}

}  // namespace

TweenSequence TextAnime::ExpTextChangeAnime(Handle<Text> animeText, int curExp, int addExp, int maxExp,
                                            float animeTime) {
    return CountUp(animeText, curExp, addExp, kSteps, animeTime,
                   [maxExp](int value) { return Format("{0}/{1}", value, maxExp); });
}

TweenSequence TextAnime::TextChangeAnime(Handle<Text> animeText, int curPoint, int addPoint, int changeCount,
                                         float stepTime) {
    return CountUp(animeText, curPoint, addPoint, changeCount, stepTime * static_cast<float>(changeCount),
                   [](int value) { return std::to_string(value); });
}

TweenSequence TextAnime::TextChangeAnime2(Handle<Text> animeText, int curPoint, int addPoint) {
    return CountUp(animeText, curPoint, addPoint, kSteps, 0.5f, GetNumString);
}

std::string TextAnime::GetNumString(int num) {
    return num > 0 ? Format("+{0}", num) : std::to_string(num);
}

}  // namespace spades
