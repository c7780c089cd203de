// The number buttons and the button that confirms the choice.
#include "screens/table/BidModule.h"

#include "core/cards/PlayerController.h"
#include "core/rules/GameConstThisGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"

namespace spades {
namespace {

constexpr const char* kEdge = "WhiteEdge";

// A partnership may not bid more than there are tricks.
int HighestBid() {
    // The partner's number counts only in a team game and once it has been called. With 13 tricks
    // and a partner who called 4, the highest bid is 9.
    const PlayerInfo& partner = PlayerController::Seat(kPartnerSeat);
    return kTricksPerRound - (GameConstThisGame::IsTeamGame() && partner.hasBeenCallBid ? partner.bidNumber : 0);
}

}  // namespace

void BidModule::SetPicture(const UIWidget& button, const Sprite& picture) {
    button.GetNode().GetInChildren<Image>()->SetSprite(picture);
}

Handle<UIWidget> BidModule::NumberButton(int number) {
    return FindWidget("{0}#", number);
}

void BidModule::ClickNilNumber() {
    // Runs from nil to the full number of tricks, both included, so 13 tricks need 14 buttons. The
    // number is captured by value, which gives each button its own.
    for (int number = 0; number <= kTricksPerRound; ++number) {
        NumberButton(number)->Button().onClick.Subscribe(this, [this, number] { PickNumber(number); });
    }
}

void BidModule::PickNumber(int number) {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // The seat gets the number at once, before it is confirmed, and Submit relies on finding it
    // there. These fields must be set before the three calls below, which draw from them.
    selectedNum_ = PlayerController::Seat(kUserSeat).bidNumber = number;
    isClickBid_ = true;
    ShowBidText();
    SetChooseButtonBright();
    UpdateBidBtnState(true);
}

void BidModule::ShowNumber(int number, NumberLook look) {
    const auto button = NumberButton(number);
    button->Button().SetInteractable(look != kNotAllowed);
    // The look is used as an index, so numSprites_ must hold its pictures in the order of
    // NumberLook: normal, chosen, not allowed.
    SetPicture(*button, numSprites_[look]);
    SetEdge(number, look == kChosen);
}

void BidModule::SetChooseButtonBright() {
    const int highest = HighestBid();
    for (int number = 0; number <= kTricksPerRound; ++number) {
        const bool chosen = isClickBid_ && number == PlayerController::Seat(kUserSeat).bidNumber;
        // Chosen is tested before the limit, so a picked number keeps its mark and stays
        // clickable.
        ShowNumber(number, chosen ? kChosen : number > highest ? kNotAllowed : kNormal);
    }
}

// Ignores the highest bid and enables all the buttons; SetChooseButtonBright puts the limit back.
void BidModule::BackToWhite() {
    for (int number = 0; number <= kTricksPerRound; ++number) ShowNumber(number, kNormal);
}

// Can be repeated freely: the edge is spawned only if it is absent and destroyed only if it is
// there, so redraws do not pile up edges.
void BidModule::SetEdge(int number, bool marked) {
    Node& button = NumberButton(number)->GetNode();
    const Handle<Node> edge = button.Find(kEdge);
    if (marked && !edge) Spawn(kEdge, button);
    if (!marked && edge) edge->Destroy();
}

void BidModule::SetConfirmEnabled(bool interactable) {
    bidWidget_->Button().SetInteractable(interactable);
    SetPicture(*bidWidget_, bidSprites_[interactable ? 0 : 1]);
}

// The light goes with an enabled confirm button and the tip button with a disabled one, so one of
// the two shows at a time.
void BidModule::UpdateBidBtnState(bool interactable) {
    SetConfirmEnabled(interactable);
    FindWidget("BidLightImage#")->Image().SetEnabled(interactable);
    FindWidget("BidTipBtn#")->SetActive(!interactable);
}

// The bubbles put the number right after the word, so a language's "Bid" may end in a blank of its own.
void BidModule::ShowBidText() {
    std::string text(Trim(Tr("Bid")));
    // -1 means that nothing is picked and leaves the word alone. In English, 0 gives "Bid Nil" and
    // 4 gives "Bid 4".
    if (selectedNum_ >= 0) text += " " + (selectedNum_ == 0 ? Tr("Nil") : std::to_string(selectedNum_));
    FindWidget("BidText#")->Text().Set(text);
}

}  // namespace spades
