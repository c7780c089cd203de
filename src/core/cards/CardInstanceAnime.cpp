/*
 * Plays the visible effects of a card: the turn that reveals its face, the tints, the spade burst,
 * the shake and the raised hint. The two reveal methods share one sequence and differ in the turn
 * order and in what follows the fade. The burst and the hint both drive cardLightImage, so
 * whichever sets its colour last is what shows. SetCardHint has to come before SetEndHint, which
 * restores what the first one stored.
 */
#include <array>
#include <cstdint>

#include "core/cards/CardInstance.h"
#include "core/cards/CardPosManager.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/device/CanvasSize.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

// Each gives a burst that looks evenly spread.
constexpr std::array<std::uint32_t, 5> kFoundationSeeds{1161048468, 238437136, 1081616375, 204287017, 1017474000};
constexpr Vec2 kHintRise{0, 40};

void TintPicture(Handle<Image> picture, Color color, bool atOnce) {
    if (atOnce) {
        picture->SetColor(color);
    } else {
        tween::Tint(picture, color, 0.2f);
    }
}

}  // namespace

void CardInstance::OnStart() {
    // The burst is rescaled only on a canvas that matches the width. A canvas 1.25 times the
    // reference height gives a factor of 0.8 for the shape, its vertical offset and the particle
    // size.
    if (!CanvasSize::matchWidth()) return;
    const float factor = Screen::kReferenceHeight / CanvasSize::Height();
    spadesPs->SetShapeScale(Vec2(factor));
    spadesPs->SetShapePosition(spadesPs->ShapePosition() * Vec2(1, factor));
    spadesPs->SetSizeCurve({.keys = {{0, 0}, {0.25f, factor}, {1, factor}}});
}

// Index 12 waits for nobody and index 0 waits for twelve cards, so the hand opens from left to
// right.
void CardInstance::ShowReallyCardFaceAnime(int index) {
    showCardSeq = Reveal(index, kHandSize - 1 - index, {});
}

// Here index 0 goes first, so the hand opens from right to left. Becoming the first sibling after
// its fade puts a card behind those already revealed.
void CardInstance::ShowReallyCardFaceAnime_Old(int index) {
    showCardSeq = Reveal(index, index, [this] { GetNode().SetAsFirstSibling(); });
}

// The card turns edge-on, changes its picture there, and turns back from the other side.
Tween CardInstance::Reveal(int index, int cardsBefore, tween::Callback onFaded) {
    isShowingCardFace = true;
    const auto table = BannerStrategy::FindGameModule();
    const CardPosManager& layout = CardPosManager::GetInstance();
    // Positions run from left to right but index counts from the right, so index 0 reads entry 12.
    // With too few held cards for that entry, at() throws.
    const Vec3 angle = layout.CardInHandAngle(layout.CardsInHandPos().at(kHandSize - 1 - index));
    const auto showFace = [this, angle] {
        // The jump from 90 to -88 degrees happens while the card is almost edge-on, which hides
        // both the jump and the change of picture.
        GetNode().SetRotation({0, -88, angle.z});
        ShowReallyCardFace();
    };
    return tween::Sequence(this)
        .Wait(table->delayTime * static_cast<float>(cardsBefore))
        .Then(tween::Rotate(this, {0, 90, angle.z}, table->halfTime).Ease(table->ease1).OnComplete(showFace))
        .With(tween::Fade(cardImage, 1, table->halfTime + table->firstDelayTime).OnComplete(std::move(onFaded)))
        .Then(tween::Rotate(this, angle, table->halfTime).Ease(table->ease2));
}

void CardInstance::SetMaxCardColor(bool isCancel) {
    TintPicture(cardImage, kWhite, isCancel);
}

void CardInstance::SetNormalCardColor(bool isCancel) {
    TintPicture(cardImage, normalColor, isCancel);
}

void CardInstance::PlaySpadePs() {
    SoundManager::PlaySound(SoundType::DropSpadesCard);
    spadesPs->Clear();
    spadesPs->SetSeed(kFoundationSeeds[Random().Below(kFoundationSeeds.size())]);
    spadesPs->Play();

    const Handle<Image> glow = cardLightImage;
    glow->SetEnabled(true);
    glow->SetColor(emptyColor);
    // The glow rises for 0.2 seconds, holds until 0.5 and is gone at 1.0. The callback captures
    // the image handle, not the card.
    tween::Sequence(glow)
        .Then(tween::Tint(glow, kWhite, 0.2f))
        .At(0.5f, tween::Tint(glow, emptyColor, 0.5f))
        .OnEnd([glow] { glow->SetColor(emptyColor); });
}

void CardInstance::DoShakeAnime() {
    // Calls during a running shake are dropped, so two shakes never move the same node at once.
    if (isShaking_) return;
    isShaking_ = true;
    tween::ShakePosition(this, Vec2(16), 0.3f).OnEnd([this] { isShaking_ = false; });
}

void CardInstance::SetCardHint() {
    // A second hint before SetEndHint would store the raised position as the resting one, 40 units
    // too high.
    normalPos_ = GetNode().AnchoredPosition();
    GetNode().SetAnchoredPosition(normalPos_ + kHintRise);
    cardLightImage->SetColor(kWhite);
    cardLightImage->SetEnabled(true);
}

void CardInstance::SetEndHint() {
    GetNode().SetAnchoredPosition(normalPos_);
    cardLightImage->SetColor(emptyColor);
    cardLightImage->SetEnabled(false);
}

}  // namespace spades
