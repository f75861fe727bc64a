// The contract tests' world in memory.
#include "platform/host/host_world.h"
#include "tests/contract/world.h"

namespace zv::contract {

// Every registry helper writes under this key, joined to subKey with a backslash.
const char kTestKey[] = "Software\\ZorvaneContract";

void ResetWorld() { host::Reset(); }

os::WindowHandle MakeWindow(const std::string& className, const std::string& title) {
    return host::AddWindow(className, title);
}

void SetRegString(const std::string& subKey, const std::string& name, const std::string& value) {
    host::SetRegString(std::string(kTestKey) + "\\" + subKey, name, value);
}

void SetRegExpandString(const std::string& subKey, const std::string& name, const std::string& value) {
    // A zero byte is appended to the stored value, so the raw value ends with its terminator.
    host::SetRegValue(std::string(kTestKey) + "\\" + subKey, name, os::RegType::ExpandSz, value + '\0');
}

void SetRegDword(const std::string& subKey, const std::string& name, std::uint32_t value) {
    // The DWORD is stored as its four bytes in this machine's byte order, copied straight from
    // memory.
    std::string bytes(reinterpret_cast<const char*>(&value), sizeof value);
    host::SetRegValue(std::string(kTestKey) + "\\" + subKey, name, os::RegType::Dword, bytes);
}

std::string ReadWindowsFile(const std::string& name) {
    // A missing file reads as an empty string rather than failing.
    return host::ReadFile(host::WindowsDirectory() + "\\" + name).value_or("");
}

void WriteWindowsFile(const std::string& name, const std::string& content) {
    host::WriteFile(host::WindowsDirectory() + "\\" + name, content);
}

}  // namespace zv::contract
