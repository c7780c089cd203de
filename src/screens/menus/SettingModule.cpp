/*
 * Drives a settings panel whose four sliders are described by one table, kSwitches, so that
 * loading, showing, labelling and applying a switch are look-ups by row. Opening copies the stored
 * values into the sliders. From then on a moved slider goes through Apply straight to its setter,
 * and closing saves the settings. Where the table has no permanent banner, opening and closing
 * also trade the bottom menu for the banner. The panel's scale is worked out apart from this, at
 * the start and when the safe area changes.
 */
#include "screens/menus/SettingModule.h"

#include <cmath>

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/profile/HeadInfoManger.h"
#include "screens/menus/GameSettings.h"
#include "screens/table/GameModule.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"
#include "services/rating/FeedbackMail.h"

namespace spades {

REGISTER_COMPONENT(SettingModule);

namespace {

constexpr float kBannerGap = 10;

// The row number ties together kSwitches, sliders_ and the handlers OnValueChange<0> to
// OnValueChange<3>. A row that is moved or added here must be changed in those places too.
struct SettingSwitch {
    const char* field;
    const char* text;
    // By the slider's value.
    std::array<const char*, 2> keys;
    // The slider position that stands for true. It is 1 for speed, whose Quick is at the
    // right-hand key, and 0 for the others, whose first key is ON.
    int onValue;
    bool (*get)();
    void (*set)(bool);
};

// clang-format off
constexpr SettingSwitch kSwitches[] = {
    {"speedSlider", "OptionText_Speed#", {"Normal", "Quick"}, 1,
     [] { return GameConst::Get().quickGame; }, settings::SetQuickGame},
    {"soundSlider", "OptionText_Sound#", {"ON", "OFF"}, 0,
     [] { return GameConst::Get().soundsOpen; }, settings::SetSound},
    {"vibrationSlider", "OptionText_Vibration#", {"ON", "OFF"}, 0,
     GameData::VibrationOpen, settings::SetVibration},
    {"showSuitSlider", "OptionText_ShowSuit#", {"ON", "OFF"}, 0,
     [] { return GameConst::Get().showSuit; }, settings::SetShowSuit},
};
// clang-format on

// The table with the permanent banner has no profile button, so the panel has a row more.
float PanelHeight(bool newBanner) {
    return newBanner ? 2040 : 1910;
}

float RoundToThousandths(float value) {
    return std::nearbyint(value * 1000) / 1000;
}

// On the plain table the banner takes the bottom menu's place while the panel is open.
void SwapMenuForBanner(bool banner) {
    if (BannerStrategy::Get().isNewBannerUser) return;
    ADClient::Instance()->SetBannerADVisibility(banner);
    BannerStrategy::FindGameModule()->FindWidget("MenuBottom#")->SetActive(!banner);
}

}  // namespace

void SettingModule::Load(const Fields& fields) {
    MaskedPanel::Load(fields);
    const auto readSprites = [&](const char* tag, std::vector<Sprite>& sprites) {
        // The order of the entries counts: SetThemeLogo picks from its list by theme index, and
        // UpdateHeadImage from its own by the index of the current head item.
        for (const Fields& entry : fields.Children(tag)) entry.Require("src", sprites.emplace_back());
    };
    readSprites("themeLogoSprites", themeLogoSprites_);
    readSprites("headSprites", headSprites_);

    for (std::size_t row = 0; row < sliders_.size(); ++row) fields.Require(kSwitches[row].field, sliders_[row]);
    Expose("OnSpeedValueChange", &SettingModule::OnValueChange<0>);
    Expose("OnSoundValueChange", &SettingModule::OnValueChange<1>);
    Expose("OnVibrationValueChange", &SettingModule::OnValueChange<2>);
    Expose("OnShowSuitValueChange", &SettingModule::OnValueChange<3>);
    Expose("OnChangeThemeClick", &SettingModule::OnChangeThemeClick);
    Expose("OnChangeLanguageClick", &SettingModule::OnChangeLanguageClick);
    Expose("OnProfileClick", &SettingModule::OnProfileClick);
    Expose("OnRuleClick", &SettingModule::OnRuleClick);
    Expose("OnTerminologyClick", &SettingModule::OnTerminologyClick);
    Expose("OnIntroBtnClick", &SettingModule::OnIntroBtnClick);
    Expose("OnDoneBtnClick", &SettingModule::CloseThisView);
    Expose("OnPrivacyPolicyClick", &SettingModule::OnPrivacyPolicyClick);
    Expose("OnSendEmailClick", &SettingModule::OnSendEmailClick);
}

void SettingModule::OnStart() {
    SetLanguageImage();
    // The pictures and switch texts are set from code, so they have to be set again when the
    // language changes.
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] {
        SetLanguageImage();
        ShowSwitchTexts();
    });
    // Called once directly, so that the panel has its scale before any change of the safe area is
    // reported.
    OnOrientationChange();
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { OnOrientationChange(); });
    UpdateHeadImage();
}

