/*
 * Lets the user pick card faces, a card back and a table, with one panel for each stop of the
 * slider. A tap on a design writes its index into GameConst through Choose; then the game is
 * redrawn, the panel refreshed and the setting saved. A picture of the user's own goes a longer
 * way: the gallery saves a file, a listener queues an action, OnUpdate runs it, and LoadImage
 * reads the file and makes it the choice. Locked tables open through a reward video.
 */
#include "screens_alt/menus/ChangeThemModule_NewTheme.h"

#include "core/rules/GameConst.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/assets/LoadImageToolkit.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "progression/cosmetics/CardLooks.h"
#include "progression/cosmetics/UnlockVideo.h"
#include "screens/table/GameModule.h"
#include "screens_alt/menus/CropListener.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(ChangeThemModule_NewTheme);

namespace {

// What the names of a tab's widgets begin with.
constexpr std::array kTabs{"CardFace", "CardBack", "BG"};
constexpr Color kRestingTabColor{237 / 255.f, 187 / 255.f, 109 / 255.f, 1};
constexpr Vec2 kNewThemeSize{141.5f, 202};
constexpr Vec2 kNormalThemeSize{151, 215};
constexpr Vec2 kTableIconSize{204, 292};
constexpr int kPreviewBacks = 4;

// PerRun is looked up by type, so a struct of its own keeps this index apart from any other int
// held there.
struct OpeningTab {
    int index = 0;
};

// False when that is the current choice already.
bool Choose(int& choice, int index) {
    // The callers stop on false, so a tap on the current design plays no sound, redraws nothing
    // and saves nothing.
    if (choice == index) return false;
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    choice = index;
    return true;
}

// Empty, with a warning, when the file is missing or no usable picture.
Sprite ReadSaved(std::string_view imageName, Vec2 shape) {
    // A missing picture and a FileError both end as an empty sprite, so LoadImage has a single
    // failure to test for.
    try {
        Sprite picture = LoadImageToolkit::LoadSprite(files::InDataFolder(imageName), shape.x, shape.y);
        if (!picture) LogWarning("The picture {0} is missing", imageName);
        return picture;
    } catch (const FileError& error) {
        LogWarning(error.what());
        return {};
    }
}

}  // namespace

// Returned by reference so that the settings screen can write the tab before it opens this one;
// OnEnable reads it.
int& ChangeThemModule_NewTheme::changeIndex() {
    return PerRun<OpeningTab>().index;
}

void ChangeThemModule_NewTheme::Load(const Fields& fields) {
    using Self = ChangeThemModule_NewTheme;
    ThemeChooser::Load(fields);
    fields.Require("themeSlider", themeSlider_);
    // The order must match kTabs, since SetSliderAndPanelState uses one index for both.
    fields.Require("faceIconSprite", tabIcons_[0]);
    fields.Require("backIconSprite", tabIcons_[1]);
    fields.Require("bgIconSprite", tabIcons_[2]);
    Expose("OnBackBtnClick", &Self::CloseThisView);
    Expose("OnThemeSliderValueChange", &Self::OnThemeSliderValueChange);
    Expose("OnCardFaceBtnClick", &Self::OnCardFaceBtnClick);
    Expose("OnCardBackBtnClick", &Self::OnCardBackBtnClick);
    Expose("OnThemeChangeBtnClick", &Self::OnThemeChangeBtnClick);
    Expose("OnUnlockThemeClick", &Self::OnUnlockThemeClick);
    Expose("OnCustomBgClick", &Self::OnCustomBgClick);
    Expose("OnCustomCardBackClick", &Self::OnCustomCardBackClick);
}

void ChangeThemModule_NewTheme::OnEnable() {
    // Set silently, or the change handler would play the switch sound on opening. The panels
    // therefore have to be brought in line by hand.
    themeSlider_->SetValueWithoutNotify(static_cast<float>(changeIndex()));
    SetSliderAndPanelState(themeSlider_->WholeValue());
}

