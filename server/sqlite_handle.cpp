/*
 * Wraps SQLite's C handles in two move-only owners. SqliteConnection opens the file and runs
 * statements that bind nothing; SqliteStatement prepares SQL on a connection, binds values, steps
 * through rows and reads columns. A statement keeps its connection's raw pointer only to fetch
 * error texts. Every failure is thrown as std::runtime_error carrying SQLite's own message, and a
 * moved-from owner holds null, so only one owner ever releases a handle.
 */
#include "sqlite_handle.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace zorvane {
namespace {

// With a null handle there is no connection to ask, so the text falls back to out of memory.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // A failed open may still return a handle that holds the error, so the message is read before
  // close() frees it.
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = "cannot open " + file.string() + ": " +
                          (db_ ? sqlite3_errmsg(db_) : "out of memory");
    close();
    throw std::runtime_error(message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() { close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    // The current handle is released before the other's is taken, so none leaks, and the self
    // check stops a self-move from closing its own handle.
    close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

void SqliteConnection::close() noexcept {
  // sqlite3_close_v2 defers the close until statements still open are finalized, so the
  // order in which owners die does not matter.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteConnection::execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // sqlite3_exec may leave no message, so the connection's last error stands in, and the buffer
    // is freed before throwing.
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw std::runtime_error("SQL failed (" + sql + "): " + message);
  }
}

std::int64_t SqliteConnection::query_integer(const std::string& sql) {
  SqliteStatement statement(*this, sql);
  if (!statement.step()) throw std::runtime_error("no result from " + sql);
  return statement.column_integer(0);
}

std::string SqliteConnection::query_text(const std::string& sql) {
  SqliteStatement statement(*this, sql);
  if (!statement.step()) throw std::runtime_error("no result from " + sql);
  return statement.column_text(0);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const std::string& sql)
    : db_(connection.get()) {
  // The persistent flag suits statements kept for the connection's whole life, and passing the
  // size spares a search for the terminator.
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
    fail(db_, "cannot prepare (" + sql + ")");
  }
}

SqliteStatement::~SqliteStatement() { close(); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void SqliteStatement::close() noexcept {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

void SqliteStatement::bind(int position, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's buffer may go away.
  if (sqlite3_bind_text64(stmt_, position, text.data(), text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    fail(db_, "cannot bind text");
  }
}

void SqliteStatement::bind(int position, std::int64_t number) {
  if (sqlite3_bind_int64(stmt_, position, number) != SQLITE_OK) fail(db_, "cannot bind integer");
}

void SqliteStatement::bind_null(int position) {
  if (sqlite3_bind_null(stmt_, position) != SQLITE_OK) fail(db_, "cannot bind null");
}

bool SqliteStatement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any other code, such as BUSY once a busy timeout expires, is thrown.
  fail(db_, "statement failed");
}

void SqliteStatement::reset() noexcept {
  // Bindings are cleared too, so a reused statement never carries the previous call's values.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool SqliteStatement::column_is_null(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string SqliteStatement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // A NULL column yields a null pointer, which is read as an empty string, and the byte count
  // keeps embedded zero bytes.
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string{};
}

std::int64_t SqliteStatement::column_integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

}  // namespace zorvane
