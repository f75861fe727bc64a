/*
 * Turns the server's arguments into ServerOptions plus an error message, and supplies the usage
 * text printed with it. Parsing starts from the ServerOptions defaults and stops at the first bad
 * argument, leaving its message in error, so callers must check error before trusting options.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

namespace zorvane {
namespace {

// Accepts "HOST:PORT" and "[IPv6]:PORT".
bool parse_listen_address(std::string_view text, ServerOptions& options) {
  // rfind takes the last colon, so "[::1]:8080" gives host "[::1]" and port "8080"; a leading
  // colon means an empty host and is refused at once.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  const std::string_view port_text = text.substr(colon + 1);
  // Brackets come off only as a pair: "[::1]" becomes "::1", while "[::1" stays as written.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  int port = 0;
  const auto [end, error] =
      std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  // The port text must be used up entirely, so "80x", "" and "+80" fail, as does a value too big
  // for int; options is written only after every check passes.
  if (error != std::errc{} || end != port_text.data() + port_text.size() || port < 1 ||
      port > 65535 || host.empty()) {
    return false;
  }
  options.host = std::string(host);
  options.port = port;
  return true;
}

}  // namespace

ParsedCommandLine parse_command_line(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  // A repeated --listen or --db overrides the earlier one, and --help does not stop later
  // arguments from being checked.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      parsed.options.show_help = true;
    } else if (arg == "--listen" || arg == "--db") {
      if (i + 1 >= argc) {
        parsed.error = std::string(arg) + " needs a value";
        return parsed;
      }
      // The next argument is always taken as the value, so "--listen --help" is refused as an
      // address.
      const std::string_view value = argv[++i];
      if (arg == "--db") {
        if (value.empty()) {
          parsed.error = "--db needs a file path";
          return parsed;
        }
        parsed.options.database = std::filesystem::path(value);
      } else if (!parse_listen_address(value, parsed.options)) {
        parsed.error = "--listen wants ADDR:PORT, got \"" + std::string(value) + "\"";
        return parsed;
      }
    } else {
      parsed.error = "unknown argument \"" + std::string(arg) + "\"";
      return parsed;
    }
  }
  return parsed;
}

std::string usage_text() {
  return "Usage: zorvane-server [--listen ADDR:PORT] [--db PATH] [--help]\n"
         "\n"
         "The Zorvane profile server: stores the song each user listens to and shows it on\n"
         "the user's song page.\n"
         "\n"
         "  --listen ADDR:PORT  address to answer on (default 127.0.0.1:8080)\n"
         "  --db PATH           SQLite file (default var/zorvane.db; folders are created)\n"
         "  --help              show this text\n"
         "\n"
         "Pages: /updatesong.php?user=U&song=S\n"
         "       /updateui.php?user=U&font=F&fsize=Z&fcolor=C&bgcolor=B\n"
         "       /getsong.php?user=U\n"
         "Stops cleanly on SIGINT or SIGTERM.\n";
}

}  // namespace zorvane
