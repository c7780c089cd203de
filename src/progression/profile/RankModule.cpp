/*
 * Fills the player's profile whenever it is enabled and reacts to its buttons and name field.
 * OnEnable loads the achievements, then writes the name, the current mode's figures, the level and
 * the avatars, with both sub-views closed. After that a mode tab only runs SetRankInfo again,
 * which moves the marker and shows the figures from StatisticsRows. The sub-views share
 * signInMask_, which CoverProfile puts on and ClickEmpty or CloseThisView takes off. The name
 * field shows a shortened name at rest and the full one while it is edited.
 */
#include "progression/profile/RankModule.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/ModeKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/profile/HeadIconItem.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/StatisticsRows.h"
#include "screens/menus/MaskedPanel.h"
#include "screens/table/GameModule.h"
#include "services/attribution/AdjustLogManger.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(RankModule);

namespace {

constexpr int kShownNameLength = 7;
// One x per tier of kRankTiers; the first two share a place. A tier added there without a value
// here would get 0, the place of the fourth.
constexpr std::array<float, kRankTiers.size()> kTierMarkX{518, 518, 270, 0, -270, -520};

struct ModeTab {
    GameMode mode;
    const char* button;
};
constexpr ModeTab kTabs[]{
    {GameMode::Solo, "SUnButton#"}, {GameMode::Part, "PUnButton#"}, {GameMode::Comp, "CUnButton#"}};

}  // namespace

void RankModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("myCg", myCg_);
    fields.Require("rankInfoView", rankInfoView_);
    fields.Require("headView", headView_);
    fields.Require("signInMask", signInMask_);
    fields.Require("nameInputField", nameInputField_);
    fields.Require("nameBgImage", nameBgImage_);
    fields.Require("expImage", expImage_);
    // The order of the entries is the avatar index that UpdateHeadImage looks up.
    for (const Fields& entry : fields.Children("headSprite")) entry.Require("src", headSprite_.emplace_back());
    Expose("ClickEmpty", &RankModule::ClickEmpty);
    Expose("OnChangeClick", &RankModule::OnChangeClick);
    Expose("OnInputFileSelected", &RankModule::OnInputFileSelected);
    Expose("OnEndEdit", &RankModule::OnEndEdit);
    Expose("OpenRankInfoView", &RankModule::OpenRankInfoView);
    Expose("OpenHeadView", &RankModule::OpenHeadView);
}

void RankModule::OnCreate() {
    UIModuleBase::OnCreate();
    bgMaskImage_ = FindWidget("RankInfoMask#")->Image();
    // Collected once and then used by avatar index, so the cells must stand in index order when
    // this runs.
    headItemList_ = GetNode().GetAllInChildren<HeadIconItem>();
    // Before it comes to life, which would make a badge.
    rankInfoView_->GetNode().SetActive(false);
}

void RankModule::OnEnable() {
    // ShowStatistics reads these, so they are loaded before SetRankInfo.
    PlayerAchievement::GetInstance().LoadData();
    SetNameInit();
    SetRankInfo(GameConstThisGame::Get().gameMode);
    SetExpUI();
    InitHeadItemState();
    signInMask_->SetActive(false);
    headView_->GetNode().SetActive(false);
    rankInfoView_->GetNode().SetActive(false);
    // Closing fades the mask, so a reopened profile needs its colour back.
    bgMaskImage_->SetColor(MaskedPanel::kMaskColor);
    FindWidget("RankName#")->Text().Set(PlayerRank::GetRankName());
    myCg_->SetBlocksRaycasts(true);
}

void RankModule::OnStart() {
    SetButtonsClick();
    BindAvatarReward();
}

void RankModule::SetButtonsClick() {
    for (const ModeTab& tab : kTabs) {
        FindWidget(tab.button)->Button().onClick.Subscribe(this, [this, mode = tab.mode] {
            FindWidget("InfoContent#")->GetNode().SetAnchoredPosition({0, 0});
            SoundManager::PlaySound(SoundType::CommonBtnClick);
            SetRankInfo(mode);
        });
    }
    FindWidget("Close#")->Button().onClick.Subscribe(this, [this] { CloseThisView(); });
    BindRankButton();
}

