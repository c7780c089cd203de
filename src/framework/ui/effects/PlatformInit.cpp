/*
 * Reads handlers from the template and calls the Android pair with 0, one on creation and one on
 * start, skipping a handler that is not set.
 */
#include "framework/ui/effects/PlatformInit.h"

#include "engine/scene/Fields.h"

namespace QMZ::Platform {

REGISTER_COMPONENT(PlatformInit);

void PlatformInit::Load(const engine::Fields& fields) {
    androidAwake_ = fields.ReadHandler("AndroidAwake");
    androidStart_ = fields.ReadHandler("AndroidStart");
    fields.ReadHandler("iOSAwake");
    fields.ReadHandler("iOSStart");
}

void PlatformInit::OnCreate() {
    if (androidAwake_) androidAwake_(0);
}

void PlatformInit::OnStart() {
    if (androidStart_) androidStart_(0);
}

}  // namespace QMZ::Platform
