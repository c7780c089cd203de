#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

// Base of the panels with a mask of their own, which fades after they close; the screen goes off with the mask.
// Fields: bgMaskImage.
class MaskedPanel : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseModuleViewAnime() override;

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Image> bgMaskImage_;
    Tween maskFade_;
};

}  // namespace spades
