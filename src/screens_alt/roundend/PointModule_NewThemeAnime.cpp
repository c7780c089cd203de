// The alternative score board's appear animation. It cannot be skipped.

#include "core/flow/AnimationManager.h"
#include "core/flow/TeamWidgets.h"
#include "core/rules/GameConstThisGame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/device/CanvasSize.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/RankManager.h"
#include "screens/table/GameModule.h"
#include "screens_alt/roundend/PointModule_NewTheme.h"
#include "services/rating/RateStrategy.h"

namespace spades {
namespace {

// Most steps of the timeline take this long.
constexpr float kBeat = 0.5f;
// How long the timeline holds after UpdateRank before OnAppeared may unlock the buttons.
constexpr float kRankUpdateTime = 3.5f;

// A copy of the text that lies on it and moves with it.
Handle<Text> CloneAnimeWidget(const Text& original) {
    const Handle<Text> text = Instantiate("Prefabs/Alt/RoundEnd/TextCopy", original.GetNode())->Get<Text>();
    // Text, size and colour are taken at the moment of copying; a later change to the original
    // doesn't reach the copy. The caller has to destroy it.
    text->Set(original.Get());
    text->SetFontSize(original.FontSize());
    text->SetColor(original.GetColor());
    return text;
}

}  // namespace

void PointModule_NewTheme::AppearAnime() {
    // Everything below only builds the timeline; the callbacks run later and read the round's data
    // then. In a team game the rows appear one after the other from 1.0 s and both stand at 2.0 s,
    // half a second before the copied figures take off.
    TweenSequence timeline = tween::Sequence(this);
    // In the team modes the rows wait for the table's panels to move aside.
    timeline.Wait(IsTeamGame() ? 2 * kBeat : kBeat);
    for (int side = 0; side < Sides(); ++side) {
        const auto row = LayoutWidget("PlayerPanel{0}#", side);
        timeline.Then(tween::Scale(row, 1.f, kBeat).Ease(Ease::OutBack))
            .With(tween::Fade(row->MyCanvasGroup(), 1, kBeat));
    }
    // Places its steps at absolute times, so its constants and the waits above must be changed
    // together.
    if (IsTeamGame()) BorrowTablePanels(timeline);

    CountRoundPoints(timeline);
    timeline.Wait(kBeat).Call([this] { FlyPointAnime(); }).Wait(3 * kBeat);
    // Taken once, before the loop adds to the timeline, so that the totals of all sides pulse at
    // the same moment: 0.3 s up and 0.2 s back.
    const float pulseAt = timeline.Duration();
    for (int side = 0; side < Sides(); ++side) {
        const auto total = LayoutWidget("TotalPoint{0}#", side);
        timeline.At(pulseAt, tween::Scale(total, 1.5f, 0.3f).Ease(Ease::OutBack))
            .At(pulseAt + 0.3f, tween::Scale(total, 1.f, 0.2f));
    }
    ReorderRows(timeline);

    if (gameEnd && GameConstThisGame::Get().gameMode == GameMode::Comp) {
        timeline.Call([] { RankManager::GetInstance().UpdateRank(); }).Wait(kRankUpdateTime);
    }
    timeline.OnComplete([this] { OnAppeared(); });
}

// The table's score panels rise above the board, and copies of their figures fly into the rows.
void PointModule_NewTheme::BorrowTablePanels(TweenSequence& timeline) {
    constexpr float kFlightAt = 2.5f;
    constexpr float kArrivalAt = kFlightAt + kBeat;
    // The first side's height follows the canvas: 1580 on one 1920 high, 2000 on one 2340 high.
    // The second side's is fixed.
    const std::array<float, 2> asideY{CanvasSize::Height() - 1920 + 1580, -100};
    for (int side = 0; side < Sides(); ++side) {
        const TeamWidgets& team = kTeamWidgets[side];
        const auto panel = Table().FindWidget(team.pointPanel);
        // The copies are children of the table's texts, so they travel along when the panel moves
        // aside.
        const Handle<Text> score = CloneAnimeWidget(Table().FindWidget(team.score)->Text());
        const Handle<Text> bid = CloneAnimeWidget(Table().FindWidget(team.bidText)->Text());
        panel->GetNode().SetParent(FindWidget("PointRoot#"));
        timeline.At(kBeat, tween::MoveAnchoredY(panel, asideY[side], kBeat));

        for (const auto& [copy, name] : {std::pair(score, "TotalPoint{0}#"), std::pair(bid, "RoundPoint{0}#")}) {
            const Handle<Node> node = copy->GetNode();
            // From here the row's text is the parent, which makes {0, 0} the place of that text.
            // Without the change of parent the copy would head for its old place on the table's
            // panel.
            timeline.CallAt(kFlightAt, [node, goal = FindWidget(name, side)] { node->SetParent(goal); })
                .At(kFlightAt, tween::MoveAnchored(node, {0, 0}, kBeat))
                .At(kArrivalAt, tween::Scale(node, 1.3f, kBeat).Ease(Ease::OutBack))
                .CallAt(kArrivalAt + kBeat, [node] { node->Destroy(); });
        }
        // The bid's copy fades out, as round points will take its place. The score's copy stays
        // visible until it is destroyed and the row's own total is written.
        timeline.At(kArrivalAt, tween::Fade(bid, 0, kBeat));
    }
    // Has to come after kFlightAt: until then the copies are children of the panels and would
    // vanish with them when their alpha becomes 0.
    timeline.CallAt(kArrivalAt, [this] { ReturnTablePanels(); });
}

// They stay unseen until the next round starts.
void PointModule_NewTheme::ReturnTablePanels() {
    GameModule& table = Table();
    for (int side = 0; side < Sides(); ++side) {
        const auto panel = table.FindWidget(kTeamWidgets[side].pointPanel);
        panel->GetNode().SetParent(table.FindWidget("GamePointPanelRoot#"), Keep::LocalValues);
        panel->GetNode().SetAnchoredPosition(side == 0 ? table.ourInitPos : table.theirInitPos);
        panel->MyCanvasGroup().SetAlpha(0);
    }
}

// The points for the bids appear; the nils are counted into them, and then any bag penalties.
void PointModule_NewTheme::CountRoundPoints(TweenSequence& timeline) {
    // Common start for all sides. With 40 points for the bid, 100 for a nil and a bag penalty of
    // -100, the text appears at 40, begins counting to 140 after 0.5 s, and goes back to 40 from
    // 1.5 s on.
    const float start = timeline.Duration();
    const float nilsAt = start + kBeat;
    for (int side = 0; side < Sides(); ++side) {
        // Copied by value, like the rest of what the callbacks capture, because they run long
        // after this method has returned.
        const PointInfo points = points_[side];
        const Handle<Text> round = LayoutWidget("RoundPoint{0}#", side)->Text();
        const auto show = [=, this] {
            Text& total = LayoutWidget("TotalPoint{0}#", side)->Text();
            total.SetColor(kWhite);
            if (IsTeamGame()) total.Set(record_.before[side].points);
            round->SetColor(kWhite.WithAlpha(0));
            round->Set(AnimationManager::GetNumString(points.teamPoint));
            round->GetNode().SetScale(0.5f);
        };
        timeline.CallAt(start, show)
            .At(start, tween::Scale(round, 1.f, kBeat).Ease(Ease::OutBack))
            .At(start, tween::Fade(round, 1, kBeat));

        // Steps through the seats of one side: 0 and 2 or 1 and 3 in a team game, and just the
        // side's own seat in a solo game.
        for (int seat = side; seat < kSeatCount; seat += Sides()) {
            if (record_.seats[seat].bid != 0) continue;
            timeline.CallAt(nilsAt, [=, this] {
                LayoutWidget("NilImage{0}#", seat)->View().Show();
                AnimationManager::TextChangeAnime2(round, points.teamPoint, points.nilPoint);
            });
        }
        if (points.bagPoint == 0) continue;
        // The time is fixed whether or not anyone bid nil, so the penalties of different sides
        // start together.
        timeline.CallAt(nilsAt + 2 * kBeat, [=, this] {
            BagIcon(side)->View().Show();
            AnimationManager::TextChangeAnime2(round, points.teamPoint + points.nilPoint, points.bagPoint);
        });
    }
}

void PointModule_NewTheme::FlyPointAnime() {
    // Played once here rather than in the loop, whatever the number of sides.
    SoundManager::PlaySound(SoundType::TextFly);
    for (int side = 0; side < Sides(); ++side) {
        const int before = record_.before[side].points;
        const int change = points_[side].thisRoundPoint;
        Text& total = LayoutWidget("TotalPoint{0}#", side)->Text();
        // Nothing flies for a score of 0, so nothing else would write the total.
        if (change == 0) total.Set(before);
        FlyTextAnime(before, change, LayoutWidget("RoundPoint{0}#", side)->Text(), total);
    }
}

void PointModule_NewTheme::ReorderRows(TweenSequence& timeline) {
    // Taken before the loop so that all rows move at once. order_ gives the side for a place: with
    // 2, 0, 3, 1 the row of side 2 goes to the first slot and the user's to the second, and
    // playerOredr_ becomes 1.
    const float start = timeline.Duration();
    for (int place = 0; place < Sides(); ++place) {
        const int side = order_[place];
        const Handle<Node> row = LayoutWidget("PlayerPanel{0}#", side)->GetNode();
        timeline.CallAt(start, [row, slot = LayoutWidget("ProgressBG{0}#", place)] { row->SetParent(slot); })
            .At(start, tween::MoveAnchored(row, {0, 0}, kBeat));
        // Written when the rows have arrived; in a team game no places are shown.
        if (!IsTeamGame()) timeline.CallAt(start + kBeat, [=, this] { ShowPlace(side, place); });
        // Set while the timeline is being built, so it is ready well before a button can lead to
        // the game-end view.
        if (side == 0) playerOredr_ = place;
    }
}

void PointModule_NewTheme::OnAppeared() {
    // Lifts the refusal in CloseThisView before the buttons are unlocked.
    mayClose_ = true;
    FindWidget("NextBtn#")->SetActive(true);
    for (const auto& button : {FindWidget("NextBtn#"), DetailButton()}) button->Button().SetInteractable(true);
    // Active at a game's end alone, where tapping it opens the game-end view just as the next
    // button does.
    FindWidget("EmptyBtn#")->SetActive(gameEnd);
    Table().SetScoreText();
    RateStrategy::TryShowRateDialog(gameEnd);
}

}  // namespace spades
