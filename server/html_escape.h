#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// Makes text safe to place in HTML element content and in quoted attribute values: song and
// user names come from anyone who can reach the server.
std::string html_escape(std::string_view text);

}  // namespace zorvane
