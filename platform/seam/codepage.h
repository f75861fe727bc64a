#pragma once
// Seam: the user's ANSI code page, in which all 8-bit text of the program is written.
#include <string>

namespace zv::os {

// IsDBCSLeadByte: the byte starts a double-byte character in the ANSI code page.
bool IsDBCSLeadByte(unsigned char byte);

// WideCharToMultiByte into the thread's ANSI code page; a character without a form there
// becomes the code page's default character.
std::string WideToAnsi(const std::u16string& text);

}  // namespace zv::os
