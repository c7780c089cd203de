#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// An HTTP or HTTPS GET that starts at once, runs in the background, and is aborted when destroyed.
class WebRequest {
public:
    static constexpr std::size_t kDefaultSizeCap = std::size_t{1} << 20;

    explicit WebRequest(const std::string& url, std::size_t sizeCap = kDefaultSizeCap);
    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept = default;

    bool IsDone() const;
    // Empty while running and after success. An HTTP status outside 200..299 and a body above the cap are errors.
    const std::string& Error() const;
    // Empty while running and after an error.
    const std::string& Body() const;

    // Waits until no request is running, or the time is up. A virtual clock calls it with the length of each frame, so
    // that it cannot outrun the network.
    static void WaitForAll(std::chrono::duration<float> limit);

private:
    class Transfer;
    struct Running;

    std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
