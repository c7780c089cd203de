/*
 * Shows the experience a round earned, then returns the turn to the game. OpenModuleView works out
 * the award, keeps the level and experience from before it, adds the gain at once and starts the
 * animation a moment later, so the bar replays a gain already booked. Once the bar has settled, a
 * tap or a timer leads to the level-up panel if a level was gained, and otherwise closes the view,
 * which sets GameFSM's endTurn. The new streak waits in streakToStore_ until StoreAward is called.
 */
#include "screens_alt/roundend/LevelMoudle_NewTheme.h"

#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "progression/profile/TitleManager.h"

namespace spades {

REGISTER_COMPONENT(LevelMoudle_NewTheme);

namespace {

constexpr const char* kStreakKey = "LevelModuleStreak";
// By AwardItem.
constexpr std::array<const char*, kAwardItemCount> kItemFields{"roundCompleteView", "bitMetNoBagView", "bitMetView",
                                                               "metStreakView",     "nilView",         "blindNilView",
                                                               "winATrickView",     "bid5BiggerView"};
constexpr float kItemGap = 0.1f;
constexpr float kFillTime = 0.4f;
constexpr float kAutoContinue = 1.5f;

}  // namespace

int LevelMoudle_NewTheme::Streak() {
    return GameData::GetInt(kStreakKey);
}

bool LevelMoudle_NewTheme::GetTrickContainA() {
    return GameData::GetBool(GameData::HasATrick_Key, false);
}

// Taking the value out of the optional makes a second call store nothing. A 0 inside it is not the
// same as an empty one: it is the streak's reset after a game's last round, and is written.
void LevelMoudle_NewTheme::StoreAward() {
    const std::optional<int> streak = std::exchange(streakToStore_, std::nullopt);
    if (!streak) return;
    GameData::SetInt(kStreakKey, *streak);
    GameData::SetBool(GameData::HasATrick_Key, false);
}

void LevelMoudle_NewTheme::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    for (int item = 0; item < kAwardItemCount; ++item) fields.Require(kItemFields[item], itemViews_[item]);
    fields.Require("newTitleView", newTitleView_);
    fields.Require("startPs", startPs_);
    Expose("OnEmptyBtnClick", &LevelMoudle_NewTheme::OnEmptyBtnClick);
    Expose("OnContinueClick", &LevelMoudle_NewTheme::OnContinueClick);
}

void LevelMoudle_NewTheme::OnDisable() {
    light_.Stop();
}

void LevelMoudle_NewTheme::OpenModuleView() {
    const bool gameEnd = FinishGameManger::Instance()->PreCalculatePoint().gameEnd;
    // The view opens again for later rounds: without this reset the next CloseThisView would
    // return at once. The alpha set below likewise undoes the fade of the last close.
    closing_ = false;
    for (const char* name : {"TipText#", "LevelUpPanel#", "LightBg_Line#"}) FindWidget(name)->SetActive(false);
    FindWidget("GetExpPanel#")->SetActive(true);
    FindWidget("EmptyBtn#")->Button().SetInteractable(false);
    FindWidget("EmptyBtn#")->Image().SetAlpha(1);
    startPs_->SetActive(true);
    UIModuleBase::OpenModuleView();
    for (const auto& view : itemViews_) view->Hide(true);

    // Read before AddExp below can change them, because the bar and the level number start from
    // these values.
    curLevel_ = PlayerRank::Get().lelvel;
    curExp_ = PlayerRank::GetExpInfo();
    ShowExp(curLevel_, curExp_);
    const int addExp = TryShowItem(gameEnd);
    // A round that was already counted adds 0, although its rows are still listed.
    RankManager::GetInstance().AddExp(GameData::HasCountRound() ? 0 : addExp);
    DelayManager::DelayCallBack(0.4f, [this] { PlayAddExpAnim(); }, {this});
}

