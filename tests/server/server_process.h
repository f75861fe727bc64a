#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvane::test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A loopback port nobody listens on right now.
int free_loopback_port();

// How a server run that was expected to end by itself ended.
struct FinishedRun {
  int exit_code = -1;  // -1 when it had to be killed
  std::string output;  // stdout and stderr together
};

// The real zorvane-server binary as a child process on a free loopback port.
class ServerProcess {
 public:
  // Starts the server on `database` and waits until it accepts connections; its stdout and
  // stderr go to `log_file`.
  ServerProcess(const std::filesystem::path& database, const std::filesystem::path& log_file);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  // A client that sends paths exactly as given, escapes included.
  httplib::Client client() const;

  // Sends `signal` and waits; returns the exit code, or 128 + signal when killed by it.
  int stop_with(int signal);

  // Runs the binary with `args` in `working_dir` until it ends by itself (10 s at most).
  static FinishedRun run_to_end(const std::vector<std::string>& args,
                                const std::filesystem::path& working_dir);
  // Starts the binary with `args` in `working_dir` and waits until it accepts connections
  // on `port`.
  ServerProcess(const std::vector<std::string>& args, const std::filesystem::path& working_dir,
                const std::filesystem::path& log_file, int port);

 private:
  void start(const std::vector<std::string>& args, const std::filesystem::path& working_dir,
             const std::filesystem::path& log_file);

  pid_t pid_ = -1;
  int port_ = 0;
};

// Sends `request` as raw bytes on a new connection and reads until the server closes it.
std::string raw_exchange(int port, const std::string& request);

// Encodes bytes the way the tray program does: letters and "@*-._" stay, a blank becomes
// "+", every other byte (digits too) becomes %XX with upper-case hex.
std::string program_encode(const std::string& bytes);

// Reads a whole file.
std::string read_file(const std::filesystem::path& file);

}  // namespace zorvane::test
