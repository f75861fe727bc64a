// The clipboard, read and filled as another program does.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "command.h"

namespace {

// The program may hold the clipboard for a moment: try for a while. Opened for a window of
// ours, so that what we put there has an owner (without one, setting data fails).
bool Open() {
    static HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(50);
    }
    std::fprintf(stderr, "cannot open the clipboard\n");
    return false;
}

// Prints the formats the clipboard holds (one number a line) and then its text, marked.
int Read(const std::vector<std::string>&) {
    if (!Open()) return 1;
    int status = 1;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format))
        std::printf("format %u\n", format);
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* text = static_cast<const char*>(GlobalLock(data))) {
            std::printf("text %s\n", text);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

// Another program's content, not text: a private format that the link must replace.
int PutOther(const std::vector<std::string>& args) {
    if (args.size() != 1 || !Open()) return 2;
    EmptyClipboard();
    UINT format = RegisterClipboardFormatA("Zorvane Test Picture");
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, args[0].size() + 1);
    std::memcpy(GlobalLock(memory), args[0].c_str(), args[0].size() + 1);
    GlobalUnlock(memory);
    int status = SetClipboardData(format, memory) ? 0 : 1;
    CloseClipboard();
    return status;
}

ZvCommand readCommand("clipboard", "  (prints \"format N\" lines and \"text TEXT\"; exit 1 without text)", Read);
ZvCommand putCommand("clipboard-put-other", "DATA   (a private format in place of whatever the clipboard held)", PutOther);

}  // namespace