void ChangeThemModule_NewTheme::OnStart() {
    ADClient::OnReward(this, RewardType::UnLockTheme, [this] { OnUnlockThemeReward(); });
    ShowLocks();
    LayOut();
}

void ChangeThemModule_NewTheme::OnUpdate() {
    // Runs what the gallery's listeners have queued, here in the screen's own update rather than
    // on the thread that reported the picture.
    savedPictures_->Drain();
}

void ChangeThemModule_NewTheme::OpenModuleView() {
    ThemeChooser::OpenModuleView();
    SoundManager::PlaySound(SoundType::OpenView);
    FindWidget("ThemeContent#")->GetNode().SetAnchoredPosition({0, 0});
    InitThemeState();
    myUIView->Group()->SetBlocksRaycasts(true);
}

void ChangeThemModule_NewTheme::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

void ChangeThemModule_NewTheme::LayOut() {
    // On a canvas 1080 wide a tab is (1080 - 60) / 3 = 340 wide, and the handle area is inset by
    // 340 / 2 + 5 = 175 on either side, so that the handle stops over the middle of the outer
    // tabs.
    const float tab = (CanvasSize::Width() - 60) / 3;
    FindWidget("SelectImage#")->GetNode().SetSizeDelta({tab, 114});
    FindWidget("HandleArea#")->GetNode().SetOffsets({tab / 2 + 5, 3}, {-5 - tab / 2, 3});

    const SafeAreaManager::Insets insets = SafeAreaManager::Instance()->GetAreaOffset();
    // The banner sits on top of the bottom inset, so the two heights add up. The top inset is
    // negated below because that offset counts upwards from the parent's upper edge.
    const float bottom = insets[SafeAreaManager::kBottom] + ADClient::Instance()->UIBannerAdHeight();
    FindWidget("SafeArea#")->GetNode().SetOffsets({0, bottom}, {0, -insets[SafeAreaManager::kTop]});
}

void ChangeThemModule_NewTheme::OnThemeSliderValueChange() {
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    SetSliderAndPanelState(themeSlider_->WholeValue());
}

void ChangeThemModule_NewTheme::SetSliderAndPanelState(int value) {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        const bool selected = tab == value;
        // The bool picks from the pair: 0 is the icon at rest, 1 the selected one. With value 1
        // only CardBackPanel is active.
        FindWidget("{0}Icon#", kTabs[tab])->Image().SetSprite(tabIcons_[tab][selected]);
        FindWidget("{0}Text#", kTabs[tab])->Text().SetColor(selected ? kWhite : kRestingTabColor);
        FindWidget("{0}Panel#", kTabs[tab])->SetActive(selected);
    }
}

void ChangeThemModule_NewTheme::InitThemeState() {
    ShowCustomPictures();
    ShowBackground();
    SetShowPanelCardFace();
    SetShowPanelCardBack();
}

// The other screen set offers more designs, and one of those may be the current choice.
void ChangeThemModule_NewTheme::MarkChoice(std::string_view kind, int index) {
    const std::string marker = Format("{0}Select#", kind);
    // Joined by hand because the "{0}" must survive: Format fills it here and MoveMarker gets the
    // pattern with the index. For "BG" and 2 the marker is "BGSelect#" and the item "BGItem2#".
    const std::string item = std::string(kind) + "Item{0}#";
    const bool offered = HasWidget(Format(item, index));
    FindWidget(marker)->SetActive(offered);
    if (offered) MoveMarker(marker, item, index);
}

void ChangeThemModule_NewTheme::ShowBackground() {
    const int theme = GameConst::Get().gameThemeIndex;
    FindWidget("BgImage#")->Image().SetSprite(BannerStrategy::FindGameModule()->GetBgSprite(theme));
    MarkChoice("BG", theme);
}

void ChangeThemModule_NewTheme::ShowLocks() {
    // The free themes come first and are skipped, so they need no Lock widget.
    for (int theme = themeUnlockStateList_.FreeCount(); theme < themeUnlockStateList_.Count(); ++theme) {
        const bool unlocked = themeUnlockStateList_.IsUnlocked(theme);
        FindWidget("Lock{0}#", theme)->SetActive(!unlocked);
        // While a table is locked its own button is dead, so it cannot be chosen before
        // OnUnlockThemeReward has run.
        FindWidget("BG{0}#", theme)->Button().SetInteractable(unlocked);
    }
}

