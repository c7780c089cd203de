/*
 * Plays the score board's opening and, after a game's last round, its ending. AppearAnime builds a
 * single sequence: its helpers look widgets up at once and append tweens, while callbacks do what
 * has to wait for its moment. Scores and bids of the table are hung under the board's texts, moved
 * there and given back once they have been replaced. Nil counts, flying numbers and bars run on
 * sequences of their own beside the timeline. Both ways out of EndStep lead to AwaitContinue.
 */
#include "screens/roundend/PointModule.h"

// The score board's timeline. Its steps only lay things out; what must happen in their course is left to callbacks,
// which a skip runs too.
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/device/AndroidVibration.h"
#include "framework/device/CanvasSize.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "screens/roundend/ParticleManager.h"
#include "screens/table/GameModule.h"
#include "services/rating/RateStrategy.h"

namespace spades {

namespace {

constexpr float kStep = 0.5f;
// The table's two corners, which are also its two teams.
constexpr int kCorners = 2;
// Index 0 belongs to side 0 and index 1 to side 1 of a team game. A solo game uses both panels but
// neither bid.
constexpr std::array kPanelNames{"OurPointPanel#", "TheirPointPanel#"};
constexpr std::array kBidNames{"OurBidText#", "TheirBidText#"};

// Position and scale are set outright after the change of parent, so nothing of the borrowed place
// stays in them. The scale of 1 also undoes the 1.4 of a solo score and the 1.3 of a dissolved
// bid.
void PutBack(NodeRef node, NodeRef parent, Vec2 position) {
    node->SetParent(parent, Keep::LocalValues);
    node->SetAnchoredPosition(position);
    node->SetScale(1.f);
}

Vec2 SoloScorePosition(int seat) {
    return seat == 0 || seat == 3 ? Vec2{24, -25} : Vec2{-15, 30};
}

}  // namespace

// The helpers append to the same sequence, so the order of these calls is the order of the steps.
// GatherScores relies on the parents set at the end of BorrowPanels, and ShowRoundPoints on the
// bids being gone.
void PointModule::AppearAnime() {
    TweenSequence timeline = tween::Sequence(this);
    BorrowPanels(timeline.Wait(kStep));
    GatherScores(timeline.Wait(kStep));
    if (IsTeamGame()) DissolveBids(timeline);
    ShowRoundPoints(timeline);
    timeline.Call([this] { CountNils(); })
        .Wait(0.2f)
        .Call([this] { ProgressAnime(); })
        .Wait(0.4f)
        .Call([this] {
            // Since a skip runs this callback too, the flag keeps the long counting sound from
            // starting over a board that is already finished.
            if (!isSkipAnim_) SoundManager::PlaySound(SoundType::AddPointLong, true);
        })
        .Wait(1.1f)
        .Call([] { AndroidVibration::Vibrate(30, 100); });
    PulseTotals(timeline);
    ReorderRows(timeline);
    timeline.OnComplete([this] { EndStep(); });
}

// Both panels go to the top of the screen, where they hand their texts over.
void PointModule::BorrowPanels(TweenSequence& timeline) {
    // On a canvas 1920 high the first panel goes to 1519, on one 2340 high to 1939.
    const std::array<float, kCorners> heights{CanvasSize::Height() - 1920 + 1519, -145};
    // A step without length for the loop's tweens to join, so that both panels start together
    // after the wait before it.
    timeline.Wait(0);
    for (int corner = 0; corner < kCorners; ++corner) {
        // The panels change parents while the timeline is being built; their texts follow in the
        // callback, when the panels have arrived.
        Node& panel = Table().FindWidget(kPanelNames[corner])->GetNode();
        panel.SetParent(FindWidget("PointPanelRoot#"));
        panel.SetAsFirstSibling();
        timeline.With(tween::MoveAnchoredY(panel, heights[corner], kStep));
    }
    timeline.Call([this] {
        for (int side = 0; side < Sides(); ++side) {
            Table().ScoreText(side)->GetNode().SetParent(TotalText(side));
            if (IsTeamGame()) Table().FindWidget(kBidNames[side])->GetNode().SetParent(RoundText(side));
        }
    });
}

void PointModule::GatherScores(TweenSequence& timeline) {
    timeline.Wait(0);
    for (int side = 0; side < Sides(); ++side) {
        const Handle<Text> score = Table().ScoreText(side);
        // The target {0, 0} is measured from the board's text, the parent set by BorrowPanels. In
        // a solo game the score grows instead of a bid moving, and kBidNames, with its two
        // entries, is not indexed.
        timeline.With(tween::MoveAnchored(score, {0, 0}, kStep))
            .With(IsTeamGame() ? tween::MoveAnchored(Table().FindWidget(kBidNames[side]), {0, 0}, kStep)
                               : tween::Scale(score, 1.4f, kStep));
    }
    for (const char* panel : kPanelNames)
        timeline.With(tween::Fade(Table().FindWidget(panel)->MyCanvasGroup(), 0, kStep));
    timeline.Call([this] { ReturnScores(); });
}

// The panels stay invisible until the next round shows them.
void PointModule::ReturnScores() {
    constexpr Vec2 kTeamScorePosition{0, 60};
    GameModule& table = Table();
    for (int side = 0; side < Sides(); ++side) {
        // The board's total turns white in the same callback that takes the borrowed score away,
        // so one number replaces the other without a gap.
        TotalText(side)->SetColor(kWhite);
        PutBack(table.ScoreText(side), table.FindWidget(IsTeamGame() ? "MultiPanel{0}#" : "SoloPlayer{0}#", side),
                IsTeamGame() ? kTeamScorePosition : SoloScorePosition(side));
    }
    for (int corner = 0; corner < kCorners; ++corner) {
        const Handle<UIWidget> panel = table.FindWidget(kPanelNames[corner]);
        PutBack(panel, table.FindWidget("GamePointPanelRoot#"), corner == 0 ? table.ourInitPos : table.theirInitPos);
        panel->MyCanvasGroup().SetAlpha(0);
    }
}

void PointModule::DissolveBids(TweenSequence& timeline) {
    timeline.Wait(0);
    for (const char* name : kBidNames) {
        const Handle<Text> bid = Table().FindWidget(name)->Text();
        timeline.With(tween::Fade(bid, 0, kStep)).With(tween::Scale(bid, 1.3f, kStep).Ease(Ease::OutBack));
    }
    timeline.Call([this] { ReturnBids(); });
}

// DissolveBids leaves the bids transparent and enlarged. Without the white they would go back to
// the table unseen.
void PointModule::ReturnBids() {
    constexpr Vec2 kBidPosition{0, -50};
    for (int side = 0; side < kCorners; ++side) {
        const Handle<UIWidget> bid = Table().FindWidget(kBidNames[side]);
        PutBack(bid, Table().FindWidget("MultiPanel{0}#", side), kBidPosition);
        bid->Text().SetColor(kWhite);
    }
}

void PointModule::ShowRoundPoints(TweenSequence& timeline) {
    // By now the bids hang on the table again, so the smaller scale and the new text touch the
    // round points alone.
    timeline.Call([this] {
        for (int side = 0; side < Sides(); ++side) {
            const Handle<Text> text = RoundText(side);
            text->Set(AnimationManager::GetNumString(points_[side].teamPoint));
            text->SetColor(kWhite.WithAlpha(0));
            text->GetNode().SetScale(0.5f);
        }
    });
    for (int side = 0; side < Sides(); ++side) {
        timeline.With(tween::Scale(RoundText(side), 1.f, kStep).Ease(Ease::OutBack))
            .With(tween::Fade(RoundText(side), 1, kStep));
    }
}

// A nilPoint of 0 leaves the round text as it is, even if a seat has bid 0. The text changes run
// beside the timeline, which reaches ProgressAnime 0.2 seconds later.
void PointModule::CountNils() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (record_.seats[seat].bid == 0) OpenView((IsTeamGame() ? nilUiView_ : soloNilUiView_)[seat]);
    }
    for (int side = 0; side < Sides(); ++side) {
        const PointInfo& points = points_[side];
        if (points.nilPoint == 0) continue;
        tween::Sequence(this).Then(
            AnimationManager::TextChangeAnime2(RoundText(side), points.teamPoint, points.nilPoint));
    }
}

