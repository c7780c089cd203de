#include "screens/menus/MaskedPanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"
#include "framework/ui/UIManager.h"

namespace spades {

void MaskedPanel::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("bgMaskImage", bgMaskImage_);
}

void MaskedPanel::OpenModuleView() {
    // Ending the fade of the last close switches the screen off.
    maskFade_.Kill();
    GetNode().SetActive(true);
    bgMaskImage_->SetColor(kMaskColor);
    myUIView->GetNode().SetActive(true);
    UIModuleBase::OpenModuleView();
}

// OnEnd, because a new deal kills every tween, and the mask would go on blocking the table.
void MaskedPanel::CloseModuleViewAnime() {
    maskFade_ = FadeMask(*this, bgMaskImage_);
    UIModuleBase::CloseModuleViewAnime();
}

Tween MaskedPanel::FadeMask(UIModuleBase& screen, Handle<Image> mask) {
    return tween::Fade(mask, 0, 0.4f).OnEnd([&screen] { screen.GetNode().SetActive(false); });
}

void MaskedPanel::Open(const char* screen) {
    UIManager::GetInstance().LoadModule(screen, CanvasType::UICanvas);
}

}  // namespace spades
