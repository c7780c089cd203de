/*
 * Plays one bubble over a player's seat and then cleans up. OnStart needs playerInfo to be set,
 * places the bubble, starts the bounce and arms a time limit. The end of the bounce, the time
 * limit and an exception all lead to Remove, which frees the seat's emotion flag and destroys the
 * node.
 */
#include "screens/table/EmotionAnimation.h"

#include "core/cards/PlayerInfo.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(EmotionAnimation);

namespace {

// From each seat's bid bubble.
constexpr std::array<Vec2, kSeatCount> kBubbleOffsets{{{0, 10}, {0, 0}, {20, 20}, {0, 0}}};
// The partner's bubble lies on its side, beside the avatar.
constexpr Vec2 kPartnerFacePos{-8, -10};
constexpr Vec2 kPartnerBubbleSize{150, 110};
constexpr float kLongestLife = 2;

}  // namespace

void EmotionAnimation::Load(const Fields& fields) {
    fields.Require("myCanvasGroup", myCanvasGroup_);
    fields.Require("bubbleImage", bubbleImage_);
    fields.Require("emotionImage", emotionImage_);
    fields.Require("bubleSprite", bubleSprite_);
}

void EmotionAnimation::OnStart() {
    try {
        PlaceAtSeat(playerInfo->playerID);
        Bounce();
        // A fallback: the bounce takes 1.2 s in all, so this 2 s limit matters only if the
        // sequence does not reach its end.
        forceKill_ = DelayManager::DelayCallBack(kLongestLife, [this] { Remove(); }, {this});
    } catch (const std::exception& error) {
        LogError("Emotion: {0}", error.what());
        Remove();
    }
}

void EmotionAnimation::PlaceAtSeat(int seat) {
    // at() throws for a seat out of range, which OnStart catches, and it runs before the unchecked
    // lookups with the same index below.
    const Node& bidBubble = BannerStrategy::FindGameModule()->playerBidObjList.at(seat)->GetNode();
    GetNode().SetWorldPosition(bidBubble.ToWorld(Vec3(kBubbleOffsets[seat], 0)));
    bubbleImage_->SetSprite(bubleSprite_[seat]);
    if (seat == kPartnerSeat) {
        emotionImage_->GetNode().SetAnchoredPosition(kPartnerFacePos);
        GetNode().SetSizeDelta(kPartnerBubbleSize);
    }
    myCanvasGroup_->SetAlpha(1);
}

void EmotionAnimation::Bounce() {
    // Read after PlaceAtSeat, which may have moved the face. The partner's face rests at -10,
    // rises to 11 and drops back to -10.
    const float restY = emotionImage_->GetNode().AnchoredPosition().y;
    tween::Sequence(this)
        .Wait(0.1f)
        .Then(tween::MoveAnchoredY(emotionImage_, restY + 21, 0.2f).Ease(Ease::OutCirc))
        .Then(tween::MoveAnchoredY(emotionImage_, restY, 0.7f).Ease(Ease::OutBounce))
        .Wait(0.1f)
        .Then(tween::Fade(myCanvasGroup_, 0, 0.1f))
        .OnEnd([this] { Remove(); });
}

void EmotionAnimation::Remove() {
    // When the bounce ends first, the time limit is still pending and would call Remove a second
    // time.
    forceKill_.Stop();
    if (playerInfo) playerInfo->isPlayEmotion = false;
    GetNode().Destroy();
}

}  // namespace spades
