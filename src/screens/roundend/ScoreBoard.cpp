/*
 * Takes a finished round from its record to the saved statistics and on to the next deal, and
 * supplies the widgets and number flights that boards show it with. ReadRound fills gameEnd,
 * record_, points_ and order_, on which the later steps and the layout helpers depend. CommitRound
 * stores the result before the board is shown; LeaveRound, HideBoard and HandBack clear up after
 * it. Which layout is used follows from the mode of the game in progress.
 */
#include "screens/roundend/ScoreBoard.h"

#include <algorithm>
#include <numeric>

#include "core/cards/CardController.h"
#include "core/cards/PlayerController.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "screens/table/FlyText.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/ads/AILevelAndLuckyStrategy.h"
#include "services/ads/GameStrategyManager.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

constexpr int kFlightsPerCount = 10;

GameMode Mode() {
    return GameConstThisGame::Get().gameMode;
}

}  // namespace

// The bags a side held before the round go into the calculation, so the record must carry the
// standing from before it, not after.
std::vector<PointInfo> ScoreBoard::GetRoundPoints(const PointRoundInfo& record) {
    std::vector<PointInfo> points(SideCount(Mode()));
    for (std::size_t side = 0; side < points.size(); ++side) {
        points[side] = RoundPoints(record.sides[side], record.before[side].bags, FinishGameManger::Rules());
    }
    return points;
}

// Negating the points sorts the highest first. Totals of 120, 340, 120 and 90 give {1, 0, 2, 3}.
std::vector<int> ScoreBoard::GetPointSortInfo() {
    std::vector<int> order(SideCount(Mode()));
    std::iota(order.begin(), order.end(), 0);
    // The side's number settles ties.
    std::ranges::sort(order, {},
                      [](int side) { return std::pair(-GameController::GetInstance().totals[side].points, side); });
    return order;
}

std::pair<int, int> ScoreBoard::GetGoalPoint() {
    return Table().GetGoalPoint();
}

void ScoreBoard::ReadRound() {
    gameEnd = FinishGameManger::Instance()->CheckGameEnd();
    UIViewController::Instance()->roundEndAnimePlaying = false;
    // Needs a recorded round, as the result is dereferenced directly. record_ is a copy, so the
    // board keeps its data when LeaveRound reverts the round's information.
    record_ = *RoundInfoList::GetInstance().Latest();
    points_ = GetRoundPoints(record_);
    order_ = GetPointSortInfo();
    // Side 0 also leads when it shares the highest total, since ties go to the lower number. The
    // streak changes with every call, hence one call per round.
    const bool leading = order_.front() == 0;
    AILevelAndLuckyStrategy::SetLosingStreakCount(leading ? 0 : AILevelAndLuckyStrategy::LosingStreakCount() + 1);
}

void ScoreBoard::CommitRound() {
    UpdateAndSaveGameInfoData();
    SoundManager::PlaySound(SoundType::OpenView);
    GameFSM::Instance()->hasBeenChooseBid = false;
    CardController::GetInstance().alreadyGiveCard = false;
    GameData::SetTodayRoundCount(GameData::TodayRoundCount() + 1);
    UIModuleBase::OpenModuleView();
    if (!gameEnd) return;
    GameController::GetInstance().SetRoundEnd(true);
    GameData::SetShouldShowNewGameMode(false);
}

// Relies on gameEnd from ReadRound. Statistics are saved after each round, but games are counted
// only when one has ended.
void ScoreBoard::UpdateAndSaveGameInfoData() {
    RoundInfoList::GetInstance().SaveRoundInfo();
    GameData::SetIsPlayingLastGame(false);
    RankManager::GetInstance().AddInfoInRound();

    PlayerAchievement& statistics = PlayerAchievement::GetInstance();
    if (gameEnd) {
        statistics.AchievementUpDateGames();
        statistics.TryUpdateMostRound();
    }
    statistics.SaveAchievement();

    if (gameEnd && Mode() == GameMode::Comp) {
        const RankStanding now = PlayerRank::Standing();
        // Set before RankSave below. The standing itself does not change here; LeaveRound applies
        // earned if it is still there by then.
        PlayerRank::Get().earned = GameController::GetInstance().playerWin ? AfterWin(now) : AfterLoss(now);
    }
    PlayerRank::RankSave();
}

