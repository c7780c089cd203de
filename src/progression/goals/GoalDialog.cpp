/*
 * Opens, fills and closes a dialog with a daily-task tab and an achievement tab, below a header
 * with the player's level and experience. OpenModuleView picks the tab from the purpose it is
 * given, then either admits input after the transition or starts the automatic claims. Rows are
 * cached in two maps keyed by the address of their bean, so a bean must not move while its row is
 * in use. OnUpdate runs the countdown to midnight and turns a held pointer into a wish to skip the
 * automatic claims.
 */
#include "progression/goals/GoalDialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/timing/TimeUtility.h"
#include "framework/ui/UIManager.h"
#include "progression/goals/AchievementItem.h"
#include "progression/goals/AchievementItemPool.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskItem.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/PlayerRank.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(GoalDialog);

namespace {

constexpr Color kUnSelectColor = Color::FromBytes(160, 145, 89);

}  // namespace

void GoalDialog::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("dialogCg", dialogCg_);
    fields.Require("btnSprites", btnSprites_);
    Expose("OnCloseClick", &GoalDialog::OnCloseClick);
    Expose("OnGoalModeBtnClick", &GoalDialog::OnGoalModeBtnClick);
    Expose("OnClaimAllBtnClick", &GoalDialog::OnClaimAllBtnClick);
}

void GoalDialog::OnStart() {
    OnOrientationChange();
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { OnOrientationChange(); });
}

void GoalDialog::OnOrientationChange() {
    constexpr float kHeaderHeight = 200, kMargin = 195, kSideMargin = 35, kDesignHeight = 1920;
    const SafeAreaManager::Insets& insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float top = insets[SafeAreaManager::kTop];
    const float bottom = insets[SafeAreaManager::kBottom];

    Node& header = FindWidget("ExpBg#")->GetNode();
    header.SetSize({header.Size().x, top + kHeaderHeight});
    // Half of the height beyond the design is added on both sides. With a canvas of 2400 and
    // insets of 100 and 60, that is (2400 - 1920 - 160) / 2 = 160, and the margin becomes 355. A
    // canvas with nothing to spare keeps 195.
    const float margin = std::max((CanvasSize::Height() - kDesignHeight - top - bottom) / 2, 0.f) + kMargin;
    FindWidget("DialogPanel#")->GetNode().SetOffsets({kSideMargin, bottom + margin}, {-kSideMargin, -(top + margin)});
    // Half the difference of the insets moves the view to the middle of the free area: insets of
    // 100 at the top and 60 at the bottom shift it by -20.
    myUIView->SetStartPosition({0, (bottom - top) / 2});
}

void GoalDialog::OpenModuleView(int info) {
    isOpen_ = true;
    // A close that is still under way would switch the dialog off again.
    transition_.Stop();
    BannerStrategy::ShowBannerOnDialog(false);
    dialogCg_->SetInteractable(false);
    openType_ = info;
    FindWidget("ExpPanel#")->MyCanvasGroup().SetAlpha(0);
    FadeHeader(1, 0.6f);

    // The two claiming purposes have no tab of their own and show the daily tasks.
    OnGoalModeBtnClick(info <= kAchievements ? info : kDailyTasks);
    InitPlayerInfo();
    UpdateDailyState();
    UpdateAchievementState();
    SetTimeLeftInfo();

    if (info == kClaimDailyTasks || info == kClaimCardFaces) {
        // The routine takes its list by value, because a claim erases its task from
        // dailyCompleteList while the routine is still walking through the tasks. Input stays off
        // here, since the timer that admits it belongs to the other branch.
        StartRoutine(ClaimAllDailyTaskAnime(DailyTaskManager::Instance()->dailyCompleteList));
    } else {
        transition_ = DelayManager::DelayCallBack(kTransitionTime, [this] { dialogCg_->SetInteractable(true); });
    }
    UIModuleBase::OpenModuleView();
}

