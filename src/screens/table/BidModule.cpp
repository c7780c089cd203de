/*
 * Runs the user's bid from the opening of the board to the call. OpenModuleView resets the board,
 * takes the undo snapshot and then either asks the blind-nil question over a face-down hand or
 * goes straight to the numbers. Declining the question leads to the same number board, while
 * accepting it submits a bid of 0 at once. Both ways leave the bid in the user's seat, which must
 * hold it before Submit runs. delayFun_ keeps the pending idle tip, so that a reset, a close or a
 * disable can stop it.
 */
#include "screens/table/BidModule.h"

#include "core/cards/CardController.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "core/undo/CancelManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "screens/table/GameModule.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/experiments/ShuffleStrategy.h"

namespace spades {

REGISTER_COMPONENT(BidModule);

namespace {

PlayerInfo& User() {
    return PlayerController::Seat(kUserSeat);
}

// Moving the cards to the front of the sibling list one by one also reverses them: held cards A,
// B, C end up as siblings C, B, A.
void TurnHandFaceDown() {
    for (const CardHandle& card : User().HeldCards()) {
        card->BackBackCardFace();
        card->GetNode().SetAsFirstSibling();
    }
}

}  // namespace

void BidModule::OpenBidDialog(bool openAnyway) {
    if (GameData::IsPlayingLastGame() && !openAnyway) return;
    UIManager::GetInstance().LoadModule("BidModule", CanvasType::UICanvas);
}

void BidModule::AddChooseBidState() {
    if (!CancelManager::GetInstance().IsEmpty()) return;
    CancelManager::GetInstance().Push(CancelType::CallBid);
    // Only for a fresh deal: a round that was counted, resumed and undone back to its bid must not count again.
    if (!GameData::IsPlayingLastGame()) GameData::SetHasCountRound(false);
}

void BidModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("blindNilUIView", blindNilUIView_);
    fields.Require("myCanvasGroup", myCanvasGroup_);
    fields.Require("tipsTrans", tipsTrans_);
    fields.Require("numSprites", numSprites_);
    fields.Require("bidSprites", bidSprites_);
    fields.Require("shuffleAdBtnSprites", shuffleAdBtnSprites_);
    // The strings are the names that the methods are exposed under, so renaming a method must
    // leave its string alone.
    Expose("OpenBlindView", &BidModule::OpenBlindView);
    Expose("TryCloseDialog", &BidModule::TryCloseDialog);
    Expose("TestCardAnime", &BidModule::TestCardAnime);
    Expose("ShowIdleTip", &BidModule::ShowIdleTip);
}

void BidModule::OnCreate() {
    UIModuleBase::OnCreate();
    gameModule_ = BannerStrategy::FindGameModule();
    chooseBidBoard_ = FindWidget("BidBoard#");
    ifBlindNil_ = FindWidget("IfBlindNil#");
    bidWidget_ = FindWidget("Bid#");
    tipPanelWidget_ = FindWidget("TipPanel#");
    tipBtnWidget_ = FindWidget("BidTipButton#");
    emptyBtnWidget_ = FindWidget("EmptyButton#");
    shuffleAdBtn_ = FindWidget("ShuffleAdBtn#");
}

void BidModule::OnStart() {
    // The handler is copied into the subscription, because bind's own parameters are gone by the
    // time a click arrives.
    const auto bind = [this](Handle<UIWidget> widget, void (BidModule::*handler)()) {
        widget->Button().onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    SetLanguageImage();
    ClickNilNumber();
    bind(FindWidget("No#"), &BidModule::OnViewCardsClick);
    bind(FindWidget("BlindNil#"), &BidModule::OnBlindNilClick);
    bind(bidWidget_, &BidModule::OnBidClick);
    bind(shuffleAdBtn_, &BidModule::OnShuffleBtnClick);
    bind(tipBtnWidget_, &BidModule::ShowHelp);
    bind(emptyBtnWidget_, &BidModule::HideHelp);

    // The bid text is built from translated words, so it has to be rebuilt along with the
    // pictures.
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] {
        SetLanguageImage();
        ShowBidText();
    });
    PlaceShuffleButton();
    // The button's height is worked out from the bottom inset, so it is placed once now and again
    // when the insets change.
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { PlaceShuffleButton(); });
    ADClient::OnReward(this, RewardType::AddShuffle, [this] { OnShuffleClick(); });
    UpdateShuffleButton();
}

// Both are repeated on each update: the cover state is polled, not announced, and the board has to
// stay first among its siblings even if others are added or reordered.
void BidModule::OnUpdate() {
    HideBehindMenus();
    GetNode().SetAsFirstSibling();
}

void BidModule::OnDisable() {
    delayFun_.Stop();
    RemoveIdleTip();
}

// Visibility and input switch together, so that a hidden board takes no touches. Without a game
// module the board counts as uncovered.
void BidModule::HideBehindMenus() {
    const bool covered = gameModule_ && gameModule_->isLookingOther;
    myCanvasGroup_->SetAlpha(covered ? 0 : 1);
    myCanvasGroup_->SetBlocksRaycasts(!covered);
}

void BidModule::SetLanguageImage() {
    SetLanguagePicture(FindWidget("ViewCardsImage#")->Image(), "VIEW-CARDS", 340);
    SetLanguagePicture(FindWidget("BlindNilImage#")->Image(), "BLIND-NIL", 340);
}

