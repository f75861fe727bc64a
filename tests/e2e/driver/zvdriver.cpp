// zvdriver: the outside world of zorvane.exe in the e2e tests.
//
//   zvdriver window CLASS TITLE [CLASS TITLE ...]
//       creates top-level windows with these classes and titles; prints "ready" and keeps
//       them until its standard input closes or it is killed. "\xHH" in a title is the byte
//       HH, so that titles in the ANSI code page do not depend on the shell's locale.
//   zvdriver box CAPTION TIMEOUT_MS
//       waits for a message box with this caption, prints its text and presses its OK button;
//       exit 1 when none appears in time.
//   zvdriver no-box CAPTION MS
//       exit 1 when a message box with this caption appears within MS milliseconds.
//   zvdriver tray LPARAM
//       sends the tray icon's callback message with this mouse message (hex or decimal) to
//       the program's icon window, as the shell does.
//   zvdriver tip
//       prints nothing but exit 0 when the program's icon window exists.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_TRAYNOTIFY = WM_USER + 2000;

LRESULT CALLBACK StandInProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

int Windows(int argc, char** argv) {
    for (int i = 2; i + 1 < argc; i += 2) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = StandInProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = argv[i];
        RegisterClassA(&wc);
        if (!CreateWindowExA(0, argv[i], Unescape(argv[i + 1]).c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr)) {
            std::fprintf(stderr, "cannot create window %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Keep the windows (and answer their messages) until stdin closes.
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE reader = CreateThread(
        nullptr, 0,
        [](LPVOID in) -> DWORD {
            char buffer[64];
            DWORD read = 0;
            while (ReadFile(static_cast<HANDLE>(in), buffer, sizeof buffer, &read, nullptr) && read > 0) {
            }
            return 0;
        },
        input, 0, nullptr);
    for (;;) {
        DWORD r = MsgWaitForMultipleObjects(1, &reader, FALSE, INFINITE, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return 0;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}

HWND FindBox(const char* caption) { return FindWindowA("#32770", caption); }

std::string BoxText(HWND box) {
    // The message is the static control with id 0xFFFF.
    char text[2048] = {};
    HWND label = GetDlgItem(box, 0xFFFF);
    if (label) GetWindowTextA(label, text, sizeof text);
    return text;
}

int Box(const char* caption, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        if (HWND box = FindBox(caption)) {
            Sleep(100);  // let the box finish drawing its text
            std::printf("%s\n", BoxText(box).c_str());
            std::fflush(stdout);
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return 0;
        }
        Sleep(50);
    }
    std::fprintf(stderr, "no box captioned %s\n", caption);
    return 1;
}

int NoBox(const char* caption, int ms) {
    for (int waited = 0; waited <= ms; waited += 50) {
        if (HWND box = FindBox(caption)) {
            std::printf("%s\n", BoxText(box).c_str());
            return 1;
        }
        Sleep(50);
    }
    return 0;
}

int Tray(const char* lParam) {
    HWND icon = FindWindowA("TNITrayIconNotify", nullptr);
    if (!icon) {
        std::fprintf(stderr, "no tray icon window\n");
        return 1;
    }
    PostMessageA(icon, WM_TRAYNOTIFY, 0, static_cast<LPARAM>(std::strtol(lParam, nullptr, 0)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string command = argv[1];
    if (command == "window" && argc >= 4) return Windows(argc, argv);
    if (command == "box" && argc == 4) return Box(argv[2], std::atoi(argv[3]));
    if (command == "no-box" && argc == 4) return NoBox(argv[2], std::atoi(argv[3]));
    if (command == "tray" && argc == 3) return Tray(argv[2]);
    if (command == "tip") return FindWindowA("TNITrayIconNotify", nullptr) ? 0 : 1;
    std::fprintf(stderr, "zvdriver: unknown command\n");
    return 2;
}
