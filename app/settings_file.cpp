// The settings file: the first-run check, LoadSettings and SaveSettings.
#include "app/settings_file.h"

#include "app/zv_main.h"
#include "platform/application.h"
#include "platform/ini_file.h"
#include "platform/seam/private_profile.h"
#include "platform/seam/user_folders.h"

namespace zv {

namespace {
const char kSettingsName[] = "Zorvane.ini";
const char kWelcome[] =
    "Congratulations!  Zorvane has been successfully installed.  Please select your favorite audio player in "
    "Zorvane's menu.";
}  // namespace

std::string GetWindowsDir() {
    char buffer[261] = {};
    os::GetWindowsDirectory(buffer, 260);
    std::string dir = buffer;  // up to the first zero
    if (dir.empty() || dir.back() != '\\') dir += '\\';
    return dir;
}

SettingsFileLocation LocateSettingsFile() {
    std::string windowsDir = GetWindowsDir();
    std::string appData = os::ApplicationDataFolder();
    if (os::CanWriteToFolder(windowsDir) || appData.empty())
        return {kSettingsName, windowsDir + kSettingsName, ""};
    std::string folder = appData + "\\Zorvane";
    std::string path = folder + "\\" + kSettingsName;
    return {path, path, folder};
}

// Only looks: the file comes into being at the first shutdown, so the greeting comes back
// at every start until a run has ended through the menu.
void TForm1::CheckFirstRun() {
    if (!os::FileExists(SettingsFile.fullPath)) Application->ShowMessage(kWelcome);
}

// Each mark is set right after its own read, with the menu's radio rule: of Winamp,
// foobar2000 and iTunes the last one that is true keeps its mark; WMP is no radio item and
// keeps its own beside it.
void TForm1::LoadSettings() {
    TIniFile ini(SettingsFile.iniName);
    mnuWinamp->SetChecked(ini.ReadBool("Player", "Winamp", true));
    mnuFoobar->SetChecked(ini.ReadBool("Player", "foobar2000", false));
    mnuITunes->SetChecked(ini.ReadBool("Player", "iTunes", false));
    mnuWMP->SetChecked(ini.ReadBool("Player", "WMP", false));
    FontIndex = ini.ReadInteger("Settings", "Font", 1);
    FontSizeIndex = ini.ReadInteger("Settings", "FontSize", 1);
    FontColorIndex = ini.ReadInteger("Settings", "FontColor", 1);
    BGColorIndex = ini.ReadInteger("Settings", "BGColor", 0);
}

// A refused write raises "Unable to write to ..." and skips the writes after it.
void TForm1::SaveSettings() {
    if (!SettingsFile.folder.empty()) os::CreateFolder(SettingsFile.folder);
    TIniFile ini(SettingsFile.iniName);
    ini.WriteBool("Player", "Winamp", mnuWinamp->Checked());
    ini.WriteBool("Player", "foobar2000", mnuFoobar->Checked());
    ini.WriteBool("Player", "iTunes", mnuITunes->Checked());
    ini.WriteBool("Player", "WMP", mnuWMP->Checked());
    ini.WriteInteger("Settings", "Font", FontIndex);
    ini.WriteInteger("Settings", "FontSize", FontSizeIndex);
    ini.WriteInteger("Settings", "FontColor", FontColorIndex);
    ini.WriteInteger("Settings", "BGColor", BGColorIndex);
}

}  // namespace zv
