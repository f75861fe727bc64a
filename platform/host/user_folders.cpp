/*
 * Simulates folder rights and creation: only the Windows directory can be closed to writing, any
 * other folder counts as writable, and created folders are remembered lowercased so FolderCreated
 * and the profile writer can see them.
 */
#include "platform/host/host_state.h"
#include "platform/seam/user_folders.h"

namespace zv::os {

using host::detail::Lower;
using host::detail::S;

bool CanWriteToFolder(const std::string& folder) {
    std::string f = Lower(folder);
    while (!f.empty() && f.back() == '\\') f.pop_back();
    if (f == Lower(S().windowsDirectory)) return S().windowsDirectoryWritable;
    return true;
}

std::string ApplicationDataFolder() { return S().appDataFolder; }

void CreateFolder(const std::string& folder) { S().folders.insert(Lower(folder)); }

}  // namespace zv::os

namespace zv::host {

void SetWindowsDirectoryWritable(bool writable) { detail::S().windowsDirectoryWritable = writable; }
void SetApplicationDataFolder(const std::string& folder) { detail::S().appDataFolder = folder; }
bool FolderCreated(const std::string& folder) { return detail::S().folders.count(detail::Lower(folder)) > 0; }

}  // namespace zv::host
