#pragma once
// Seam: which folders the user may write, and the user's application-data folder. Main
// thread only.
#include <string>

namespace zv::os {

// True when the user may create files in the folder (tried with a temporary file that is
// gone again before this returns).
bool CanWriteToFolder(const std::string& folder);

// The user's roaming application-data folder (%APPDATA%), without a trailing backslash;
// empty when the system has none.
std::string ApplicationDataFolder();

// Creates the folder when it does not exist; a failure shows later, as a refused write.
void CreateFolder(const std::string& folder);

}  // namespace zv::os
