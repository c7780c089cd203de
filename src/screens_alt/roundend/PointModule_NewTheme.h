#pragma once

#include "engine/render/Sprite.h"
#include "screens/roundend/ScoreBoard.h"
#include "screens_alt/roundend/TurningLight.h"

namespace spades {

// The alternative score board: the round's result, its details on request and, after the last round, the user's place.
// Each nil and bag icon carries its own view.
// Fields: detailUiView (that of the widget "DetailPanel#"), orderImage (by place), nilIconBgSprites (made, failed).
// Handlers: OnNextBtnClick, OnEmptyBtn, OnDetailBtnClick, OnDetailCloseClick.
class PointModule_NewTheme : public ScoreBoard {
public:
    using ScoreBoard::OpenModuleView;
    void OpenModuleView() override;
    // Refused until the animation's end step has run, which the next round depends on.
    void CloseThisView() override;

    void OnNextBtnClick();
    void OnEmptyBtn();
    void OnDetailBtnClick();
    void OnDetailCloseClick();

protected:
    void Load(const Fields& fields) override;

private:
    void OpenInit();
    void RevertToResult();
    void ShowRoundColumn(bool show);
    void SetNilIcons();
    void ChangeToGameEnd(int order, bool win);
    void CelebrateFirstPlace(TweenSequence& change);
    void WriteDetail(int side);
    void AnimeComplete();
    void RevertProgressPos();

    // The appear animation.
    void AppearAnime();
    void BorrowTablePanels(TweenSequence& timeline);
    void ReturnTablePanels();
    void CountRoundPoints(TweenSequence& timeline);
    void FlyPointAnime();
    void ReorderRows(TweenSequence& timeline);
    void OnAppeared();

    Handle<UIWidget> DetailButton() const { return FindWidget("DetailBtn{0}#", IsTeamGame() ? 0 : 1); }
    Handle<UIWidget> BagIcon(int side) const {
        return FindWidget(IsTeamGame() ? "MultiBagImage{0}#" : "BagImage{0}#", side);
    }
    void ShowPlace(int seat, int place);

    Handle<UIView> detailUiView_;
    std::array<Sprite, 4> orderImage_;
    std::array<Sprite, 2> nilIconBgSprites_;

    // The place of the user's side, from 0.
    int playerOredr_ = 0;
    bool hasShowGameEnd_ = false;
    bool mayClose_ = false;
    TurningLight light_;
};

}  // namespace spades
