#include "store.h"

#include <stdexcept>

#include "schema.h"

namespace zorvane {
namespace {

SqliteConnection open_configured(const std::filesystem::path& file) {
  SqliteConnection connection(file);
  // Another process (the sqlite3 shell, a backup) may briefly hold the write lock.
  connection.execute("PRAGMA busy_timeout = 5000");
  if (connection.query_text("PRAGMA journal_mode = WAL") != "wal") {
    throw std::runtime_error("cannot switch " + file.string() + " to WAL mode");
  }
  // With WAL, NORMAL skips the fsync at each commit but still writes the commit into the
  // WAL file before the statement returns. The bytes then sit in the OS page cache, which
  // belongs to the kernel, not to this process: a kill -9 of the server loses nothing that
  // was answered 200. Only a power cut or kernel crash can drop the last commits, which
  // costs a listener at most one song; an fsync per update would cost most of the rate.
  connection.execute("PRAGMA synchronous = NORMAL");
  migrate_schema(connection);
  return connection;
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : connection_(open_configured(file)),
      checkpointer_(file),
      upsert_song_(connection_,
                   "INSERT INTO users (name, song, sent_at) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (name) DO UPDATE SET song = excluded.song, "
                   "sent_at = excluded.sent_at"),
      upsert_display_(connection_,
                      "INSERT INTO users (name, font, font_size, font_color, bg_color) "
                      "VALUES (?1, ?2, ?3, ?4, ?5) "
                      "ON CONFLICT (name) DO UPDATE SET font = excluded.font, "
                      "font_size = excluded.font_size, font_color = excluded.font_color, "
                      "bg_color = excluded.bg_color"),
      select_user_(connection_,
                   "SELECT song, sent_at, font, font_size, font_color, bg_color "
                   "FROM users WHERE name = ?1") {
  checkpointer_.watch(connection_);
}

void Store::set_song(const std::string& user, const std::string& song, std::int64_t sent_at) {
  std::lock_guard lock(mutex_);
  StatementUse use(upsert_song_);
  use->bind(1, user);
  use->bind(2, song);
  use->bind(3, sent_at);
  use->step();
}

void Store::set_display(const std::string& user, const DisplaySettings& display) {
  std::lock_guard lock(mutex_);
  StatementUse use(upsert_display_);
  use->bind(1, user);
  use->bind(2, display.font);
  use->bind(3, display.font_size);
  use->bind(4, display.font_color);
  use->bind(5, display.background_color);
  use->step();
}

std::optional<UserRecord> Store::find(const std::string& user) {
  std::lock_guard lock(mutex_);
  StatementUse use(select_user_);
  use->bind(1, user);
  if (!use->step()) return std::nullopt;

  UserRecord record;
  if (!use->column_is_null(0)) {
    record.song = use->column_text(0);
    record.sent_at = use->column_integer(1);
  }
  // The four settings are always written together, so one NULL means all are.
  if (!use->column_is_null(2)) {
    record.display = DisplaySettings{use->column_text(2), use->column_text(3),
                                     use->column_text(4), use->column_text(5)};
  }
  return record;
}

}  // namespace zorvane
