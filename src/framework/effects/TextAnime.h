#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Text;
}

namespace spades {

// Numbers that count up or down in equal steps. A change smaller than the number of steps is shown at once. However a
// count ends, it leaves the exact sum.
struct TextAnime {
    // "35/90".
    static TweenSequence ExpTextChangeAnime(Handle<Text> animeText, int curExp, int addExp, int maxExp,
                                            float animeTime);
    static TweenSequence TextChangeAnime(Handle<Text> animeText, int curPoint, int addPoint, int changeCount,
                                         float stepTime = 0.1f);
    // With the sign, over half a second.
    static TweenSequence TextChangeAnime2(Handle<Text> animeText, int curPoint, int addPoint);
    // "+5", "0", "-5".
    static std::string GetNumString(int num);
};

}  // namespace spades
