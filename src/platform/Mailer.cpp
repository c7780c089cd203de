/*
 * Filters the recipients in its own copy before Launch sees the mail.
 */
#include "platform/Mailer.h"

namespace platform {

bool Mailer::Compose(Mail mail) {
    std::erase(mail.to, "");
    return Launch(mail);
}

}  // namespace platform
