#include "schema.h"

#include <array>
#include <stdexcept>
#include <string>

#include "sqlite_handle.h"

namespace zorvane {
namespace {

// Entry i moves the schema from version i to version i + 1. Append, never edit: databases
// in the field have already run the earlier entries.
constexpr std::array<const char*, 1> kMigrations = {
    // Version 1: one row per user. The song and the display settings arrive in separate
    // requests, so either part may still be NULL; NULL display columns mean the defaults.
    // sent_at is Unix time in seconds, set by the server when the song arrived.
    R"sql(
      CREATE TABLE users (
        name        TEXT PRIMARY KEY NOT NULL,
        song        TEXT,
        sent_at     INTEGER,
        font        TEXT,
        font_size   TEXT,
        font_color  TEXT,
        bg_color    TEXT
      ) WITHOUT ROWID;
    )sql",
};

}  // namespace

std::int64_t current_schema_version() { return static_cast<std::int64_t>(kMigrations.size()); }

void migrate_schema(SqliteConnection& connection) {
  const std::int64_t found = connection.query_integer("PRAGMA user_version");
  if (found > current_schema_version()) {
    throw std::runtime_error("the database has schema version " + std::to_string(found) +
                             ", newer than this server's " +
                             std::to_string(current_schema_version()));
  }
  for (std::int64_t version = found; version < current_schema_version(); ++version) {
    connection.execute("BEGIN IMMEDIATE");
    try {
      connection.execute(kMigrations[static_cast<std::size_t>(version)]);
      connection.execute("PRAGMA user_version = " + std::to_string(version + 1));
      connection.execute("COMMIT");
    } catch (...) {
      connection.execute("ROLLBACK");
      throw;
    }
  }
}

}  // namespace zorvane
