// The table's bids, nil flags and running scores.
#include "screens/table/GameModule.h"

#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

// Writes the bids, nil flags and running scores to the table's texts and images. SetShowBidBoard
// rebuilds the whole board from the seats' current state, while SetBidInfoOnBegin prepares it once
// the bids are known. Scores come from the stored totals or from the round so far, and
// CountScoreTo animates from the number on screen to the new one. For a nil flag the order
// matters: ShowNilFlag resets it, a picture is chosen, and PopNilFlag then brings it in.
GameMode Mode() {
    return GameConstThisGame::Get().gameMode;
}

// What the seat's nil wins or loses.
int NilPoints(int seat) {
    // The sign is left to the callers, which add it for a nil that holds and subtract it for a
    // broken one.
    return NilStake(FinishGameManger::ResultOf(seat)) * GameConstThisGame::Get().nilBonus;
}

// The callers add this result as it is, so bagPenaltyPoint has to carry its own sign.
int BagPoints(int carried, int overtricks) {
    return BagPenalties(carried, overtricks) * GameConstThisGame::Get().bagPenaltyPoint;
}

int ShownNumber(const Text& text) {
    // A text that isn't a number counts as 0, so a score animation then starts from 0.
    return ParseInt(text.Get()).value_or(0);
}

std::string TricksOverBid(int tricks, int bid) {
    return Format("{0}/{1}", tricks, bid);
}

}  // namespace

std::pair<int, int> GameModule::GetGoalPoint() const {
    return {GameConstThisGame::Goal(), GameConstThisGame::Floor()};
}

void GameModule::SetGoalText() {
    FindWidget("Goal#")->Text().Set(Format("{0} {1}", Tr("Goal"), GetGoalPoint().first));
}

void GameModule::SetTieColor() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The teams wear the colours of the Solo seats 1 and 3.
        const int color = IsTeamMode(Mode()) ? 1 + 2 * SideOf(seat, Mode()) : seat;
        // Index 3 is reached in team and Solo modes alike, so both lists need four entries; at()
        // throws on a shorter one.
        tieWidgetList[seat]->Image().SetSprite(tieSprite_.at(color));
        bidMoveObjList[seat]->Image().SetSprite(bidSprite_.at(color));
    }
}

void GameModule::OnLanguageChanged() {
    SetGoalText();
    for (int seat = 0; seat < kSeatCount; ++seat) playerBidTextList[seat]->Set(AnimationManager::BubbleText(seat));
    for (const char* team : {"OurBidText#", "TheirBidText#"}) {
        // Once the bids are in, the text is tricks over bid, the same in every language.
        Text& text = FindWidget(team)->Text();
        if (text.Get().find('/') == std::string::npos) text.Set(Tr("Bidding"));
    }
}

Handle<Text> GameModule::ScoreText(int side) {
    if (!IsTeamMode(Mode())) return FindWidget("SoloScoreText{0}#", side)->Text();
    return FindWidget(side == 0 ? "OurCurScore#" : "TheirCurScore#")->Text();
}

// Shows the stored totals alone, without the bag penalty that UpdateCurPoint adds for the current
// round.
void GameModule::SetScoreText() {
    for (int side = 0; side < SideCount(Mode()); ++side) {
        ScoreText(side)->Set(GameController::GetInstance().totals[side].points);
    }
}

void GameModule::CountScoreTo(int side, int score) {
    const Handle<Text> text = ScoreText(side);
    const int shown = ShownNumber(*text);
    // The animation takes a start and a difference: from 120 to 95 it gets 120 and -25. An
    // unchanged score starts nothing.
    if (score != shown) AnimationManager::TextChangeAnime(text, shown, score - shown);
}

int GameModule::UpdateCurPoint(int trick, int bidNum, int teamId, bool showAnime) {
    // Tricks and bids come from the caller, but the carried bags are looked up from the side's
    // records.
    const BagFigures figures{trick, bidNum, FiguresOfSide(teamId).carried};
    const int score =
        GameController::GetInstance().totals.at(teamId).points + BagPoints(figures.carried, figures.Overtricks());
    if (showAnime) CountScoreTo(teamId, score);
    return score;
}

// Leaves the stored total out and works for partnerships only, since it adds up the nils of two
// partners.
int GameModule::GetCurPoint(int trick, int bidNum, bool ourTeam, bool showAnime, bool roundEnd) {
    const int team = ourTeam ? 0 : 1;
    const BagFigures figures{trick, bidNum, FiguresOfSide(team).carried};
    int points = ContractPoints(bidNum, trick) + BagPoints(figures.carried, figures.Overtricks());
    for (const int seat : {team, PartnerOf(team)}) {
        const SeatResult result = FinishGameManger::ResultOf(seat);
        if (result.BrokeNil()) points -= NilPoints(seat);
        // A broken nil is final and counts at once, but one that still holds could yet break, so
        // its bonus waits for the end of the round.
        if (result.MadeNil() && roundEnd) points += NilPoints(seat);
    }
    if (showAnime) CountScoreTo(team, points);
    return points;
}

