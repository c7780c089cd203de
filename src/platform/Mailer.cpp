#include "platform/Mailer.h"

#include "engine/core/Log.h"

namespace platform {

bool Mailer::Compose(Mail mail) {
    std::erase(mail.to, "");
    if (!mail.to.empty()) return Launch(mail);
    engine::Log("The mail is not opened: no address is set");
    return false;
}

}  // namespace platform
