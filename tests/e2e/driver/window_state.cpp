// Windows of the program seen from outside: whether one is there and visible, where it is,
// and how long it shows; clicks on it with the mouse.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

// "-" stands for any class or title.
HWND Find(const std::string& className, const std::string& title) {
    return FindWindowA(className == "-" ? nullptr : className.c_str(), title == "-" ? nullptr : title.c_str());
}

bool Visible(HWND window) { return window && IsWindowVisible(window); }

void PrintRect(const char* what, HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right, r.bottom);
    std::fflush(stdout);
}

// Waits until the window is shown (or hidden); prints "shown|hidden L T R B".
int WaitWindow(const std::vector<std::string>& args) {
    if (args.size() != 4) return 2;
    bool wantShown = args[2] == "shown";
    int timeoutMs = std::atoi(args[3].c_str());
    for (DWORD start = GetTickCount(); static_cast<int>(GetTickCount() - start) <= timeoutMs; Sleep(20)) {
        HWND window = Find(args[0], args[1]);
        if (Visible(window) == wantShown && (window || !wantShown)) {
            if (window) PrintRect(wantShown ? "shown" : "hidden", window);
            else std::printf("hidden\n");
            return 0;
        }
    }
    std::fprintf(stderr, "%s %s not %s in time\n", args[0].c_str(), args[1].c_str(), args[2].c_str());
    return 1;
}

void Click(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    // Absolute mouse coordinates run from 0 to 65535 across the primary screen.
    INPUT input[3] = {};
    for (auto& i : input) i.type = INPUT_MOUSE;
    input[0].mi.dx = x * 65536 / GetSystemMetrics(SM_CXSCREEN);
    input[0].mi.dy = y * 65536 / GetSystemMetrics(SM_CYSCREEN);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
}

// One showing of a window: waits until it is shown, then until it is hidden. Prints
// "shown L T R B", whether a message box with the caption BOX was open at that moment
// ("box-open yes|no"), and "hidden after MS". With CLICK_MS, clicks the window's middle
// that long after it was seen.
int Showing(const std::vector<std::string>& args) {
    if (args.size() < 4 || args.size() > 5) return 2;
    int timeoutMs = std::atoi(args[3].c_str());
    int clickMs = args.size() == 5 ? std::atoi(args[4].c_str()) : -1;
    DWORD start = GetTickCount();
    HWND window = nullptr;
    while (!Visible(window = Find(args[0], args[1]))) {
        if (static_cast<int>(GetTickCount() - start) > timeoutMs) {
            std::fprintf(stderr, "never shown\n");
            return 1;
        }
        Sleep(10);
    }
    DWORD shownAt = GetTickCount();
    bool boxOpen = FindWindowA("#32770", args[2].c_str()) != nullptr;
    PrintRect("shown", window);
    std::printf("box-open %s\n", boxOpen ? "yes" : "no");
    std::fflush(stdout);
    bool clicked = false;
    while (Visible(window)) {
        if (static_cast<int>(GetTickCount() - shownAt) > timeoutMs) {
            std::fprintf(stderr, "never hidden\n");
            return 1;
        }
        if (clickMs >= 0 && !clicked && static_cast<int>(GetTickCount() - shownAt) >= clickMs) {
            Click(window);
            clicked = true;
        }
        Sleep(10);
    }
    std::printf("hidden after %lu\n", static_cast<unsigned long>(GetTickCount() - shownAt));
    return 0;
}

int Screen(const std::vector<std::string>&) {
    std::printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
}

ZvCommand waitWindow("wait-window", "CLASS|- TITLE|- shown|hidden TIMEOUT_MS   (prints shown|hidden L T R B)",
                     WaitWindow);
ZvCommand showing("showing", "CLASS TITLE BOX_CAPTION TIMEOUT_MS [CLICK_MS]   (one showing, timed)", Showing);
ZvCommand screen("screen", "  (prints the primary screen's width and height)", Screen);

}  // namespace
