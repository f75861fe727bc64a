// The system clipboard in memory: its formats and whether it is open; a test can make
// another program hold it or make the system refuse the text.
#include "platform/host/host_state.h"
#include "platform/seam/clipboard.h"

namespace zv::os {

using host::detail::S;

bool OpenClipboard(AppWindow) {
    auto& c = S().clipboard;
    if (c.refuseOpen || c.open) return false;
    c.open = true;
    ++c.opens;
    return true;
}

bool ReplaceClipboardText(const std::string& text) {
    auto& c = S().clipboard;
    if (!c.open || c.refuseSet) return false;
    c.formats.clear();
    c.formats[host::kClipboardText] = text;
    return true;
}

void CloseClipboard() { S().clipboard.open = false; }

}  // namespace zv::os

namespace zv::host {

void PutOnClipboard(unsigned format, const std::string& data) { detail::S().clipboard.formats[format] = data; }
std::map<unsigned, std::string> ClipboardContent() { return detail::S().clipboard.formats; }
bool ClipboardOpen() { return detail::S().clipboard.open; }
int ClipboardOpens() { return detail::S().clipboard.opens; }
void RefuseClipboard(bool open, bool setText) {
    detail::S().clipboard.refuseOpen = open;
    detail::S().clipboard.refuseSet = setText;
}

}  // namespace zv::host
