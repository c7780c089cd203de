/*
 * Shows full-screen pages of text that share one base. Opening a page runs the base's code, which
 * asks the concrete page for its content through PrepareContent and then puts that widget back at
 * its starting position. The margins are set apart from this, at the start and when the safe area
 * changes.
 */
#include "screens/menus/TextPageModule.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "services/ads/ADClient.h"
#include "services/rating/FeedbackMail.h"

namespace spades {

REGISTER_COMPONENT(BasicRulesModule);
REGISTER_COMPONENT(TerminologyModule);
REGISTER_COMPONENT(RuleIntroductionModule);

namespace {

constexpr float kBannerGap = 10;
// How far the backdrop reaches below the screen.
constexpr float kBackdropOverhang = 150;

}  // namespace

void TextPageModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    Expose("OnBackBtnClick", &TextPageModule::CloseThisView);
    Expose("OnSendEmailClick", &TextPageModule::OnSendEmailClick);
}

void TextPageModule::OnSendEmailClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    StartRoutine(SendFeedbackMail());
}

void TextPageModule::OnStart() {
    OnOrientationChange();
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { OnOrientationChange(); });
}

void TextPageModule::OnOrientationChange() {
    const SafeAreaManager::Insets& insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float top = insets[SafeAreaManager::kTop];
    const float bottom = insets[SafeAreaManager::kBottom] + ADClient::Instance()->UIBannerAdHeight() + kBannerGap;
    GetNode().SetOffsets({0, bottom}, {0, -top});
    // The page's centre moves by half the difference of the margins: with 90 at the top and 160 at
    // the bottom it lies 35 higher.
    myUIView->SetStartPosition({0, (bottom - top) / 2});
    // These offsets undo the page's own margins, so the backdrop still covers the strips that the
    // page leaves free.
    FindWidget("MaskBg#")->GetNode().SetOffsets({0, -kBackdropOverhang - bottom}, {0, top});
}

void TextPageModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    SoundManager::PlaySound(SoundType::OpenView);
    // The content is prepared at each opening, so a language chosen since the last one takes
    // effect.
    PrepareContent()->GetNode().SetAnchoredPosition({0, 0});
}

void TextPageModule::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

Handle<UIWidget> BasicRulesModule::PrepareContent() {
    const Handle<UIWidget> content = FindWidget("RulesContent#");
    content->Text().Set(LanguageService::Instance().GetBasicRulesStr());
    return content;
}

Handle<UIWidget> TerminologyModule::PrepareContent() {
    const Handle<UIWidget> content = FindWidget("TerminologyContent#");
    content->Text().Set(LanguageService::Instance().GetTerminologyStr());
    return content;
}

Handle<UIWidget> RuleIntroductionModule::PrepareContent() {
    // Only the widget is looked up; no text is set here.
    return FindWidget("RuleContentPanel#");
}

}  // namespace spades
