#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store.h"

namespace zorvane {

// Everything the song page shows. `record` is empty for a user the server never heard of.
struct SongPageContent {
  std::string user;
  std::optional<UserRecord> record;
  std::int64_t now = 0;  // Unix seconds, for "how long ago"
};

// The song text the program sends while nothing plays.
inline constexpr const char* kInactiveSong = "inactive";

// A whole UTF-8 HTML page that reloads itself every 30 seconds, the program's send interval.
std::string render_song_page(const SongPageContent& content);

// "just now", "1 minute ago", "3 hours ago", ...
std::string describe_age(std::int64_t seconds);

}  // namespace zorvane
