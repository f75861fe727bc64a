#pragma once
// Seam: the system clipboard, shared with every other program. Main thread only. The caller
// opens it, replaces its content, and closes it again on every way out; while it is open no
// other program can change it.
#include <string>

#include "platform/seam/application_window.h"

namespace zv::os {

// False when another program holds the clipboard open.
bool OpenClipboard(AppWindow owner);
// Empties the clipboard (every format of whatever it held) and puts the text on it as
// CF_TEXT. False when the system refused the text (no memory for it, or the clipboard was
// not opened by us).
bool ReplaceClipboardText(const std::string& text);
void CloseClipboard();

}  // namespace zv::os
