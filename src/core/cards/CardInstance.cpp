/*
 * Shows one card's face or back and compares cards. ShowReallyCardFace and BackBackCardFace each
 * set the picture, the inset, the custom back and the shadow, so either can follow the other. Both
 * need the nodes that Load binds.
 */
#include "core/cards/CardInstance.h"

#include "core/rules/GameConst.h"
#include "core/rules/TrickRules.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/assets/SpriteManger.h"

namespace spades {

REGISTER_COMPONENT(CardInstance);

void CardInstance::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Require("cardImage", cardImage);
    fields.Require("cardLightImage", cardLightImage);
    fields.Require("customObj", customObj);
    fields.Require("customBackImage", customBackImage);
    fields.Require("spadesPs", spadesPs);
    fields.Require("shadow", shadow_);
    // Has to follow the binding of cardImage; the inset is applied to this parent and not to the
    // image.
    imageRect = cardImage->Parent();
}

// The strength depends on the suit led, so values are comparable only within one trick.
int CardInstance::CardValue(CardSuit led) const {
    return CardStrength(AsCard(), led);
}

bool CardInstance::Equals(const CardInstance& other) const {
    return AsCard() == other.AsCard() && indexInCardsList == other.indexInCardsList;
}

void CardInstance::ShowReallyCardFace() {
    isShowingCardFace = true;
    // The node's name, such as "s14" or "Joker1", selects the picture, so renaming the node
    // changes the face.
    cardImage->SetSprite(SpriteManger::GetCardFaceSprite(GetNode().Name()));
    SetImageRect(GameConst::Get().cardFaceIndex == GameConst::kInsetCardSet);
    cardImage->SetEnabled(true);
    customObj->SetActive(false);
    shadow_->SetActive(true);
}

void CardInstance::BackBackCardFace() {
    const Sprite back = SpriteManger::GetCardBackSprite();
    const bool custom = GameConst::Get().cardBackIndex == GameConst::kCustomCardBack;
    isShowingCardFace = false;
    cardImage->SetColor(kWhite);
    cardImage->SetSprite(back);
    SetImageRect(GameConst::Get().cardBackIndex == GameConst::kInsetCardSet);
    // The custom back is drawn by customObj in place of cardImage, so exactly one of the two is
    // on.
    cardImage->SetEnabled(!custom);
    customObj->SetActive(custom);
    // The shadows of a whole deck would add up to a black rim.
    shadow_->SetActive(false);
    if (custom) customBackImage->SetSprite(back);
    // A card turned down in the middle of its effect must not keep the light or the particles.
    StopSpadePs();
}

void CardInstance::SetImageRect(bool showSmallCard) {
    const Vec2 inset(showSmallCard ? 11 : 0);
    // The opposite signs bring each side in by 11, while zero lets the picture fill its full area.
    imageRect->SetOffsets(inset, -inset);
}

void CardInstance::StopSpadePs() {
    spadesPs->Stop();
    spadesPs->Clear();
    cardLightImage->SetEnabled(false);
    cardLightImage->SetColor(emptyColor);
}

}  // namespace spades
