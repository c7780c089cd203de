#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/roundend/ScoreBoard.h"

namespace engine {
class ParticleSystem;
}

namespace spades {

class ConfettiItem;

// The score board. It borrows the table's score panels, counts the round into the totals, and celebrates a game's end.
// Whatever a tap may skip is tagged with the board.
// Fields: ConfettiItemList, nilUiView, soloNilUiView, winUIView, loseUIView, bgMaskImage, winParticle, dropEndParticle,
// progresSprites (the four seats' bars and a negative one), nilSprite (made, failed, blind made, blind failed),
// startPosition and endPosition (of the light on the button).
class PointModule : public ScoreBoard {
public:
    using ScoreBoard::OpenModuleView;
    void OpenModuleView() override;
    // At the end of a game it refuses until the celebration and the rank update are over.
    void CloseThisView() override;
    void SkipAnim();

protected:
    void Load(const Fields& fields) override;

private:
    // --- Setting up (PointModule.cpp).
    void SetUpLayout();
    void SetUpPictures();
    void SetUpTotals();
    void SetUpNilMark(int seat);
    void LightAnime();
    void LogResult() const;
    void SetButtonsUsable(bool usable);
    void RevertProgressPos() { ReturnRows("PlayerProgress{0}#"); }

    // --- The timeline (PointModuleAnime.cpp).
    void AppearAnime();
    void BorrowPanels(TweenSequence& timeline);
    void GatherScores(TweenSequence& timeline);
    void DissolveBids(TweenSequence& timeline);
    void ShowRoundPoints(TweenSequence& timeline);
    void PulseTotals(TweenSequence& timeline);
    void ReorderRows(TweenSequence& timeline);
    void CountNils();
    void ProgressAnime();
    void BarAnime(int side);
    void ReturnScores();
    void ReturnBids();

    void EndStep();
    void GameEndAnime();
    void GameWinAnime();
    Routine DropConfetti();
    void AwaitContinue();

    Handle<Text> RoundText(int side) const { return LayoutWidget("RoundPoint{0}#", side)->Text(); }
    Handle<Text> TotalText(int side) const { return LayoutWidget("TotalPoint{0}#", side)->Text(); }
    // The side's total as the board first shows it: the round's bag penalty is already in it.
    int OpeningTotal(int side) const { return record_.before[side].points + points_[side].bagPoint; }
    const Sprite& BarSprite(int side, int total) const;
    // Towards the goal, or below zero towards the floor.
    static float BarFill(int total);

    std::vector<Handle<ConfettiItem>> confettiItemList_;
    std::array<Handle<UIView>, kSeatCount> nilUiView_;
    std::array<Handle<UIView>, kSeatCount> soloNilUiView_;
    Handle<UIView> winUIView_;
    Handle<UIView> loseUIView_;
    std::array<Sprite, kSeatCount + 1> progresSprites_;
    std::array<Sprite, 4> nilSprite_;
    Handle<Image> bgMaskImage_;
    Handle<ParticleSystem> winParticle_;
    Handle<ParticleSystem> dropEndParticle_;
    Vec2 startPosition_{-340, -3};
    Vec2 endPosition_{340, -3};

    Tween lightSeq_;
    bool isSkipAnim_ = false;
};

}  // namespace spades
