#include "request_log.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

// The library handles a request, from routing to the logger, on one worker thread, so the
// start time can wait there without a map keyed by request.
thread_local std::optional<Clock::time_point> request_started;

// The path arrives percent-decoded, so it may hold line breaks; a visitor must not be able
// to forge log lines.
std::string printable(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return out;
}

}  // namespace

void install_request_log(httplib::Server& server, std::FILE* out) {
  server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    request_started = Clock::now();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_logger([out](const httplib::Request& req, const httplib::Response& res) {
    char duration[32] = "-";
    if (request_started) {
      const std::chrono::duration<double, std::milli> spent = Clock::now() - *request_started;
      std::snprintf(duration, sizeof duration, "%.3fms", spent.count());
      request_started.reset();
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // One fprintf per line: stdio locks the stream per call, so threads do not interleave.
    std::fprintf(out, "%s %s %s %d %s\n", when, printable(req.method).c_str(),
                 printable(req.path).c_str(),
                 res.status, duration);
  });
}

}  // namespace zorvane
