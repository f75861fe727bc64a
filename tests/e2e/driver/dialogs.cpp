// The program's dialogs and input boxes, worked through their controls as a user would:
// read what they show, type into the edit line, pick list entries, press buttons and keys.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "command.h"

namespace {

HWND WaitForDialog(const std::string& caption, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        HWND dialog = FindWindowA("#32770", caption.c_str());
        if (dialog && IsWindowVisible(dialog)) {
            Sleep(150);  // let it finish its first painting
            return dialog;
        }
        Sleep(50);
    }
    std::fprintf(stderr, "no dialog captioned %s\n", caption.c_str());
    return nullptr;
}

std::string ClassOf(HWND control) {
    char name[64] = {};
    GetClassNameA(control, name, sizeof name);
    return name;
}

// Asked of the control itself: GetWindowText across processes gives only the text the
// control was created with, not what an edit line holds now.
std::string TextOf(HWND control) {
    char text[1024] = {};
    SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// An entry of a drop-down list. Asked for in UTF-16: Wine hands the ANSI form of an entry
// across processes cut after its first character.
std::string Entry(HWND combo, LRESULT index) {
    LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR || length > 255) return "";
    wchar_t wide[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide));
    char text[512] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

// The text a drop-down list shows: its selected entry.
std::string ShownEntry(HWND combo) {
    LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? "" : Entry(combo, index);
}

// The dialog's controls from top to bottom, then left to right, as a reader scans them.
std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
    auto place = [dialog](HWND c) {
        RECT r;
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return std::make_pair(r.top, r.left);
    };
    std::stable_sort(controls.begin(), controls.end(), [&](HWND a, HWND b) { return place(a) < place(b); });
    return controls;
}

std::vector<HWND> OfClass(HWND dialog, const std::string& name) {
    std::vector<HWND> found;
    for (HWND c : Controls(dialog))
        if (!lstrcmpiA(ClassOf(c).c_str(), name.c_str())) found.push_back(c);
    return found;
}

// One line per control: its class and what it shows.
int Read(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    HWND dialog = WaitForDialog(args[0], std::atoi(args[1].c_str()));
    if (!dialog) return 1;
    for (HWND c : Controls(dialog)) {
        std::string kind = ClassOf(c);
        std::string shown = !lstrcmpiA(kind.c_str(), "ComboBox") ? ShownEntry(c) : TextOf(c);
        std::printf("%s|%s\n", kind.c_str(), shown.c_str());
    }
    return 0;
}

int Type(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    auto edits = OfClass(dialog, "Edit");
    if (edits.empty()) return 1;
    SendMessageA(edits[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Unescape(args[1]).c_str()));
    return 0;
}

// Picks the entry with this text in the N-th list from the top, and tells the dialog, as a
// choice by mouse or keyboard does.
int Select(const std::vector<std::string>& args) {
    if (args.size() != 3) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    auto lists = OfClass(dialog, "ComboBox");
    size_t n = static_cast<size_t>(std::atoi(args[1].c_str()));
    if (n >= lists.size()) return 1;
    HWND list = lists[n];
    LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        if (Entry(list, i) == args[2]) {
            SendMessageA(list, CB_SETCURSEL, i, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            return 0;
        }
    }
    std::fprintf(stderr, "no entry %s\n", args[2].c_str());
    return 1;
}

int Press(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    for (HWND button : OfClass(dialog, "Button")) {
        if (TextOf(button) == args[1]) {
            PostMessageA(button, BM_CLICK, 0, 0);
            return 0;
        }
    }
    std::fprintf(stderr, "no button %s\n", args[1].c_str());
    return 1;
}

// A key pressed in the dialog: it arrives at the control that has the focus.
int Key(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    UINT key = args[1] == "escape" ? VK_ESCAPE : args[1] == "enter" ? VK_RETURN : 0;
    if (!key) return 2;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND target = dialog;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus) target = info.hwndFocus;
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    return 0;
}

// The close box of the caption bar.
int Close(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

int Gone(const std::vector<std::string>& args) {
    if (args.size() != 2) return 2;
    int timeoutMs = std::atoi(args[1].c_str());
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        if (!FindWindowA("#32770", args[0].c_str())) return 0;
        Sleep(50);
    }
    return 1;
}

// The dialog's place on the screen, as ImageMagick's geometry WxH+X+Y.
int Rect(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    HWND dialog = WaitForDialog(args[0], 5000);
    if (!dialog) return 1;
    RECT r;
    GetWindowRect(dialog, &r);
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}

ZvCommand readCommand("dialog-read", "CAPTION TIMEOUT_MS   (one line per control, top to bottom: CLASS|TEXT)", Read);
ZvCommand typeCommand("dialog-type", "CAPTION TEXT   (the text into the edit line)", Type);
ZvCommand selectCommand("dialog-select", "CAPTION N ENTRY   (picks ENTRY in the N-th list from the top)", Select);
ZvCommand pressCommand("dialog-press", "CAPTION BUTTON   (clicks the button with this caption)", Press);
ZvCommand keyCommand("dialog-key", "CAPTION escape|enter   (a key pressed in the dialog)", Key);
ZvCommand closeCommand("dialog-close", "CAPTION   (the close box)", Close);
ZvCommand goneCommand("dialog-gone", "CAPTION TIMEOUT_MS   (exit 0 once no such dialog exists)", Gone);
ZvCommand rectCommand("dialog-rect", "CAPTION   (prints WxH+X+Y)", Rect);

}  // namespace
