#pragma once
// Seam: the current user's registry (HKEY_CURRENT_USER), read only: the program never
// writes the registry. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::os {

using RegKey = std::uintptr_t;  // 0 is "not open"

enum class RegType : std::uint32_t { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4, MultiSz = 7 };

struct RegValue {
    RegType type = RegType::None;
    std::string data;  // raw bytes as stored
};

// Opens an existing key under HKEY_CURRENT_USER for reading; 0 when it does not exist or
// may not be opened. Keys are never created.
RegKey RegOpenCurrentUserKey(const std::string& path);
void RegCloseKey(RegKey key);

// The value's type and bytes; nullopt when there is no such value. A read that fails for
// another reason also answers nullopt with failed set.
std::optional<RegValue> RegQueryValue(RegKey key, const std::string& name, bool* failed = nullptr);

// Name of the value at index (0 upward), nullopt past the last.
std::optional<std::string> RegEnumValueName(RegKey key, std::uint32_t index);

}  // namespace zv::os
