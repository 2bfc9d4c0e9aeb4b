/*
 * Answers every HTTP request on a loopback port with one fixed response, for tests that need a
 * real server. The constructor binds and listens before it starts the thread, so clients can
 * connect as soon as it returns. The thread serves one connection at a time, and the destructor
 * stops it. An empty response makes a server that accepts nothing and leaves its clients waiting.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

int BoundSocket(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string response) : response_(std::move(response)) {
    listener_ = BoundSocket(port_);
    if (listener_ >= 0 && listen(listener_, 8) != 0) {
        // On failure the listener is -1 and no thread is started, which the destructor allows for.
        close(listener_);
        listener_ = -1;
    }
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The thread is joined before the listener is closed, so it cannot poll a descriptor that is
    // already gone. When idle it notices the flag within about 50 milliseconds.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

// Nothing listens on the returned port, as its socket is closed again at once. The result is 0 if
// no socket could be bound.
std::uint16_t LocalHttpServer::ClosedPort() {
    std::uint16_t port = 0;
    int fd = BoundSocket(port);
    if (fd >= 0) close(fd);
    return port;
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // With nothing to answer the connections wait in the backlog, unanswered.
        if (response_.empty() || poll(&p, 1, 50) <= 0) {
            // Without this pause the loop would spin at full speed while the response is empty.
            if (response_.empty()) poll(nullptr, 0, 50);
            continue;
        }
        int conn = accept(listener_, nullptr, nullptr);
        if (conn < 0) continue;
        // Reads the request head (bounded), then answers and hangs up.
        std::string head;
        char buf[1024];
        // The head may arrive in pieces, so reading goes on until the blank line. It gives up
        // after 16384 bytes or two seconds of silence, and the answer is sent all the same.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            pollfd c{conn, POLLIN, 0};
            if (poll(&c, 1, 2000) <= 0) break;
            ssize_t n = recv(conn, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        // Counted before the answer goes out, so a client that has its response finds its request
        // already counted.
        ++requests_;
        std::size_t sent = 0;
        while (sent < response_.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error result instead of a SIGPIPE that would end the test
            // program.
            ssize_t n = send(conn, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        shutdown(conn, SHUT_RDWR);
        close(conn);
    }
}

}  // namespace testing_support
