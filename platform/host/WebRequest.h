// One plain GET request, performed by libcurl on a worker thread of its own so that the main
// thread never waits for the network. The main thread starts it and then looks at isDone()
// each frame (a routine waits on it); once done, the result, the status code, the response
// headers and the body can be read. Destroying the request cancels it.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

class WebRequest {
  public:
    enum class Result {
        InProgress,
        Success,          // a response came (any status code)
        ConnectionError,  // no response: bad address, refused, unreachable, timed out
        Aborted,          // cancelled before it finished
    };

    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Seconds for the whole request; set before sending.
    double timeoutSeconds = 10;

    // Starts the request (once).
    void SendWebRequest();
    void Abort();

    const std::string& url() const { return url_; }
    bool isDone() const;
    // Read once isDone(); InProgress before.
    Result result() const;
    bool isNetworkError() const { return result() == Result::ConnectionError; }
    long responseCode() const;
    // What went wrong, for the log; empty on success.
    std::string error() const;
    // A header of the final response by name, in any case; empty when absent or not done.
    std::string GetResponseHeader(std::string_view name) const;
    // The body of the response (at most the first MiB).
    std::string text() const;

  private:
    explicit WebRequest(std::string url);
    struct Outcome;
    void Run();

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    std::unique_ptr<Outcome> outcome_;
    void* multi_ = nullptr;  // the worker's libcurl multi handle, woken to cancel
    std::thread worker_;
};

}  // namespace platform
