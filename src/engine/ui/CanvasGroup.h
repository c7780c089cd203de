#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades, locks or lets the pointer through its node and everything below.
// Fields: alpha, interactable, blocksRaycasts.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(Role::Group) {}

    // Alpha has no effect on input.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    // When false, the controls below still catch the pointer but do nothing.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // A second switch of that kind, for a view that is hiding; it leaves the game's own setting alone.
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

    // When false, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

protected:
    void Load(const Fields& fields) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool locked_ = false;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
