#pragma once
// Seam: the platform's modal message box. Main thread only. It runs a modal loop in which
// calls posted to the main thread keep running.
#include <string>

namespace zv::os {

// Text, one OK button, centred on the screen; returns when dismissed.
void MessageBox(const std::string& text, const std::string& caption);

}  // namespace zv::os
