#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// Base of the dialogs that follow the game-mode panel over the table's mask.
class AttentionDialog : public UIModuleBase {
public:
    // Gives the table back.
    void CloseThisView() override;

protected:
    void OnStart() override;
    virtual void SetLanguageImage();
};

}  // namespace spades
