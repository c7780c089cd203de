/*
 * Takes a round from its last trick to the score board: it raises the round-end flags, starts the
 * closing effects, scores the sides, records the round and moves the totals on. Bids and tricks
 * are read live from the seats through ResultOf, scored by the functions of Scoring, and kept in
 * Get().sides, from which both the record and the totals take their figures. ShowPointModule
 * changes the lasting state in a fixed order: sides, record, totals, goals. CheckGameEnd judges
 * the totals as they stand, so it takes in the round just played only after that.
 */
#include "core/scoring/FinishGameManger.h"

#include <utility>
#include <vector>

#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/AssetManager.h"
#include "framework/diagnostics/TestSettings.h"
#include "framework/ui/SystemDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/goals/GoalDialog.h"
#include "progression/goals/TaskInfoManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "screens/roundend/ParticleManager.h"
#include "screens/roundend/RoundCompleteModule.h"
#include "screens/table/BagPenaltyText.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/analytics/FlurryManager.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

// What the test panel's switch gives the user's side for a round.
constexpr int kForcedWinPoints = 800;
// Where a made nil's badge stands.
enum BadgePlace { kAlone, kLeft, kRight };

GameMode Mode() {
    return GameConstThisGame::Get().gameMode;
}

GameModule& Table() {
    return *BannerStrategy::FindGameModule();
}

// Hands over only as many scores as the mode has sides. A team mode leaves the last entries at
// zero, and those would join the comparison: with sides at -210 and -50 the zeros would be the
// highest score, and tie.
GameOutcome Judge(const SideTotals& totals) {
    std::vector<int> scores;
    scores.reserve(SideCount(Mode()));
    for (int side = 0; side < SideCount(Mode()); ++side) scores.push_back(totals[side].points);
    return JudgeGame(scores, FinishGameManger::Rules());
}

}  // namespace

ScoreRules FinishGameManger::Rules() {
    const GameConstThisGame& game = GameConstThisGame::Get();
    return {game.nilBonus, game.bagPenaltyPoint, GameConstThisGame::Goal(), GameConstThisGame::Floor()};
}

SeatResult FinishGameManger::ResultOf(int seat) {
    const PlayerInfo& player = PlayerController::Seat(seat);
    // The flag is masked by the rules, so NilStake counts a nil once where blind nil is off, even
    // if the seat's flag is set.
    return {player.bidNumber, player.getCardTrick, player.isBlindNil && GameConstThisGame::GetCanBlindNil()};
}

SeatResults FinishGameManger::AllResults() {
    SeatResults seats;
    for (int seat = 0; seat < kSeatCount; ++seat) seats[seat] = ResultOf(seat);
    return seats;
}

void FinishGameManger::CheckRoundEnd() {
    // UpdateRoundEndInfo sets the count back to 0, so a further call for the same round ends here.
    if (GameController::GetInstance().turnsCount < kTricksPerRound) return;
    if (GuideManager::IsGameEndGuide()) return GuideManager::OnGuideGameEnd();
    for (int seat = 1; seat < kSeatCount; ++seat) Table().FindWidget("CardSuitBg{0}#", seat)->SetActive(false);
    Table().StopAllPanelLight();
    UpdateRoundEndInfo();

    const SeatResult user = ResultOf(kUserSeat);
    const SeatResult partner = ResultOf(kPartnerSeat);
    // The contract of the user's side, with the same sums as ContractPoints: bids of 4 and 3 with
    // 6 tricks taken fail, and the tip names a loss of 70. A nil adds nothing to the bid, yet any
    // tricks it takes count.
    if (user.tricks + partner.tricks < user.bid + partner.bid) {
        const int loss = (user.bid + partner.bid) * kPointsPerTrick;
        GuideManager::ShowPlayGuide_Tip(GuideTipType::FirstBidFailed, std::to_string(loss));
        DelayManager::DelayCallBack(0.2f, [this] { PlayGameEndAnime(); });
    } else {
        PlayGameEndAnime();
    }
}

// Runs before the effects and their delays, so the flags already hold while those play. Clearing
// the trick count costs the scoring nothing, as ResultOf reads the seats.
void FinishGameManger::UpdateRoundEndInfo() {
    UIViewController::Instance()->roundEndAnimePlaying = true;
    Get().isRoundEnd = true;
    GameFSM::Instance()->isGame = false;
    GameController::GetInstance().turnsCount = 0;
}

void FinishGameManger::PlayGameEndAnime() {
    AnimationManager::Instance()->EndTurnEmotion();
    if (GameThemeStrategy::Get().isNewThemeUser) {
        DelayManager::DelayCallBack(2,
                                    [] { UIManager::GetInstance().LoadModule("LevelModule", CanvasType::UICanvas); });
        return;
    }

    // A made nil's badge opens the overlay when it is done.
    const bool userNil = ResultOf(kUserSeat).MadeNil();
    // Outside the team modes the partner's seat plays for itself, so its nil gets no badge here.
    const bool partnerNil = IsTeamMode(Mode()) && ResultOf(kPartnerSeat).MadeNil();
    if (userNil) Table().PlayNilAnime(kUserSeat, partnerNil ? kLeft : kAlone);
    if (partnerNil) Table().PlayNilAnime(kPartnerSeat, userNil ? kRight : kAlone);
    if (!userNil && !partnerNil) RoundCompleteModule::Open();
}

GameOutcome FinishGameManger::PreCalculatePoint() {
    Get().sides = ScoreSides(AllResults(), Mode());
    SideTotals forecast = GameController::GetInstance().totals;
    // Works on a copy of the totals; AddLast is what really moves them.
    for (int side = 0; side < SideCount(Mode()); ++side) {
        forecast[side] = AddRound(forecast[side], Get().sides[side], Rules());
    }
    return Judge(forecast);
}

