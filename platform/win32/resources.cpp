#include "platform/seam/resources.h"

#include "platform/win32/win32.h"

namespace zv::os {

std::string LoadResourceData(const std::string& name) {
    HMODULE module = ::GetModuleHandleA(nullptr);
    HRSRC found = ::FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!found) return {};
    // A loaded resource belongs to the module and is never freed.
    HGLOBAL loaded = ::LoadResource(module, found);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return std::string(static_cast<const char*>(bytes), ::SizeofResource(module, found));
}

}  // namespace zv::os
