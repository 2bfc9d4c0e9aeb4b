// A tiny web server on 127.0.0.1 for tests: it answers every request with one fixed response
// and counts the requests. It runs on its own thread and stops with the object.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
  public:
    // `response` is sent as it is: status line, headers, blank line and body. An empty one
    // makes a server that takes connections and never answers.
    explicit LocalHttpServer(std::string response);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool ok() const { return listener_ >= 0; }
    std::uint16_t port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }

    // A port on 127.0.0.1 where nothing listens (bound, then closed again).
    static std::uint16_t ClosedPort();

  private:
    void Serve();

    std::string response_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace testing_support
