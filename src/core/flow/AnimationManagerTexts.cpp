/*
 * Passes the animations of changing numbers on to TextAnime, so that callers get them from
 * AnimationManager; the one thing added is the pace of TextChangeAnime.
 */
#include "core/flow/AnimationManager.h"
#include "framework/effects/TextAnime.h"

namespace spades {

TweenSequence AnimationManager::TextChangeAnime(Handle<Text> animeText, int curPoint, int addPoint) {
    // Ten steps of 0.05 seconds come to half a second; the other variant gets no pace from here.
    constexpr int kSteps = 10;
    constexpr float kStepTime = 0.05f;
    return TextAnime::TextChangeAnime(animeText, curPoint, addPoint, kSteps, kStepTime);
}

TweenSequence AnimationManager::TextChangeAnime2(Handle<Text> animeText, int curPoint, int addPoint) {
    return TextAnime::TextChangeAnime2(animeText, curPoint, addPoint);
}

TweenSequence AnimationManager::ExpTextChangeAnime(Handle<Text> animeText, int curExp, int addExp, int maxExp,
                                                   float animeTime) {
    return TextAnime::ExpTextChangeAnime(animeText, curExp, addExp, maxExp, animeTime);
}

std::string AnimationManager::GetNumString(int num) {
    return TextAnime::GetNumString(num);
}

}  // namespace spades
