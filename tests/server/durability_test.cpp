// The database file: answered updates survive kill -9, and the schema is the server's own.

#include <signal.h>
#include <sqlite3.h>

#include <string>

#include "server_fixture.h"

namespace zorvane::test {
namespace {

using Durability = ServerTest;

// Opens the file read-only on its own connection and returns the first column of the first row as
// text. An empty string comes back when the open, prepare or step fails.
std::string query_text(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return text;
}

// One settings update and 51 song updates are each answered with 200. SIGKILL then gives the
// server no chance to shut down, and after the restart every answered write must still be there.
TEST_F(Durability, AnsweredUpdatesSurviveKill9) {
  ASSERT_EQ(update_ui("lena", "Arial", "3", "Red", "Yellow").status, 200);
  for (int i = 1; i <= 50; ++i) {
    ASSERT_EQ(update_song("user" + std::to_string(i), "Song " + std::to_string(i)).status, 200);
  }
  ASSERT_EQ(update_song("lena", "Last Song Before The Crash").status, 200);

  // SIGKILL ends the process with code 137 (128 + 9); restart_after does not check it.
  restart_after(SIGKILL);

  const Answer page = song_page("lena");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(element_html(page.body, "song"), "Last Song Before The Crash");
  // Size "3" must come back as medium, and the colour names in lower case.
  EXPECT_EQ(body_style(page.body),
            "font-family: Arial, sans-serif; font-size: medium; color: red; "
            "background-color: yellow;");
  EXPECT_EQ(element_html(song_page("user50").body, "song"), "Song 50");
  // 50 numbered users plus lena make 51 rows.
  EXPECT_EQ(stored_users(), 51);
}

TEST_F(Durability, CreatesItsSchemaInWalModeAndKeepsItAcrossRestarts) {
  // Right after the first start, before any request, the file must already be in WAL journal mode
  // with user_version 1.
  EXPECT_EQ(query_text(database(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_text(database(), "PRAGMA user_version"), "1");
  ASSERT_EQ(update_song("mia", "Kept").status, 200);
  // A SIGTERM restart on an existing database must leave its version at 1 and keep its data.
  restart_after(SIGTERM);
  EXPECT_EQ(query_text(database(), "PRAGMA user_version"), "1");
  EXPECT_EQ(element_html(song_page("mia").body, "song"), "Kept");
}

// A hand-made database with user_version 7 must make the server exit with 1 and name the version
// in its output. The file must be left as it was: version still 7 and no users table.
TEST(Schema, ADatabaseFromANewerServerIsRefusedUntouched) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "newer.db";
  {
    sqlite3* db = nullptr;
    // The file does not exist yet, so sqlite3_open creates it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE future (x); PRAGMA user_version = 7;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const FinishedRun run = ServerProcess::run_to_end(
      {"--listen", "127.0.0.1:" + std::to_string(free_loopback_port()), "--db", file.string()},
      dir.path());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("schema version 7"), std::string::npos) << run.output;
  EXPECT_EQ(query_text(file, "PRAGMA user_version"), "7");
  EXPECT_EQ(query_text(file, "SELECT count(*) FROM sqlite_master WHERE name = 'users'"), "0");
}

}  // namespace
}  // namespace zorvane::test