// Returns the experience earned.
int LevelMoudle_NewTheme::TryShowItem(bool gameEnd) {
    const RoundAward award = AwardRound(FinishGameManger::AllResults(), GameConstThisGame::Get().gameMode,
                                        {Streak(), GetTrickContainA(), gameEnd});
    showItemList_ = award.items;
    // After a game's last round the streak to store is 0, while the text below still gets the
    // streak that this round reached.
    streakToStore_ = gameEnd ? 0 : award.streak;
    FindWidget("RoundCompleteText#")->Text().Set(Tr(gameEnd ? "GameComplete" : "RoundComplete"));
    FindWidget("RoundCompleteExpText#")->Text().Set(Format("+{0}", ExpOf(AwardItem::Complete, gameEnd)));
    FindWidget("MetStreakText#")->Text().Set(Tr("BidMetStreak", award.streak));
    return award.exp;
}

void LevelMoudle_NewTheme::ShowExp(int level, ExpInfo exp) {
    FindWidget("LevelNumText#")->Text().Set(level);
    FindWidget("ExpPercent#")->Text().Set(Format("{0}/{1}", exp.gained, exp.size));
    FindWidget("ExpLine#")->Image().SetFill(exp.Fill());
}

// Two sequences run side by side: one reveals the rows 0.1 s apart, the other waits for them
// before it fills the bar. Three rows start at 0, 0.1 and 0.2 s, and the bar at 0.3 + 0.5 = 0.8 s.
void LevelMoudle_NewTheme::PlayAddExpAnim() {
    light_.Show(FindWidget("LightBg_Line#"));
    TweenSequence items = tween::Sequence(this);
    for (const AwardItem item : showItemList_) {
        const Handle<UIView> view = itemViews_[static_cast<int>(item)];
        // Moved behind its siblings in turn, so the earned rows end up in the order of
        // showItemList_.
        view->GetNode().SetAsLastSibling();
        items.Call([view] { view->Show(); }).Wait(kItemGap);
    }

    const ExpInfo last = PlayerRank::GetExpInfo();
    TweenSequence bar = tween::Sequence(this);
    bar.Wait(static_cast<float>(showItemList_.size()) * kItemGap + 0.5f);
    bar.CallAt(0.4f, [] { SoundManager::PlaySound(SoundType::GetExp, true); });
    if (RankManager::GetInstance().lvlupNeedPlay) {
        FillLevels(bar);
    } else {
        bar.Call([this, last] { CountExp(curExp_, last); });
        bar.Then(tween::Fill(FindWidget("ExpLine#")->Image(), last.Fill(), kFillTime));
    }
    bar.OnComplete([this, last] {
        ShowExp(PlayerRank::Get().lelvel, last);
        FindWidget("TipText#")->SetActive(true);
        AutoToNextStep(FindWidget("EmptyBtn#"), &LevelMoudle_NewTheme::OnEmptyBtnClick);
    });
}

// The bar runs full once for each level gained, and then up to where the player stands in the new one.
void LevelMoudle_NewTheme::FillLevels(TweenSequence& bar) {
    const Handle<Image> line = FindWidget("ExpLine#")->Image();
    const int levels = RankManager::GetInstance().levelUpCount;
    for (int i = 0; i < levels; ++i) {
        const int level = curLevel_ + i;
        const auto span = ExpInLevel(level, 0).size;
        // The first bar starts from the experience held before the award, later ones from 0. With
        // 30 of 100 at level 4 and two levels gained, the first goes from 30 to 100 and the next
        // from 0 to the size of level 5.
        const ExpInfo from{i == 0 ? curExp_.gained : 0, span};
        bar.CallAt(kFillTime * static_cast<float>(i), [=, this] { CountExp(from, {span, span}); });
        bar.Then(tween::Fill(line, 1, kFillTime)).Call([=, this] {
            FindWidget("LevelNumText#")->Text().Set(level + 1);
            // Emptied once full, or the next fill would begin at 1 and show no movement.
            line->SetFill(0);
        });
    }
    const ExpInfo last = PlayerRank::GetExpInfo();
    bar.Then(tween::Fill(line, last.Fill(), 0.2f));
    bar.CallAt(kFillTime * static_cast<float>(levels) + 0.2f, [=, this] { CountExp({0, last.size}, last); });
}

