#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace zorvane {

// Binds `server` to host:port, ready for listen_after_bind(). Returns false when the address
// cannot be had (in use, not local, unknown host).
bool bind_listener(httplib::Server& server, const std::string& host, int port);

}  // namespace zorvane
