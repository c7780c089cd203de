#pragma once

#include "engine/scene/Component.h"

namespace QMZ::Platform {

// Calls a template's handlers when its node is created and before its first frame.
// Fields: AndroidAwake, AndroidStart; iOSAwake and iOSStart, which are never called.
class PlatformInit : public engine::Component {
protected:
    void Load(const engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Handler androidAwake_;
    Handler androidStart_;
};

}  // namespace QMZ::Platform
