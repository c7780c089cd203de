/*
 * Runs the chooser for themes, card faces and card backs. Opening it refreshes the view from the
 * saved settings and the card-face collection, since both can change while it is closed. A tap on
 * an item goes through Choose, which stores and saves the index; the handler then passes the new
 * look on to the settings screen and to the table or its cards. A tap on a locked item notes its
 * index and offers a video, and the reward callback subscribed in OnStart unlocks that item and
 * refreshes the locks.
 */
#include "progression/cosmetics/ChangeThemModule.h"

#include "core/rules/GameConst.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "progression/cosmetics/CardLooks.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/cosmetics/UnlockVideo.h"
#include "screens/menus/SettingModule.h"
#include "screens/table/GameModule.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(ChangeThemModule);

namespace {

// Heights of the content and of the face panel, and the vertical position of the back panel.
// Without the collection the face panel is 1380 - 750 = 630 shorter, so the back panel moves up by
// the same 630, from -1870 to -1240. Change the three values together.
struct PanelSizes {
    float content;
    float faces;
    float backsY;
};
constexpr PanelSizes kWithCollection{2680, 1380, -1870};
constexpr PanelSizes kWithoutCollection{2030, 750, -1240};

void SetHeight(Node& node, float height) {
    node.SetSizeDelta({node.SizeDelta().x, height});
}

// Of a node that is stretched over its parent; its top edge stays.
void SetBottomOffset(Node& node, float bottom) {
    // The position plus the share of the size beyond the pivot gives the upper offset: y position
    // 5, size -10 and pivot 0.5 give 5 - 5 = 0. It must be read before SetOffsets, which changes
    // both position and size.
    const Vec2 top = node.AnchoredPosition() + node.SizeDelta() * (1.f - node.Pivot());
    node.SetOffsets({0, bottom}, top);
}

// The screen that the chooser is opened from.
Handle<SettingModule> Settings() {
    return UIManager::GetInstance().FindModule<SettingModule>("SettingModule");
}

}  // namespace

void ChangeThemModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("myCg", myCg_);
    Expose("OnBackBtnClick", &ChangeThemModule::OnBackBtnClick);
    Expose("OnThemeChangeBtnClick", &ChangeThemModule::OnThemeChangeBtnClick);
    Expose("OnUnlockThemeClick", &ChangeThemModule::OnUnlockThemeClick);
    Expose("OnCardFaceBtnClick", &ChangeThemModule::OnCardFaceBtnClick);
    Expose("OnCollectBtnClick", &ChangeThemModule::OnCollectBtnClick);
    Expose("OnCardBackBtnClick", &ChangeThemModule::OnCardBackBtnClick);
    Expose("OnUnlockCardBackClick", &ChangeThemModule::OnUnlockCardBackClick);
}

void ChangeThemModule::OnStart() {
    ADClient::OnReward(this, RewardType::UnLockTheme, [this] { OnUnlockThemeReward(); });
    ADClient::OnReward(this, RewardType::UnlockCardBack, [this] { OnUnlockCardBackReward(); });
    ShowLocks();
    OnOrientationChange();
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { OnOrientationChange(); });
}

void ChangeThemModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    SoundManager::PlaySound(SoundType::OpenView);
    FindWidget("ThemeContent#")->GetNode().SetAnchoredPosition({0, 0});
    InitThemeState();
    SetPanelSize();
    // Lets the group take taps again, in case PauseInput blocked it during an earlier visit.
    myCg_->SetBlocksRaycasts(true);
}

void ChangeThemModule::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

void ChangeThemModule::OnOrientationChange() {
    constexpr float kGapAboveBanner = 10;
    constexpr float kBackgroundOverhang = 150;
    const SafeAreaManager::Insets insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float top = insets[SafeAreaManager::kTop];
    const float bottom = insets[SafeAreaManager::kBottom] + ADClient::Instance()->UIBannerAdHeight() + kGapAboveBanner;
    GetNode().SetOffsets({0, bottom}, {0, -top});
    // The start position is the centre of the area left between the margins: with 100 below and 40
    // above, it lies (100 - 40) / 2 = 30 above the middle.
    myUIView->SetStartPosition({0, (bottom - top) / 2});
    // The negative offset cancels the raised bottom edge and adds the overhang, so the background
    // still reaches behind the banner. A bottom margin of 100 gives -250.
    SetBottomOffset(FindWidget("BgImage#")->GetNode(), -kBackgroundOverhang - bottom);
}

void ChangeThemModule::OnBannerAdShow() {
    constexpr float kGapAboveBanner = 20;
    const float bottom = ADClient::Instance()->UIBannerAdHeight() + kGapAboveBanner;
    // Moves the bottom edge only and keeps the top margin set by OnOrientationChange. The
    // background gets the opposite offset, so a banner of 100 gives 120 here and -120 there.
    SetBottomOffset(GetNode(), bottom);
    SetBottomOffset(FindWidget("BgImage#")->GetNode(), -bottom);
}

void ChangeThemModule::InitThemeState() {
    ShowChoices();
    FindWidget("CustomBack#")->Image().SetSprite(SpriteManger::GetCustomCardBackSprite());
    const bool ownBack = static_cast<bool>(SpriteManger::customCardBack());
    FindWidget("OwnBackMark#")->SetActive(ownBack);
    FindWidget("NoOwnBack#")->SetActive(!ownBack);
    for (const int set : kCollectSets) {
        FindWidget("CollectText{0}#", set)->Text().Set(CollectCardFaceManager::Instance()->GetCollectInfoString(set));
    }
    // The argument has no effect here, because the markers are worked out from the collection
    // itself.
    OnRedPointStateChanged(false);
}