void GameModule::UpdateNilPointAnime(int index, bool succeed, bool /*twoSucceed*/) {
    const int side = SideOf(index, Mode());
    // Starts from the number on screen, not from the stored total: with 80 shown and a stake of
    // 100, a broken nil counts down to -20.
    CountScoreTo(side, ShownNumber(*ScoreText(side)) + (succeed ? 1 : -1) * NilPoints(index));
}

void GameModule::SetPlayerInitState() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        showBidObjList[seat]->Text().Set("");
        // The image is switched off here, and ShowNilFlag switches it on again when the seat has
        // bid nil.
        FindWidget("CallNilFlag{0}#", seat)->Image().SetEnabled(false);
        FindWidget("CallNilLoseText{0}#", seat)->Text().Set("");
        HideNilShadows(seat);
    }
}

void GameModule::SetBidInfoOnBegin(bool showNilAnime) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int bid = PlayerController::Seat(seat).bidNumber;
        ShowTricksOverBid(seat);
        bidMoveTextList[seat]->Set(bid == 0 ? "NIL" : std::to_string(bid));
        if (bid != 0) continue;
        ShowNilFlag(seat, false);
        // A trick taken means the nil is already broken, so its flag stays transparent.
        if (PlayerController::Seat(seat).getCardTrick > 0) continue;
        ShowNilHolding(seat);
        if (showNilAnime) PopNilFlag(seat, 0);
    }
}

void GameModule::SetShowBidBoard(bool showBagPenaltyAnime, bool /*roundEnd*/, bool showNilAnime) {
    // Reloaded before the seat results below are read.
    ReadBlindNilFlag();
    if (IsTeamMode(Mode())) ShowTeamBids();
    for (int side = 0; side < SideCount(Mode()); ++side) {
        const BagFigures figures = FiguresOfSide(side);
        // The argument is evaluated before Set runs, so an animated count still finds the old
        // number as its start.
        ScoreText(side)->Set(UpdateCurPoint(figures.tricks, figures.bids, side, showBagPenaltyAnime));
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        ShowTricksOverBid(seat);
        const SeatResult result = FinishGameManger::ResultOf(seat);
        if (result.bid != 0) continue;
        // With the animation the flag starts transparent, because PopNilFlag fades it in.
        ShowNilFlag(seat, !showNilAnime);
        if (result.BrokeNil()) {
            FindWidget("CallNilFlag{0}#", seat)->Image().SetSprite(nilSprite.at(1));
            FindWidget("CallNilLoseText{0}#", seat)->Text().Set(-NilPoints(seat));
        } else {
            // Also takes back the broken picture and the loss text, should an undo have made the
            // nil whole again.
            ShowNilHolding(seat);
        }
        if (showNilAnime) PopNilFlag(seat, 0.3f);
    }
}

// Neither the undo file nor a snapshot holds this flag.
void GameModule::ReadBlindNilFlag() {
    PlayerController::Seat(kUserSeat).isBlindNil = GameData::GetBool(GameData::isPlayer0BlindNil, false);
}

// Shows the partners' sums: 5 tricks on bids of 3 and 4 read 5/7.
void GameModule::ShowTeamBids() {
    for (int team = 0; team < 2; ++team) {
        const BagFigures figures = FiguresOfSide(team);
        FindWidget(team == 0 ? "OurBidText#" : "TheirBidText#")
            ->Text()
            .Set(TricksOverBid(figures.tricks, figures.bids));
    }
}

void GameModule::ShowTricksOverBid(int seat) {
    const PlayerInfo& info = PlayerController::Seat(seat);
    showBidObjList[seat]->Text().Set(TricksOverBid(info.getCardTrick, info.bidNumber));
}

void GameModule::HideNilShadows(int seat) {
    for (int layer = 0; layer < 2; ++layer) FindWidget("NilShadow{0}_{1}#", layer, seat)->MyCanvasGroup().SetAlpha(0);
}

void GameModule::ShowNilFlag(int seat, bool visible) {
    const auto flag = FindWidget("CallNilFlag{0}#", seat);
    // Undoes what earlier effects left behind, such as the double size after PlayNilAnime.
    flag->SetScale(1);
    flag->MyCanvasGroup().SetAlpha(visible ? 1 : 0);
    flag->Image().SetEnabled(true);
    HideNilShadows(seat);
}

void GameModule::ShowNilHolding(int seat) {
    FindWidget("CallNilFlag{0}#", seat)->Image().SetSprite(nilSprite.at(0));
    FindWidget("CallNilLoseText{0}#", seat)->Text().Set("");
    for (int layer = 0; layer < 2; ++layer) FindWidget("NilShadow{0}_{1}#", layer, seat)->SetScale(1);
}

// Expects ShowNilFlag to have made the flag transparent, or the fade would not be seen. The steps
// take 0.8 seconds after the pause, so 1.1 with the pause of 0.3 that SetShowBidBoard asks for.
void GameModule::PopNilFlag(int seat, float pause) {
    const auto flag = FindWidget("CallNilFlag{0}#", seat);
    flag->SetScale(0.3f);
    tween::Sequence(flag)
        .Wait(pause)
        .Then(tween::Fade(flag->MyCanvasGroup(), 1, 0.2f))
        .Then(tween::Scale(flag, 1.2f, 0.4f).Ease(Ease::OutBack))
        .Then(tween::Scale(flag, 1.f, 0.2f));
}

}  // namespace spades
