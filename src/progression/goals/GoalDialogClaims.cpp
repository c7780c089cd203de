/*
 * Pays out achievements and daily tasks and then plays what has already been settled. A claim
 * notes the level and experience from before, adds the reward, marks and saves the bean, and hands
 * the old standing to RaiseExpBar, which compares it with the current one. Achievement claims end
 * in FinishAchievementClaim, which refreshes the rows and admits input again. The automatic daily
 * claims run one after another and end in LeaveAfterDailyClaim. They share skipAutoAnim_, which
 * cuts short the waits and tweens but none of the payments.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/effects/TextAnime.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/cosmetics/UnlockCardFaceModule.h"
#include "progression/goals/AchievementItem.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskItem.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/goals/GoalDialog.h"
#include "progression/goals/TransferTool.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"

namespace spades {

namespace {

// Of the fill after the last level gained, and the least that one level's fill takes.
constexpr float kQuickFillTime = 0.2f;

// oldLevel has to be read before this call, since AddExp may raise the level and the unlocking
// needs to know where it started.
void Pay(int exp, int oldLevel) {
    RankManager::GetInstance().AddExp(exp);
    PlayerRank::RankSave();
    AchievementManager::Instance()->UnlockNewAchievementTask(oldLevel);
}

}  // namespace

GoalDialog::Standing GoalDialog::Standing::Now() {
    return {PlayerRank::Get().lelvel, PlayerRank::GetExpInfo()};
}

// Escape and the dialog's own input are switched together, so a claim under way can't be
// interrupted through either. Each call with false needs a later release.
void GoalDialog::AdmitInput(bool admit) {
    UIViewController::Instance()->SetDisableEscape(!admit);
    dialogCg_->SetInteractable(admit);
}

// --- Achievements

void GoalDialog::OnClaimOneBtnClick(AchievementBean& item) {
    SoundManager::PlaySound(SoundType::GetExp, true);
    StartRoutine(ClaimOneAnime(&item));
}

void GoalDialog::OnClaimAllBtnClick() {
    SoundManager::PlaySound(SoundType::GetExp, true);
    StartRoutine(ClaimAllAnime());
}

Routine GoalDialog::ClaimOneAnime(AchievementBean* item) {
    AdmitInput(false);
    const int reward = item->GetRewardExp();
    const Handle<AchievementItem> row = achievementDic_.at(item);
    row->RewardAnime(ExpLogo());

    // The standing must be taken before the payment, or the bar would find no difference to
    // animate.
    const Standing before = Standing::Now();
    item->OnComplete();
    // The entry leaves completeList before FinishAchievementClaim, which recounts the button and
    // the reward sum from that list.
    AchievementManager::Instance()->TryRemoveCompleteItem(*item);
    TransferTool::LogAchievementStart(*item);
    OnAchievementGetExp(reward, before.level);

    co_await RaiseExpBar(before, {});
    row->AfterReward();
    co_await FinishAchievementClaim();
}

Routine GoalDialog::ClaimAllAnime() {
    AdmitInput(false);
    // This is a copy, because UpdateTaskState clears the manager's list after walking through the
    // one it is given.
    const std::vector<AchievementBean*> complete = AchievementManager::Instance()->completeList;
    const float flagY = FindWidget("FlagObj#")->WorldPosition().y;
    int reward = 0;
    for (const AchievementBean* bean : complete) {
        reward += bean->GetRewardExp();
        achievementDic_.at(bean)->RewardAnime(ExpLogo(), flagY);
    }

    const Standing before = Standing::Now();
    UpdateTaskState(complete);
    OnAchievementGetExp(reward, before.level);

    // The levels share the time that one would take.
    const int levels = std::max(Standing::Now().level - before.level, 1);
    // With 2 levels gained a stage takes 0.8 / 2 = 0.4 seconds. With 5 it would be 0.16, so the
    // minimum of 0.2 applies. Without a new level the divisor is 1 and the stage keeps its 0.8.
    const float stage = std::max(kQuickFillTime, BarPace().stage / static_cast<float>(levels));
    co_await RaiseExpBar(before, {.stage = stage, .afterLevel = 0, .beforeLastStage = 0, .lastCount = kQuickFillTime});
    co_await FinishAchievementClaim();
}

// The rows are refilled after a short pause, and input returns last, so no click can reach a row
// that still shows its old state.
Routine GoalDialog::FinishAchievementClaim() {
    UpdateAchievementState();
    co_await Wait(0.4f);
    InitAchievementItem();
    AdmitInput(true);
}

void GoalDialog::UpdateTaskState(const std::vector<AchievementBean*>& completeList) {
    for (AchievementBean* bean : completeList) {
        bean->OnComplete();
        achievementDic_.at(bean)->AfterReward();
        TransferTool::LogAchievementStart(*bean);
    }
    AchievementManager::Instance()->TryRemoveAllCompleteItem();
}

void GoalDialog::OnAchievementGetExp(int addExp, int oldLevel) {
    Pay(addExp, oldLevel);
    // The beans were settled by the caller, so the file receives them as claimed.
    AchievementManager::Instance()->SaveAchievementTask();
}

// --- Daily tasks

Routine GoalDialog::ClaimAllDailyTaskAnime(std::vector<DailyTaskBean*> animeList) {
    // While this is set, OnUpdate takes a held pointer as a skip. The skip then holds for the
    // remaining tasks too, because both flags are cleared only after the loop.
    autoAnimPlaying_ = true;
    AdmitInput(false);
    co_await WaitForSecondsOrSkip(0.8f);
    for (DailyTaskBean* task : animeList) {
        // Scrolls the task's row into view before its reward flies. After a skip the scroll jumps
        // to its end.
        const Tween scroll = tween::MoveAnchoredY(FindWidget("DailyContent#"), DailyScrollTo(*task), 0.3f);
        if (skipAutoAnim_) scroll.Complete();
        co_await WaitForSecondsOrSkip(0.5f);
        FlyDailyReward(*task);
        co_await ClaimOneDailyTaskAnime(task);
        co_await WaitForSecondsOrSkip(0.2f);
    }
    LeaveAfterDailyClaim(std::move(animeList));
    autoAnimPlaying_ = skipAutoAnim_ = false;
}

void GoalDialog::LeaveAfterDailyClaim(std::vector<DailyTaskBean*> claimed) {
    const bool awardsFaces = openType_ == kClaimCardFaces;
    // The lambda captures no dialog, only copies, so it doesn't depend on what becomes of this one
    // in the meantime. The delay equals the closing time, so the next module appears when this
    // dialog has left.
    DelayManager::DelayCallBack(kTransitionTime, [awardsFaces, claimed = std::move(claimed)] {
        UIViewController::Instance()->SetDisableEscape(false);
        UIManager& screens = UIManager::GetInstance();
        if (awardsFaces) {
            screens.LoadModule("UnlockCardFaceModule", CanvasType::UICanvas, static_cast<int>(claimed.size()));
            // The module must be loaded before it can be found and given the list.
            screens.FindModule<UnlockCardFaceModule>("UnlockCardFaceModule")->SetDailyTaskList(claimed);
        } else {
            screens.LoadModule("PointModule", CanvasType::UICanvas);
        }
    });
    // With card faces the dialog stays open, and its later closing loads PointModule. Closing it
    // here would bring that module up too early.
    if (!awardsFaces) CloseThisView();
}

Routine GoalDialog::ClaimOneDailyTaskAnime(DailyTaskBean* dailyBean) {
    FlyDailyReward(*dailyBean);
    const Standing before = Standing::Now();
    OnDailyTaskGetExp(dailyBean->rewardExp, before.level, *dailyBean);
    co_await RaiseExpBar(before, {});
}

void GoalDialog::OnClaimCardFaceBtnClick(DailyTaskBean& item) {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    StartRoutine(ClaimCardFaceAnime(&item));
}

Routine GoalDialog::ClaimCardFaceAnime(DailyTaskBean* dailyBean) {
    AdmitInput(false);
    FlyDailyReward(*dailyBean);
    co_await ClaimOneDailyTaskAnime(dailyBean);
    UIManager::GetInstance().LoadModule("UnlockCardFaceModule", CanvasType::UICanvas);
    AdmitInput(true);
}

void GoalDialog::FlyDailyReward(const DailyTaskBean& task) {
    // The row must exist, so the daily tab has to be filled before any claim. A skipped flight is
    // completed at once and makes no sound.
    const Tween flight = dailyDic_.at(&task)->RewardAnime(ExpLogo()).Tag(this);
    if (skipAutoAnim_) {
        flight.Complete();
    } else {
        SoundManager::PlaySound(SoundType::GetExp, true);
    }
}

void GoalDialog::OnDailyTaskGetExp(int addExp, int oldLevel, DailyTaskBean& dailyBean) const {
    Pay(addExp, oldLevel);
    // The flag is set and the task taken off the list before the save. From then on round updates
    // and RevertDailyTask leave its progress alone.
    dailyBean.hasReward = true;
    // One face is owed for each task claimed in this mode, and none in the others.
    if (openType_ == kClaimCardFaces) CollectCardFaceManager::ChangeOwedFaces(1);
    DailyTaskManager::Instance()->TryRemoveCompleteItem(dailyBean);
    TransferTool::LogDailyEnd(dailyBean);
    DailyTaskManager::Instance()->SaveDailyTask();
}

// --- The experience bar

Routine GoalDialog::RaiseExpBar(Standing before, BarPace pace) {
    // The reward has been paid by now, so this is the standing at which the bar has to arrive.
    const Standing after = Standing::Now();
    if (after.level == before.level) {
        PlayBarStage(before.exp, after.exp, pace.stage, pace.stage);
        co_await WaitForSecondsOrSkip(pace.stage);
    } else {
        ExpInfo from = before.exp;
        // Going from level 3 to 5 fills the bar twice, for levels 3 and 4, and the last stage then
        // runs from zero to the new experience. The exchange lets the first stage start at the old
        // experience and later ones at zero.
        for (int level = before.level; level < after.level; ++level) {
            const std::int64_t size = ExpInLevel(level, 0).size;
            PlayBarStage(std::exchange(from, {}), {size, size}, pace.stage, pace.stage, [this, level] {
                ShowLevel(level + 1);
                FindWidget("ExpLine#")->Image().SetFill(0);
            });
            co_await WaitForSecondsOrSkip(pace.stage + pace.afterLevel);
        }
        co_await WaitForSecondsOrSkip(pace.beforeLastStage);
        PlayBarStage({}, after.exp, kQuickFillTime, pace.lastCount);
        co_await WaitForSecondsOrSkip(pace.stage + kQuickFillTime);
    }
    co_await WaitForSecondsOrSkip(0.4f);
    barStage_.Complete();
    // Writes the real level and numbers, so the header ends up right however many stages were
    // skipped.
    InitPlayerInfo();
    RankManager::GetInstance().lvlupNeedPlay = false;
}

void GoalDialog::PlayBarStage(ExpInfo from, ExpInfo to, float fillTime, float countTime, tween::Callback onFilled) {
    // A stage that a skip has overtaken must not write its numbers over this one's.
    barStage_.Complete();
    // The bar and the text run side by side, each with its own duration. From 30 to 80 of 100, the
    // text gets a start of 30, a gain of 50 and a size of 100, while the bar goes to the fill of
    // the target.
    barStage_ =
        tween::Sequence(this)
            .Then(tween::Fill(FindWidget("ExpLine#")->Image(), to.Fill(), fillTime).OnComplete(std::move(onFilled)))
            .With(TextAnime::ExpTextChangeAnime(FindWidget("ExpText#")->Text(), static_cast<int>(from.gained),
                                                static_cast<int>(to.gained - from.gained), static_cast<int>(to.size),
                                                countTime));
    // After a skip the new stage is finished as soon as it has been made, so the stages still pass
    // in their order.
    if (skipAutoAnim_) barStage_.Complete();
}

// The flag is tested every frame, so a skip ends a running wait at the next one. If it is already
// set, or the time is zero, the routine doesn't wait at all.
Routine GoalDialog::WaitForSecondsOrSkip(float seconds) {
    for (float waited = 0; waited < seconds && !skipAutoAnim_; waited += Time::Delta()) co_await NextFrame();
}

}  // namespace spades