void PointModule::ProgressAnime() {
    // Ten flights put the closing sound at 0.2 + 0.15 * 10 = 1.7 seconds. With no flight at all
    // the minimum of 1 puts it at 0.35.
    int mostFlights = 1;
    for (int side = 0; side < Sides(); ++side) {
        const int change = points_[side].thisRoundPoint - points_[side].bagPoint;
        FlyTextAnime(OpeningTotal(side), change, RoundText(side), TotalText(side));
        BarAnime(side);
        mostFlights = std::max(mostFlights, FlyCount(change));
    }
    tween::Sequence(this).Wait(0.2f + kFlyInterval * static_cast<float>(mostFlights)).Call([this] {
        if (!isSkipAnim_) SoundManager::PlaySoundWithoutDuplicate(SoundType::AddPoint_End);
    });
}

void PointModule::BarAnime(int side) {
    // Equals the 0.4 + 1.1 seconds that AppearAnime waits after ProgressAnime, so the bars come to
    // rest as the totals start to pulse.
    constexpr float kTime = 1.5f;
    const int before = record_.before[side].points;
    const int after = before + points_[side].thisRoundPoint;
    const Handle<Image> bar = LayoutWidget("ProgressLine{0}#", side)->Image();
    // Zero counts as positive: 0 to 50 fills in one go, but -30 to 40 crosses. The bar then
    // empties in 0.75 seconds, changes its sprite while empty and fills again in 0.75.
    const bool crossesZero = (before < 0) != (after < 0);
    TweenSequence filling = tween::Sequence(this);
    if (crossesZero) {
        filling.Then(tween::Fill(bar, 0, kTime / 2)).Call([bar, sprite = BarSprite(side, after)] {
            bar->SetSprite(sprite);
        });
    }
    filling.Then(tween::Fill(bar, BarFill(after), crossesZero ? kTime / 2 : kTime));
}

