#pragma once
// Seam: INI files through the system's private-profile functions and the Windows
// directory. Main thread only.
#include <string>

namespace zv::os {

// GetPrivateProfileStringA. A bare file name means the Windows directory.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& file);

// WritePrivateProfileStringA; false when the system refused the write.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// GetWindowsDirectoryA into buffer of size characters; the length written, 0 on failure.
unsigned GetWindowsDirectory(char* buffer, unsigned size);

bool FileExists(const std::string& path);

}  // namespace zv::os
