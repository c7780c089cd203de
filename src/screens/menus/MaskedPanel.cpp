#include "screens/menus/MaskedPanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"

namespace spades {
namespace {

constexpr Color kDefaultColor{0, 0, 0, 112 / 255.f};

}  // namespace

void MaskedPanel::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("bgMaskImage", bgMaskImage_);
}

void MaskedPanel::OpenModuleView() {
    // Ending the fade of the last close switches the screen off.
    maskFade_.Kill();
    GetNode().SetActive(true);
    bgMaskImage_->SetColor(kDefaultColor);
    myUIView->GetNode().SetActive(true);
    UIModuleBase::OpenModuleView();
}

// OnEnd, because a new deal kills every tween, and the mask would go on blocking the table.
void MaskedPanel::CloseModuleViewAnime() {
    maskFade_ = tween::Fade(bgMaskImage_, 0, 0.4f).OnEnd([this] { GetNode().SetActive(false); });
    UIModuleBase::CloseModuleViewAnime();
}

}  // namespace spades