// The place of the user's own picture shows once there is one; until then the tile that adds one takes it, so that
// the classic back and table do not appear twice.
void ChangeThemModule_NewTheme::ShowOwnPlace(std::string_view item, std::string_view adder, bool own) {
    Node& place = FindWidget(item)->GetNode();
    place.SetActive(own);
    constexpr float kColumnStep = 330;
    // With the place at x 660, the adding tile goes to 990 once there is a picture and to 660,
    // over the hidden place, until then.
    GetNode().Find(adder)->SetAnchoredPosition(place.AnchoredPosition() + Vec2(own ? kColumnStep : 0, 0));
}

void ChangeThemModule_NewTheme::ShowCustomPictures() {
    ShowOwnPlace("CardBackItem3#", "CustomCardBackBtn", static_cast<bool>(SpriteManger::customCardBack()));
    ShowOwnPlace("BGItem3#", "CustomBgBtn", static_cast<bool>(SpriteManger::customBg()));
    FindWidget("CustomBack3#")->Image().SetSprite(SpriteManger::GetCustomCardBackSprite());
    // The bound is inclusive so that the tile of the user's own table is refreshed too.
    for (int theme = 0; theme <= GameConst::kCustomTheme; ++theme) {
        FindWidget("BG{0}#", theme)->Image().SetSprite(BannerStrategy::FindGameModule()->GetBgSprite(theme));
    }
    // The user's picture keeps the screen's shape and covers its tile.
    const float aspect = CanvasSize::Width() / CanvasSize::Height();
    // One of the two candidates matches the tile's height, the other its width, and the larger
    // sides win. On a 1080 by 1920 canvas the aspect is 0.5625, the candidates are 164.25 and
    // 362.67, and the result is 204 by 362.67: the screen's shape, with no gap at the sides.
    const Vec2 covering = glm::max(kTableIconSize, Vec2(kTableIconSize.y * aspect, kTableIconSize.x / aspect));
    FindWidget("BG3#")->GetNode().SetSizeDelta(covering);
}

void ChangeThemModule_NewTheme::SetShowPanelCardFace() {
    constexpr std::array kFaces{"s13", "s11", "s10"};
    const int design = GameConst::Get().cardFaceIndex;
    MarkChoice("CardFace", design);
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const Handle<UIWidget> card = FindWidget("CardFace{0}#", i);
        card->Image().SetSprite(SpriteManger::GetCardFaceSprite(kFaces[i]));
        // The size depends on the chosen design, so it is set again on every call and not just
        // once at the start.
        card->GetNode().SetSizeDelta(design == GameConst::kInsetCardSet ? kNewThemeSize : kNormalThemeSize);
    }
}

void ChangeThemModule_NewTheme::SetShowPanelCardBack() {
    const int back = GameConst::Get().cardBackIndex;
    const bool custom = back == GameConst::kCustomCardBack;
    MarkChoice("CardBack", back);
    for (int i = 0; i < kPreviewBacks; ++i) {
        FindWidget("CardBack{0}#", i)->SetActive(!custom);
        FindWidget("CardRing{0}#", i)->SetActive(custom);
        // The picture goes to CustomShowBack for a custom back and to CardBack otherwise. The
        // CardBack widgets hidden in the custom case keep their old sprite until a preset is
        // chosen again.
        FindWidget(custom ? "CustomShowBack{0}#" : "CardBack{0}#", i)
            ->Image()
            .SetSprite(SpriteManger::GetCardBackSprite());
    }
}

void ChangeThemModule_NewTheme::OnCardFaceBtnClick(int index) {
    if (!Choose(GameConst::Get().cardFaceIndex, index)) return;
    // Choose has already stored the new index, which SetShowPanelCardFace reads back from
    // GameConst.
    RedrawCardFaces();
    SetShowPanelCardFace();
    GameConst::SaveGameSetting();
}

