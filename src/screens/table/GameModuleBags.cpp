// The table's bag counters, and the lights of the panels whose bid is made.
#include "screens/table/GameModule.h"

#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/BagPenaltyText.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/TipsManager.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {
namespace {

// Turns the live trick and bid counts, plus the bags carried over from recorded rounds, into bag
// counters, penalty texts and panel lights. FiguresOfSide gathers those numbers, summed over a
// partnership in the team modes and for one seat in Solo. After a trick, TryCreateBagPenaltyObj
// leads to BagStep, which animates the winner's counter and reports whether a penalty was shown.
// TryShowLightAnime starts a looping light sweep once a bid is made, and lightSeqArray_ keeps that
// tween until StopPanelLight kills it.
constexpr Vec2 kSweepStart{-150, -150};
constexpr Vec2 kSweepEnd{150, 150};
constexpr Color kPulseTint{1, 1, 1, 0.5f};
constexpr int kFirstSoloLight = 2;

GameMode Mode() {
    return GameConstThisGame::Get().gameMode;
}

int CarriedBags(int side) {
    // The record splits the count into the bags before the round and those of the round, so both
    // are added and full sets dropped. Without a record nothing is carried.
    const PointRoundInfo* last = RoundInfoList::GetInstance().Latest();
    return last ? (last->before[side].bags + last->sides[side].bags) % kBagsPerPenalty : 0;
}

// The alternative table has no panels to light.
bool HasPanelLights() {
    return !GameThemeStrategy::Get().isNewThemeUser;
}

}  // namespace

BagFigures GameModule::SoloGetLastBagsInfo(const PlayerInfo& seat) {
    return {seat.getCardTrick, seat.bidNumber, CarriedBags(seat.playerID)};
}

// Gives the same figures for either partner: 4 and 3 tricks on bids of 3 and 2 become 7 tricks on
// 5.
BagFigures GameModule::MultiGetLastBagsInfo(const PlayerInfo& seat) {
    const PlayerInfo& partner = PlayerController::Seat(PartnerOf(seat.playerID));
    return {seat.getCardTrick + partner.getCardTrick, seat.bidNumber + partner.bidNumber,
            CarriedBags(SideOf(seat.playerID, GameMode::Part))};
}

BagFigures GameModule::FiguresOfSide(int side) {
    // The side number doubles as a seat number. This relies on seats 0 and 1 belonging to
    // partnerships 0 and 1; in Solo side and seat are the same.
    const PlayerInfo& seat = PlayerController::Seat(side);
    return IsTeamMode(Mode()) ? MultiGetLastBagsInfo(seat) : SoloGetLastBagsInfo(seat);
}

bool GameModule::TryCreateBagPenaltyObj(const PlayerInfo& getTrickPlayer) {
    if (!GameConstThisGame::GetBagPenaltyOpen()) return false;
    return IsTeamMode(Mode()) ? MultiBagPenalty(getTrickPlayer) : SoloBagPenalty(getTrickPlayer);
}

bool GameModule::SoloBagPenalty(const PlayerInfo& getTrickPlayer) {
    return BagStep(getTrickPlayer.playerID, SoloGetLastBagsInfo(getTrickPlayer));
}

bool GameModule::MultiBagPenalty(const PlayerInfo& getTrickPlayer) {
    return BagStep(getTrickPlayer.playerID, MultiGetLastBagsInfo(getTrickPlayer));
}

// Works from the seats' current trick counts, so the trick must already be credited to its winner.
// A trick that leaves no overtricks changes nothing here.
bool GameModule::BagStep(int winner, BagFigures figures) {
    if (figures.Overtricks() == 0) return false;
    const int side = SideOf(winner, Mode());
    const int bags = figures.Bags();
    ShowBagAnime(side, bags);
    if (side == 0) TryShowSandBagTip(bags);
    if (bags % kBagsPerPenalty != 0) return false;

    SoundManager::PlaySound(SoundType::BagPenalty);
    AnimationManager::Instance()->timeCount3 += 1;
    // The quotient counts full sets, so a count of twice kBagsPerPenalty gives twice
    // bagPenaltyPoint.
    const int penalty = bags / kBagsPerPenalty * GameConstThisGame::Get().bagPenaltyPoint;
    Spawn<BagPenaltyText>("BagPenaltyObj", this)->InitAndShowAnime(penalty, winner);
    return true;
}

Handle<UIWidget> GameModule::BagCounter(int side) {
    if (!IsTeamMode(Mode())) return FindWidget("SoloBagText{0}#", side);
    return FindWidget(side == 0 ? "OurBagText#" : "TheirBagText#");
}

void GameModule::SetSandBagText() {
    for (int side = 0; side < SideCount(Mode()); ++side) {
        // The counter shows the remainder, so a set that has just been completed reads 0.
        BagCounter(side)->Text().Set(FiguresOfSide(side).Bags() % kBagsPerPenalty);
    }
}

