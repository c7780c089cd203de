/*
 * Plays the effects of a broken nil and of the players' moods: the flag that bursts between its
 * shadows, the fine as text or tip, and the happy or sad faces. NilFailedAnime picks the variant
 * for the theme; both variants run the same burst sequence and differ in scales, in what happens
 * at the break and in whose fine the tip tells of. The faces for a broken nil go by
 * getTrickPlayer, which must be set before, and isPlayEmotion holds back a second face.
 */
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/sound/SoundManager.h"
#include "screens/roundend/NilFinesText.h"
#include "screens/table/EmotionAnimation.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/TipsManager.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

constexpr int kBrokenNilSprite = 1;

// What the seat's broken nil costs, as a positive number.
int NilFine(int seat) {
    return GameConstThisGame::Get().nilBonus * NilStake(FinishGameManger::ResultOf(seat));
}

bool AreOneSide(int seat, int other) {
    const GameMode mode = GameConstThisGame::Get().gameMode;
    return SideOf(seat, mode) == SideOf(other, mode);
}

void TellOfOpponentsFine(int seat) {
    if (AreOneSide(seat, kUserSeat)) return;
    TipsManager::Instance()->ShowNilBurstTips(3.5f, "OpponentBustHint", std::to_string(NilFine(seat)));
}

struct BurstLook {
    float flagScale;
    float innerShadowScale;
    float innerShadowTime;
};

// The flag swells between two shadows, breaks, settles and slides to its parent's anchor.
TweenSequence BurstNilFlag(const GameModule& table, int seat, BurstLook look, tween::Callback onBreak) {
    const auto flag = table.FindWidget("CallNilFlag{0}#", seat);
    const auto inner = table.FindWidget("NilShadow0_{0}#", seat);
    const auto outer = table.FindWidget("NilShadow1_{0}#", seat);
    TweenSequence burst = tween::Sequence(flag);
    // Three steps of 0.4 seconds: swell, settle, slide. onBreak comes after the sprite change, so
    // it can size the flag to the new sprite, and before the slide, so a new parent set there
    // becomes the target.
    burst.Then(tween::Scale(flag, look.flagScale, 0.4f))
        .With(tween::Scale(inner, look.innerShadowScale, look.innerShadowTime))
        .With(tween::Scale(outer, 2.0f, 0.4f).Ease(Ease::OutBack))
        .With(tween::Fade(inner->MyCanvasGroup(), 1, 0.2f))
        .With(tween::Fade(outer->MyCanvasGroup(), 1, 0.2f))
        .Call([flag, broken = table.nilSprite[kBrokenNilSprite]] { flag->Image().SetSprite(broken); })
        .Call(std::move(onBreak))
        .Then(tween::Scale(inner, 1.0f, 0.4f))
        .With(tween::Scale(flag, 1.0f, 0.2f))
        .With(tween::Scale(outer, 0.5f, 0.4f).Ease(Ease::OutBack))
        .With(tween::Fade(inner->MyCanvasGroup(), 0, 0.4f))
        .With(tween::Fade(outer->MyCanvasGroup(), 0, 0.4f))
        .Then(tween::MoveAnchored(flag, Vec2(0), 0.4f))
        // An undo may kill it half way.
        .OnEnd([=] {
            // A killed tween stops at the value it had reached. After a full run these lines
            // change nothing.
            flag->SetScale(1);
            inner->MyCanvasGroup().SetAlpha(0);
            outer->MyCanvasGroup().SetAlpha(0);
        });
    return burst;
}

}  // namespace

// True for the first trick of a nil bidder and false again from the second on, so the burst is not
// repeated: 0 bid and 1 taken fits, 0 and 2 does not.
bool AnimationManager::WinnerBrokeNil() const {
    return getTrickPlayer->bidNumber == 0 && getTrickPlayer->getCardTrick == 1;
}

// The faces go by getTrickPlayer and the rest by seat, so seat must be that player's.
void AnimationManager::NilFailedAnime(int seat) {
    NilFailedEmotion();
    if (GameThemeStrategy::Get().isNewThemeUser) {
        NilFailedAnime_NewTheme(seat);
    } else {
        NilFailedAnime_V19(seat);
    }
}

