// A message box read as a person reads it: once its text is on the screen. A box that opens
// while its program is still starting may be found before its text control has its text.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

// Waits for the box and its text, prints the text and presses OK; exit 1 when none came.
int ReadBox(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    int timeoutMs = std::atoi(args[1].c_str());
    for (DWORD start = GetTickCount(); static_cast<int>(GetTickCount() - start) <= timeoutMs; Sleep(50)) {
        HWND box = FindWindowA("#32770", args[0].c_str());
        if (!box || !IsWindowVisible(box)) continue;
        char text[2048] = {};
        if (HWND label = GetDlgItem(box, 0xFFFF)) GetWindowTextA(label, text, sizeof text);
        if (!text[0]) continue;
        std::printf("%s\n", text);
        std::fflush(stdout);
        SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return 0;
    }
    std::fprintf(stderr, "no box captioned %s with a text\n", args[0].c_str());
    return 1;
}

ZvCommand readBox("read-box", "CAPTION TIMEOUT_MS   (waits for its text, prints it, presses OK)", ReadBox);

}  // namespace
