// The system clipboard. The text goes into movable global memory that the clipboard takes
// over once SetClipboardData accepts it; until then it is ours to free.
#include "platform/seam/clipboard.h"

#include <cstring>

#include "platform/win32/win32.h"

namespace zv::os {

namespace {
struct GlobalMemoryTraits {
    using Handle = HGLOBAL;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { ::GlobalFree(h); }
};
using GlobalMemory = UniqueHandle<GlobalMemoryTraits>;
}  // namespace

// The owner window matters: opened without one, EmptyClipboard leaves the clipboard without
// an owner and SetClipboardData then fails.
bool OpenClipboard(AppWindow owner) { return ::OpenClipboard(win32::Hwnd(owner)) != FALSE; }

bool ReplaceClipboardText(const std::string& text) {
    GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
    if (!memory) return false;
    void* bytes = ::GlobalLock(memory.Get());
    if (!bytes) return false;
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory.Get());
    if (!::EmptyClipboard()) return false;
    if (!::SetClipboardData(CF_TEXT, memory.Get())) return false;
    memory.Release();  // the clipboard owns it now
    return true;
}

void CloseClipboard() { ::CloseClipboard(); }

}  // namespace zv::os