void AnimationManager::NilFailedAnime_V19(int seat) {
    SoundManager::PlaySound(SoundType::NilFailed);
    const auto loss = Table()->FindWidget("CallNilLoseText{0}#", seat);
    // The fine is worked out now, though the text changes at the break; a fine of 100 is shown as
    // -100.
    BurstNilFlag(*Table(), seat, {1.2f, 1.8f, 0.3f}, [loss, fine = NilFine(seat)] { loss->Text().Set(-fine); });
    TellOfOpponentsFine(seat);
}

void AnimationManager::NilFailedAnime_NewTheme(int seat) {
    const auto table = Table();
    const auto flag = table->FindWidget("CallNilFlag{0}#", seat);
    const Handle<Text> tricks = table->showBidObjList[seat]->Text();
    const auto moveAside = [=] {
        tricks->SetColor(kWhite.WithAlpha(0));
        flag->Image().SetNativeSize();
        flag->GetNode().SetParent(table->FindWidget("BurstImage{0}#", seat));
    };
    // The trick count fades in during the slide, the last step of the burst. Killed early, it
    // would stay transparent without the OnEnd.
    BurstNilFlag(*table, seat, {1.3f, 1.3f, 0.4f}, moveAside).With(tween::Fade(tricks, 1, 0.4f).OnEnd([tricks] {
        tricks->SetAlpha(1);
    }));

    if (!AreOneSide(seat, kUserSeat)) return;
    const char* key = GameConstThisGame::IsTeamGame() ? "NilBustContent3" : "NilBustContent2";
    TipsManager::Instance()->ShowNilBurstTips(3, key, std::to_string(NilFine(seat)));
}

void AnimationManager::NilFailedAnime_Normal(int seat) {
    NilFailedEmotion();
    NilFlagAnime(seat);
    Spawn<NilFinesText>("nilFinesText", Table()->playerWidgetList[seat])->InitAndShowAnime(-NilFine(seat), seat);
    TellOfOpponentsFine(seat);
}

void AnimationManager::NilFlagAnime(int seat) {
    const Handle<CanvasGroup> flag = Table()->FindWidget("CallNilFlag{0}#", seat)->MyCanvasGroup();
    // A second of rest, then out and in again, two seconds in all. If killed while faded out, the
    // flag must not stay invisible.
    tween::Sequence(flag).Wait(1).Then(tween::Fade(flag, 0, 0.5f)).Then(tween::Fade(flag, 1, 0.5f)).OnEnd([flag] {
        flag->SetAlpha(1);
    });
}

// May run twice for one trick, from GetTrickAnimeCor and from NilFailedAnime; PlayEmotion shows no
// new faces in the second call while isPlayEmotion is set.
void AnimationManager::NilFailedEmotion() {
    if (!WinnerBrokeNil()) return;
    PlayEmotion(getTrickPlayer, false);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!AreOneSide(seat, getTrickPlayer->playerID)) PlayEmotion(PlayerController::Seat(seat), true);
    }
}

void AnimationManager::PlayEmotion(Handle<PlayerInfo> seat, bool isHappy) {
    if (seat->isPlayEmotion) return;
    seat->isPlayEmotion = true;
    const auto bubble = Spawn<EmotionAnimation>(isHappy ? "Happy" : "Sad", Table()->FindWidget("EmoRoot#"));
    bubble->playerInfo = seat;
    bubble->GetNode().SetWorldPosition(seat->tokenPos);
}

void AnimationManager::EndTurnEmotion() {
    const bool teams = GameConstThisGame::IsTeamGame();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatResult own = FinishGameManger::ResultOf(seat);
        const SeatResult partner = FinishGameManger::ResultOf(PartnerOf(seat));
        // Without teams, or with a nil bid, a player is judged by their own contract and may look
        // sad.
        if (!teams || own.bid == 0) {
            PlayEmotion(PlayerController::Seat(seat), own.MadeContract());
        } else if (own.tricks + partner.tricks >= own.bid + partner.bid) {
            // Tricks and bids of both partners count: 4 bid beside a nil, with 3 and 1 taken,
            // gives 4 >= 4. A missed team bid shows no face.
            PlayEmotion(PlayerController::Seat(seat), true);
        }
    }
}

}  // namespace spades
