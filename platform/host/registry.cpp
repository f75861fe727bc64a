/*
 * Keeps current-user registry keys in memory, stored by lowercased path without surrounding
 * backslashes, each with an ordered list of named values matched without regard to case. Opening
 * counts every attempt and hands out a fresh handle only for an existing key; queries and
 * enumeration go through that handle, and RegistryOpenCount and OpenRegistryKeys let a test see
 * how many were opened and are still open.
 */
#include "platform/host/host_state.h"
#include "platform/seam/registry_api.h"

namespace zv::host {

using detail::Lower;
using detail::S;

namespace {
std::string Normal(const std::string& path) {
    std::string p = Lower(path);
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    while (!p.empty() && p.back() == '\\') p.pop_back();
    return p;
}
}  // namespace

// Creates an empty key if missing and leaves an existing key's values as they are.
void CreateRegKey(const std::string& path) { S().keys[Normal(path)]; }

void SetRegValue(const std::string& path, const std::string& name, os::RegType type, const std::string& data) {
    auto& values = S().keys[Normal(path)].values;
    for (auto& [existing, value] : values) {
        if (Lower(existing) == Lower(name)) {
            value = {type, data};
            return;
        }
    }
    // A new name is appended, so enumeration follows insertion order; a replaced value keeps its
    // place and the name's first spelling.
    values.push_back({name, {type, data}});
}

void SetRegString(const std::string& path, const std::string& name, const std::string& value) {
    // One NUL is appended, so the stored data counts its terminator.
    SetRegValue(path, name, os::RegType::Sz, value + std::string(1, '\0'));
}

int RegistryOpenCount() { return S().registryOpens; }
int OpenRegistryKeys() { return static_cast<int>(S().openKeys.size()); }

}  // namespace zv::host

namespace zv::os {

using host::detail::Lower;
using host::detail::S;

RegKey RegOpenCurrentUserKey(const std::string& path) {
    auto& s = S();
    ++s.registryOpens;
    std::string p = Lower(path);
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    if (!s.keys.count(p)) return 0;
    RegKey key = s.nextKey++;
    s.openKeys[key] = p;
    return key;
}

void RegCloseKey(RegKey key) { S().openKeys.erase(key); }

std::optional<RegValue> RegQueryValue(RegKey key, const std::string& name, bool* failed) {
    if (failed) *failed = false;
    auto& s = S();
    auto open = s.openKeys.find(key);
    // failed tells a bad handle apart from a missing value; both return nullopt.
    if (open == s.openKeys.end()) {
        if (failed) *failed = true;
        return std::nullopt;
    }
    for (const auto& [existing, value] : s.keys[open->second].values)
        if (Lower(existing) == Lower(name)) return value;
    return std::nullopt;
}

std::optional<std::string> RegEnumValueName(RegKey key, std::uint32_t index) {
    auto& s = S();
    auto open = s.openKeys.find(key);
    if (open == s.openKeys.end()) return std::nullopt;
    const auto& values = s.keys[open->second].values;
    // An index past the end returns nullopt, which ends an enumeration.
    if (index >= values.size()) return std::nullopt;
    return values[index].first;
}

}  // namespace zv::os
