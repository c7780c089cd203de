/*
 * Lays out the score board for a finished round and leads the user through its views.
 * OpenModuleView reads the round, resets the widgets, starts the appear animation and commits the
 * round. Buttons stay locked and mayClose_ false until that animation has ended. After a game's
 * last round, the first press turns the board into the game-end view and the next one closes it.
 * Closing hides the board and hands back control after a short delay. IsTeamGame decides between
 * two sets of widgets, and a row stands for a side, which in a solo game is a single seat.
 */
#include "screens_alt/roundend/PointModule_NewTheme.h"

#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "progression/profile/PlayerRank.h"
#include "screens/roundend/ParticleManager.h"
#include "screens_alt/roundend/LevelMoudle_NewTheme.h"

namespace spades {

REGISTER_COMPONENT(PointModule_NewTheme);

namespace {

constexpr std::array kOrderStr{"1<size=40>st</size>", "2<size=40>nd</size>", "3<size=40>rd</size>",
                               "4<size=40>th</size>"};
constexpr float kHandBackDelay = 0.44f;

}  // namespace

void PointModule_NewTheme::Load(const Fields& fields) {
    ScoreBoard::Load(fields);
    fields.Require("detailUiView", detailUiView_);
    fields.Require("orderImage", orderImage_);
    fields.Require("nilIconBgSprites", nilIconBgSprites_);
    Expose("OnNextBtnClick", &PointModule_NewTheme::OnNextBtnClick);
    Expose("OnEmptyBtn", &PointModule_NewTheme::OnEmptyBtn);
    Expose("OnDetailBtnClick", &PointModule_NewTheme::OnDetailBtnClick);
    Expose("OnDetailCloseClick", &PointModule_NewTheme::OnDetailCloseClick);
}

// --- The result view.

void PointModule_NewTheme::OpenModuleView() {
    ReadRound();
    OpenInit();
    ShowAvatars("HeadImage{0}#");
    ShowAvatars("DetailHead{0}#");
    SetNilIcons();
    AppearAnime();
    if (const auto award = UIManager::GetInstance().FindModule<LevelMoudle_NewTheme>("LevelModule"))
        award->StoreAward();
    CommitRound();
}

void PointModule_NewTheme::OpenInit() {
    // The same board is used again, so whatever the detail or game-end view changed last time is
    // undone before the new round is written.
    RevertToResult();
    hasShowGameEnd_ = mayClose_ = false;
    const int round = FinishGameManger::Get().roundId;
    FindWidget("TitleText#")->Text().Set(Tr("RoundResult", round));
    FindWidget("DetailText#")->Text().Set(Tr("RoundDetail", round));
    FindWidget("GoalText#")->Text().Set(Tr("ReachWin", GetGoalPoint().first));
    FindWidget("NextBtn#")->SetActive(false);
    FindWidget("NextBtn#")->Button().SetInteractable(false);
    DetailButton()->Button().SetInteractable(false);

    // Makes the names MultiPanel#, SoloPanel#, MultiDetailGroup# and SoloDetailGroup#, and leaves
    // one of each pair active.
    for (const char* layout : {"Panel#", "DetailGroup#"}) {
        FindWidget("Multi{0}", layout)->SetActive(IsTeamGame());
        FindWidget("Solo{0}", layout)->SetActive(!IsTeamGame());
    }
    ClearPointTexts();
    for (int side = 0; side < Sides(); ++side) {
        const auto row = LayoutWidget("PlayerPanel{0}#", side);
        // Transparent and shrunk to nothing, the state from which AppearAnime fades and grows the
        // rows. The bag icon stays hidden unless CountRoundPoints finds a penalty.
        row->MyCanvasGroup().SetAlpha(0);
        row->SetScale(0);
        BagIcon(side)->View().Hide(true);
    }
}

void PointModule_NewTheme::RevertToResult() {
    detailUiView_->Hide(true);
    FindWidget("Mask#")->View().Show();
    ShowRoundColumn(true);
    FindWidget("DialogPanel#")->SetActive(true);
    FindWidget("DialogPanel#")->GetNode().SetSizeDelta({920, 1115});
    FindWidget("NextText#")->Text().Set(Tr(gameEnd ? "Continue" : "NextRound"));
    for (const char* name : {"GameResultImage#", "EmptyBtn#", "BgLight#", "FlashStar#"})
        FindWidget(name)->SetActive(false);
    // Both layouts are reset, whichever one the last game-end view moved and resized.
    for (const char* name : {"MultiInfoPanel#", "SoloInfoPanel#"}) {
        Node& panel = FindWidget(name)->GetNode();
        panel.SetAnchoredPosition({0, -200});
        panel.SetSizeDelta({816, 680});
    }
}

// All that speaks of the round, as opposed to the whole game.
void PointModule_NewTheme::ShowRoundColumn(bool show) {
    for (int side = 0; side < Sides(); ++side) {
        for (const char* name : {"RoundPoint{0}#", "NilAndBagGroup{0}#"}) LayoutWidget(name, side)->SetActive(show);
    }
    for (const auto& widget : {LayoutWidget("ThisRoundText#"), FindWidget("GoalText#"), DetailButton()})
        widget->SetActive(show);
    // The total column stays in both views and just changes its heading.
    LayoutWidget("TotalText#")->Text().Set(Tr(show ? "Total" : "FinalScore"));
}

// Prepares the icon of every seat, even one that bid no nil. They all stay hidden here;
// CountRoundPoints later shows those whose bid was 0.
void PointModule_NewTheme::SetNilIcons() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool made = record_.seats[seat].MadeNil();
        const auto icon = LayoutWidget("NilImage{0}#", seat);
        icon->View().Hide(true);
        icon->Image().SetSprite(nilIconBgSprites_[made ? 0 : 1]);
        LayoutWidget("NilText{0}#", seat)->Text().Set(Tr(made ? "NilSuccess" : "NilFail"));
    }
}

