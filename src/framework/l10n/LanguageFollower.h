#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// Base of components that bring their node in line with the language: when they start, and after every change.
class LanguageFollower : public Component {
protected:
    virtual void ApplyLanguage() = 0;

private:
    void OnStart() final;
};

}  // namespace spades
