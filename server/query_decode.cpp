/*
 * Decodes the query of a request target into a name-to-bytes map. decode_query splits it on '&'
 * and '=' and runs both halves through percent_decode; one bad escape anywhere fails the whole
 * query and stops reading further pairs.
 */
#include "query_decode.h"

namespace zorvane {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> percent_decode(std::string_view encoded) {
  std::string out;
  out.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Two characters must follow "%": for "%4" (size 2), i + 2 equals the size, so it is
      // refused.
      if (i + 2 >= encoded.size()) return std::nullopt;
      const int high = hex_value(encoded[i + 1]);
      const int low = hex_value(encoded[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // For "%41", high is 4 and low is 1, giving byte 65 ("A"); the loop then skips both digits.
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

DecodedQuery decode_query(std::string_view raw_query) {
  DecodedQuery result;
  std::size_t start = 0;
  // The "<=" lets the text after the last '&' be read; a trailing '&' or "&&" yields an empty pair
  // that is skipped.
  while (start <= raw_query.size()) {
    std::size_t end = raw_query.find('&', start);
    if (end == std::string_view::npos) end = raw_query.size();
    const std::string_view pair = raw_query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;

    const std::size_t equals = pair.find('=');
    const std::string_view raw_name = pair.substr(0, equals);
    // A pair without '=' gets an empty value: "flag" gives {"flag", ""}.
    const std::string_view raw_value =
        equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);

    std::optional<std::string> name = percent_decode(raw_name);
    if (!name) {
      result.error = "malformed escape in a parameter name";
      return result;
    }
    std::optional<std::string> value = percent_decode(raw_value);
    if (!value) {
      result.error = "malformed escape in the value of \"" + *name + "\"";
      return result;
    }
    // try_emplace leaves an existing entry alone, so "user=a&user=b" keeps "a".
    result.params.try_emplace(std::move(*name), std::move(*value));
  }
  return result;
}

std::string_view query_of_target(std::string_view target) {
  const std::size_t question = target.find('?');
  if (question == std::string_view::npos) return {};
  std::string_view query = target.substr(question + 1);
  // A fragment is dropped: "/getsong.php?user=a#top" gives "user=a".
  return query.substr(0, query.find('#'));
}

}  // namespace zorvane
