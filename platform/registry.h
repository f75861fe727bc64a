#pragma once
// TRegistry: one open key of the current user's hive at a time, closed by CloseKey or when
// the object goes.
#include <string>
#include <vector>

#include "platform/seam/registry_api.h"
#include "platform/unique_handle.h"

namespace zv {

struct RegKeyTraits {
    using Handle = os::RegKey;
    static Handle Invalid() { return 0; }
    static void Close(Handle h) { os::RegCloseKey(h); }
};

class TRegistry {
public:
    // Opens an existing key; a leading backslash names it from the hive's root. The key is
    // never created. False when it does not exist or cannot be opened.
    bool OpenKey(const std::string& Key);
    void CloseKey() { key_.Reset(); }

    // The value as text: REG_SZ or REG_EXPAND_SZ (not expanded), up to its first zero; empty
    // when the value does not exist or is empty. Any other type raises ERegistryException.
    std::string ReadString(const std::string& Name) const;
    std::vector<std::string> GetValueNames() const;

private:
    UniqueHandle<RegKeyTraits> key_;
};

}  // namespace zv
