/*
 * Per-test fixture around one server child process. SetUp starts it on database() and log_file()
 * inside the test's temp folder; the page helpers build query strings with program_encode and send
 * them through get; TearDown expects a clean SIGTERM exit. The database helpers open their own
 * SQLite connections to the file the server uses, so tests can read or change state beside it.
 * restart_after replaces server_ with a new process on the same files, and element_html and
 * body_style pull values out of returned HTML by plain string search.
 */
#include "server_fixture.h"

#include <signal.h>
#include <sqlite3.h>

namespace zorvane::test {

void ServerTest::SetUp() { server_ = std::make_unique<ServerProcess>(database(), log_file()); }

// Tests that stopped the server themselves reset server_ first and are skipped here. The log is
// printed only when the exit code is not 0.
void ServerTest::TearDown() {
  if (server_) {
    EXPECT_EQ(server_->stop_with(SIGTERM), 0) << read_file(log_file());
  }
}

Answer ServerTest::get(const std::string& target) {
  httplib::Client client = server_->client();
  const httplib::Result result = client.Get(target);
  // A failed connection or a timeout yields the default Answer: status 0 and an empty body.
  if (!result) return {};
  return {result->status, result->body};
}

Answer ServerTest::update_song(const std::string& user, const std::string& song) {
  // Each value is encoded the way the tray program does it; for example, user "a b" goes out as
  // "a+b".
  return get("/updatesong.php?user=" + program_encode(user) + "&song=" + program_encode(song));
}

Answer ServerTest::update_ui(const std::string& user, const std::string& font,
                             const std::string& size, const std::string& font_color,
                             const std::string& background) {
  return get("/updateui.php?user=" + program_encode(user) + "&font=" + program_encode(font) +
             "&fsize=" + program_encode(size) + "&fcolor=" + program_encode(font_color) +
             "&bgcolor=" + program_encode(background));
}

Answer ServerTest::song_page(const std::string& user) {
  return get("/getsong.php?user=" + program_encode(user));
}

std::int64_t ServerTest::stored_users() {
  sqlite3* db = nullptr;
  // The count stays -1 when the open, prepare or step fails, which keeps "no answer" apart from a
  // real count of zero.
  std::int64_t count = -1;
  if (sqlite3_open_v2(database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM users", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      count = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return count;
}

void ServerTest::execute_sql(const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT here returns only from this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
  // The running server may hold a lock on the database. Waiting up to 5000 ms lets the statement
  // go through instead of failing at once as busy.
  sqlite3_busy_timeout(db, 5000);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

void ServerTest::restart_after(int signal) {
  // The exit code is ignored, so a death by SIGKILL counts the same as a clean stop here.
  server_->stop_with(signal);
  // The new process gets a new free port but the same database and log file; spawn opens the log
  // for appending, so earlier output is kept.
  server_ = std::make_unique<ServerProcess>(database(), log_file());
}

std::optional<std::string> element_html(const std::string& page, const std::string& id) {
  // The marker ends with the opening tag's '>', so the id must be the tag's last attribute; for id
  // "song" the marker is id="song">.
  const std::string marker = "id=\"" + id + "\">";
  const std::size_t start = page.find(marker);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t content = start + marker.size();
  // The page's elements carrying ids hold no nested element of the same tag.
  const std::size_t tag_start = page.rfind('<', start);
  const std::size_t name_end = page.find_first_of(" >", tag_start);
  const std::string closing = "</" + page.substr(tag_start + 1, name_end - tag_start - 1) + ">";
  const std::size_t end = page.find(closing, content);
  // An opening tag with no matching closing tag gives nothing, rather than the rest of the page.
  if (end == std::string::npos) return std::nullopt;
  return page.substr(content, end - content);
}

std::string body_style(const std::string& page) {
  const std::string marker = "<body style=\"";
  const std::size_t start = page.find(marker);
  // A page without a body style gives an empty string, which matches none of the expected looks.
  if (start == std::string::npos) return {};
  const std::size_t content = start + marker.size();
  // The value runs up to the next double quote.
  return page.substr(content, page.find('"', content) - content);
}

}  // namespace zorvane::test
