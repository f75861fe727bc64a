#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvane {

// Owns one open SQLite connection. Move-only: two owners would close it twice.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file);
  ~SqliteConnection();
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements that bind nothing (pragmas, schema changes, BEGIN/COMMIT).
  void execute(const std::string& sql);
  // Runs a statement that yields one integer, such as "PRAGMA user_version".
  std::int64_t query_integer(const std::string& sql);
  std::string query_text(const std::string& sql);

  sqlite3* get() const { return db_; }

 private:
  void close() noexcept;
  sqlite3* db_ = nullptr;
};

// Owns one prepared statement. Kept for the life of the connection so that a request costs
// no parsing of SQL; reset() readies it for the next use.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binding is by 1-based position, as in the SQL text.
  void bind(int position, std::string_view text);
  void bind(int position, std::int64_t number);
  void bind_null(int position);
  // Returns true while a row is available, false when done; throws on error.
  bool step();
  void reset() noexcept;

  bool column_is_null(int column) const;
  std::string column_text(int column) const;
  std::int64_t column_integer(int column) const;

 private:
  void close() noexcept;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, so an exception cannot leave it mid-step holding
// a read lock or its bindings.
class StatementUse {
 public:
  explicit StatementUse(SqliteStatement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  SqliteStatement& operator*() const { return statement_; }
  SqliteStatement* operator->() const { return &statement_; }

 private:
  SqliteStatement& statement_;
};

}  // namespace zorvane
