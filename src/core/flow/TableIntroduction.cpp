/*
 * Plays the opening of a new game as one of four coroutines, chosen by the mode and the screen
 * set. The heads are the table's own nodes, moved under the seats for a while: FlyToSeats notes
 * where each came from, and nodes whose scale changes are listed too, so that Finish can put them
 * back. The tweens run on their own while the coroutine waits, so the waits have to be kept in
 * step with the tween lengths. Play ends in Finish by itself; a routine that is stopped midway
 * needs Abandon for the same clean-up.
 */
#include "core/flow/TableIntroduction.h"

#include <ranges>
#include <utility>

#include "core/flow/TeamWidgets.h"
#include "core/rules/GameConstThisGame.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/device/CanvasSize.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

constexpr Vec2 kReferenceCanvas{1080, 1920};
// Where the score panels rest on a screen without insets.
constexpr float kOurPanelY = 575;
constexpr float kTheirPanelY = -145;
constexpr Vec2 kHeadAtSeat{85, -81};
constexpr std::array<Vec2, 2> kCorners{{{-372, -257}, {372, 687}}};
constexpr std::array<Vec2, 2> kNewThemeCorners{{{-400, -470}, {400, 660}}};

Vec2 CanvasExtent() {
    return {CanvasSize::Width(), CanvasSize::Height()};
}

// How far a larger canvas moves the team's corner out.
Vec2 Outwards(int team, Vec2 canvas) {
    // The canvas origin is at the centre, so each side gains half of the growth. A canvas of 1080
    // x 2340 is 420 taller than the reference: team 0 moves by -210 in y and team 1 by +210.
    return (canvas - kReferenceCanvas) * (team == 0 ? -0.5f : 0.5f);
}

// Ends at scale 1 from whatever scale the node has, so it serves both as a pulse for a visible
// node and as the entrance of one held at scale 0. Takes 0.3 seconds after the delay.
void Pop(NodeRef node, float delay = 0) {
    tween::Sequence(node).Wait(delay).Then(tween::Scale(node, 1.3f, 0.15f)).Then(tween::Scale(node, 1.0f, 0.15f));
}

}  // namespace

// The margins push the panels back towards the middle, against the outward shift. On the reference
// canvas with top 50 and bottom 30, team 0 rests at (-372, -227) and team 1 at (372, 637).
Vec2 TableIntroduction::PanelCorner(int team, Vec2 canvas, float top, float bottom) {
    return kCorners.at(team) + Outwards(team, canvas) + Vec2(0, team == 0 ? bottom : -top);
}

Routine TableIntroduction::Play(Handle<GameModule> table) {
    table_ = table;
    ShowPanels();
    const bool newTheme = GameThemeStrategy::Get().isNewThemeUser;
    const auto team =
        newTheme ? &TableIntroduction::MultiGameAnimation_NewTheme : &TableIntroduction::MultiGameAnimation_Normal;
    const auto solo =
        newTheme ? &TableIntroduction::SoloGameAnimation_NewTheme : &TableIntroduction::SoloGameAnimation_Normal;
    const auto variant = GameConstThisGame::IsTeamGame() ? team : solo;
    co_await (this->*variant)();
    Finish(false);
}

void TableIntroduction::Abandon() {
    // The table is set by Play and cleared by Finish, so this does nothing when no introduction is
    // under way or when it is called twice.
    if (table_) Finish(true);
}

// The normal look brings the heads in with sounds.
Routine TableIntroduction::FlyHeadsToSeats(std::string_view heads) {
    SoundManager::PlaySound(SoundType::PanelShow);
    co_await Wait(1);

    // Returns as the flight starts. The heads need another 0.5 seconds, which the caller has to
    // wait out.
    FlyToSeats(heads, kHeadAtSeat);
    SoundManager::PlaySound(SoundType::PanelHeadMove);
}

// In a team game the team captions come up before the seats.
Routine TableIntroduction::PopCaptionsThenSeats() {
    co_await Wait(0.2f);

    PopCaptions();
    co_await Wait(0.3f);

    // The heads set off just before this routine was entered, so after 0.2 + 0.3 seconds they have
    // landed as the seats fade in.
    FadeInSeats();
    co_await Wait(0.5f);
}

