#include "publish/HTTPGet.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/application.h"

namespace zv {

// Shared by the component and its worker. `abandoned` is read and written on the main
// thread only (by the completion and the component's destructor).
struct HttpRequestState {
    THTTPGet* owner = nullptr;
    bool abandoned = false;
};

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool ParsePort(const std::string& text, std::uint16_t& port) {
    // Bytes above 0x7F are negative chars; isdigit is defined only for unsigned char values.
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), isDigit)) return false;
    unsigned long value = std::stoul(text);
    if (value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

bool SplitAddress(const std::string& url, os::HttpRequest& request) {
    std::string rest = url;
    request.secure = false;
    request.port = 80;
    if (StartsWithNoCase(rest, "http://")) {
        rest = rest.substr(7);
    } else if (StartsWithNoCase(rest, "https://")) {
        rest = rest.substr(8);
        request.secure = true;
        request.port = 443;
    }
    size_t slash = rest.find('/');
    std::string hostPort = rest.substr(0, slash);
    request.path = slash == std::string::npos ? "/" : rest.substr(slash);
    // "[::1]:8080", "127.0.0.1:8080" or a bare host.
    size_t colon = std::string::npos;
    if (!hostPort.empty() && hostPort[0] == '[') {
        size_t close = hostPort.find(']');
        if (close == std::string::npos) return false;
        if (close + 1 < hostPort.size()) {
            if (hostPort[close + 1] != ':') return false;
            colon = close + 1;
        }
        request.host = hostPort.substr(1, close - 1);
    } else {
        colon = hostPort.rfind(':');
        request.host = hostPort.substr(0, colon);
    }
    if (colon != std::string::npos && !ParsePort(hostPort.substr(colon + 1), request.port)) return false;
    return !request.host.empty();
}

THTTPGet::THTTPGet(TComponent* AOwner) : TComponent(AOwner) {}

THTTPGet::~THTTPGet() {
    if (running_) running_->abandoned = true;
}

void THTTPGet::StartRequest() {
    if (running_) return;
    os::HttpRequest request;
    bool valid = SplitAddress(URL, request);
    request.agent = Agent;
    request.acceptTypes = AcceptTypes;
    request.useCache = UseCache;
    request.timeoutMs = kTimeoutMs;

    auto state = std::make_shared<HttpRequestState>();
    state->owner = this;
    running_ = state;
    // THTTPGetThread: the worker works on its own copies and frees itself after its
    // completion has run on the main thread (or has been dropped at shutdown).
    std::thread([state, request, valid] {
        os::HttpResponse response;
        if (valid) response = os::HttpGet(request);
        bool success = response.answered && !response.body.empty();
        try {
            TApplication::Synchronize([state, success, &response] {
                if (!state->abandoned) state->owner->Complete(success, response.body);
            });
        } catch (...) {
            // The completion's handler failed on the main thread; the request is over all
            // the same and this worker has nobody to tell.
        }
    }).detach();
}

void THTTPGet::Complete(bool success, const std::string& body) {
    result_ = success;
    // The busy mark goes only after the handler returns (or fails): a start made while the
    // error message is open is dropped. The message's modal loop may also see the component
    // go (the session ends and the main window is freed); then the request is marked
    // abandoned and nothing of the component may be touched any more, its handlers included,
    // so they run from copies.
    struct ClearBusyMark {
        THTTPGet* self;
        std::shared_ptr<HttpRequestState> request;
        ~ClearBusyMark() {
            if (!request->abandoned) self->running_.reset();
        }
    } clearBusyMark{this, running_};
    if (!success) {
        if (TNotifyEvent onError = OnError) onError(this);
    } else if (auto onDone = OnDoneString) {
        onDone(this, body);
    }
}

}  // namespace zv
