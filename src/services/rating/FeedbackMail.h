#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "framework/Prelude.h"

namespace spades {

// Drafts a mail to the support address, with a picture of this frame and the device's details:
// `StartRoutine(SendFeedbackMail())`.
Routine SendFeedbackMail(std::function<void(bool handedOver)> onFinish = nullptr);

}  // namespace spades
