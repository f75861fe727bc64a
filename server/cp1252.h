#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The program runs on Western Windows and sends its text as windows-1252 bytes; the store
// and the song page work in UTF-8. Every byte maps to exactly one character, so this cannot
// fail. The five bytes windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control of the same value, as browsers decode them.
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace zorvane
