/*
 * Stands in for HTTP GET: each request is logged under httpMutex and answered by the handler set
 * with SetHttpHandler, or by an empty response when none is set.
 */
#include "platform/host/host_state.h"
#include "platform/seam/http.h"

namespace zv::os {

using host::detail::S;

HttpResponse HttpGet(const HttpRequest& request) {
    host::HttpHandler handler;
    {
        std::lock_guard lock(S().httpMutex);
        S().httpRequests.push_back(request);
        // The handler is copied under the lock so it runs unlocked and may itself call
        // SetHttpHandler or HttpRequests without deadlock.
        handler = S().httpHandler;
    }
    if (!handler) return {};  // nobody listens: no answer
    return handler(request);
}

}  // namespace zv::os

namespace zv::host {

void SetHttpHandler(HttpHandler handler) {
    std::lock_guard lock(detail::S().httpMutex);
    detail::S().httpHandler = std::move(handler);
}

std::vector<os::HttpRequest> HttpRequests() {
    std::lock_guard lock(detail::S().httpMutex);
    return detail::S().httpRequests;
}

}  // namespace zv::host