void PointModule_NewTheme::ShowPlace(int seat, int place) {
    FindWidget("OrderText{0}#", seat)->Text().Set(kOrderStr.at(place));
}

// --- The game-end view.

void PointModule_NewTheme::OnNextBtnClick() {
    // At the end of a game the first press shows the final result, and hasShowGameEnd_ lets the
    // second one close. In any other round the first press closes.
    if (gameEnd && !hasShowGameEnd_) {
        OnEmptyBtn();
    } else {
        CloseThisView();
    }
}

void PointModule_NewTheme::OnEmptyBtn() {
    // Switched off first, so that a second tap on it can't start the change again.
    FindWidget("EmptyBtn#")->SetActive(false);
    ChangeToGameEnd(playerOredr_, GameController::GetInstance().playerWin);
    hasShowGameEnd_ = true;
}

void PointModule_NewTheme::ChangeToGameEnd(int order, bool win) {
    const bool teams = IsTeamGame();
    const auto next = FindWidget("NextBtn#");
    // The board grows into the rank badge's place.
    PlayerRank::ClearAllRankObj();
    ShowRoundColumn(false);
    tween::Resize(FindWidget("DialogPanel#"), {920, 1400}, 0.5f);
    // Locked until the change is complete, or a press would close the board in the middle of it.
    next->Button().SetInteractable(false);
    FindWidget("NextText#")->Text().Set(Tr("NextGame"));
    FindWidget("TitleText#")->Text().Set(Tr(win ? "YouWon" : "BetterLucky"));

    const auto picture = FindWidget("GameResultImage#");
    // Places count from 0. A team game has no use for the middle pictures: the losing side, at
    // place 1, gets the last picture, while place 1 in a solo game gets the second.
    picture->Image().SetSprite(teams && order > 0 ? orderImage_.back() : orderImage_.at(order));
    picture->Image().SetColor(kWhite.WithAlpha(0));
    // A winner's picture starts at half size because CelebrateFirstPlace makes it grow; for other
    // places it just fades in at full size.
    picture->SetScale(order == 0 ? 0.5f : 1);
    picture->SetActive(true);

    const auto info = FindWidget(teams ? "MultiInfoPanel#" : "SoloInfoPanel#");
    TweenSequence change = tween::Sequence(this);
    change.Then(tween::Resize(info, {816, teams ? 610 : 620}, 0.5f))
        .With(tween::MoveAnchoredY(info, teams ? -650 : -635, 0.5f));
    if (order == 0) {
        CelebrateFirstPlace(change);
    } else {
        change.With(tween::Fade(picture->Image(), 1, 0.5f));
    }
    // Uses mayClose_ rather than true: if closing has begun meanwhile, the flag is false and the
    // button stays locked.
    change.OnComplete([this, next] { next->Button().SetInteractable(mayClose_); });
}

