#pragma once
// The [Server] section of Zorvane.ini: where the profile server and the maker's home page
// are. Read at start-up, never written.
#include <string>

namespace zv {

struct ServerSettings {
    std::string BaseAddress;   // ends with "/"
    std::string HomePage;
    std::string HomePageName;  // the name after "Visit " in the tray menu
};

ServerSettings ReadServerSettings(const std::string& iniFileName);

}  // namespace zv