void ChangeThemModule_NewTheme::OnCardBackBtnClick(int index) {
    if (Choose(GameConst::Get().cardBackIndex, index)) UpdateCardBack();
}

void ChangeThemModule_NewTheme::OnThemeChangeBtnClick(int index) {
    if (Choose(GameConst::Get().gameThemeIndex, index)) UpdateBgSprite();
}

// Shared by a tap on a preset and by LoadImage. Both must set cardBackIndex first, because the
// panel is drawn from it and the save stores it.
void ChangeThemModule_NewTheme::UpdateCardBack() {
    RedrawCardBacks();
    SetShowPanelCardBack();
    GameConst::SaveGameSetting();
}

// Expects gameThemeIndex to be set already: ShowBackground reads it for the preview and the
// marker, and the save stores it.
void ChangeThemModule_NewTheme::UpdateBgSprite() {
    BannerStrategy::FindGameModule()->SetGameTable();
    ShowBackground();
    GameConst::SaveGameSetting();
}

void ChangeThemModule_NewTheme::OnUnlockThemeClick(int index) {
    // The reward callback carries no argument, so the theme is remembered here for
    // OnUnlockThemeReward.
    themeClickIndex_ = index;
    OfferUnlockVideo(RewardType::UnLockTheme, myUIView->Group());
}

void ChangeThemModule_NewTheme::OnUnlockThemeReward() {
    themeUnlockStateList_.Unlock(themeClickIndex_);
    // This frees the table's button but does not choose the table; the user still has to tap it.
    ShowLocks();
}

void ChangeThemModule_NewTheme::OnCustomBgClick() {
    // The casts drop any fraction: a width of 1080.7 asks for 1080.
    SetCustomSprite({static_cast<int>(CanvasSize::Width()), static_cast<int>(CanvasSize::Height()),
                     SpriteManger::kCustomBgFile, true});
}

void ChangeThemModule_NewTheme::OnCustomCardBackClick() {
    SetCustomSprite({1080, 1614, SpriteManger::kCustomCardBackFile, false});
}

// The request is copied into two callbacks and a routine, but imageName is only a view, so the
// text behind it must outlive them all. The callers pass constants of SpriteManger.
void ChangeThemModule_NewTheme::SetCustomSprite(CustomPicture wanted) {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    const auto listener = std::make_shared<CropListener>();
    // Only this screen drains the queue, so it is still there when the action runs.
    listener->OnImageSaved.Subscribe([this, wanted, queue = savedPictures_] {
        // The listener does no more than queue this. The routine is started by Drain, so the
        // screen itself is not touched on the gallery's thread.
        queue->Enqueue([this, wanted] { StartRoutine(LoadImage(wanted)); });
    });
    // The callback holds the listener, which keeps it alive until the gallery lets go of the
    // callback.
    platform::Platform::Get().gallery->SelectImage(
        {wanted.width, wanted.height, files::InDataFolder(wanted.imageName), [listener] { listener->onImageSaved(); }});
}

Routine ChangeThemModule_NewTheme::LoadImage(CustomPicture wanted) {
    co_await EndOfFrame();
    const Sprite picture = ReadSaved(wanted.imageName, Vec2(wanted.width, wanted.height));
    // On failure the former picture and the former choice both stay.
    if (!picture) co_return;
    if (wanted.isBackground) {
        // The picture is put in place before the index and the redraw that use it. Choose is not
        // used here: when the user replaces one own picture with another, the index is the custom
        // one already, and Choose would report no change and skip the redraw.
        SpriteManger::SetCustomBg(picture);
        GameConst::Get().gameThemeIndex = GameConst::kCustomTheme;
        UpdateBgSprite();
    } else {
        SpriteManger::SetCustomCardBack(picture);
        GameConst::Get().cardBackIndex = GameConst::kCustomCardBack;
        UpdateCardBack();
    }
    // A first picture of this kind makes its place appear and moves the adding tile aside; a later
    // one replaces the sprite on the tile.
    ShowCustomPictures();
}

}  // namespace spades