bool FinishGameManger::CheckGameEnd() {
    GameController& game = GameController::GetInstance();
    const GameOutcome outcome = Judge(game.totals);
    // Written only once the game is decided, since the outcome of an undecided one reads as a
    // loss.
    if (outcome.gameEnd) game.playerWin = outcome.playerWin;
    return outcome.gameEnd;
}

void FinishGameManger::ShowPointModule() {
    // Comes first because it feeds the round's figures to TaskInfoManager, whose record
    // CountRoundOnce then closes. Both precede the question below whether a task is complete.
    CalculateRoundData();
    CountRoundOnce();
    for (const auto& seat : Table().playerWidgetList) seat->MyCanvasGroup().SetAlpha(0);
    const bool classic = !GameThemeStrategy::Get().isNewThemeUser;
    if (classic) ParticleManager::Instance()->CloseRoundCompleteEffect();
    if (!BannerStrategy::Get().isNewBannerUser) {
        ADClient::Instance()->SetBannerADVisibility(true);
        Table().FindWidget("MenuBottom#")->SetActive(false);
    }

    // The goals dialog pays the tasks out, and then opens the score board itself.
    if (classic && DailyTaskManager::Instance()->anyTaskComplete()) {
        const bool collecting = CollectCardFaceManager::Instance()->IsCollecting();
        UIManager::GetInstance().LoadModule("GoalDialog", CanvasType::UICanvas,
                                            collecting ? GoalDialog::kClaimCardFaces : GoalDialog::kClaimDailyTasks);
    } else {
        UIManager::GetInstance().LoadModule("PointModule", CanvasType::UICanvas);
    }
}

void FinishGameManger::CalculateRoundData() {
    // The request is read and cleared in one step, so the numbering restarts just once, and before
    // CreateNewInfo takes a number.
    if (std::exchange(Table().roundIdNeedReturnZero, false)) Get().roundId = 0;
    // The alternative screen set has no overlay to ask for it.
    PreCalculatePoint();
    // Placed after the scoring, which would overwrite it, and before the record and the totals,
    // which both take it up.
    if (TestSettings::Get().setEndPoint) Get().sides.front().points = kForcedWinPoints;
    // The record goes first because its `before` is the totals without this round. RoundInfoList
    // adds the round to them on a restart, so with the two calls swapped it would count twice.
    CreateNewInfo();
    AddLast();
}

void FinishGameManger::CreateNewInfo() {
    const auto append = [](auto& records) {
        PointRoundInfo& record = records.emplace_back();
        // The round takes the present number and the counter moves on: the first round gets 0 and
        // leaves the counter at 1, the number of records.
        record = {Get().roundId++, AllResults(), Get().sides, GameController::GetInstance().totals};
        TaskInfoManager::Instance()->OnRoundEnd(records.back());
    };
    if (IsTeamMode(Mode())) {
        append(RoundInfoList::GetInstance().PCeachRoundInfos);
    } else {
        append(RoundInfoList::GetInstance().SeachRoundInfos);
    }
}

void FinishGameManger::AddLast() {
    const auto tasks = TaskInfoManager::Instance();
    for (int side = 0; side < SideCount(Mode()); ++side) {
        SideTotal& total = GameController::GetInstance().totals[side];
        const SideResult& round = Get().sides[side];
        const SideTotal before = std::exchange(total, AddRound(total, round, Rules()));
        // 8 bags carried and 2 gained give 10 / 10 - 8 / 10 = 1, so true; 2 carried and 5 gained
        // give 0.
        const bool passedTenBags = BagPenalties(before.bags, round.bags) > 0;
        if (side == 0) {
            const int score = total.points - before.points;
            PlayerAchievement::GetInstance().TryUpdateHighScore(score);
            PlayerAchievement::GetInstance().UpdateAverageScore(score);
            tasks->OnCalculatePoint(score, total.points);
            tasks->OnPlayerGetBag(passedTenBags);
        } else {
            tasks->OnAIGetBag(passedTenBags);
        }
    }
}

// The statistics record is closed every time, so that a round end which runs again leaves nothing to the next round.
void FinishGameManger::CountRoundOnce() {
    const auto tasks = TaskInfoManager::Instance();
    tasks->OnGameEnd();
    if (!GameData::HasCountRound()) {
        DailyTaskManager::Instance()->UpdateAllTaskProgress();
        AchievementManager::Instance()->UpdateAllAchievement();
        PlayerRank::RankSave();
        // Set after the three updates, so a repeated run for this round skips them.
        GameData::SetHasCountRound(true);
    }
    tasks->RevertTaskInfo();
}

Handle<Node> FinishGameManger::CreateFinishObj(const std::string& objName, NodeRef parent) {
    return Spawn(objName, parent ? parent : NodeRef(SystemDefine::FindCanvas(CanvasType::GameCanvas)));
}

void FinishGameManger::LogRoundEnd(bool debug) {
    FlurryManager::LogRoundEnd(debug);
}

void FinishGameManger::NilSuccessAnime() {
    if (GameThemeStrategy::Get().isNewThemeUser) return;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatResult result = ResultOf(seat);
        if (!result.MadeNil()) continue;
        // The same amount as the nil adds in RoundPoints: with a nilBonus of 100 a made blind nil
        // shows 200.
        Spawn<BagPenaltyText>("NilSuccessText", Table().playerWidgetList[seat])
            ->InitAndShowAnime(Rules().nilBonus * NilStake(result), seat);
    }
}

}  // namespace spades
