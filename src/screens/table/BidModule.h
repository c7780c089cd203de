#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

class GameModule;

// The board on which the user bids, with the blind-nil question before it and the re-deal button.
// Fields: blindNilUIView, myCanvasGroup, tipsTrans, numSprites, bidSprites, shuffleAdBtnSprites.
class BidModule : public UIModuleBase {
public:
    // A round that is being resumed opens the board itself, with openAnyway.
    static void OpenBidDialog(bool openAnyway);
    // Takes the round's first undo snapshot, unless there is one.
    static void AddChooseBidState();

    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseModuleViewAnime() override;

    void OnShuffleClick();
    void OpenBlindView();
    // For the end of a hide animation: the board goes, unless the question only made way for the numbers.
    void TryCloseDialog();
    void TestCardAnime();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual void SetLanguageImage();
    // Binds the number buttons.
    virtual void ClickNilNumber();
    virtual void SetChooseButtonBright();
    virtual void BackToWhite();
    virtual void UpdateBidBtnState(bool interactable);
    // Adds or removes whatever marks the chosen number besides its picture.
    virtual void SetEdge(int number, bool marked);

    void PickNumber(int number);
    Handle<UIWidget> NumberButton(int number);
    void SetConfirmEnabled(bool interactable);

private:
    enum NumberLook { kNormal, kChosen, kNotAllowed };

    // A button's picture is on its own node or on its face.
    static void SetPicture(const UIWidget& button, const Sprite& picture);

    void ResetBoard();
    void AskBlindNil();
    void OpenNumberBoard();
    void Submit();
    void OnViewCardsClick();
    void OnBlindNilClick();
    void OnBidClick();
    void ShowBidText();
    void ShowNumber(int number, NumberLook look);
    void ShowIdleTip();
    void RemoveIdleTip();
    void HideBehindMenus();

    void ShowHelp();
    void HideHelp();
    void LockHelpButtons();

    void PlaceShuffleButton();
    void UpdateShuffleButton();
    void OnShuffleBtnClick();

    Handle<UIView> blindNilUIView_;
    Handle<CanvasGroup> myCanvasGroup_;
    Handle<Node> tipsTrans_;
    std::array<Sprite, 3> numSprites_;
    // Enabled, disabled.
    std::array<Sprite, 2> bidSprites_;
    // Free, by video.
    std::array<Sprite, 2> shuffleAdBtnSprites_;

    Handle<GameModule> gameModule_;
    Handle<UIWidget> ifBlindNil_;
    Handle<UIWidget> chooseBidBoard_;
    Handle<UIWidget> bidWidget_;
    Handle<UIWidget> tipPanelWidget_;
    Handle<UIWidget> tipBtnWidget_;
    Handle<UIWidget> emptyBtnWidget_;
    Handle<UIWidget> shuffleAdBtn_;

    DelayFun delayFun_;
    // A number is picked and not yet confirmed.
    bool isClickBid_ = false;
    int selectedNum_ = -1;
    bool declinedBlindNil_ = false;
};

}  // namespace spades
