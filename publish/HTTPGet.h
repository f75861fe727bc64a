#pragma once
// THTTPGet: one HTTP GET at a time on a worker thread of its own; the end of each request is
// reported on the main thread. A start while a request runs is dropped without a report.
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/seam/http.h"

namespace zv {

struct HttpRequestState;

class THTTPGet : public TComponent {
public:
    explicit THTTPGet(TComponent* AOwner);
    ~THTTPGet() override;  // a running request is abandoned: its end reaches nobody

    std::string AcceptTypes;
    std::string Agent;
    bool BinaryData = false;
    bool UseCache = false;
    std::string URL;
    std::string FileName, UserName, Password, PostQuery, Referer;  // unused: plain GETs only

    TNotifyEvent OnError;
    std::function<void(TComponent* Sender, const std::string& Result)> OnDoneString;

    // Returns at once (the request runs on its own worker); does nothing while busy.
    void StartRequest();
    bool Busy() const { return static_cast<bool>(running_); }
    bool LastResult() const { return result_; }

    // Time-outs for connecting, sending and receiving, each: one hung server must not stop
    // every later update.
    static constexpr unsigned kTimeoutMs = 30000;

private:
    void Complete(bool success, const std::string& body);

    std::shared_ptr<HttpRequestState> running_;  // the busy mark
    bool result_ = false;
};

// Splits an address into the parts of one request: "http://" (any case) is removed, the
// host runs to the first "/", the path is the rest with its query. A port after the host is
// honoured (80 without one); "https://" means TLS on 443.
bool SplitAddress(const std::string& url, os::HttpRequest& request);

}  // namespace zv