void PointModule::PulseTotals(TweenSequence& timeline) {
    for (int side = 0; side < Sides(); ++side) {
        // A nested sequence for each side keeps growing and shrinking in order while the sides
        // pulse together.
        timeline.With(tween::Sequence()
                          .Then(tween::Scale(TotalText(side), 1.5f, 0.3f).Ease(Ease::OutBack))
                          .Then(tween::Scale(TotalText(side), 1.f, 0.2f)));
    }
}

// The crown becomes a child of the leader's row before that row moves, and so travels with it.
// With order_ {1, 0}, side 1's row slides into slot 0 and side 0's into slot 1.
void PointModule::ReorderRows(TweenSequence& timeline) {
    constexpr Vec2 kCrownPosition{460, 10};
    const Handle<UIWidget> crown = FindWidget("WinImage#");
    PutBack(crown, LayoutWidget("PlayerProgress{0}#", order_.front()), kCrownPosition);
    crown->SetScale(0);
    timeline.Call([crown] { crown->SetActive(true); }).With(tween::Scale(crown, 1.f, kStep).Ease(Ease::OutBack));
    for (int place = 0; place < Sides(); ++place) {
        Node& row = LayoutWidget("PlayerProgress{0}#", order_[place])->GetNode();
        row.SetParent(LayoutWidget("ProgressBG{0}#", place));
        timeline.With(tween::MoveAnchored(row, {0, 0}, kStep));
    }
}

void PointModule::EndStep() {
    if (gameEnd) {
        GameEndAnime();
    } else {
        AwaitContinue();
    }
}

// Not tagged with the board: a tap does not shorten it.
void PointModule::GameEndAnime() {
    TweenSequence ending = tween::Sequence();
    ending.Call([this] { GameWinAnime(); }).Wait(1.2f);
    const bool ranked = GameConstThisGame::Get().gameMode == GameMode::Comp;
    const Handle<CanvasGroup> rankStage = FindWidget("RankStage#")->MyCanvasGroup();
    if (ranked) {
        // The fade joins the wait, so the rank stage appears at the start of the 3.5 seconds.
        ending.Call([] { RankManager::GetInstance().UpdateRank(); }).Wait(3.5f).With(tween::Fade(rankStage, 1, 0.2f));
    }
    ending.Then(tween::Fade(FindWidget("BtnGroup#")->MyCanvasGroup(), 1, 0.2f))
        .With(tween::Fade(rankStage, 0, 0.2f))
        .OnComplete([this] {
            if (IsTeamGame()) PlayerRank::ClearAllRankObj();
            AwaitContinue();
        });
}

void PointModule::GameWinAnime() {
    if (GameController::GetInstance().playerWin) {
        SoundManager::PlaySound(SoundType::GameWin, true);
        ParticleManager::Instance()->PlayEndGameEffect(true);
        FindWidget("WinPos#")->SetActive(true);
        StartRoutine(DropConfetti());
        OpenView(winUIView_);
    } else {
        SoundManager::PlaySound(SoundType::GameLose);
        FindWidget("LosePos#")->SetActive(true);
        OpenView(winUIView_);
        OpenView(loseUIView_);
    }
}

Routine PointModule::DropConfetti() {
    co_await Wait(0.2f);
    Replay(*winParticle_);
    Replay(*dropEndParticle_);
}

// After an ordinary round this follows the reordering directly; after a game it waits until the
// button group has faded in.
void PointModule::AwaitContinue() {
    SetButtonsUsable(true);
    Table().SetScoreText();
    RateStrategy::TryShowRateDialog(gameEnd);
}

}  // namespace spades
