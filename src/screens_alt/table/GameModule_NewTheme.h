#pragma once

#include "screens/table/GameModule.h"

namespace spades {

// The alternative table. Its scores stand still during a round, its seats are laid out by mode, and its picture may be
// the user's own.
// Fields: those of GameModule; bgSprites (the table pictures by theme). Handlers: OnHintBtnClick.
class GameModule_NewTheme : public GameModule {
public:
    void SetGoalText() override;
    void SetGoal_V17();
    void SetPlayerInitState() override;
    void SetTieColor() override { SetTie_V18(); }
    void SetTie_V18();
    // The same, but the team modes keep their bid bubbles as far from the seats as Solo does.
    void SetTie_V17();
    void SetShowBidBoard(bool showBagPenaltyAnime, bool roundEnd, bool showNilAnime) override;

    void InitSandBagText() override;
    void SetSandBagText() override;

    void OnHintBtnClick();
    Handle<CardInstance> GetSuggestCard();
    void SetCardHint();
    void SetCardHintEnd() override;
    void SetHIntBtnState(bool interactable) override;

    void SetCancelBtnState(bool interactable, bool showAnime) override;
    Handle<UIWidget> GetCancelBtnWidget() override { return FindWidget("Cancel#"); }
    Handle<UIWidget> GetCancelImageWidget() override { return nullptr; }

    Sprite GetBgSprite(int index) override;
    void SetGameTable() override;
    void SetCustomSprite();
    void SetExpInfo() override {}

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void ClickInfoBtn() override {}
    void ShowBagAnime(int side, int bags) override;

private:
    void CompleteLayout();
    void ShowNil(int seat, bool broken);

    std::array<Sprite, 3> bgSprites_;
};

}  // namespace spades
