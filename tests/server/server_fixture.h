#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server_process.h"

namespace zorvane::test {

struct Answer {
  int status = 0;  // 0 when no answer came
  std::string body;
};

// Each test gets its own server on a free loopback port and its own database file.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path database() const { return dir_.path() / "zorvane.db"; }
  std::filesystem::path log_file() const { return dir_.path() / "server.log"; }

  // Sends a target (path and query) exactly as written.
  Answer get(const std::string& target);
  // The three pages, with values given as raw windows-1252 bytes and encoded as the
  // program encodes them.
  Answer update_song(const std::string& user, const std::string& song);
  Answer update_ui(const std::string& user, const std::string& font, const std::string& size,
                   const std::string& font_color, const std::string& background);
  Answer song_page(const std::string& user);

  // Rows in the users table, read with a connection of our own.
  std::int64_t stored_users();
  // Runs one statement on the database with a connection of our own.
  void execute_sql(const std::string& sql);

  void restart_after(int signal);

  TempDir dir_;
  std::unique_ptr<ServerProcess> server_;
};

// The inner HTML of the element with id="...", or nothing when the page has none.
std::optional<std::string> element_html(const std::string& page, const std::string& id);
// The value of the body's style attribute.
std::string body_style(const std::string& page);

}  // namespace zorvane::test
