#pragma once
// The clipboard as the program uses it: plain text that replaces whatever it held.
#include <string>

namespace zv {

// Opens the clipboard for the application window, replaces its content by the text (CF_TEXT)
// and closes it again, also when setting the text fails. Raises EClipboardException when the
// clipboard cannot be opened (another program holds it) or the text cannot be set.
void CopyTextToClipboard(const std::string& text);

}  // namespace zv
