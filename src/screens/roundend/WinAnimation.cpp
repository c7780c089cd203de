/*
 * Swaps the centre image for the sprite at the caller's index and resizes the image to it; an
 * index outside the list throws from at() before the image is touched.
 */
#include "screens/roundend/WinAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace spades {

REGISTER_COMPONENT(WinAnimation);

void WinAnimation::Load(const Fields& fields) {
    fields.Require("centerImage", centerImage_);
    fields.Require("centerSprites", centerSprites_);
}

void WinAnimation::SetCenterImage(int index) {
    centerImage_->SetSprite(centerSprites_.at(index));
    centerImage_->SetNativeSize();
}

}  // namespace spades
