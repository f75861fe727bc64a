#pragma once
// Seam: the platform's modal message box and input box. Main thread only. Both run a modal
// loop in which calls posted to the main thread keep running.
#include <string>

namespace zv::os {

// Text, one OK button, centred on the screen; returns when dismissed.
void MessageBox(const std::string& text, const std::string& caption);

// Caption, prompt, one edit line of at most 255 characters pre-filled with value and
// selected, OK (default) and Cancel. OK answers the edit line's text; Cancel, Escape and the
// close box answer value unchanged.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& value);

}  // namespace zv::os
