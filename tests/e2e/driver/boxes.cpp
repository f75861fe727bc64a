// Message boxes of the program, read and dismissed as a user would.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

HWND FindBox(const std::string& caption) { return FindWindowA("#32770", caption.c_str()); }

std::string BoxText(HWND box) {
    // The message is the static control with id 0xFFFF.
    char text[2048] = {};
    if (HWND label = GetDlgItem(box, 0xFFFF)) GetWindowTextA(label, text, sizeof text);
    return text;
}

// Waits for the box, prints its text and presses OK; exit 1 when none came in time.
int Box(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    int timeoutMs = std::atoi(args[1].c_str());
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        if (HWND box = FindBox(args[0])) {
            Sleep(100);  // let the box finish building its controls
            std::printf("%s\n", BoxText(box).c_str());
            std::fflush(stdout);
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return 0;
        }
        Sleep(50);
    }
    std::fprintf(stderr, "no box captioned %s\n", args[0].c_str());
    return 1;
}

// Exit 1 (printing its text) when a box with the caption shows within the time.
int NoBox(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    int ms = std::atoi(args[1].c_str());
    for (int waited = 0; waited <= ms; waited += 50) {
        if (HWND box = FindBox(args[0])) {
            std::printf("%s\n", BoxText(box).c_str());
            return 1;
        }
        Sleep(50);
    }
    return 0;
}

ZvCommand box("box", "CAPTION TIMEOUT_MS   (prints the text, presses OK)", Box);
ZvCommand noBox("no-box", "CAPTION MS   (exit 1 when such a box shows)", NoBox);

}  // namespace
