#pragma once
#include <string>

namespace zv {

// The one encoder for values placed in a profile-server address. Letters and "@*-._" stay,
// a blank becomes "+", every other byte (digits included) becomes "%" and two upper-case
// hex digits of its value in the ANSI code page. A zero byte ends the input.
std::string URLEncode(const std::string& text);

}  // namespace zv