void GoalDialog::CloseThisView() {
    // A second close returns here, so the sound, the timer and the module that follows are not
    // started twice.
    if (!std::exchange(isOpen_, false)) return;
    BannerStrategy::ShowBannerOnDialog(true);
    // Without this the next opening on the same tab would return early from OnGoalModeBtnClick and
    // leave the rows as they were.
    curPanelIndex_ = kNoTab;
    SoundManager::PlaySound(SoundType::OpenView);
    transition_.Stop();
    // The node stays active until the closing animation has had its time. The timer is kept in
    // transition_ so that a new opening can stop it.
    transition_ = DelayManager::DelayCallBack(kTransitionTime, [this] {
        GetNode().SetActive(false);
        dialogCg_->SetInteractable(false);
    });
    FadeHeader(0, 0.3f);
    BannerStrategy::FindGameModule()->isLookingOther = false;
    CloseModuleViewAnime();
    // In this mode the claims leave the dialog open, and whoever closes it later brings up the
    // module from here. For kClaimDailyTasks, LeaveAfterDailyClaim loads it instead.
    if (openType_ == kClaimCardFaces) UIManager::GetInstance().LoadModule("PointModule", CanvasType::UICanvas);
}

void GoalDialog::FadeHeader(float alpha, float seconds) {
    // The previous fade is ended first, or two tweens would drive the same alpha when the dialog
    // closes while still fading in.
    headerFade_.Kill();
    headerFade_ = tween::Fade(FindWidget("ExpPanel#")->MyCanvasGroup(), alpha, seconds);
}

void GoalDialog::OnGoalModeBtnClick(int panelIndex) {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // The exchange stores the new tab and compares the old one in a single step. Choosing the tab
    // already shown only plays the click.
    if (std::exchange(curPanelIndex_, panelIndex) == panelIndex) return;
    const bool daily = panelIndex == kDailyTasks;
    ShowTab("DailyTask", "DailyView#", daily);
    ShowTab("Achievement", "AchievementView#", !daily);
    if (daily) {
        InitDailyItem();
        // The scroll looks up a row in dailyDic_ and reads its position, so it has to come after
        // InitDailyItem.
        DelayManager::DelayCallBack(0.1f, [this] { SetDailyPos(); });
    } else {
        InitAchievementItem();
        SortAchievementItem();
        FindWidget("AchievementContent#")->GetNode().SetAnchoredPosition({0, 0});
    }
}

void GoalDialog::ShowTab(std::string_view name, std::string_view view, bool selected) {
    FindWidget(view)->SetActive(selected);
    FindWidget("{0}Btn#", name)->Image().SetSprite(btnSprites_[selected ? 1 : 0]);
    FindWidget("{0}Text#", name)->Text().SetColor(selected ? kWhite : kUnSelectColor);
}

void GoalDialog::InitAchievementItem() {
    Node& content = FindWidget("AchievementContent#")->GetNode();
    for (int index = 0; AchievementBean & bean : AchievementManager::Instance()->curAchievementInfo.achievementList) {
        const Handle<AchievementItem> pooled = AchievementItemPool::Instance()->GetItem(index++);
        // For a bean seen for the first time, operator[] inserts an empty handle, which is filled
        // below. A row that exists is only given its new contents and keeps its click handler.
        Handle<AchievementItem>& row = achievementDic_[&bean];
        if (row) {
            row->SetItem(bean);
            continue;
        }
        row = pooled ? pooled : AchievementItem::Create(content);
        row->GetNode().SetParent(content, Keep::LocalValues);
        row->GetNode().SetName(bean.ToString());
        // The handler holds a reference to the bean itself and not a copy, so a claim changes the
        // manager's entry.
        row->SetItem(bean, [this, &bean] { OnClaimOneBtnClick(bean); });
    }
}

void GoalDialog::SortAchievementItem() {
    std::vector<const AchievementBean*> beans;
    beans.reserve(achievementDic_.size());
    for (const auto& [bean, row] : achievementDic_) beans.push_back(bean);
    std::ranges::sort(beans, AchievementCompare());
    // Placing them first one after another reverses the order: beans sorted as A, B, C end up as
    // C, B, A, with the last one on top.
    for (const AchievementBean* bean : beans) achievementDic_.at(bean)->GetNode().SetAsFirstSibling();
}

void GoalDialog::InitDailyItem() {
    for (const DailyTaskBean& task : DailyTaskManager::Instance()->curTaskInfo.dailyBeanList) {
        Handle<DailyTaskItem>& row = dailyDic_[&task];
        if (!row) row = DailyTaskItem::Create(FindWidget("DailyContent#"));
        row->GetNode().SetName(task.ToString());
        row->SetItem(task);
    }
}

// The keys are addresses in the manager's list and mean nothing once that list is replaced. With
// the map empty, InitDailyItem creates a row for each task again.
void GoalDialog::ClearDailyDic() {
    for (const auto& [task, row] : dailyDic_) {
        row->RevertAnimeItem();
        row->GetNode().Destroy();
    }
    dailyDic_.clear();
}