void BidModule::OpenModuleView() {
    // Undoes the input locks that the last round's clicks left on both boards.
    chooseBidBoard_->MyCanvasGroup().SetBlocksRaycasts(true);
    ifBlindNil_->MyCanvasGroup().SetBlocksRaycasts(true);
    AnimationManager::Instance()->timeCount3 = 0;
    ResetBoard();
    AddChooseBidState();
    User().isBlindNil = false;
    GameData::SetBool(GameData::isPlayer0BlindNil, false);

    // The question comes first and returns early, so on this path neither the number board opens
    // nor the idle timer starts until the user has answered.
    if (GameConstThisGame::GetCanBlindNil()) {
        AskBlindNil();
        return;
    }
    // The handle is kept because the tip must not appear after the board closes. ShowIdleTip also
    // gives up if the blind-nil board is active, which is why that board is switched off on this
    // path.
    delayFun_ = DelayManager::DelayCallBack(IdleHintDelay(), [this] { ShowIdleTip(); }, {this});
    ifBlindNil_->SetActive(false);
    OpenNumberBoard();
    CardController::GetInstance().ShowReallyCardFaceOnHand();
}

void BidModule::ResetBoard() {
    selectedNum_ = -1;
    // Must be cleared before SetChooseButtonBright below. The seat may still hold an earlier
    // bidNumber, and with this flag set that number would be drawn as chosen.
    isClickBid_ = false;
    declinedBlindNil_ = false;
    delayFun_.Stop();
    RemoveIdleTip();
    HideBehindMenus();
    BackToWhite();
    // BackToWhite enables all the numbers, so this has to follow it to block those above the
    // highest bid again.
    SetChooseButtonBright();
    UpdateBidBtnState(false);
    ShowBidText();

    tipPanelWidget_->SetScale(0);
    for (const auto& widget : {tipPanelWidget_, emptyBtnWidget_, shuffleAdBtn_}) widget->SetActive(false);
    // A new deal drops the delayed call that would have unlocked these.
    for (const auto& widget : {tipBtnWidget_, emptyBtnWidget_}) widget->Button().SetInteractable(true);
}

// The re-deal button needs three things at once: a user of the shuffle offer, a round that still
// allows it and no play guide. Submit withdraws the second, so a board reopened after the bid
// lacks the button until the flag is set again.
void BidModule::OpenNumberBoard() {
    chooseBidBoard_->SetActive(true);
    UIModuleBase::OpenModuleView();
    shuffleAdBtn_->SetActive(ShuffleStrategy::Get().isShuffleADUser && GameData::CanShowShuffleAd() &&
                             !GuideManager::Get().shouldShowPlayGuide);
}

// While the blind-nil question is up, the number view has not been opened by this class, so each
// view is closed only if it is showing.
void BidModule::CloseModuleViewAnime() {
    if (myUIView->GetNode().IsActive()) UIModuleBase::CloseModuleViewAnime();
    if (blindNilUIView_->IsVisible()) blindNilUIView_->Hide();
    shuffleAdBtn_->SetActive(false);
    delayFun_.Stop();
}

// --- The blind-nil question.

void BidModule::AskBlindNil() {
    TurnHandFaceDown();
    chooseBidBoard_->SetActive(false);
    OpenBlindView();
}

void BidModule::OpenBlindView() {
    ifBlindNil_->SetActive(true);
    OpenView(blindNilUIView_);
}

void BidModule::OnViewCardsClick() {
    // Set before the question hides, since TryCloseDialog reads it to tell a decline from a real
    // close.
    declinedBlindNil_ = true;
    ifBlindNil_->MyCanvasGroup().SetBlocksRaycasts(false);
    User().isBlindNil = false;
    // The numbers open before the question starts to hide, so the board is already there when the
    // hide ends.
    OpenNumberBoard();
    blindNilUIView_->Hide();
    CardController::GetInstance().ShowReallyCardFaceOnHandWithAnime();
}

void BidModule::OnBlindNilClick() {
    ifBlindNil_->MyCanvasGroup().SetBlocksRaycasts(false);
    User().isBlindNil = true;
    // A blind nil is a bid of 0 plus the flag above. Both must be in the seat before Submit, which
    // takes no arguments.
    User().bidNumber = 0;
    Submit();
    CardController::GetInstance().ShowReallyCardFaceOnHandWithAnime();
    GameData::SetBool(GameData::isPlayer0BlindNil, true);
}

void BidModule::TryCloseDialog() {
    // Reading the flag also clears it. After a decline the first call leaves the node active, and
    // the next call deactivates it.
    if (!std::exchange(declinedBlindNil_, false)) GetNode().SetActive(false);
}

void BidModule::TestCardAnime() {
    TurnHandFaceDown();
    DelayManager::DelayCallBack(1.5f, [] { CardController::GetInstance().ShowReallyCardFaceOnHandWithAnime(); });
}

// --- The bid.

void BidModule::OnBidClick() {
    // Blocks further touches on the board, so a second tap cannot submit the bid twice.
    // OpenModuleView lifts the block.
    chooseBidBoard_->MyCanvasGroup().SetBlocksRaycasts(false);
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    Submit();
    // Does nothing while the snapshot from OpenModuleView is still there; it pushes one if the
    // undo stack has become empty.
    AddChooseBidState();
}

// Hands the bid that the user's seat holds to the game, and closes the board.
void BidModule::Submit() {
    const auto animation = AnimationManager::Instance();
    animation->CallBidAnimationPlayer();
    // The turn moves on after the user's own call animation has been requested.
    ++animation->playerIndex;
    User().hasBeenDropCard = false;
    isClickBid_ = false;
    UIManager::GetInstance().CloseModule(GameThemeStrategy::GetModuleStr("BidModule"));
    // The bid ends the chance to re-deal: OpenNumberBoard reads this flag.
    GameData::SetCanShowShuffleAd(false);
}

}  // namespace spades
