#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/cards/Card.h"
#include "core/flow/TableIntroduction.h"
#include "engine/tween/Tween.h"
#include "framework/SingletonMono.h"

namespace engine {
class Text;
}

namespace spades {

class CardInstance;
class GameModule;
class PlayerInfo;
class UIWidget;

// Paces a round on the table: the introduction, the deal, the bidding, the cards' flights and the collection of tricks.
// Nothing blocks. Each step starts a tween, a delayed call or a routine whose end runs the next, all on game time, and
// the table goes back to the state machine through the flags of GameFSM.
class AnimationManager : public SingletonMono<AnimationManager> {
public:
    // The pause before a computer seat's card when nothing else holds it up.
    static constexpr float kPlayDelay = 0.5f;

    // --- The bid chain. The undo snapshots keep these five.
    int cardIndex = 0;
    // The seat that bids next; 4 stands for the wrap past seat 3.
    int playerIndex = 0;
    // The bidding has not yet read its first bidder.
    bool isFirst = true;
    // The seats bidding before the user have run past seat 3.
    bool isEndBid = false;
    bool isEndGiveCards = false;

    // No new game may be started meanwhile.
    bool isBidAnimePlaying = false;
    // By seat: where the bid markers rest, in world space. The table screen records them.
    std::vector<Vec3> bidPosList;

    // --- The trick.
    // Seconds until a card played now starts to fly.
    float timeCount3 = kPlayDelay;
    int nowFinishedAnimaCards = 0;
    // The cards that have landed, in that order.
    std::vector<Handle<CardInstance>> inDropCardsPool;
    Handle<PlayerInfo> getTrickPlayer;
    bool hasBeenPlaySBrokeEmotion = false;
    // The round's first made bid is still to be cheered.
    bool firstAchieveGoalBid = true;

    // --- Round start and deal (AnimationManager.cpp).
    void AnimationInit();
    void BeforeNewGameAnime();
    void TryShowGameBeginAnimation();
    // The introduction when a new game begins; then the deal.
    void GameBeginAnimation();
    void SortCardAnimation();

    // --- Bidding (AnimationManagerBids.cpp).
    // Shows the bid that the user's seat holds and goes on from there. The caller advances `playerIndex`.
    void CallBidAnimationPlayer();
    // Puts the seat's bid into its bubble and activates it.
    void ShowBidBubble(int seat);
    static std::string BubbleText(int seat);
    void SetBidMoveText();

    // --- Tricks (AnimationManagerTricks.cpp).
    // Flies a played card from its owner to the table, `timeCount3` from now.
    void DropCardAnimation(Handle<CardInstance> card);
    // Greys all landed cards but the best; at once when `isCancel`.
    void SetMaxCardBright(bool isCancel);
    void GetCardTrickAnimation();
    // Ends a running collection and returns the landed cards to the pile.
    void StopGetTickCor();

    // --- Hands (AnimationManagerHands.cpp).
    // Lays the user's hand out for a turn, with the legal cards lit and spread apart.
    void IncreaseDisLegalCards();
    // Moves the user's cards into an even fan.
    void FanOutUserHand(float seconds);
    // Puts a computer seat's cards in their places at once, face down.
    void PlaceComputerHand(const PlayerInfo& seat);

    // --- Effects (AnimationManagerEffects.cpp).
    // Nothing while the seat already shows one.
    void PlayEmotion(Handle<PlayerInfo> seat, bool isHappy);
    void EndTurnEmotion();
    // A plainer broken-nil effect: the flag only blinks.
    void NilFailedAnime_Normal(int seat);

    // --- Count-ups (AnimationManagerTexts.cpp). A change below ten is written at once, any other in ten steps. The
    // last value is exact even when the sequence is killed.
    static TweenSequence TextChangeAnime(Handle<Text> animeText, int curPoint, int addPoint);
    // With "+" before a number above 0.
    static TweenSequence TextChangeAnime2(Handle<Text> animeText, int curPoint, int addPoint);
    static TweenSequence TextChangeAnimeWithSound(Handle<Text> animeText, int curPoint, int addPoint) {
        return TextChangeAnime2(animeText, curPoint, addPoint);
    }
    static TweenSequence ExpTextChangeAnime(Handle<Text> animeText, int curExp, int addExp, int maxExp,
                                            float animeTime);
    static std::string GetNumString(int num);

private:
    using HandSlots = std::array<std::vector<Vec3>, kSeatCount>;
    using Step = void (AnimationManager::*)();

    void OnUpdate() override;
    static Handle<GameModule> Table();

    Routine IntroduceAndDeal();
    void GetCardsAnimation();
    TweenSequence GiveCardAnime(int turnIndex, const HandSlots& slots);

    void CallBidAnimationBefore();
    void CallBidAnimationAfter();
    void ComputerBid(Step next);
    void BidAnime(int seat, Step next);
    void ChooseBidMissType();
    Routine ShowBidAnimeSolo();
    Routine ShowBidAnimeMulti();
    void BeginBidSummary(bool showNilAnime);
    void BidAlphaDown();
    void DropBidOnBoard();
    void PutBackBid(int seat, UIWidget& bid);
    void BidScaleAnime();
    void ReleaseTable();

    void Fly(Handle<CardInstance> card);
    void AfterDropCard(Handle<CardInstance> card);
    bool IsUserNext() const;
    Handle<CardInstance> HighestLanded() const;
    float CheckShowSpadeAnime(Handle<CardInstance> card);
    void JudgeTrick(float pause);
    void IfGetGoalBid();
    Routine GetTrickAnimeCor();
    void DelayAnimeAndState();

    static std::vector<Vec3> HandPositions(const PlayerInfo& seat);
    static Vec3 HandAngle(int seat, Vec3 position);
    void CloseUpHand(const PlayerInfo& seat);
    void MoveUserHand(const std::vector<Vec3>& positions, float seconds);

    bool WinnerBrokeNil() const;
    void NilFailedAnime(int seat);
    void NilFailedAnime_V19(int seat);
    void NilFailedAnime_NewTheme(int seat);
    void NilFlagAnime(int seat);
    void NilFailedEmotion();

    TableIntroduction introduction_;
    Tween deal_;
    RoutineHandle getTrickCor_;
};

}  // namespace spades
