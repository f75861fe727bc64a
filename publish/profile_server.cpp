#include "publish/profile_server.h"

#include "publish/URLEncode.h"

namespace zv {

std::string SongUpdateAddress(const std::string& baseAddress, const std::string& user, const std::string& song) {
    std::string encodedSong = URLEncode(song);
    std::string encodedUser = URLEncode(user);
    return baseAddress + "updatesong.php?user=" + encodedUser + "&song=" + encodedSong;
}

std::string DisplayUpdateAddress(const std::string& baseAddress, const std::string& user, const DisplayTexts& texts) {
    // For user "a b", font "Arial", size "2", colour "Black" and background "White", the query is
    // "user=a+b&font=Arial&fsize=2&fcolor=Black&bgcolor=White".
    return baseAddress + "updateui.php?user=" + URLEncode(user) + "&font=" + texts.font + "&fsize=" + texts.size +
           "&fcolor=" + texts.color + "&bgcolor=" + texts.background;
}

std::string SongPageLink(const std::string& baseAddress, const std::string& user, const std::string& title) {
    return "<A HREF=\"" + baseAddress + "getsong.php?user=" + URLEncode(user) + "\" TARGET=\"_self\">" + title + "</A>";
}

}  // namespace zv
