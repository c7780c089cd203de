#pragma once

#include <array>
#include <chrono>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/profile/Levels.h"

namespace spades {

struct AchievementBean;
struct DailyTaskBean;
class AchievementItem;
class DailyTaskItem;

// The daily tasks and the achievements. A claim settles and saves everything first, and only then shows it.
// Fields: those of UIModuleBase; dialogCg (admits or stops all input); btnSprites (a tab unselected, and selected).
class GoalDialog : public UIModuleBase {
public:
    // What it is opened for; the first two also number the tabs.
    enum OpenType {
        kDailyTasks = 1,
        kAchievements = 2,
        // After a round: it claims the completed daily tasks, and the score board follows.
        kClaimDailyTasks = 3,
        // The same with the card-face award dialog in between, which has to close this one after itself.
        kClaimCardFaces = 4,
    };

    void OpenModuleView() override { OpenModuleView(kAchievements); }
    void OpenModuleView(int info) override;
    void CloseThisView() override;
    void OnCloseClick() { CloseThisView(); }
    void OnGoalModeBtnClick(int panelIndex);
    // For the test panel, after it has drawn new tasks.
    void ClearDailyDic();

    // --- Claims (GoalDialogClaims.cpp)
    void OnClaimOneBtnClick(AchievementBean& item);
    void OnClaimAllBtnClick();
    // Claims a daily task by hand. No row offers this.
    void OnClaimCardFaceBtnClick(DailyTaskBean& item);

private:
    static constexpr int kNoTab = -1;
    // How long the dialog takes to appear or to leave.
    static constexpr float kTransitionTime = 0.4f;

    // Where the header stood before a reward.
    struct Standing {
        static Standing Now();
        int level;
        ExpInfo exp;
    };
    // Seconds in the animation of the experience bar. The last three matter when levels are gained.
    struct BarPace {
        float stage = 0.8f;
        float afterLevel = 0.3f;
        float beforeLastStage = 0.3f;
        float lastCount = 0.8f;
    };

    void Load(const Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnOrientationChange();
    void FadeHeader(float alpha, float seconds);

    void ShowTab(std::string_view name, std::string_view view, bool selected);
    void InitAchievementItem();
    void SortAchievementItem();
    void InitDailyItem();
    void SetDailyPos();
    // The scroll position that brings the task's row to the top, as far as the list allows.
    float DailyScrollTo(const DailyTaskBean& task) const;

    void InitPlayerInfo();
    void ShowLevel(int level);
    void UpdateDailyState();
    void UpdateAchievementState();
    void SetTimeLeftInfo();
    void ResetTimeLeft();
    void ShowTimeLeft();

    // --- Claims
    Routine ClaimOneAnime(AchievementBean* item);
    Routine ClaimAllAnime();
    Routine FinishAchievementClaim();
    Routine ClaimAllDailyTaskAnime(std::vector<DailyTaskBean*> animeList);
    Routine ClaimOneDailyTaskAnime(DailyTaskBean* dailyBean);
    Routine ClaimCardFaceAnime(DailyTaskBean* dailyBean);
    void LeaveAfterDailyClaim(std::vector<DailyTaskBean*> claimed);
    void FlyDailyReward(const DailyTaskBean& task);
    void UpdateTaskState(const std::vector<AchievementBean*>& completeList);
    static void OnAchievementGetExp(int addExp, int oldLevel);
    void OnDailyTaskGetExp(int addExp, int oldLevel, DailyTaskBean& dailyBean) const;
    void AdmitInput(bool admit);
    Handle<Node> ExpLogo() const { return FindWidget("ExpLogo#")->GetNode(); }

    Routine RaiseExpBar(Standing before, BarPace pace);
    void PlayBarStage(ExpInfo from, ExpInfo to, float fillTime, float countTime, tween::Callback onFilled = {});
    Routine WaitForSecondsOrSkip(float seconds);

    Handle<CanvasGroup> dialogCg_;
    std::array<Sprite, 2> btnSprites_;
    std::map<const AchievementBean*, Handle<AchievementItem>> achievementDic_;
    std::map<const DailyTaskBean*, Handle<DailyTaskItem>> dailyDic_;

    int curPanelIndex_ = kNoTab;
    int openType_ = -1;
    bool isOpen_ = false;
    // What ends the opening or the closing.
    DelayFun transition_;
    Tween headerFade_;

    Tween barStage_;
    bool autoAnimPlaying_ = false;
    bool skipAutoAnim_ = false;

    std::chrono::milliseconds nextDaySpan_{};
    // Real seconds towards the countdown's next step.
    float timer_ = 0;
    bool firstFrame_ = true;
};

}  // namespace spades
