#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Undoes the program's URL encoding: "+" is a blank and "%XX" (either case of hex) is one
// byte. Returns nothing when a "%" is not followed by two hex digits, so a garbled request
// is refused instead of being stored as something the user never sent.
std::optional<std::string> percent_decode(std::string_view encoded);

struct DecodedQuery {
  // Names and values as raw bytes (windows-1252 for what the program sends). When a name
  // repeats, the first value wins.
  std::map<std::string, std::string> params;
  // Empty when the whole query decoded; otherwise says where it went wrong.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Decodes the part of a request target after "?". Decoding is done here rather than by the
// HTTP library, which would read the bytes as UTF-8 and let bad escapes through.
DecodedQuery decode_query(std::string_view raw_query);

// The query part of a raw request target ("/x.php?a=b" gives "a=b").
std::string_view query_of_target(std::string_view target);

}  // namespace zorvane
