#pragma once
// Seam: one HTTP GET. Called on a request worker thread, never on the main thread.
#include <cstdint>
#include <string>

namespace zv::os {

struct HttpRequest {
    std::string host;
    std::uint16_t port = 80;
    bool secure = false;  // TLS
    std::string path;     // with the query
    std::string agent;    // User-Agent
    std::string acceptTypes;
    bool useCache = false;
    unsigned timeoutMs = 0;  // connect, send and receive, each; 0 is the system's own
};

struct HttpResponse {
    bool answered = false;  // a response arrived and its body was read to the end
    std::string body;
};

// An HTTP/1.0 GET with the system's Internet settings (proxy included). Never throws.
HttpResponse HttpGet(const HttpRequest& request);

}  // namespace zv::os