Routine TableIntroduction::SoloGameAnimation_Normal() {
    co_await FlyHeadsToSeats("SoloAnimeHead{0}#");
    co_await Wait(0.5f);

    FadeInSeats();
    co_await Wait(0.5f);

    const auto scores = table_->FindWidgets("SoloScoreText{0}#", kSeatCount);
    // Hidden before the score panels fade in, so that the numbers are not seen until their own
    // pop.
    for (const auto& score : scores) HideUntilPopped(score);
    MovePanelsToCorners();
    SoundManager::PlaySound(SoundType::PanelMove);
    co_await Wait(0.1f);

    for (const TeamWidgets& team : kTeamWidgets) {
        const auto panel = table_->FindWidget(team.headPanel);
        tween::Sequence(panel)
            .Then(tween::Scale(panel, {0.45f, 0.8f, 1}, 0.5f))
            .With(tween::Fade(panel->MyCanvasGroup(), 0, 0.5f))
            .With(tween::Fade(table_->FindWidget(team.pointPanel)->MyCanvasGroup(), 1, 0.3f));
    }
    // The delay of 0.2 and the pop of 0.3 end together with the 0.5 second shrink of the panels,
    // well within the wait below.
    for (const auto& score : scores) Pop(score, 0.2f);
    co_await Wait(1);
}

Routine TableIntroduction::SoloGameAnimation_NewTheme() {
    co_await Wait(1);

    // Both the solo panels and the heads are borrowed here, and both are resized on the way to fit
    // the seat.
    FlyToSeats("SoloHeadPanel{0}#", {3.6f, 8}, Vec2(213, 142.5f));
    FlyToSeats("SoloAnimeHead{0}#", {45, -92}, Vec2(64, 64));
    co_await Wait(0.5f);

    FadeInSeats();
    for (const TeamWidgets& team : kTeamWidgets) {
        tween::Fade(table_->FindWidget(team.headPanel)->MyCanvasGroup(), 0, 0.5f);
    }
    co_await Wait(0.25f);
}

Routine TableIntroduction::MultiGameAnimation_Normal() {
    co_await FlyHeadsToSeats("AnimeHead{0}#");
    co_await PopCaptionsThenSeats();

    for (const TeamWidgets& team : kTeamWidgets) {
        HideUntilPopped(table_->FindWidget(team.score));
        HideUntilPopped(table_->FindWidget(team.bidText));
    }
    // The move takes 0.5 seconds and the waits up to the swap add up to 0.1 + 0.3 + 0.2 = 0.6, so
    // the panels are at rest by then. The resize begins 0.1 later and ends just in time.
    MovePanelsToCorners();
    co_await Wait(0.1f);

    for (const TeamWidgets& team : kTeamWidgets) {
        tween::Fade(table_->FindWidget(team.caption)->Text(), 0, 0.3f);
        tween::Resize(table_->FindWidget(team.headPanel), {256, 256}, 0.5f);
    }
    co_await Wait(0.3f);

    for (const TeamWidgets& team : kTeamWidgets) {
        tween::Fade(table_->FindWidget(team.divideLine)->MyCanvasGroup(), 1, 0.2f);
    }
    co_await Wait(0.2f);

    for (const TeamWidgets& team : kTeamWidgets) {
        // The two panels change places in one step, without a fade, because the large one has by
        // now reached the place and size it is meant to leave to the score panel.
        table_->FindWidget(team.headPanel)->MyCanvasGroup().SetAlpha(0);
        table_->FindWidget(team.pointPanel)->MyCanvasGroup().SetAlpha(1);
        Pop(table_->FindWidget(team.score));
        Pop(table_->FindWidget(team.bidText));
    }
    SoundManager::PlaySound(SoundType::PanelMove);
    co_await Wait(1);
}

Routine TableIntroduction::MultiGameAnimation_NewTheme() {
    co_await Wait(1);

    FlyToSeats("AnimeHead{0}#", {55.5f, -61});
    co_await PopCaptionsThenSeats();

    for (int index = 0; index < std::ssize(kTeamWidgets); ++index) {
        const TeamWidgets& team = kTeamWidgets[index];
        const auto panel = table_->FindWidget(team.headPanel);
        // Move and resize follow one another, so the sequence fills exactly the second waited
        // below. The fades start with the resize, once the panel is in its corner.
        tween::Sequence(panel)
            .Then(tween::MoveAnchored(panel, kNewThemeCorners[index] + Outwards(index, CanvasExtent()), 0.5f))
            .Then(tween::Resize(panel, {240, 240}, 0.5f))
            .With(tween::Fade(panel->MyCanvasGroup(), 0, 0.3f))
            .With(tween::Fade(table_->FindWidget(team.caption)->Text(), 0, 0.2f))
            .With(tween::Fade(table_->FindWidget(team.pointPanel)->MyCanvasGroup(), 1, 0.3f));
    }
    co_await Wait(1);
}

