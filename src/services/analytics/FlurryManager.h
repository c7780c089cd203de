/*
 * Keeps the names and values of the console events in one place. A call goes from its event method
 * through Where or GuideStep, which supply the key, or straight to a FlurryLog overload, and is
 * printed on the spot. The methods are static; the shared instance from Get holds just two fields,
 * a default switch and the position in the first-run funnel.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/rules/GameTypes.h"
#include "engine/core/PerRun.h"
#include "framework/Prelude.h"

namespace spades {

// Prints events to the console and sends nothing. Each operation prints only when its switch `debug`, or else
// debugLog, is on.
struct FlurryManager {
    using Text = const std::string&;
    using Dictionary = std::vector<std::pair<std::string, std::string>>;
    static FlurryManager& Get() { return PerRun<FlurryManager>(); }

    static void FlurryLog(bool debug, Text field);
    static void FlurryLog(bool debug, Text field, Text key, Text value);
    static void FlurryLog(bool debug, Text field, Text key1, Text value1, Text key2, Text value2);
    // The pairs are printed in the order of the list, and a key may occur twice.
    static void FlurryLog(bool debug, Text field, const Dictionary& dictionary);

    static Dictionary GetDictionary(Text key, Text value) { return {{key, value}}; }
    static Dictionary GetDictionary(Text key1, Text value1, Text key2, Text value2) {
        return {{key1, value1}, {key2, value2}};
    }

    // This and the next two take no switch of their own, so debugLog decides.
    static void LogCustomBtn(Text text) { Where(Get().debugLog, "Self-setting-click", text); }
    static void LogShowDetailTSeconds(float seconds);
    static void LogRateDialogBtn(int btnIndex);

    // Prints "{where: }", as both texts are empty.
    static void Log(bool debug) { Where(debug, "", ""); }
    static void LogStart(bool debug) { Where(debug, "Loading", "start"); }
    // A rate of 50 prints "Loading{where: rate-50}".
    static void LogLoading(int rate, bool debug) { Where(debug, "Loading", "rate-" + std::to_string(rate)); }
    static void LogEnd(bool debug) { Where(debug, "Loading", "end"); }
    static void LogSceneButton(Text name, bool debug) { Where(debug, "Scene-button", name); }
    static void LogBidNum(int bid, bool debug) { Where(debug, "Bid-Number", std::to_string(bid)); }
    static void LogBlindNil(bool isBlind, bool debug) { Where(debug, "Blind-Nil", isBlind ? "yes" : "no"); }
    // How the user's bid came out in the round just played.
    static void LogRoundEnd(bool debug);
    static void LogGameEnd(bool win, GameMode mode, bool debug);
    static void LogAIGameResult(bool win, GameMode mode, bool debug);
    static void LogNextRound(GameMode mode, bool debug);
    static void LogNextGame(GameMode mode, bool debug);

    static void LogBannerClick(bool debug) { Where(debug, "AD-banner", "setting"); }
    static void LogFullAdShow(bool debug) { Where(debug, "AD-screen-show", ""); }
    static void LogFullAdFailed(bool debug) { Where(debug, "AD-screen-failed", ""); }
    static void LogFullAdClick(bool debug) { Where(debug, "AD-screen-click", ""); }
    // The one-text overload prints the bare name, without "{where: }" after it.
    static void LogRewardADLoadedSucceed(bool debug) { FlurryLog(debug, "AD-video-request"); }
    static void LogRewardADLoadedFailed(bool debug) { FlurryLog(debug, "AD-video-no-available"); }
    // RewardName reads the reward type from ADClient at the call, so the three methods that use it
    // must be called while that type still belongs to the advert in question.
    static void LogRewardADPlay(bool debug) { Where(debug, "AD-video-play", RewardName()); }
    static void LogRewardADClick(bool debug) { Where(debug, "AD-video-click", RewardName()); }
    static void LogRewardADPlayOut(bool debug) { Where(debug, "AD-video-playout", RewardName()); }

    static void LogGuideExit(bool debug, bool exit);
    // Step 3 prints "newplay-guide{index: step3}", the exit from it has "step3-exit", and the card
    // "step-card".
    static void LogGuideStep(int step, bool debug) { GuideStep(debug, std::to_string(step)); }
    static void LogGuideStepExit(int step, bool debug) { GuideStep(debug, std::to_string(step) + "-exit"); }
    static void LogGuideStepCard(bool debug) { GuideStep(debug, "-card"); }
    // A one-way funnel: steps before curStep are passed over.
    static void LogFirstInStep(int step, bool debug);

    bool debugLog = false;
    // LogFirstInStep raises it by one for a step that it lets through, even when the switch is off
    // and nothing is printed.
    int curStep = 1;

private:
    // Text is a reference, so a temporary made for the call lasts until the call returns; keep a
    // copy if a value is ever to be stored.
    static void Where(bool debug, Text field, Text value) { FlurryLog(debug, field, "where", value); }
    static void GuideStep(bool debug, Text step) { FlurryLog(debug, "newplay-guide", "index", "step" + step); }
    static std::string RewardName();
};

}  // namespace spades