// The final state is set in OnEnd, because an undo may kill the pulse half way.
void GameModule::ShowBagAnime(int side, int bags) {
    const Handle<UIWidget> counter = BagCounter(side);
    const Handle<Node> badge = counter->Parent();
    // Captures by value, because the tween calls it after this function has returned. The number
    // changes when the badge is at its largest.
    const auto showBags = [=] { counter->Text().Set(bags % kBagsPerPenalty); };
    tween::Sequence(badge)
        .Then(tween::Scale(badge, 1.3f, 0.3f).Ease(Ease::OutBack))
        .Call(showBags)
        .Then(tween::Scale(badge, 1.0f, 0.3f).Ease(Ease::OutBack))
        .OnEnd([=] {
            showBags();
            badge->SetScale(1.0f);
        });
}

// Expects the count before the remainder is taken, so 11 does not bring back the tip for the first
// bag. Counts from 2 to 5 stay silent.
void GameModule::TryShowSandBagTip(int curTeamBags) {
    const auto tips = TipsManager::Instance();
    if (curTeamBags == 1) {
        tips->ShowNormalTips(kLongTipTime, "SandbagHint");
    } else if (curTeamBags >= 6 && curTeamBags <= 8) {
        tips->ShowNormalTips(kLongTipTime, "SandbagPenaltyHint1", std::to_string(curTeamBags));
    } else if (curTeamBags == 9) {
        tips->ShowNormalTips(kLongTipTime, "SandbagPenaltyHint2");
    }
}

Handle<Image> GameModule::Panel(int side) {
    return FindWidget(IsTeamMode(Mode()) ? "MultiPanel{0}#" : "SoloPlayer{0}#", side)->Image();
}

// Returns a reference into the sprite lists. They need one entry per side, as at() throws on a
// shorter list.
const Sprite& GameModule::PanelSprite(int side, bool lit) const {
    if (IsTeamMode(Mode())) return (lit ? partnerLightSprite_ : partnerNormalSprite_).at(side);
    return (lit ? soloLightSprite_ : soloNormalSprite_).at(side);
}

void GameModule::InitPanelState() {
    if (!HasPanelLights()) return;
    for (int side = 0; side < SideCount(Mode()); ++side) Panel(side)->SetSprite(PanelSprite(side, false));
    StopAllPanelLight();
}

void GameModule::OnLoadGameLight() {
    if (!HasPanelLights()) return;
    for (int side = 0; side < SideCount(Mode()); ++side) {
        TryShowLightAnime(side, false);
        // Set for sides with and without a made bid, so a panel that was lit before gets its
        // normal picture back.
        Panel(side)->SetSprite(PanelSprite(side, FiguresOfSide(side).BidMade()));
    }
    SetSandBagText();
}

void GameModule::TryShowLightAnime(int playerId, bool showPanelAnime) {
    const int side = SideOf(playerId, Mode());
    if (!HasPanelLights() || !FiguresOfSide(side).BidMade()) return;
    // Without the pulse nothing else would swap the picture; with it, ShowPanelAnime does so
    // halfway through.
    if (!showPanelAnime) Panel(side)->SetSprite(PanelSprite(side, true));
    LightAnime(side, showPanelAnime);
}

void GameModule::LightAnime(int side, bool showPanelAnime) {
    const bool teams = IsTeamMode(Mode());
    Tween& sweep = lightSeqArray_.at(teams ? side : kFirstSoloLight + side);
    // A sweep that is still running means this bid was already announced, so later tricks bring no
    // second pulse or sound.
    if (sweep.IsActive()) return;
    if (showPanelAnime) ShowPanelAnime(side);

    const auto light = teams ? FindWidget(side == 0 ? "OurLight#" : "TheirLight#") : FindWidget("SoloLight{0}#", side);
    const auto putBack = [light] { light->GetNode().SetAnchoredPosition(kSweepStart); };
    putBack();
    // Two seconds of travel, a jump back to the start and two seconds of rest make a cycle of four
    // seconds.
    sweep = tween::Sequence(light)
                .Then(tween::MoveAnchored(light, kSweepEnd, 2).Ease(Ease::InCubic))
                .Call(putBack)
                .Wait(2)
                .Loops(tween::kForever)
                .OnEnd(putBack);
}

void GameModule::ShowPanelAnime(int side) {
    Nudge();
    SoundManager::PlaySound(SoundType::BidAchieve);
    const Handle<Image> panel = Panel(side);
    // The init-capture copies the sprite, so the callbacks don't depend on the reference that
    // PanelSprite returns.
    const auto lightUp = [panel, lit = PanelSprite(side, true)] { panel->SetSprite(lit); };
    tween::Sequence(panel)
        .Then(tween::Scale(panel, 1.3f, 0.3f))
        .With(tween::Tint(panel, kPulseTint, 0.3f))
        .Call(lightUp)
        .Then(tween::Scale(panel, 1.f, 0.3f).Ease(Ease::OutBack))
        .With(tween::Tint(panel, kWhite, 0.3f))
        .OnEnd([=] {
            lightUp();
            panel->SetColor(kWhite);
            panel->GetNode().SetScale(1.f);
        });
}

void GameModule::StopPanelLight(int index) {
    // The slot is emptied before the old tween is killed, which leaves it ready for LightAnime to
    // start a new sweep.
    std::exchange(lightSeqArray_.at(index), {}).Kill();
}

void GameModule::StopAllPanelLight() {
    for (int index = 0; index < std::ssize(lightSeqArray_); ++index) StopPanelLight(index);
}

}  // namespace spades