// The last introduction left the panels faded out in the corners.
void TableIntroduction::ShowPanels() {
    for (const auto& view : table_->headPanelViewList) view->SetNotVisible();
    for (std::size_t team = 0; team < kTeamWidgets.size(); ++team) {
        const auto panel = table_->FindWidget(kTeamWidgets[team].headPanel);
        // Stored on the first introduction alone. By the next one the panels stand in their
        // corners, and reading the position again would make a corner the starting place.
        if (panelPositions_.size() <= team) panelPositions_.push_back(panel->GetNode().AnchoredPosition());
        panel->GetNode().SetAnchoredPosition(panelPositions_[team]);
        panel->MyCanvasGroup().SetAlpha(1);
        // The normal solo variant squeezes the panel to 0.45 by 0.8, so it is listed for Finish.
        scaled_.push_back(panel->GetNode());
    }
    for (const auto& view : table_->headPanelViewList) view->Show();
}

void TableIntroduction::FlyToSeats(std::string_view name, Vec2 position, std::optional<Vec2> size) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Node& node = table_->FindWidget(name, seat)->GetNode();
        // Must come before SetParent, since the parent, the sibling index and the anchored
        // position all change with it.
        borrowed_.push_back({node, node.Parent(), node.SiblingIndex(), node.AnchoredPosition(), node.SizeDelta()});
        node.SetParent(table_->FindWidget("PlayerRoot{0}#", seat));
        tween::MoveAnchored(node, position, 0.5f);
        if (size) tween::Resize(node, *size, 0.5f);
    }
}

void TableIntroduction::PopCaptions() {
    for (const TeamWidgets& team : kTeamWidgets) {
        const auto caption = table_->FindWidget(team.caption);
        caption->Text().SetEnabled(true);
        scaled_.push_back(caption->GetNode());
        Pop(caption);
    }
}

void TableIntroduction::HideUntilPopped(NodeRef text) {
    // Works through the scale and not the alpha, so that Pop alone brings the text back, or Finish
    // if the pop is never reached.
    text->SetScale(0);
    scaled_.push_back(text);
}

void TableIntroduction::FadeInSeats() {
    for (const auto& seat : table_->playerWidgetList) tween::Fade(seat->MyCanvasGroup(), 1, 0.3f);
}

void TableIntroduction::MovePanelsToCorners() {
    // The panels must land on the score panels, so they keep the same distance from the insets and the banner.
    const float top = kTheirPanelY - table_->theirInitPos.y;
    // An ourInitPos.y of 605 gives a bottom margin of 30, and the lower panel lands 30 higher. A
    // theirInitPos.y of -205 gives a top margin of 60, and the upper panel lands 60 lower.
    const float bottom = table_->ourInitPos.y - kOurPanelY;
    for (int team = 0; team < std::ssize(kTeamWidgets); ++team) {
        const Vec2 corner = PanelCorner(team, CanvasExtent(), top, bottom);
        tween::MoveAnchored(table_->FindWidget(kTeamWidgets[team].headPanel), corner, 0.5f);
    }
}

void TableIntroduction::Finish(bool instant) {
    // The last node taken goes back first, because each index was noted after the earlier ones had
    // left. If A and B were children 0 and 1, both are noted with index 0: B returns to 0, then A
    // takes 0 and moves B up to 1.
    for (const Home& home : borrowed_ | std::views::reverse) {
        // The parent comes first, as the index and the anchored position are relative to it.
        home.node->SetParent(home.parent, Keep::LocalValues);
        home.node->SetSiblingIndex(home.siblingIndex);
        home.node->SetAnchoredPosition(home.position);
        home.node->SetSizeDelta(home.size);
    }
    borrowed_.clear();
    // The list is emptied as it is taken. A node listed twice is merely set to 1 twice.
    for (const auto& node : std::exchange(scaled_, {})) node->SetScale(1);
    for (const auto& view : table_->headPanelViewList) view->Hide(instant);
    table_ = nullptr;
}

}  // namespace spades