// Brings the first complete task into view, or returns to the top when none is waiting.
void GoalDialog::SetDailyPos() {
    const std::vector<DailyTaskBean*>& complete = DailyTaskManager::Instance()->dailyCompleteList;
    FindWidget("DailyContent#")
        ->GetNode()
        .SetAnchoredPosition({0, complete.empty() ? 0 : DailyScrollTo(*complete.front())});
}

float GoalDialog::DailyScrollTo(const DailyTaskBean& task) const {
    constexpr float kHeadroom = 20;
    const Node& content = FindWidget("DailyContent#")->GetNode();
    const float limit = std::max(content.Size().y - content.Parent()->Size().y, 0.f);
    // A row at -500 asks for 480. In a content of 1500 within a parent of 1000 the limit is 500,
    // so 480 stands, while a row at -700 gets 500. The task must already have a row, since at()
    // throws for an unknown key.
    return std::clamp(std::abs(dailyDic_.at(&task)->GetNode().AnchoredPosition().y) - kHeadroom, 0.f, limit);
}

void GoalDialog::InitPlayerInfo() {
    const ExpInfo exp = PlayerRank::GetExpInfo();
    ShowLevel(PlayerRank::Get().lelvel);
    FindWidget("ExpText#")->Text().Set(Format("{0}/{1}", exp.gained, exp.size));
    FindWidget("ExpLine#")->Image().SetFill(exp.Fill());
}

void GoalDialog::ShowLevel(int level) {
    FindWidget("LevelText#")->Text().Set(Format("LV. {0}", level));
}

void GoalDialog::UpdateDailyState() {
    FindWidget("RedPoint_Face#")->SetActive(false);
}

// Derives the button, the red point, the count and the reward sum from completeList, so it must
// run after a claim has taken its entries out of that list.
void GoalDialog::UpdateAchievementState() {
    const std::vector<AchievementBean*>& complete = AchievementManager::Instance()->completeList;
    int reward = 0;
    for (const AchievementBean* bean : complete) reward += bean->GetRewardExp();

    CanvasGroup& claimAll = FindWidget("ClaimAllBtn#")->MyCanvasGroup();
    claimAll.SetAlpha(complete.empty() ? 0.7f : 1);
    claimAll.SetInteractable(!complete.empty());
    FindWidget("RedPoint#")->SetActive(!complete.empty());
    FindWidget("CompleteCount#")->Text().Set(static_cast<int>(complete.size()));
    FindWidget("RewardText#")->Text().Set(reward);
    BannerStrategy::FindGameModule()->UpdateCompleteState();
}

void GoalDialog::OnFocus(bool focused) {
    // The countdown adds up frame times, so on return the remaining time is taken from the clock
    // again.
    if (focused) SetTimeLeftInfo();
}

void GoalDialog::OnUpdate() {
    if (autoAnimPlaying_ && Input::PointerHeld()) skipAutoAnim_ = true;

    // The first frame after a reset adds nothing, because its delta reaches back to before the
    // reset.
    if (!std::exchange(firstFrame_, false)) timer_ += Time::RealDelta();
    if (timer_ < 1) return;
    // Subtracting 1 keeps the remainder, so the countdown doesn't drift: 1.02 seconds leave 0.02
    // for the next step.
    timer_ -= 1;
    nextDaySpan_ -= TimeUtility::Scends_1;
    if (nextDaySpan_.count() <= 0) ResetTimeLeft();
    ShowTimeLeft();
}

void GoalDialog::SetTimeLeftInfo() {
    timer_ = 0;
    firstFrame_ = true;
    ResetTimeLeft();
    ShowTimeLeft();
}

void GoalDialog::ResetTimeLeft() {
    const DateTime now = Time::Now();
    // At 21:30 this gives two and a half hours.
    nextDaySpan_ = StartOfDay(now) + std::chrono::days(1) - now;
}

void GoalDialog::ShowTimeLeft() {
    // The span is formatted as if it were a point in time, counted from the clock's zero, so two
    // and a half hours read 02:30:00. A full 24 hours would read 00:00:00.
    FindWidget("DailyTimeLeftText#")->Text().Set(FormatDate(DateTime(nextDaySpan_), "%H:%M:%S"));
}

}  // namespace spades
