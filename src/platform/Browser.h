#pragma once

#include <filesystem>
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

// The address of a local file, for the browser: absolute, with every byte that an address cannot hold as it is escaped.
std::string FileUrl(const std::filesystem::path& file);

}  // namespace platform
