// Stand-in windows of other programs: players and AIM, with their exact classes and titles.
#include <windows.h>

#include <cstdio>

#include "command.h"

namespace {

LRESULT CALLBACK StandInProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Default handling only: the window answers messages as a plain top-level window would.
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Reads standard input until end of file or error. Its return ends the thread, whose handle then
// becomes signaled.
DWORD WINAPI DrainInput(LPVOID in) {
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(static_cast<HANDLE>(in), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    return 0;
}

// Keeps the windows (and answers their messages) until standard input closes.
int Windows(const std::vector<std::string>& args) {
    // Arguments come in CLASS TITLE pairs; an odd count or fewer than two gives exit 2.
    if (args.size() < 2 || args.size() % 2) return 2;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = StandInProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = args[i].c_str();
        RegisterClassA(&wc);
        // Only the title is unescaped, so "\xHH" is a byte in titles but not in class names.
        if (!CreateWindowExA(0, args[i].c_str(), Unescape(args[i + 1]).c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {
            std::fprintf(stderr, "cannot create window %s\n", args[i].c_str());
            return 1;
        }
    }
    // Printed only after every window exists, so the test can wait for this line before going on.
    std::printf("ready\n");
    std::fflush(stdout);
    HANDLE reader = CreateThread(nullptr, 0, DrainInput, GetStdHandle(STD_INPUT_HANDLE), 0, nullptr);
    for (;;) {
        // Wakes either when the reader thread ends (standard input closed, exit 0) or when
        // messages arrive. Those are dispatched so the windows keep answering.
        DWORD r = MsgWaitForMultipleObjects(1, &reader, FALSE, INFINITE, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return 0;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}

ZvCommand window("window", "CLASS TITLE [CLASS TITLE ...]   (keeps them until stdin closes; prints ready)", Windows);

}  // namespace
