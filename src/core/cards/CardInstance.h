#pragma once

#include <array>
#include <vector>

#include "core/cards/Card.h"
#include "engine/core/Color.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace spades {

class PlayerInfo;

// One of the 52 card objects on the table; its node is the card's rectangle.
// Fields: cardImage, cardLightImage, customObj, customBackImage, spadesPs, shadow.
class CardInstance : public PointerHandler {
public:
    // The tint of a card that is not the best of the trick.
    static constexpr Color normalColor = Color::FromBytes(176, 176, 176);
    // The glow at rest.
    static constexpr Color emptyColor{1, 1, 1, 0};

    CardInstance() : PointerHandler(kTaps | kDrags) {}

    // The face or back picture, and the node that holds it together with its shadow and glow.
    Handle<Image> cardImage;
    Handle<Node> imageRect;
    Handle<Image> cardLightImage;
    // Holds the user's own back picture.
    Handle<Node> customObj;
    Handle<Image> customBackImage;
    Handle<ParticleSystem> spadesPs;

    // The seat that holds or has played the card.
    Handle<PlayerInfo> owner;
    CardSuit cardSuit = CardSuit::Spade;
    int number = 0;
    // The position in CardList's InitialCardList, by which files identify the card.
    int indexInCardsList = 0;
    int indexInHand = 0;
    // Where the card rests in the user's hand.
    Vec2 defaultPos{0};
    bool isShowingCardFace = false;
    // The card is being dragged.
    bool cardMove = false;
    Tween showCardSeq;

    Card AsCard() const { return {cardSuit, number}; }
    bool IsSpade() const { return cardSuit == CardSuit::Spade; }
    // Its strength in a trick with that led suit.
    int CardValue(CardSuit led) const;
    bool Equals(const CardInstance& other) const;

    void ShowReallyCardFace();
    void BackBackCardFace();
    void SetImageRect(bool showSmallCard);
    // Ends the spade burst and the glow.
    void StopSpadePs();

    // --- Animation and input.
    // Turns the card of that hand slot face up, in its turn.
    void ShowReallyCardFaceAnime(int index);
    void ShowReallyCardFaceAnime_Old(int index);
    // With isCancel at once, else fading.
    void SetMaxCardColor(bool isCancel);
    void SetNormalCardColor(bool isCancel);
    void PlaySpadePs();
    void DoShakeAnime();
    void SetCardHint();
    void SetEndHint();

    void OnCardClick();
    void OnDragCardStart();
    // The pointer is in world space.
    void OnCardDrag(Vec2 pointer);
    // A cancelled drag never plays the card.
    void OnDragCardEnd(bool cancelled = false);

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;
    void OnTap(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    Tween Reveal(int index, int cardsBefore, tween::Callback onFaded);
    void SlidePicture(Vec2 to);

    Handle<Node> shadow_;
    Handle<Component> dragLayer_;
    Tween slide_;
    Vec3 defaultAngle_{0};
    Vec2 normalPos_{0};
    bool isShaking_ = false;
};

using CardHandle = Handle<CardInstance>;
using Cards = std::vector<CardHandle>;
// A slot is empty once its card is played.
using Hand = std::array<CardHandle, kHandSize>;
using Deck = std::array<CardHandle, kDeckSize>;

}  // namespace spades
