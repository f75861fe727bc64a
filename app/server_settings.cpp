/*
 * Reads the three [Server] keys from the given ini file, each with a default when absent.
 */
#include "app/server_settings.h"

#include "platform/ini_file.h"

namespace zv {

ServerSettings ReadServerSettings(const std::string& iniFileName) {
    TIniFile ini(iniFileName);
    ServerSettings settings;
    settings.BaseAddress = ini.ReadString("Server", "BaseAddress", "http://127.0.0.1:8080/");
    // A trailing slash is forced; an empty value becomes just "/".
    if (settings.BaseAddress.empty() || settings.BaseAddress.back() != '/') settings.BaseAddress += '/';
    settings.HomePage = ini.ReadString("Server", "HomePage", "http://zorvane.example/");
    settings.HomePageName = ini.ReadString("Server", "HomePageName", "zorvane.example");
    return settings;
}

}  // namespace zv
