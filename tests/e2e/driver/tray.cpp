// The tray icon, worked as the shell does: its callback message with a mouse message.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

constexpr UINT WM_TRAYNOTIFY = WM_USER + 2000;

int Tray(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    HWND icon = FindWindowA("TNITrayIconNotify", nullptr);
    if (!icon) {
        std::fprintf(stderr, "no tray icon window\n");
        return 1;
    }
    PostMessageA(icon, WM_TRAYNOTIFY, 0, static_cast<LPARAM>(std::strtol(args[0].c_str(), nullptr, 0)));
    return 0;
}

int Tip(const std::vector<std::string>&) { return FindWindowA("TNITrayIconNotify", nullptr) ? 0 : 1; }

ZvCommand tray("tray", "LPARAM   (the icon's callback message, e.g. 0x205 for a right click)", Tray);
ZvCommand tip("tip", "  (exit 0 when the program's icon window exists)", Tip);

}  // namespace
