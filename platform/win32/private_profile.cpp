/*
 * Thin ANSI wrappers over the system's INI-file calls, the Windows directory, and a test for an
 * existing file. A read retries with a larger buffer until the value fits or the buffer reaches
 * its cap.
 */
#include "platform/seam/private_profile.h"

#include <vector>

#include "platform/win32/win32.h"

namespace zv::os {

std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& fallback,
                                    const std::string& file) {
    // The system cuts a value that does not fit and answers size - 1: grow and ask again.
    std::vector<char> buffer(2048);
    for (;;) {
        DWORD n = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()), file.c_str());
        // The buffer grows 2048, 8192, 32768, 131072, 524288, 2097152. At that last size it stops
        // at or above the cap and returns whatever came back, which may be cut short.
        if (n + 1 < buffer.size() || buffer.size() >= (1u << 20)) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 4);
    }
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}

unsigned GetWindowsDirectory(char* buffer, unsigned size) { return ::GetWindowsDirectoryA(buffer, size); }

bool FileExists(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    // A directory doesn't count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace zv::os
