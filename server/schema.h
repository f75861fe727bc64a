#pragma once

#include <cstdint>

namespace zorvane {

class SqliteConnection;

// The schema version this server writes; kept in the database as PRAGMA user_version.
std::int64_t current_schema_version();

// Brings an empty or older database up to the current schema, one step per version, each step
// in its own transaction so a crash mid-way leaves the last complete version behind. Refuses
// (throws) a database written by a newer server rather than guessing at its tables.
void migrate_schema(SqliteConnection& connection);

}  // namespace zorvane
