#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "display_settings.h"
#include "sqlite_handle.h"
#include "wal_checkpointer.h"

namespace zorvane {

// What the server knows about one user. Text is UTF-8.
struct UserRecord {
  std::optional<std::string> song;
  std::int64_t sent_at = 0;  // Unix seconds; meaningful only with a song
  DisplaySettings display;   // the defaults until the user sends settings
};

// The profile store: one SQLite file, shared by all request threads.
class Store {
 public:
  // Opens (creating if needed) the file and brings its schema up to date.
  explicit Store(const std::filesystem::path& file);

  void set_song(const std::string& user, const std::string& song, std::int64_t sent_at);
  void set_display(const std::string& user, const DisplaySettings& display);
  // Nothing when the user never sent anything.
  std::optional<UserRecord> find(const std::string& user);

 private:
  // One connection behind a mutex: each statement is a few microseconds of work in the page
  // cache, so the lock is held briefly, and SQLite allows one writer at a time anyway.
  std::mutex mutex_;
  SqliteConnection connection_;
  WalCheckpointer checkpointer_;
  SqliteStatement upsert_song_;
  SqliteStatement upsert_display_;
  SqliteStatement select_user_;
};

}  // namespace zorvane
