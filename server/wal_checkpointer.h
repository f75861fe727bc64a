#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "sqlite_handle.h"

namespace zorvane {

// Copies the WAL back into the database file on a thread of its own.
//
// SQLite normally checkpoints inside the commit that pushes the WAL past 1000 pages, and
// with synchronous=NORMAL a checkpoint is the one moment it fsyncs: that request, and every
// request queued behind the store's lock, would wait for the disk. Here the writer only
// wakes this thread, whose PASSIVE checkpoint runs on its own connection while writers go on.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(const std::filesystem::path& file);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Makes `writer` wake this checkpointer instead of checkpointing in its own commits.
  void watch(SqliteConnection& writer);

 private:
  void request_checkpoint();
  void run();

  SqliteConnection connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool checkpoint_wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zorvane
