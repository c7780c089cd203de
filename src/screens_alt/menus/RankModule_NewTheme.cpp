/*
 * Adds three things to the profile: a slider that picks the mode whose statistics are shown, a
 * strip that marks the player's tier, and a list of titles. The list is a view of its own over the
 * profile. OnTitleClick fills, scrolls and opens it, a tap on empty space hides it, and it is
 * switched off whenever the profile is enabled or closed.
 */
#include "screens_alt/menus/RankModule_NewTheme.h"

#include "core/rules/GameConstThisGame.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/TitleManager.h"

namespace spades {
namespace {

constexpr std::array kRankName{"Rookie#", "Bronze#", "Sliver#", "Gold#", "Platinum#", "Diamond#", "More#"};
// How far the strip is shifted for each tier; tier 3, for instance, moves it 350 to the left. The
// size follows kRankTiers, so a tier added there without a value here would get 0.
constexpr std::array<float, kRankTiers.size()> kStripX{0, 0, -140, -350, -560, -700};
constexpr int kTitleRowHeight = 140;
constexpr int kLongestTitleScroll = 2530;

}  // namespace

REGISTER_COMPONENT(RankModule_NewTheme);

void RankModule_NewTheme::Load(const Fields& fields) {
    RankModule::Load(fields);
    fields.Require("titleView", titleView_);
    fields.Require("gameModeSlider", gameModeSlider_);
    fields.Require("rankItemBg", rankItemBg_);
    Expose("OnSliderValueChange", &RankModule_NewTheme::OnSliderValueChange);
    Expose("OnTitleClick", &RankModule_NewTheme::OnTitleClick);
}

void RankModule_NewTheme::OnEnable() {
    RankModule::OnEnable();
    // Set silently, so that opening the profile does not play the switch sound of
    // OnSliderValueChange.
    gameModeSlider_->SetValueWithoutNotify(static_cast<float>(GameConstThisGame::Get().gameMode));
    FindWidget("PlayerTitleText#")->Text().Set(TitleManager::GetNewTitleStr());
    FindWidget("RedPoint#")->SetActive(TitleManager::ShowRedPoint());
    titleView_->GetNode().SetActive(false);
}

void RankModule_NewTheme::OnStart() {
    BindAvatarReward();
    BindRankButton();
}

void RankModule_NewTheme::CloseThisView() {
    titleView_->GetNode().SetActive(false);
    RankModule::CloseThisView();
}

void RankModule_NewTheme::ClickEmpty() {
    RankModule::ClickEmpty();
    // Taps on empty space also arrive while the list is closed, and then there is nothing to hide.
    if (titleView_->GetNode().IsActive()) titleView_->Hide();
}

void RankModule_NewTheme::SetNameImagePos() {
    const int tier = PlayerRank::GetRankIndex();
    // The comparison serves as the index: 1, the current ground, for the player's tier and 0 for
    // the rest.
    for (int i = 0; i < std::ssize(kRankName); ++i) FindWidget(kRankName[i])->Image().SetSprite(rankItemBg_[i == tier]);
    FindWidget("RankContent#")->GetNode().SetAnchoredPosition({kStripX.at(tier), 0});
}

void RankModule_NewTheme::SetRankInfo(GameMode gameMode) {
    FindWidget("ModeText#")->Text().Set(ToUpper(ModeName(gameMode)));
    ShowStatistics(gameMode);
}

void RankModule_NewTheme::OnSliderValueChange() {
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    SetRankInfo(kGameModes.at(gameModeSlider_->WholeValue()));
}

void RankModule_NewTheme::OnTitleClick() {
    CoverProfile();
    // The clamp keeps the first title unlocked even if the index is negative, and keeps the rows
    // within the list.
    const int highest = std::clamp(TitleManager::HasUnlockTitleIndex(), 0, TitleManager::kLastTitle);
    FillTitles(highest);
    // Leaves the row before the highest title at the top: for 5 the scroll is 140 * 4 = 560. For 0
    // the product is -140 and becomes 0, and anything above 2530 is cut to that.
    const int scroll = std::clamp(kTitleRowHeight * (highest - 1), 0, kLongestTitleScroll);
    FindWidget("TitleContent#")->GetNode().SetAnchoredPosition({0, scroll});
    FindWidget("RedPoint#")->SetActive(false);
    // Hiding the widget is not enough, since OnEnable asks TitleManager again the next time.
    TitleManager::SetShowRedPoint(false);
    OpenView(titleView_);
}

void RankModule_NewTheme::FillTitles(int highest) {
    for (int i = 0; i <= TitleManager::kLastTitle; ++i) {
        const bool unlocked = i <= highest;
        Node& item = FindWidget("TitleItem_ ({0})#", i)->GetNode();
        item.SetActive(i <= highest + 1);
        item.Find("Star")->SetActive(unlocked);
        item.Find("Lock")->SetActive(!unlocked);
        FindWidget("TitleText_{0}#", i)->Text().Set(unlocked ? TitleManager::GetTitleStr(i) : "???");
        const Handle<UIWidget> level = FindWidget("UnlcokText_{0}#", i);
        level->SetActive(!unlocked);
        level->Text().Set(Format("LV.{0}", TitleManager::GetUnlockLevel(i)));
    }
}

}  // namespace spades
