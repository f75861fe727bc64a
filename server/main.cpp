// zorvane-server: the reference profile server the Zorvane tray program sends songs to.

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <thread>

#include "command_line.h"
#include "handlers.h"
#include "listener.h"
#include "request_log.h"
#include "store.h"

namespace {

// httplib::Server::stop() is not async-signal-safe, so SIGINT and SIGTERM are blocked in
// every thread and taken by sigwait on one thread that may call it.
sigset_t stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

int run(const zorvane::ServerOptions& options) {
  const std::filesystem::path folder = options.database.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  zorvane::Store store(options.database);

  httplib::Server server;
  zorvane::install_handlers(server, store);
  zorvane::install_request_log(server, stderr);

  if (!zorvane::bind_listener(server, options.host, options.port)) {
    std::fprintf(stderr, "cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  std::fprintf(stderr, "listening on %s:%d, database %s\n", options.host.c_str(), options.port,
               options.database.c_str());

  const sigset_t signals = stop_signals();
  std::thread stopper([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
  });
  const bool listened = server.listen_after_bind();
  // If listening ended by itself, wake the stopper so it can be joined.
  if (!listened) kill(getpid(), SIGTERM);
  stopper.join();
  std::fprintf(stderr, "stopped\n");
  return listened ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const zorvane::ParsedCommandLine parsed = zorvane::parse_command_line(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "zorvane-server: %s\n\n%s", parsed.error.c_str(),
                 zorvane::usage_text().c_str());
    return 2;
  }
  if (parsed.options.show_help) {
    std::fputs(zorvane::usage_text().c_str(), stdout);
    return 0;
  }

  const sigset_t signals = stop_signals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    return run(parsed.options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvane-server: %s\n", error.what());
    return 1;
  }
}
