/*
 * Folder helpers: a write test by a temporary file, the roaming application-data folder, and
 * folder creation. Any failure of the creation, including a folder that already exists, is
 * ignored.
 */
#include "platform/seam/user_folders.h"

#include <shlobj.h>

#include "platform/win32/win32.h"

namespace zv::os {

bool CanWriteToFolder(const std::string& folder) {
    // A file of our own name that nobody else makes; the system deletes it when it closes.
    std::string probe = folder;
    // Adds a separator unless one is there. An empty folder leaves a bare file name, which is
    // resolved against the current directory.
    if (!probe.empty() && probe.back() != '\\') probe += '\\';
    probe += "zorvane-" + std::to_string(::GetCurrentProcessId()) + ".tmp";
    // CREATE_NEW fails when the file already exists, and that case also reports the folder as not
    // writable.
    win32::FileHandle file(::CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(file);
}

std::string ApplicationDataFolder() {
    char path[MAX_PATH] = {};
    // Empty on failure. Trailing backslashes are then removed.
    if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    std::string folder = path;
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

void CreateFolder(const std::string& folder) { ::CreateDirectoryA(folder.c_str(), nullptr); }

}  // namespace zv::os
