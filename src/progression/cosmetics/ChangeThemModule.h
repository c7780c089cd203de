#pragma once

#include "progression/cosmetics/ThemeChooser.h"

namespace spades {

// The chooser of the table theme, the card faces and the card back.
// Fields: myCg (the group that pauses input; the background lies outside it).
// Handlers, with the item's index: OnThemeChangeBtnClick, OnUnlockThemeClick, OnCardFaceBtnClick, OnCollectBtnClick,
// OnCardBackBtnClick, OnUnlockCardBackClick. Without: OnBackBtnClick.
class ChangeThemModule : public ThemeChooser {
public:
    void OpenModuleView() override;
    void CloseThisView() override;

    void SaveCardBackUnlock() const { cardBackUnlockStateList_.Save(); }
    // Refreshes the markers of the collection sets.
    void OnRedPointStateChanged(bool state);
    void OnBannerAdShow();

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

private:
    void OnOrientationChange();
    void InitThemeState();
    void SetPanelSize();
    void ShowLocks();
    void ShowChoices();
    // False when that is the choice already.
    bool Choose(int& choice, int index);

    void OnBackBtnClick() { CloseThisView(); }
    void OnThemeChangeBtnClick(int index);
    void OnCardFaceBtnClick(int index);
    void OnCardBackBtnClick(int index);
    void OnCollectBtnClick(int index);
    void OnUnlockThemeClick(int index);
    void OnUnlockCardBackClick(int index);
    void OnUnlockThemeReward();
    void OnUnlockCardBackReward();

    Handle<CanvasGroup> myCg_;
    UnlockList cardBackUnlockStateList_ = UnlockList::CardBacks();
    // The card back whose video is playing.
    int backClickIndex_ = 0;
};

}  // namespace spades
