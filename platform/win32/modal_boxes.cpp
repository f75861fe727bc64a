#include "platform/seam/modal_boxes.h"

#include "platform/win32/win32.h"

namespace zv::os {

void MessageBox(const std::string& text, const std::string& caption) {
    // No owner: the box is centred on the screen; task-modal, so the program's windows wait.
    ::MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace zv::os