// OpenRankInfoView, unlike OpenHeadView, does not cover the profile itself, so the button does
// that first.
void RankModule::BindRankButton() {
    FindWidget("RankButton#")->Button().onClick.Subscribe(this, [this] {
        CoverProfile();
        OpenRankInfoView();
    });
}

void RankModule::CloseThisView() {
    // Both sub-views go at once here, without the Hide that ClickEmpty uses.
    rankInfoView_->GetNode().SetActive(false);
    headView_->GetNode().SetActive(false);
    signInMask_->SetActive(false);
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
    // The settings screen may still cover the table.
    BannerStrategy::FindGameModule()->isLookingOther = !UIViewController::Instance()->StackedNames().empty();
}

void RankModule::CloseModuleViewAnime() {
    UIModuleBase::CloseModuleViewAnime();
    MaskedPanel::FadeMask(*this, bgMaskImage_);
}

void RankModule::CoverProfile() {
    SoundManager::PlaySound(SoundType::OpenView);
    signInMask_->SetActive(true);
}

// One handler serves both sub-views, since only one that is active gets hidden.
void RankModule::ClickEmpty() {
    signInMask_->SetActive(false);
    SoundManager::PlaySound(SoundType::OpenView);
    for (const Handle<UIView>& view : {rankInfoView_, headView_}) {
        if (view->GetNode().IsActive()) view->Hide();
    }
}

void RankModule::OpenRankInfoView() {
    SetNameImagePos();
    OpenView(rankInfoView_);
}

// An index of 2 puts the mark at x 270. The index must be below the number of tiers.
void RankModule::SetNameImagePos() {
    FindWidget("RankNameImage#")->GetNode().SetAnchoredPosition({kTierMarkX[PlayerRank::GetRankIndex()], 0});
}

void RankModule::SetExpUI() {
    const int level = PlayerRank::Get().lelvel;
    const ExpInfo exp = PlayerRank::GetExpInfo();
    FindWidget("LV#")->Text().Set(Format("LV {0}", level));
    FindWidget("ExpPercent#")->Text().Set(Format("{0}/{1}", exp.gained, exp.size));
    // At level 1 the bar stays empty, while the text still gives the experience gained.
    expImage_->SetFill(level == 1 ? 0 : exp.Fill());
}

std::string RankModule::ModeName(GameMode gameMode) {
    return Tr(ModeKey(gameMode));
}

void RankModule::SetRankInfo(GameMode gameMode) {
    // Runs over all the tabs so that choosing one also clears the marker of the last.
    for (const ModeTab& tab : kTabs) FindWidget("Select{0}#", ModeKey(tab.mode))->SetActive(tab.mode == gameMode);
    FindWidget("ModeText#")->Text().Set(ModeName(gameMode));
    ShowStatistics(gameMode);
}

void RankModule::ShowStatistics(GameMode gameMode) {
    // Solo has no partner, so the team row is hidden. Its text is still set below, as
    // StatisticsRows returns the same rows for each mode.
    FindWidget("TeamBidsMetItem#")->SetActive(gameMode != GameMode::Solo);
    const ModeStatistics& figures = PlayerAchievement::GetInstance().Of(gameMode);
    for (const auto& [widget, text] : StatisticsRows(figures, AdjustLogManger::WinCount(gameMode))) {
        FindWidget(widget)->Text().Set(text);
    }
}

// A name such as Cardplayer shows as Cardpla; the stored name stays whole.
void RankModule::SetNameInit() {
    nameInputField_->SetText(FirstCharacters(PlayerRank::Get().name, kShownNameLength));
}

void RankModule::OnChangeClick() {
    nameInputField_->Focus();
}

void RankModule::OnInputFileSelected() {
    // The full name must be back before typing starts, or OnEndEdit would store the shortened one.
    nameInputField_->SetText(PlayerRank::Get().name);
    nameBgImage_->SetActive(true);
}

void RankModule::OnEndEdit() {
    nameBgImage_->SetActive(false);
    // An empty field keeps the old name.
    if (!nameInputField_->GetText().empty()) {
        PlayerRank::Get().name = nameInputField_->GetText();
        PlayerRank::RankSave();
    }
    // Runs in both cases: it shortens a new name and brings the old one back after an empty edit.
    SetNameInit();
}

}  // namespace spades