void LevelMoudle_NewTheme::CountExp(ExpInfo from, ExpInfo to) {
    // Passes a start, a difference and a size: from 30 to 100 of 100 gives 30, 70 and 100. The
    // size is the target's, so from.size plays no part.
    AnimationManager::ExpTextChangeAnime(FindWidget("ExpPercent#")->Text(), static_cast<int>(from.gained),
                                         static_cast<int>(to.gained - from.gained), static_cast<int>(to.size),
                                         kFillTime);
}

void LevelMoudle_NewTheme::ShowLevelUpView() {
    SoundManager::PlaySound(SoundType::LevelUp_New, true);
    FindWidget("GetExpPanel#")->SetActive(false);
    FindWidget("LevelUpPanel#")->SetActive(true);
    FindWidget("LevelText#")->Text().Set(Format("Level {0}", PlayerRank::Get().lelvel));

    const bool newTitle = TitleManager::HasGetNewTitle();
    FindWidget("NextTitleText#")
        ->Text()
        .Set(newTitle ? Tr("GetNewTitle") : Tr("NextLevelTip", TitleManager::GetXLevelToNextLevel()));
    FindWidget("NewTitleText#")->SetActive(newTitle);
    newTitleView_->Hide(true);
    if (newTitle) {
        FindWidget("NewTitleText#")->Text().Set(TitleManager::GetNewTitleStr());
        newTitleView_->Show();
    }

    const auto button = FindWidget("ContinueButton#");
    // Locked during the 0.5 s fade. AutoToNextStep starts its 1.5 s after that, so an untouched
    // panel moves on after about 2 s.
    button->Button().SetInteractable(false);
    button->MyCanvasGroup().SetAlpha(0);
    tween::Fade(button->MyCanvasGroup(), 1, 0.5f).OnComplete([this, button] {
        AutoToNextStep(button, &LevelMoudle_NewTheme::OnContinueClick);
    });
    light_.Show(FindWidget("LevelUpLight#"));
}

void LevelMoudle_NewTheme::AutoToNextStep(Handle<UIWidget> button, void (LevelMoudle_NewTheme::*step)()) {
    // Animation callbacks call this and may arrive once closing has begun; the button would then
    // be unlocked again and a new timer started.
    if (closing_) return;
    button->Button().SetInteractable(true);
    // Does what a tap does, after locking the button. Both handlers stop delayFunc_ first, so a
    // tap also cancels the pending press.
    const auto press = [this, button, step] {
        button->Button().SetInteractable(false);
        (this->*step)();
    };
    delayFunc_ = DelayManager::DelayCallBack(kAutoContinue, press, {this});
}

void LevelMoudle_NewTheme::OnEmptyBtnClick() {
    delayFunc_.Stop();
    // Clears the flag while reading it, so one level-up brings up the panel once.
    if (std::exchange(RankManager::GetInstance().lvlupNeedPlay, false)) {
        ShowLevelUpView();
    } else {
        OnContinueClick();
    }
}

void LevelMoudle_NewTheme::OnContinueClick() {
    delayFunc_.Stop();
    CloseThisView();
}

void LevelMoudle_NewTheme::CloseThisView() {
    // A tap and the timer can both lead here; the first call closes, and later ones do nothing
    // until the view is opened again.
    if (std::exchange(closing_, true)) return;
    startPs_->SetActive(false);
    tween::Fade(FindWidget("EmptyBtn#")->Image(), 0, 0.2f).OnComplete([] { GameFSM::Instance()->endTurn = true; });
    CloseModuleViewAnime();
}

}  // namespace spades
