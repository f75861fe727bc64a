#include "wal_checkpointer.h"

#include <sqlite3.h>

#include <cstdio>

namespace zorvane {
namespace {

// The size SQLite's own automatic checkpoint waits for.
constexpr int kCheckpointPages = 1000;

}  // namespace

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
    : connection_(file), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::watch(SqliteConnection& writer) {
  // Runs inside each commit of `writer`, so it only flips a flag.
  sqlite3_wal_hook(
      writer.get(),
      [](void* self, sqlite3*, const char*, int wal_pages) {
        if (wal_pages >= kCheckpointPages) static_cast<WalCheckpointer*>(self)->request_checkpoint();
        return SQLITE_OK;
      },
      this);
}

void WalCheckpointer::request_checkpoint() {
  {
    std::lock_guard lock(mutex_);
    checkpoint_wanted_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return checkpoint_wanted_ || stopping_; });
    if (stopping_) return;
    checkpoint_wanted_ = false;
    lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr,
                                             SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // BUSY only means another checkpoint was running; the next wake-up tries again.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
      std::fprintf(stderr, "checkpoint failed: %s\n", sqlite3_errmsg(connection_.get()));
    }
    lock.lock();
  }
}

}  // namespace zorvane
