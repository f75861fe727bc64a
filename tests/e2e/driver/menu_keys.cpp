// The open tray menu, worked by keyboard: arrow keys down to an item, then Enter.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

void Press(WORD key) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Sleep(100);  // one key at a time, as a hand types
}

// Waits for the menu, then Down N times (separators are skipped by the menu) and Enter.
int MenuDown(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    int timeoutMs = std::atoi(args[1].c_str());
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        HWND menu = FindWindowA("#32768", nullptr);
        if (menu && IsWindowVisible(menu)) {
            Sleep(200);
            for (int i = std::atoi(args[0].c_str()); i > 0; --i) Press(VK_DOWN);
            Press(VK_RETURN);
            return 0;
        }
        Sleep(50);
    }
    std::fprintf(stderr, "no menu\n");
    return 1;
}

ZvCommand menuDown("menu-down", "N TIMEOUT_MS   (in the open menu: Down N times, then Enter)", MenuDown);

}  // namespace
