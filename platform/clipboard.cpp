#include "platform/clipboard.h"

#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/seam/clipboard.h"

namespace zv {

namespace {
// While it lives, the clipboard is ours; it closes on every way out.
class OpenedClipboard {
public:
    OpenedClipboard() {
        if (!os::OpenClipboard(Application ? Application->Handle() : 0))
            throw EClipboardException("Cannot open clipboard");
    }
    ~OpenedClipboard() { os::CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};
}  // namespace

void CopyTextToClipboard(const std::string& text) {
    OpenedClipboard clipboard;
    // Not setting the text must not pass for success: the user would paste stale content.
    if (!os::ReplaceClipboardText(text)) throw EClipboardException("Cannot set clipboard data");
}

}  // namespace zv