void ScoreBoard::LeaveRound() {
    FinishGameManger::Get().isRoundEnd = false;
    FinishGameManger::RevertRoundInfo();
    for (int seat = 0; seat < kSeatCount; ++seat) PlayerController::Seat(seat).getCardTrick = 0;
    // A board that is left before it has shown the star still gives it.
    if (const auto earned = PlayerRank::Get().earned) PlayerRank::SetStanding(*earned);
    if (gameEnd) GameData::DeleteKey(GameData::AiHeadTokenIndexKey);
    GameStrategyManager::OfferInterstitial(gameEnd ? FullADType::NewGame : FullADType::NextRound);
}

void ScoreBoard::HideBoard() {
    CloseModuleViewAnime();
    // For these users the banner and the table's bottom menu stay as they are.
    if (BannerStrategy::Get().isNewBannerUser) return;
    ADClient::Instance()->SetBannerADVisibility(false);
    Table().FindWidget("MenuBottom#")->SetActive(true);
}

void ScoreBoard::HandBack() {
    // After the tutorial the game's flags are left alone, so no new round is released from here.
    // Otherwise endTurn, set when the round's overlay closed, is cleared again.
    if (GuideManager::IsTutorialCompleteGuide()) {
        GuideManager::ShowTutorialComplete();
    } else {
        GameFSM::Instance()->endTurn = false;
        GameFSM::Instance()->isGame = true;
    }
    GetNode().SetActive(false);
}

// A change of 63 gives ten flights, 7 or -7 gives one, and 0 gives none.
int ScoreBoard::FlyCount(int change) {
    return std::abs(change) >= kFlightsPerCount ? kFlightsPerCount : std::min(std::abs(change), 1);
}

TweenSequence ScoreBoard::FlyTextAnime(int start, int change, Handle<Text> fromText, Handle<Text> toText) {
    TweenSequence flights = tween::Sequence(this);
    const int count = FlyCount(change);
    // With no flight to bring the texts to their final sizes, they are set here.
    if (count == 0) {
        fromText->SetFontSize(FlyText::kFinalFromSize);
        toText->SetFontSize(FlyText::kFinalToSize);
    }
    for (int k = 0, shown = start; k < count; ++k) {
        const bool last = k == count - 1;
        // Division drops the remainder and the last flight makes up for it: 63 is nine steps of 6
        // and one of 9, -25 is nine of -2 and one of -7. The total thus ends at exactly start +
        // change.
        const int step = last ? start + change - shown : change / count;
        shown += step;
        flights.At(static_cast<float>(k) * kFlyInterval,
                   Spawn<FlyText>("FlyTextObj", toText)->FlyAnime(fromText, toText, shown, step, last));
    }
    return flights;
}

Handle<UIWidget> ScoreBoard::LayoutWidget(std::string_view name, int index) const {
    return FindWidget((IsTeamGame() ? "" : "Solo") + Format(name, index));
}

void ScoreBoard::ShowAvatars(std::string_view name) const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int avatar = PlayerController::GetInstance().aiHeadToken[seat];
        LayoutWidget(name, seat)->Image().SetSprite(Table().GetHeadSprite(avatar));
    }
}

// Alpha 0 keeps the texts hidden until the animation colours them, and the size is reset because
// an earlier count may have changed it.
void ScoreBoard::ClearPointTexts() const {
    constexpr float kStartSize = 60;
    for (int side = 0; side < Sides(); ++side) {
        for (const char* name : {"RoundPoint{0}#", "TotalPoint{0}#"}) {
            Text& text = LayoutWidget(name, side)->Text();
            text.Set("");
            text.SetColor(kBlack.WithAlpha(0));
            text.SetFontSize(kStartSize);
        }
    }
}

// Reverses a reordering by standing: side n's row returns to slot n, whatever place it held.
void ScoreBoard::ReturnRows(std::string_view name) const {
    for (int side = 0; side < Sides(); ++side) {
        Node& row = LayoutWidget(name, side)->GetNode();
        row.SetParent(LayoutWidget("ProgressBG{0}#", side), Keep::LocalValues);
        row.SetAnchoredPosition({0, 0});
    }
}

// Needs the table's module to exist, since the result is dereferenced unchecked.
GameModule& ScoreBoard::Table() {
    return *BannerStrategy::FindGameModule();
}

bool ScoreBoard::IsTeamGame() {
    return IsTeamMode(Mode());
}

}  // namespace spades
