// The shell's execute function, COM and the code page, in memory.
#include "platform/host/host_state.h"
#include "platform/seam/codepage.h"
#include "platform/seam/com.h"
#include "platform/seam/shell_execute.h"

namespace zv::os {

using host::detail::S;

void ShellExecute(AppWindow owner, const std::string& file, int showCommand) {
    S().shellExecutes.push_back({file, showCommand, owner});
    host::detail::Record("shell-execute " + file);
}

bool InitializeCom() { return true; }
void UninitializeCom() {}

bool IsDBCSLeadByte(unsigned char byte) { return S().dbcsLeadBytes.count(byte) > 0; }

// The host's ANSI code page is Western (windows-1252) for the characters below 0x100 that it
// shares with Latin-1; everything else has no form there and becomes "?".
std::string WideToAnsi(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        bool latin1 = c < 0x80 || (c >= 0xA0 && c <= 0xFF);
        out += latin1 ? static_cast<char>(c) : '?';
    }
    return out;
}

}  // namespace zv::os

namespace zv::host {

std::vector<ShellExecuteCall> ShellExecuteCalls() { return detail::S().shellExecutes; }

}  // namespace zv::host
