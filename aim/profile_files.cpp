// AIM's profile files. AIM keeps each of its users' profile page as "info.htm" in a folder
// named after the user, under a fixed data folder of the Windows user. When the data folder
// has no folder of that name, the user's folder is looked for one level further down, in
// each entry of the data folder.
#include <algorithm>
#include <optional>

#include "aim/AIMHelper.h"
#include "platform/exceptions.h"
#include "platform/seam/files.h"
#include "platform/text_file.h"

namespace zv {

namespace {

// AIM's own layout, spelled out as AIM writes it: the system's idea of the user's
// application-data folder is not where AIM looks, so the system is not asked.
std::string AimDataFolder() {
    return "C:\\Documents and Settings\\" + GetWindowsUserName() + "\\Application Data\\Aim\\";
}

// User names come from the registry, where any program may write. One that would name
// another folder than its own (a separator, a drive, "." or "..", a name the system shortens
// to nothing, or one cut short by a zero) is refused before any file is touched.
void RefuseNameOutsideItsFolder(const std::string& user) {
    bool onlyDotsAndBlanks = user.find_first_not_of(". ") == std::string::npos;
    if (onlyDotsAndBlanks || user.find_first_of(std::string("\\/:\0", 4)) != std::string::npos) {
        std::string shown = user;  // a message ends at a zero: show it as the system shows the unshowable
        std::replace(shown.begin(), shown.end(), '\0', '?');
        throw Exception("The AIM user name \"" + shown +
                        "\" does not name a folder of its own, so its profile is neither read nor written.");
    }
}

struct SearchResult {
    bool examined = false;              // an entry other than "." and ".." was looked at
    std::optional<std::string> found;   // the first entry's profile file, in listing order
};

// The users' folders one level down: the first entry of the data folder, in the system's
// order, whose folder for the user holds "info.htm". Hidden and system entries count too.
std::optional<SearchResult> SearchEntries(const std::string& dataFolder, const std::string& user) {
    auto entries = os::ListFolder(dataFolder);
    if (!entries) return std::nullopt;
    SearchResult result;
    for (const auto& entry : *entries) {
        if (entry.name == "." || entry.name == "..") continue;
        result.examined = true;
        std::string candidate = dataFolder + entry.name + "\\" + user + "\\info.htm";
        if (os::IsFile(candidate)) {
            result.found = candidate;
            break;
        }
    }
    return result;
}

}  // namespace

void TAIMHelper::LoadProfile(const std::string& user, std::vector<std::string>& list) const {
    RefuseNameOutsideItsFolder(user);
    const std::string dataFolder = AimDataFolder();
    // The user's own folder settles it: a missing or unreadable file there is an error, not
    // "no profile".
    if (os::IsFolder(dataFolder + user)) {
        list = LoadTextLines(dataFolder + user + "\\info.htm");
        return;
    }
    auto search = SearchEntries(dataFolder, user);
    if (!search) return;
    if (search->found)
        list = LoadTextLines(*search->found);
    else if (search->examined)
        list = {kNoProfile};
}

// Only the file the user saw in the editor is written: a copy of the profile under another
// entry is the user's too, and overwriting it with text they never saw would lose it.
void TAIMHelper::SaveProfile(const std::string& user, const std::vector<std::string>& list) const {
    RefuseNameOutsideItsFolder(user);
    const std::string dataFolder = AimDataFolder();
    if (os::IsFolder(dataFolder + user)) {
        SaveTextLines(dataFolder + user + "\\info.htm", list);
        return;
    }
    auto search = SearchEntries(dataFolder, user);
    if (search && search->found) SaveTextLines(*search->found, list);
}

}  // namespace zv
