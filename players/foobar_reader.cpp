// foobar2000 shows "<song> [foobar2000 <version>]" in its window title; its window class
// changes between versions, so every top-level window's title is looked at.
#include "players/foobar_reader.h"

#include <cstring>

#include "app/zv_main.h"

namespace zv {

bool EnumFoobarWindows(os::WindowHandle hwnd, long) {
    char title[256] = {};
    if (os::GetWindowText(hwnd, title, 255) == 0) return true;
    std::string text(title, strnlen(title, sizeof title));
    // The last matching window in the system's order wins.
    if (text.find("foobar2000") != std::string::npos) Form1->FoobarTitle = text;
    return true;
}

std::string TForm1::GetFoobarSong() {
    FoobarTitle.clear();
    os::EnumWindows([](os::WindowHandle hwnd) { return EnumFoobarWindows(hwnd, 0); });
    if (FoobarTitle.empty()) return "inactive";
    size_t marker = FoobarTitle.find("[foobar2000");
    if (marker == std::string::npos) return "";
    return FoobarTitle.substr(0, marker);  // blanks before the marker stay
}

}  // namespace zv
