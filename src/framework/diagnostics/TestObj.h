#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// Its node is active in test mode only.
class TestObj : public Component {
public:
    static bool isTestMode();
    static void SetTestMode(bool on);

private:
    void OnCreate() override;
};

}  // namespace spades
