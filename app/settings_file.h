#pragma once
// Where the settings file "Zorvane.ini" lives. The program names the Windows directory:
// the private-profile functions take the bare name there. A user who may not write into the
// Windows directory (anyone but an administrator on current Windows) keeps the file in the
// application-data folder instead, %APPDATA%\Zorvane\Zorvane.ini, for the first-run check,
// reading and writing alike; otherwise every start would greet the user again and every
// exit would lose the settings with an error box.
#include <string>

namespace zv {

// The Windows directory, ending with exactly one backslash.
std::string GetWindowsDir();

struct SettingsFileLocation {
    std::string iniName;   // what the private-profile functions are given
    std::string fullPath;  // what the first-run check looks at
    std::string folder;    // a folder to make before the first write; empty for none
};

SettingsFileLocation LocateSettingsFile();

}  // namespace zv
