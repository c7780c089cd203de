#pragma once

#include "platform/Mailer.h"

namespace platform {

// Hands the draft to xdg-email.
class DesktopMailer final : public Mailer {
    bool Launch(const Mail& mail) override;
};

}  // namespace platform
