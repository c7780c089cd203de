#pragma once

#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    // Whether the page was handed over. An empty address is logged and skipped.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
