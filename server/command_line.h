#pragma once

#include <filesystem>
#include <string>

namespace zorvane {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::filesystem::path database = "var/zorvane.db";
  bool show_help = false;
};

struct ParsedCommandLine {
  ServerOptions options;
  std::string error;  // empty when the command line was understood
};

ParsedCommandLine parse_command_line(int argc, const char* const* argv);

std::string usage_text();

}  // namespace zorvane