void SettingModule::OpenModuleView() {
    MaskedPanel::OpenModuleView();
    SetThemeLogo(GameConst::Get().gameThemeIndex);
    FindWidget("CardImage#")->Image().SetSprite(SpriteManger::GetCardFaceSprite("s14"));
    FindWidget("CardBackImage#")->Image().SetSprite(SpriteManger::GetCardBackSprite());
    for (std::size_t row = 0; row < sliders_.size(); ++row) {
        const SettingSwitch& setting = kSwitches[row];
        // Set without notifying, since this only mirrors the stored value and need not run back
        // through Apply to the setter. With sound off the slider gets 1 - 0 = 1, which reads OFF;
        // with quick play off it gets 1 - 1 = 0, which reads Normal.
        sliders_[row]->SetValueWithoutNotify(static_cast<float>(setting.get() ? setting.onValue : 1 - setting.onValue));
    }
    // The silent setting above leaves the labels as they were, so they are refreshed here, after
    // all the sliders have their values.
    ShowSwitchTexts();

    const bool newBanner = BannerStrategy::Get().isNewBannerUser;
    FindWidget("Profile#")->SetActive(newBanner);
    FindWidget("SettingPanel#")->GetNode().SetSizeDelta({1080, PanelHeight(newBanner)});
    SwapMenuForBanner(true);
    OnRedPointStateChanged(CollectCardFaceManager::Instance()->ShouldShowRedPoint());
}

void SettingModule::CloseThisView() {
    GameConst::SaveGameSetting();
    SoundManager::PlaySound(SoundType::OpenView);
    BannerStrategy::FindGameModule()->isLookingOther = false;
    CloseModuleViewAnime();
}

void SettingModule::CloseModuleViewAnime() {
    MaskedPanel::CloseModuleViewAnime();
    // The menu is brought back here and not in CloseThisView, so that a close which starts
    // directly at this method restores it as well.
    SwapMenuForBanner(false);
}

void SettingModule::Apply(int row) {
    // Comparing with onValue turns a position into a bool: sound at 0 gives true, while speed at 0
    // gives false.
    kSwitches[row].set(sliders_[row]->WholeValue() == kSwitches[row].onValue);
    ShowSwitchTexts();
}

void SettingModule::OnPrivacyPolicyClick() {
    settings::OpenPrivacyPolicy();
}

void SettingModule::OnSendEmailClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    StartRoutine(SendFeedbackMail());
}

void SettingModule::SetThemeLogo(int themeIndex) {
    // An index beyond the loaded sprites makes at() throw.
    FindWidget("IconImage#")->Image().SetSprite(themeLogoSprites_.at(themeIndex));
}

void SettingModule::UpdateHeadImage() {
    FindWidget("HeadImage#")->Image().SetSprite(headSprites_.at(HeadInfoManger::CurItemIndex()));
}

void SettingModule::OnRedPointStateChanged(bool state) {
    FindWidget("RedPoint_Face#")->SetActive(state);
}

void SettingModule::ShowSwitchTexts() {
    for (std::size_t row = 0; row < sliders_.size(); ++row) {
        // The key is chosen by the slider's position, not by the stored setting, so the sliders
        // must be up to date first. A position other than 0 or 1 makes at() throw.
        FindWidget(kSwitches[row].text)->Text().Set(Tr(kSwitches[row].keys.at(sliders_[row]->WholeValue())));
    }
}

void SettingModule::SetLanguageImage() {
    const LanguageService& language = LanguageService::Instance();
    const Handle<UIWidget> title = FindWidget("SettingTitle#");
    SetLanguagePicture(title->Image(), "Setting");
    title->GetNode().SetAnchoredPosition({0, language.IsLanguage(LanguageType::BD) ? -55 : -77});
    SetLanguagePicture(FindWidget("DoneImage#")->Image(), "DONE", 340);
    const Sprite flag = Sprite::Load(Format("art/menus/flag?n={0}", language.CurrentLanguage()));
    FindWidget("LanguageFlag#")->Image().SetSprite(flag);
}

// Up to freeMargin the panel keeps its full size. Beyond it the excess is taken off twice, once
// for each end, as a share of the panel's height. With a canvas of 2120 and the new banner,
// freeMargin is 100 - 5 = 95; a margin of 90 gives 1, and a margin of 197 gives 1 - 102 * 2 / 2040
// = 0.9.
float SettingModule::PanelScale(float canvasHeight, float margin, bool newBanner) {
    const float freeMargin = (canvasHeight - 1920) / 2 + (newBanner ? -5.f : 55.f);
    if (margin <= freeMargin) return 1;
    return RoundToThousandths(1 - (margin - freeMargin) * 2 / PanelHeight(newBanner));
}

void SettingModule::OnOrientationChange() {
    const SafeAreaManager::Insets& insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float banner = ADClient::Instance()->UIBannerAdHeight();
    const float bottom = insets[SafeAreaManager::kBottom] + banner + kBannerGap;
    LogError("UIBannerAdHeight:{0}", banner);
    LogError("offsetBottom:{0}", bottom);

    // One margin serves both ends because the panel shrinks as a whole, so the larger one decides.
    const float margin = std::max(insets[SafeAreaManager::kTop], bottom);
    const float scale = PanelScale(CanvasSize::Height(), margin, BannerStrategy::Get().isNewBannerUser);
    GetNode().SetScale(scale);
    // The inverse cancels the panel's scale on the mask, to within the rounding: 0.9 for the panel
    // gives 1.111 for the mask.
    FindWidget("SettingMask#")->SetScale(RoundToThousandths(1 / scale));
}

}  // namespace spades
