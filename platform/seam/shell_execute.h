#pragma once
// Seam: the Windows shell's execute function. Main thread only. Its result is not examined.
#include <string>

#include "platform/seam/application_window.h"

namespace zv::os {

// ShellExecuteA(owner, default verb, file, no parameters, no folder, showCommand).
void ShellExecute(AppWindow owner, const std::string& file, int showCommand);

constexpr int kSwHide = 0;

}  // namespace zv::os
