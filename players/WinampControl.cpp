// Winamp's main window (class "Winamp v1.x") shows "<playlist number>. <song> - Winamp",
// possibly followed by a state such as "[Paused]".
#include "players/WinampControl.h"

#include <cstring>

#include "platform/seam/window_search.h"

namespace zv {

std::string TWinampControl::GetSongTitle() {
    os::WindowHandle window = os::FindWindow(std::string("Winamp v1.x"), std::nullopt);
    if (!window) return "";
    char buffer[255] = {};
    os::GetWindowText(window, buffer, 255);  // at most 254 characters take part
    std::string title(buffer, strnlen(buffer, sizeof buffer));

    size_t marker = title.find("- Winamp");
    // The character before the marker (the blank of " - ") goes with it.
    if (marker == std::string::npos || marker < 2) return "";
    std::string song = title.substr(0, marker - 1);

    // Drop the playlist number and its blank. A title without a number loses its first
    // word all the same, as Winamp always shows the number.
    size_t blank = song.find(' ');
    if (blank != std::string::npos) song.erase(0, blank + 1);
    return song;
}

}  // namespace zv
