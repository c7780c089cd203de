#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// Base of the tutorial's overlays, which keep the banner away while they are open.
class GuideScreen : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

protected:
    // Starts the finger tapping on the ring.
    void PlayPointerAnime(bool realTime = false);
};

}  // namespace spades
