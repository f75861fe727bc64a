#pragma once
// The profile server's interface: the addresses of the song update and the display update,
// and the HTML link to a user's song page. Only the user (and the song) are encoded; the
// display texts and the link's title go in as they are.
#include <string>

namespace zv {

struct DisplayTexts {
    std::string font, size, color, background;
};

std::string SongUpdateAddress(const std::string& baseAddress, const std::string& user, const std::string& song);
std::string DisplayUpdateAddress(const std::string& baseAddress, const std::string& user, const DisplayTexts& texts);
std::string SongPageLink(const std::string& baseAddress, const std::string& user, const std::string& title);

}  // namespace zv
