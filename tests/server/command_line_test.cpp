// The binary as an operator and the tray program meet it: options, log, signals, HTTP/1.0.

#include <signal.h>

#include <regex>
#include <string>
#include <vector>

#include "server_fixture.h"

namespace zorvane::test {
namespace {

// Plain substring check, because these assertions only care whether a fragment appears somewhere
// in captured output or in the log.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Expects exit code 0 for --help, and exit code 2 plus the usage text for every malformed
// invocation. None of these runs may create the default var folder.
TEST(CommandLine, HelpAndBadArguments) {
  TempDir dir;
  const FinishedRun help = ServerProcess::run_to_end({"--help"}, dir.path());
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(contains(help.output, "--listen ADDR:PORT")) << help.output;
  EXPECT_TRUE(contains(help.output, "--db PATH")) << help.output;

  // Each entry misses or breaks one value: an unknown option, --listen with no value, an address
  // with no port, a non-numeric port, a port above 65535, and --db with no path.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--listen"},
      {"--listen", "127.0.0.1"},
      {"--listen", "127.0.0.1:http"},
      {"--listen", "127.0.0.1:70000"},
      {"--db"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.back());
    const FinishedRun run = ServerProcess::run_to_end(args, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(contains(run.output, "Usage: zorvane-server")) << run.output;
  }
  // Checked after all the bad runs, so any of them having created its database before rejecting
  // its arguments fails here.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "var"));
}

TEST(CommandLine, DefaultDatabaseIsCreatedUnderVarOfTheWorkingFolder) {
  TempDir dir;
  const int port = free_loopback_port();
  // No --db is given and the temp folder is the working directory, so the default database path
  // resolves inside it.
  ServerProcess server({"--listen", "127.0.0.1:" + std::to_string(port)}, dir.path(),
                       dir.path() / "server.log", port);
  httplib::Client client = server.client();
  // One answered update comes before the stop, so the file check follows real use of the database.
  const httplib::Result answer = client.Get("/updatesong.php?user=nina&song=x");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  // SIGTERM must end in exit code 0 before the file is looked at.
  EXPECT_EQ(server.stop_with(SIGTERM), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "var" / "zorvane.db"));
}

using ServerBinary = ServerTest;

TEST_F(ServerBinary, AnswersTheProgramsHttp10RequestAndCloses) {
  // Hand-built request in the tray program's form: HTTP/1.0, its headers, and a query already
  // percent-encoded with %XX and '+' for blanks. Nothing on the way rewrites it.
  const std::string request =
      "GET /updatesong.php?user=otto&song=Bj%F6rk+%2D+J%F3ga HTTP/1.0\r\n"
      "Accept: */*\r\n"
      "User-Agent: Zorvane v1.0\r\n"
      "Host: 127.0.0.1:" +
      std::to_string(server_->port()) + "\r\n\r\n";
  // raw_exchange reads until the server closes, so getting the body back proves the close.
  const std::string response = raw_exchange(server_->port(), request);
  // Either HTTP/1.0 or 1.1 is accepted in the status line; only the 200 code is pinned.
  EXPECT_TRUE(std::regex_search(response, std::regex("^HTTP/1\\.[01] 200 "))) << response;
  EXPECT_TRUE(contains(response, "\r\n\r\nOK\n")) << response;
  // The encoded song bytes must come back as UTF-8 text on the song page.
  EXPECT_EQ(element_html(song_page("otto").body, "song"), "Björk - Jóga");
}

TEST_F(ServerBinary, LogsOneLinePerRequestWithoutTheQuery) {
  // The five requests cover statuses 200, 400, 200, 404 and 404. The "secret" words and the %0A
  // escape in the last query are there to prove that query text never reaches the log.
  ASSERT_EQ(update_song("secret-user", "secret-song").status, 200);
  ASSERT_EQ(get("/updateui.php?user=secret-user&font=Nope").status, 400);
  ASSERT_EQ(song_page("secret-user").status, 200);
  ASSERT_EQ(get("/no-such-page").status, 404);
  ASSERT_EQ(get("/getsong.php?user=a%0Afake+line").status, 404);
  // The process is stopped and server_ reset before the log is read, so the run has ended and
  // TearDown, seeing a null server_, does not stop it again.
  ASSERT_EQ(server_->stop_with(SIGTERM), 0);
  server_.reset();

  const std::string log = read_file(log_file());
  // Matches a UTC timestamp of the form YYYY-MM-DDTHH:MM:SSZ.
  const std::string time = "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ";
  const std::vector<std::string> expected = {
      "/updatesong\\.php 200", "/updateui\\.php 400", "/getsong\\.php 200",
      "/no-such-page 404"};
  for (const std::string& line : expected) {
    SCOPED_TRACE(line);
    // Each line must hold the timestamp, GET, the path without its query, the status and a
    // millisecond duration with exactly three decimals, followed by a newline.
    EXPECT_TRUE(std::regex_search(
        log, std::regex(time + " GET " + line + " \\d+\\.\\d{3}ms\n")))
        << log;
  }
  EXPECT_FALSE(contains(log, "secret")) << log;
  // "fake" could only show up if the decoded %0A had been written into the log.
  EXPECT_FALSE(contains(log, "fake")) << log;
}

// SIGINT must stop the server with exit code 0 just like SIGTERM, leaving a final log line that
// ends in "stopped".
TEST_F(ServerBinary, StopsCleanlyOnSigint) {
  ASSERT_EQ(update_song("pia", "x").status, 200);
  EXPECT_EQ(server_->stop_with(SIGINT), 0);
  server_.reset();
  EXPECT_TRUE(contains(read_file(log_file()), "stopped\n"));
}

}  // namespace
}  // namespace zorvane::test