// Reads the indices from GameConst, so a new choice must be stored there before this is called.
void ChangeThemModule::ShowChoices() {
    const GameConst& chosen = GameConst::Get();
    FindWidget("BgImage#")
        ->Image()
        .SetSprite(SpriteManger::GetThemeSprite(Format("BGImage{0}", chosen.gameThemeIndex)));
    MoveMarker("ThemeSelectImage#", "Theme{0}#", chosen.gameThemeIndex);
    MoveMarker("CardSelectImage#", "CardBG{0}#", chosen.cardFaceIndex);
    MoveMarker("CardBackSelectImage#", "CardBack{0}#", chosen.cardBackIndex);
}

void ChangeThemModule::SetPanelSize() {
    const auto collection = CollectCardFaceManager::Instance();
    // A player who has completed both sets keeps seeing them even if IsIntroduced is false.
    const bool shown = collection->hasCollectedAll() || collection->IsIntroduced();
    for (const int set : kCollectSets) FindWidget("CardBG{0}#", set)->SetActive(shown);
    const PanelSizes sizes = shown ? kWithCollection : kWithoutCollection;
    SetHeight(FindWidget("ThemeContent#")->GetNode(), sizes.content);
    SetHeight(FindWidget("CardFacePanel#")->GetNode(), sizes.faces);
    FindWidget("CardBackPanel#")->GetNode().SetAnchoredPosition({0, sizes.backsY});
}

void ChangeThemModule::OnRedPointStateChanged(bool /*state*/) {
    const auto collection = CollectCardFaceManager::Instance();
    for (const int set : kCollectSets) {
        const bool complete = collection->IsCollectThisAll(set);
        // The red point is the same for both sets, while the flag marks just the one being
        // collected. A set becomes selectable once its last face is in, and its mask goes at the
        // same moment.
        FindWidget("RedPoint_Face{0}#", set)->SetActive(collection->ShouldShowRedPoint());
        FindWidget("CollectFlag{0}#", set)->SetActive(collection->curCollectIndex() == set && !complete);
        FindWidget("CardBG{0}#", set)->Button().SetInteractable(complete);
        FindWidget("MaskGroup{0}#", set)->SetActive(!complete);
    }
}

// Starts at FreeCount, as the items before it need no unlocking and their widgets are left alone.
// Safe to repeat, so each reward simply runs it again for both lists.
void ChangeThemModule::ShowLocks() {
    const auto show = [this](const UnlockList& items, std::string_view button) {
        for (int i = items.FreeCount(); i < items.Count(); ++i) {
            FindWidget("UnlockBg{0}#", i)->SetActive(!items.IsUnlocked(i));
            FindWidget(button, i)->Button().SetInteractable(items.IsUnlocked(i));
        }
    };
    show(themeUnlockStateList_, "Theme{0}#");
    show(cardBackUnlockStateList_, "CardBack{0}#");
}

// The choice is a reference into GameConst, so assigning it changes the live setting. Tapping the
// current item returns early, without sound, saving or redrawing.
bool ChangeThemModule::Choose(int& choice, int index) {
    if (choice == index) return false;
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    choice = index;
    // Comes after the assignment, because the markers and the background are read back from
    // GameConst.
    ShowChoices();
    GameConst::SaveGameSetting();
    return true;
}

void ChangeThemModule::OnThemeChangeBtnClick(int index) {
    if (!Choose(GameConst::Get().gameThemeIndex, index)) return;
    BannerStrategy::FindGameModule()->SetGameTable();
    Settings()->SetThemeLogo(index);
}

void ChangeThemModule::OnCardFaceBtnClick(int index) {
    if (!Choose(GameConst::Get().cardFaceIndex, index)) return;
    // Choose has already stored the new index, so the sample picture and the cards are refreshed
    // with the new setting in place.
    Settings()->FindWidget("CardImage#")->Image().SetSprite(SpriteManger::GetCardFaceSprite("s14"));
    RedrawCardFaces();
}

void ChangeThemModule::OnCardBackBtnClick(int index) {
    if (!Choose(GameConst::Get().cardBackIndex, index)) return;
    Settings()->FindWidget("CardBackImage#")->Image().SetSprite(SpriteManger::GetCardBackSprite());
    RedrawCardBacks();
}

void ChangeThemModule::OnCollectBtnClick(int index) {
    PauseInput(myCg_);
    // The index travels as the module's info and becomes the set that the preview shows.
    UIManager::GetInstance().LoadModule("PreviewCardModule", CanvasType::UICanvas, index);
}

void ChangeThemModule::OnUnlockThemeClick(int index) {
    // The reward callback takes no argument, so the tapped index is kept here until the reward
    // arrives. Card backs have a separate field, so the two kinds do not overwrite each other.
    themeClickIndex_ = index;
    OfferUnlockVideo(RewardType::UnLockTheme, myCg_);
}

void ChangeThemModule::OnUnlockCardBackClick(int index) {
    backClickIndex_ = index;
    OfferUnlockVideo(RewardType::UnlockCardBack, myCg_);
}

void ChangeThemModule::OnUnlockThemeReward() {
    themeUnlockStateList_.Unlock(themeClickIndex_);
    ShowLocks();
}

void ChangeThemModule::OnUnlockCardBackReward() {
    cardBackUnlockStateList_.Unlock(backClickIndex_);
    ShowLocks();
}

}  // namespace spades
