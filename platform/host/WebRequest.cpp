/*
 * Runs one HTTP GET on a worker thread and hands its outcome to the main thread. SendWebRequest
 * makes the libcurl multi handle and starts Run, which fills the Outcome, partly through OnHeader
 * and OnBody, and sets done_ as its last act. The getters check done_ before they read the
 * Outcome, so no lock is needed. Abort sets a flag and wakes the worker through the multi handle,
 * which therefore lives until the destructor has joined the thread.
 */
#include "host/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {

constexpr std::size_t kMaxBody = 1 << 20;
// A server that sends more bytes of headers than this is not answering as a web server does; the
// request stops there.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// libcurl's global set-up comes before any handle is made, and once is enough for every request;
// call_once keeps that true if several threads send.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Written by the worker only; read by the main thread only after done_ (acquire).
struct WebRequest::Outcome {
    Result result = Result::InProgress;
    long status = 0;
    std::string error;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

namespace {

// Headers of the response being read, lower-case names; a new status line starts those of
// another response (after a redirect).
struct HeaderSink {
    std::map<std::string, std::string>& headers;
    std::size_t bytes = 0;
};

// libcurl calls this once for each complete header line. A repeated name keeps its last value;
// "Content-Type: text/html" is stored as "content-type" with "text/html".
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<HeaderSink*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        sink.headers.clear();
        sink.bytes = 0;
    }
    sink.bytes += line.size();
    // Returning anything but the line's size makes libcurl stop with an error.
    if (sink.bytes > kMaxHeaderBytes) return 0;
    if (auto colon = line.find(':'); colon != std::string_view::npos && line.rfind("HTTP/", 0) != 0)
        sink.headers[Lower(Trim(line.substr(0, colon)))] =
            std::string(Trim(line.substr(colon + 1)));
    return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    std::size_t n = size * count;
    // Bytes past the limit are dropped but still reported as taken, since a smaller count would
    // make libcurl fail the transfer. With 1048570 bytes stored and 100 arriving, 6 are kept.
    if (body.size() < kMaxBody) body.append(data, std::min(n, kMaxBody - body.size()));
    return n;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::WebRequest(std::string url)
    : url_(std::move(url)), outcome_(std::make_unique<Outcome>()) {}

// The order matters: Abort ends the worker's wait, join makes sure it no longer uses the multi
// handle or this object, and only then may the handle be freed.
WebRequest::~WebRequest() {
    Abort();
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequest::SendWebRequest() {
    // joinable() stays true after the worker has ended, so a second call does nothing; done_
    // covers the case where the multi handle failed and no thread was started.
    if (worker_.joinable() || done_) return;
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) {
        outcome_->result = Result::ConnectionError;
        outcome_->error = "libcurl cannot start a request";
        done_.store(true, std::memory_order_release);
        return;
    }
    worker_ = std::thread([this] { Run(); });
}

void WebRequest::Abort() {
    // The flag goes first so that the woken worker finds it set. If this is called before
    // SendWebRequest, the worker later skips its transfer loop.
    abort_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebRequest::Run() {
    Outcome& out = *outcome_;
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl_easy_init();
    char errorText[CURL_ERROR_SIZE] = {};
    if (!easy) {
        out.result = Result::ConnectionError;
        out.error = "libcurl cannot start a request";
        done_.store(true, std::memory_order_release);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals, which are process-wide and unfit for a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    HeaderSink headers{out.headers};
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &out.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_multi_add_handle(multi, easy);

    CURLcode code = CURLE_OK;
    bool finished = false;
    while (!finished && !abort_) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                // Copied out now because the message does not survive curl_multi_remove_handle.
                code = msg->data.result;
                finished = true;
            }
        }
        if (finished || running == 0) break;
        // Sleeps until there is something to do, a second passes, or Abort() wakes it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // An abort that comes after the transfer has finished changes nothing: the finished result
    // stands.
    if (abort_ && !finished) {
        out.result = Result::Aborted;
        out.error = "the request was cancelled";
    } else if (!finished || code != CURLE_OK) {
        out.result = Result::ConnectionError;
        out.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
        out.result = Result::Success;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.status);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    // Release order publishes everything written to the Outcome above, so the worker must not
    // touch it after this line.
    done_.store(true, std::memory_order_release);
}

bool WebRequest::isDone() const {
    return done_.load(std::memory_order_acquire);
}

WebRequest::Result WebRequest::result() const {
    return isDone() ? outcome_->result : Result::InProgress;
}

long WebRequest::responseCode() const {
    return isDone() ? outcome_->status : 0;
}

std::string WebRequest::error() const {
    return isDone() ? outcome_->error : std::string();
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    if (!isDone() || outcome_->result != Result::Success) return {};
    auto it = outcome_->headers.find(Lower(name));
    return it == outcome_->headers.end() ? std::string() : it->second;
}

// Unlike GetResponseHeader this does not ask for Success, so a failed or cancelled request gives
// whatever part of the body had arrived.
std::string WebRequest::text() const {
    return isDone() ? outcome_->body : std::string();
}

}  // namespace platform
