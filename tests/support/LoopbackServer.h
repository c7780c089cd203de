#pragma once

#include <string>
#include <thread>

namespace test {

// A real HTTP server on this machine that gives every request the same answer. With the status 0 it never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(int status, const std::string& body = "");
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // Without a closing slash.
    const std::string& Url() const { return url_; }

private:
    void Serve(const std::string& answer) const;

    int listener_;
    std::string url_;
    std::thread thread_;
};

}  // namespace test
