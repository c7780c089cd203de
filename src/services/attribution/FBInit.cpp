#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/Prelude.h"
#include "platform/services/Services.h"

namespace spades {

// Starts the social SDK and tells it that the game has been opened.
class FBInit : public Component {
    void OnCreate() override {
        GetNode().SetPersistent();
        platform::SocialSdk& sdk = *platform::Services::Get().social;
        if (sdk.IsInitialized()) return sdk.ActivateApp();
        sdk.Init([&sdk] {
            if (sdk.IsInitialized()) return sdk.ActivateApp();
            Log("Failed to Initialize the Facebook SDK");
        });
    }
};

REGISTER_COMPONENT(FBInit);

}  // namespace spades