void PointModule_NewTheme::CelebrateFirstPlace(TweenSequence& change) {
    const auto picture = FindWidget("GameResultImage#");
    const auto star = FindWidget("FlashStar#");
    // Appended to the caller's sequence, so its OnComplete waits for this as well. After the 0.5 s
    // resize come 0.4 s up to 1.3 and 0.4 s back to 1, which makes 1.3 s; in a team game the
    // star's growth from half size adds 0.4 s.
    change.Then(tween::Scale(picture, 1.3f, 0.4f).Ease(Ease::OutBack))
        .With(tween::Fade(picture->Image(), 1, 0.4f))
        .Call([this, star] {
            ParticleManager::Instance()->PlayEndGameEffect(true);
            star->SetActive(true);
            star->SetScale(IsTeamGame() ? 0.5f : 1);
            light_.Show(FindWidget("BgLight#"));
        })
        .Then(tween::Scale(picture, 1.f, 0.4f).Ease(Ease::OutBack));
    if (IsTeamGame()) change.Then(tween::Scale(star, 1.f, 0.4f).Ease(Ease::OutBack));
}

// --- The detail view.

void PointModule_NewTheme::OnDetailBtnClick() {
    for (int side = 0; side < Sides(); ++side) WriteDetail(side);
    FindWidget("DialogPanel#")->SetActive(false);
    OpenView(detailUiView_);
}

void PointModule_NewTheme::WriteDetail(int side) {
    const SeatResult& seat = record_.seats[side];
    // In a solo game the empty result stands in for a partner, so the sums below are those of the
    // one seat.
    const SeatResult partner = IsTeamGame() ? record_.seats[PartnerOf(side)] : SeatResult{};
    const int tricks = seat.tricks + partner.tricks;
    const int bids = seat.bid + partner.bid;
    const PointInfo& points = points_[side];
    const SideTotal& before = record_.before[side];

    LayoutWidget("BidText{0}#", side)->Text().Set(Format("{0}/{1}", tricks, bids));
    // The round's bags are the tricks above the joint bid: 8 tricks on a bid of 7 give 1, and 6
    // give 0 rather than -1. The bag total starts again at kBagsPerPenalty. The last two figures
    // build on record_.before, the score from before this round.
    const std::pair<const char*, int> figures[]{
        {"BidScoreText{0}#", points.teamPoint},
        {"NilScoreText{0}#", points.nilPoint},
        {"BagPenaltyText{0}#", points.bagPoint},
        {"RoundScoreText{0}#", points.thisRoundPoint},
        {"RoundBagText{0}#", std::max(tricks - bids, 0)},
        {"TotalBagText{0}#", (before.bags + record_.sides[side].bags) % kBagsPerPenalty},
        {"LastScoreText{0}#", before.points},
        {"TotalScoreText{0}#", before.points + points.thisRoundPoint},
    };
    for (const auto& [name, figure] : figures) LayoutWidget(name, side)->Text().Set(figure);
}

void PointModule_NewTheme::OnDetailCloseClick() {
    detailUiView_->Hide();
    FindWidget("DialogPanel#")->SetActive(true);
    OpenView(myUIView);
}

// --- Closing.

void PointModule_NewTheme::CloseThisView() {
    // Tests and clears the flag in one step, so a call before OnAppeared or a second one during
    // closing has no effect.
    if (!std::exchange(mayClose_, false)) return;
    for (const auto& button : {FindWidget("NextBtn#"), DetailButton()}) button->Button().SetInteractable(false);
    FindWidget("EmptyBtn#")->SetActive(false);
    SoundManager::PlaySound(SoundType::OpenView);
    LeaveRound();
    PlayerRank::ClearAllRankObj();
    detailUiView_->Hide();
    FindWidget("Mask#")->View().Hide();
    HideBoard();
    DelayManager::DelayCallBack(kHandBackDelay, [this] { AnimeComplete(); }, {this});
}

void PointModule_NewTheme::AnimeComplete() {
    light_.Stop();
    // Between the rounds of one game the rows keep the places they reached. After its last round
    // they go back, and the place texts return to seat order, 1st to 4th, for the next game.
    if (gameEnd) RevertProgressPos();
    HandBack();
}

void PointModule_NewTheme::RevertProgressPos() {
    ReturnRows("PlayerPanel{0}#");
    for (int seat = 0; seat < kSeatCount; ++seat) ShowPlace(seat, seat);
}

}  // namespace spades
