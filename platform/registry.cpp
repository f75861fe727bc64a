/*
 * Opens current-user registry keys and reads string values and value names.
 */
#include "platform/registry.h"

#include "platform/exceptions.h"

namespace zv {

bool TRegistry::OpenKey(const std::string& Key) {
    // "\Software\X" and "Software\X" open the same key.
    std::string path = (!Key.empty() && Key[0] == '\\') ? Key.substr(1) : Key;
    key_.Reset(os::RegOpenCurrentUserKey(path));
    return static_cast<bool>(key_);
}

std::string TRegistry::ReadString(const std::string& Name) const {
    bool failed = false;
    auto value = os::RegQueryValue(key_.Get(), Name, &failed);
    // failed marks a query error; a missing value instead returns empty.
    if (failed) throw ERegistryException("Failed to get data for '" + Name + "'");
    // Empty data returns before the type check, so an empty value of any type reads as "".
    if (!value || value->data.empty()) return {};
    if (value->type != os::RegType::Sz && value->type != os::RegType::ExpandSz)
        throw ERegistryException("Invalid data type for '" + Name + "'");
    std::string text = value->data;
    if (auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    return text;
}

std::vector<std::string> TRegistry::GetValueNames() const {
    std::vector<std::string> names;
    for (std::uint32_t i = 0;; ++i) {
        auto name = os::RegEnumValueName(key_.Get(), i);
        // The first index without a name ends the list.
        if (!name) break;
        names.push_back(*name);
    }
    return names;
}

}  // namespace zv
