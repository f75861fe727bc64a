// The shell's execute function, COM and the code page.

#include "platform/seam/codepage.h"
#include "platform/seam/com.h"
#include "platform/seam/shell_execute.h"
#include "platform/win32/win32.h"

namespace zv::os {

// No verb is given, so the file's default action runs. The result is not checked.
void ShellExecute(AppWindow owner, const std::string& file, int showCommand) {
    ::ShellExecuteA(win32::Hwnd(owner), nullptr, file.c_str(), nullptr, nullptr, showCommand);
}

// Each successful call needs a matching UninitializeCom. That includes S_FALSE, returned when COM
// was already initialised on the thread.
bool InitializeCom() { return SUCCEEDED(::CoInitialize(nullptr)); }
void UninitializeCom() { ::CoUninitialize(); }

bool IsDBCSLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

// Converts to the thread's ANSI code page. Characters with no mapping become the system's default
// character, and if conversion fails the result is empty.
std::string WideToAnsi(const std::u16string& text) {
    if (text.empty()) return {};
    auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    int length = static_cast<int>(text.size());
    int size = ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide, length, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace zv::os
