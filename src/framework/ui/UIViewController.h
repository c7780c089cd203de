#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/SingletonMono.h"

namespace spades {

class UIModuleBase;

// The stack of screens that are open over the main screens, and the back key.
class UIViewController : public SingletonMono<UIViewController> {
public:
    void PushView(Handle<UIModuleBase> view);
    // Asks the top screen to close; its own close pops it.
    void PopView();
    // Removes the top entry, whichever screen it is.
    void PopViewOnly();
    // Whether there was a screen to ask.
    bool TryHideShowView();
    // Bottom first.
    std::vector<std::string> StackedNames() const;

    // While either switch is set the back key does nothing.
    bool disableEscape() const { return disableEscape_; }
    void SetDisableEscape(bool disable);
    bool roundEndAnimePlaying = false;

    Event<> onDisableEscapeValueChanged;

private:
    void OnUpdate() override;

    std::vector<Handle<UIModuleBase>> currentPresendingViewStack_;
    bool disableEscape_ = false;
};

}  // namespace spades
