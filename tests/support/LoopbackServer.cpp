/*
 * Listens on a loopback port that the system picks and has one thread send the same ready-made
 * answer to each client in turn, until the destructor shuts the listener down.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/Strings.h"

namespace test {

LoopbackServer::LoopbackServer(int status, const std::string& body)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, which lets the system choose a free one; getsockname then writes the
    // chosen port back into this structure for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    url_ = engine::Format("http://127.0.0.1:{0}", ntohs(address.sin_port));
    // The socket is already listening, so a client can still connect, but with no thread to accept
    // it no answer comes.
    if (status == 0) return;
    const std::string answer = engine::Format(
        "HTTP/1.1 {0} Status\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n{2}", status, body.size(), body);
    thread_ = std::thread(&LoopbackServer::Serve, this, answer);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept, whose failure ends its loop. Closing comes after the join,
    // since the thread uses the descriptor until then.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
}

void LoopbackServer::Serve(const std::string& answer) const {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
        const timeval patience{.tv_sec = 5};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        // Reads up to the blank line that ends the headers; a body stays unread. After five
        // seconds without a byte the answer goes out regardless.
        for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

}  // namespace test
