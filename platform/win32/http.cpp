// One GET over WinInet, as the program's requests always went: the user's Internet settings
// (proxy included), HTTP/1.0, one accept type, never from the cache.
#include "platform/seam/http.h"


#include "platform/win32/win32.h"

namespace zv::os {

namespace {

// Lets UniqueHandle close WinInet handles, with null meaning none.
struct InternetTraits {
    using Handle = HINTERNET;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { ::InternetCloseHandle(h); }
};
using InternetHandle = UniqueHandle<InternetTraits>;

void SetTimeouts(HINTERNET handle, unsigned ms) {
    // Zero keeps WinInet's own timeouts.
    if (ms == 0) return;
    DWORD value = ms;
    // The same value is used for connecting, sending and receiving.
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        ::InternetSetOptionA(handle, option, &value, sizeof value);
}

}  // namespace

// answered stays false on any failure. If a read fails midway, body may still hold the part
// already read. The HTTP status is not checked, so an error page also counts as answered.
HttpResponse HttpGet(const HttpRequest& request) {
    HttpResponse response;
    // Closed in reverse order of opening: request, connection, session.
    InternetHandle session(::InternetOpenA(request.agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return response;
    SetTimeouts(session.Get(), request.timeoutMs);
    InternetHandle connection(::InternetConnectA(session.Get(), request.host.c_str(), request.port, nullptr, nullptr,
                                                 INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return response;
    // HttpOpenRequestA takes a null-terminated list, here of a single type.
    const char* acceptTypes[] = {request.acceptTypes.c_str(), nullptr};
    DWORD flags = INTERNET_FLAG_NO_UI;
    // RELOAD fetches from the server even when a cached copy exists; NO_CACHE_WRITE keeps the
    // response out of the cache.
    if (!request.useCache) flags |= INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
    if (request.secure) flags |= INTERNET_FLAG_SECURE;
    InternetHandle httpRequest(::HttpOpenRequestA(connection.Get(), "GET", request.path.c_str(), "HTTP/1.0", nullptr,
                                                  acceptTypes, flags, 0));
    if (!httpRequest) return response;
    if (!::HttpSendRequestA(httpRequest.Get(), nullptr, 0, nullptr, 0)) return response;
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!::InternetReadFile(httpRequest.Get(), buffer, sizeof buffer, &read)) return response;
        // A successful read of zero bytes marks the end of the body.
        if (read == 0) break;
        response.body.append(buffer, read);
    }
    response.answered = true;
    return response;
}

}  // namespace zv::os
