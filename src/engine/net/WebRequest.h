#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// An HTTP or HTTPS GET that starts at once, never blocks, and is aborted when destroyed.
class WebRequest {
public:
    static constexpr std::size_t kDefaultSizeCap = std::size_t{1} << 20;

    explicit WebRequest(const std::string& url, std::size_t sizeCap = kDefaultSizeCap);
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    // Moves the transfer on; ask once a frame.
    bool IsDone();
    // Once done: empty after success. An HTTP status outside 200..299 and a body above the cap are errors.
    const std::string& Error() const;
    // Empty after an error.
    const std::string& Body() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
