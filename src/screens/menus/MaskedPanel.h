#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

// Base of the panels with a mask of their own, which fades after they close; the screen goes off with the mask.
// Fields: bgMaskImage.
class MaskedPanel : public UIModuleBase {
public:
    static constexpr Color kMaskColor{0, 0, 0, 112 / 255.f};

    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseModuleViewAnime() override;

    // Fades a screen's mask out, and then switches the screen off.
    static Tween FadeMask(UIModuleBase& screen, Handle<Image> mask);

protected:
    void Load(const Fields& fields) override;
    // In front of this panel.
    static void Open(const char* screen);

private:
    Handle<Image> bgMaskImage_;
    Tween maskFade_;
};

}  // namespace spades
