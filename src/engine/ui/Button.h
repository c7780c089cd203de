#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

// Fields: those of Control; onClick (handlers).
class Button : public Control {
public:
    Event<> onClick;

protected:
    void Load(const Fields& fields) override;
    void OnTap(const PointerEvent& event) override;
};

}  // namespace engine
