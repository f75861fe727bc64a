#pragma once
// The outside world of a seam contract test, arranged the same way in both worlds: in
// memory on the host, through the real API under Windows (Wine). The tests then check that
// the seam answers alike in both.
#include <cstdint>
#include <string>

#include "platform/seam/window_search.h"

namespace zv::contract {

// A fresh world: no windows of ours, no test registry key, no test INI file.
void ResetWorld();

// A top-level window of another program (hidden).
os::WindowHandle MakeWindow(const std::string& className, const std::string& title);

// Under HKEY_CURRENT_USER\<kTestKey>.
extern const char kTestKey[];
void SetRegString(const std::string& subKey, const std::string& name, const std::string& value);
void SetRegExpandString(const std::string& subKey, const std::string& name, const std::string& value);
void SetRegDword(const std::string& subKey, const std::string& name, std::uint32_t value);

// The text of an INI file in the Windows directory, as the system wrote it.
std::string ReadWindowsFile(const std::string& name);
void WriteWindowsFile(const std::string& name, const std::string& content);

}  // namespace zv::contract
