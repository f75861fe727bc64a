#pragma once
// TAIMHelper: what the program learns from the AIM client installed for this Windows user:
// the screen name it last signed on with and the AIM users known on this machine; and the
// AIM users' profile files, which the profile editor reads and writes.
#include <string>
#include <vector>

namespace zv {

class TAIMHelper {
public:
    TAIMHelper();  // reads the users once
    virtual ~TAIMHelper() = default;

    // Read afresh at every call. "Error retrieving user name." when AIM's Login key cannot
    // be opened, empty text when it has no (or an empty) "Screen Name"; a value that is not
    // text raises ERegistryException.
    std::string GetScreenName() const;

    std::vector<std::string> Users;  // in the registry's order

    // The user's profile file "info.htm" in AIM's data folder (profile_files.cpp): the one
    // in the folder named after the user, or else the first one found one folder further
    // down. LoadProfile replaces list with the file's lines; when folders were looked
    // through and none held the file, list becomes the single line kNoProfile; when there
    // was nothing to look through, list is left alone. SaveProfile writes list to the file
    // that LoadProfile reads, and nowhere else; with no such file it writes nothing. A file
    // that cannot be read or written raises EFileError. A user name that would lead the
    // path elsewhere raises Exception and touches nothing.
    void LoadProfile(const std::string& user, std::vector<std::string>& list) const;
    void SaveProfile(const std::string& user, const std::vector<std::string>& list) const;

    static constexpr const char* kScreenNameError = "Error retrieving user name.";
    static constexpr const char* kNoProfile = "%error%";

private:
    void LoadUsers();
};

// The logon name of the Windows user who runs the program; empty text when the system
// cannot tell.
std::string GetWindowsUserName();

}  // namespace zv
