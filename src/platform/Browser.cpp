#include "platform/Browser.h"

#include "engine/core/Log.h"

namespace platform {

bool Browser::Open(const std::string& url) {
    if (!url.empty()) return Launch(url);
    engine::Log("The page is not opened: no address is set");
    return false;
}

}  // namespace platform
