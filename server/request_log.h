#pragma once

#include <cstdio>

namespace httplib {
class Server;
}

namespace zorvane {

// Writes one line per answered request to `out`: UTC time, method, path without the query
// (user names stay out of the log), status and time spent in the server.
void install_request_log(httplib::Server& server, std::FILE* out);

}  // namespace zorvane
