/*
 * Runs the server binary as a real child process and talks to it over loopback TCP. spawn forks,
 * points the child's stdout and stderr at a file and execs the binary; start then polls the port
 * until a connect succeeds. stop_with and run_to_end reap the child with waitpid, each turning a
 * timeout into SIGKILL. pid_ is the shared state: a positive value means a child is still owned,
 * and each path that reaps it sets pid_ to -1, so the destructor never signals a reaped process.
 */
#include "server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zorvane::test {
namespace {

using namespace std::chrono_literals;

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A successful connect is the sign that the server is listening; the probe socket is closed
// straight away.
bool accepts_connections(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const sockaddr_in address = loopback(port);
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& working_dir,
            const std::filesystem::path& output_file) {
  // ZV_SERVER_BINARY is both argv[0] and the path handed to execv.
  std::vector<std::string> argv_text = {ZV_SERVER_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Built before fork, so the child needs no allocation; the pointers stay valid because argv_text
  // is not changed afterwards.
  for (std::string& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Child: only async-signal-safe calls from here to exec.
    const int out = open(output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Exit code 126 means the output file or the working folder could not be used, and 127 below
    // means execv failed. Both differ from the codes 0, 1 and 2 the tests expect from the server.
    if (out < 0 || chdir(working_dir.c_str()) != 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for `pid` up to `limit`; returns the exit code (128 + signal) or -1 on timeout.
int wait_for_exit(pid_t pid, std::chrono::milliseconds limit) {
  // Polls with WNOHANG every 10 ms, so the deadline holds even while the child keeps running.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // For example, death by SIGKILL (9) gives 137, well above any exit code the tests expect
      // from the server.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(10ms);
  }
  return -1;
}

}  // namespace

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place with a unique suffix and creates the folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "zvsrv-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

int free_loopback_port() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Binding to port 0 lets the kernel choose an unused port, which getsockname then reads back.
  // The socket is closed before returning, so the server can bind the port itself.
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error("cannot find a free loopback port");
  }
  close(fd);
  return ntohs(address.sin_port);
}

ServerProcess::ServerProcess(const std::filesystem::path& database,
                             const std::filesystem::path& log_file)
    : port_(free_loopback_port()) {
  start({"--listen", "127.0.0.1:" + std::to_string(port_), "--db", database.string()},
        database.parent_path(), log_file);
}

ServerProcess::ServerProcess(const std::vector<std::string>& args,
                             const std::filesystem::path& working_dir,
                             const std::filesystem::path& log_file, int port)
    : port_(port) {
  start(args, working_dir, log_file);
}

void ServerProcess::start(const std::vector<std::string>& args,
                          const std::filesystem::path& working_dir,
                          const std::filesystem::path& log_file) {
  pid_ = spawn(args, working_dir, log_file);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Polls every 10 ms for up to 10 s. Each round first checks whether the child has already ended,
  // so a server that exits at start fails at once with its log in the exception.
  while (!accepts_connections(port_)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("server ended at start; log: " + read_file(log_file));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // On timeout the child is killed and reaped, so no process outlives the failed start.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      throw std::runtime_error("server did not start listening");
    }
    std::this_thread::sleep_for(10ms);
  }
}

ServerProcess::~ServerProcess() {
  // Only a child not already stopped through stop_with is left here; it is killed with SIGKILL and
  // waited for.
  if (pid_ > 0) stop_with(SIGKILL);
}

httplib::Client ServerProcess::client() const {
  httplib::Client client("127.0.0.1", port_);
  // Targets are already built with program_encode or written by hand, so encoding them again would
  // change what the server receives.
  client.set_url_encode(false);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  return client;
}

int ServerProcess::stop_with(int signal) {
  if (pid_ <= 0) return -1;
  // A child still running after 10 s is killed and reaped anyway, but -1 is returned, so an
  // expectation of 0 fails.
  kill(pid_, signal);
  int code = wait_for_exit(pid_, 10s);
  if (code == -1) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  return code;
}

FinishedRun ServerProcess::run_to_end(const std::vector<std::string>& args,
                                      const std::filesystem::path& working_dir) {
  const std::filesystem::path output = working_dir / "run-output.txt";
  // spawn appends, so removing the file first keeps output from an earlier run in the same folder
  // out of this one.
  std::filesystem::remove(output);
  const pid_t pid = spawn(args, working_dir, output);
  FinishedRun run;
  // -1 means the 10 s ran out; the output captured up to the kill is still returned.
  run.exit_code = wait_for_exit(pid, 10s);
  if (run.exit_code == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  run.output = read_file(output);
  return run;
}

std::string raw_exchange(int port, const std::string& request) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(port);
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error("cannot connect");
  }
  // A 10 s receive timeout makes a server that never closes end the read loop instead of hanging
  // the test.
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::size_t sent = 0;
  while (sent < request.size()) {
    // MSG_NOSIGNAL turns a peer that has closed into an error return, where SIGPIPE would end the
    // test process.
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string response;
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;  // closed by the server (or timed out: the caller sees a short answer)
    response.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return response;
}

std::string program_encode(const std::string& bytes) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Letters are tested by byte range rather than with isalpha, so the locale cannot change the
    // result, and every byte above 127 is escaped.
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (letter || byte == '@' || byte == '*' || byte == '-' || byte == '.' || byte == '_') {
      out.push_back(c);
    } else if (byte == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // High nibble, then low nibble; for example '+' (0x2B) becomes "%2B".
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

std::string read_file(const std::filesystem::path& file) {
  // Binary mode keeps every byte, \r\n included. A file that cannot be opened gives an empty
  // string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace zorvane::test
