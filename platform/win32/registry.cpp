/*
 * Read-only access to keys under HKEY_CURRENT_USER through opaque RegKey values: open, close, read
 * one value with its type, and list value names by index. A key that can't be opened comes back as
 * 0.
 */
#include "platform/seam/registry_api.h"

#include "platform/win32/win32.h"

namespace zv::os {

RegKey RegOpenCurrentUserKey(const std::string& path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    return reinterpret_cast<RegKey>(key);
}

void RegCloseKey(RegKey key) { ::RegCloseKey(reinterpret_cast<HKEY>(key)); }

// nullopt with failed false means the value doesn't exist. nullopt with failed true means an
// error. failed may be null.
std::optional<RegValue> RegQueryValue(RegKey key, const std::string& name, bool* failed) {
    if (failed) *failed = false;
    HKEY hkey = reinterpret_cast<HKEY>(key);
    // The value may grow between the two calls; ask again until it fits.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The first call asks for the size and the second fills the buffer.
        DWORD type = 0, size = 0;
        LONG status = ::RegQueryValueExA(hkey, name.c_str(), nullptr, &type, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
        if (status != ERROR_SUCCESS) break;
        std::string data(size, '\0');
        status = ::RegQueryValueExA(hkey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        // The value grew since it was sized. After four attempts the read counts as failed.
        if (status == ERROR_MORE_DATA) continue;
        if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
        if (status != ERROR_SUCCESS) break;
        // size now holds the bytes actually written, which may be fewer than first reported.
        data.resize(size);
        return RegValue{static_cast<RegType>(type), data};
    }
    if (failed) *failed = true;
    return std::nullopt;
}

std::optional<std::string> RegEnumValueName(RegKey key, std::uint32_t index) {
    char name[16384];  // the longest value name the registry allows, and its zero
    DWORD length = sizeof name;
    if (::RegEnumValueA(reinterpret_cast<HKEY>(key), index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // length excludes the terminating zero. Past the last value, RegEnumValueA fails and the
    // result is nullopt.
    return std::string(name, length);
}

}  // namespace zv::os
