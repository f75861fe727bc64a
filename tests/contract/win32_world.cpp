// The contract tests' world through the real API (run under Wine).
#include <windows.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/contract/world.h"

namespace zv::contract {

// The root of every value set here, under HKEY_CURRENT_USER; ResetWorld deletes the whole tree.
const char kTestKey[] = "Software\\ZorvaneContract";

namespace {

// Windows made by MakeWindow, remembered so that ResetWorld can destroy them.
std::vector<HWND>& Windows() {
    static std::vector<HWND> windows;
    return windows;
}

std::string WindowsDirectory() {
    char dir[MAX_PATH] = {};
    // The Windows directory is where the INI files that ReadWindowsFile and WriteWindowsFile use
    // live.
    GetWindowsDirectoryA(dir, MAX_PATH);
    return dir;
}

void SetValue(const std::string& subKey, const std::string& name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    std::string path = std::string(kTestKey) + "\\" + subKey;
    // Creates the subkey and any missing parents. For example, subKey "A" and name "x" write the
    // value x under HKCU\Software\ZorvaneContract\A.
    RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Default handling only, so the window behaves as a plain top-level window of another program.
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void ResetWorld() {
    for (HWND hwnd : Windows()) DestroyWindow(hwnd);
    Windows().clear();
    RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    // Deleting the INI file leaves the next test to start without it; a missing file just makes
    // the call fail.
    DeleteFileA((WindowsDirectory() + "\\ZvContract.ini").c_str());
}

os::WindowHandle MakeWindow(const std::string& className, const std::string& title) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className.c_str();
    // Registering a class name that is already registered fails, and CreateWindowExA then uses the
    // existing class.
    RegisterClassA(&wc);
    // WS_VISIBLE is not given, so the window stays hidden.
    HWND hwnd = CreateWindowExA(0, className.c_str(), title.c_str(), WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    Windows().push_back(hwnd);
    return reinterpret_cast<os::WindowHandle>(hwnd);
}

void SetRegString(const std::string& subKey, const std::string& name, const std::string& value) {
    // The size counts the terminating NUL, so "abc" is written as 4 bytes.
    SetValue(subKey, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void SetRegExpandString(const std::string& subKey, const std::string& name, const std::string& value) {
    SetValue(subKey, name, REG_EXPAND_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void SetRegDword(const std::string& subKey, const std::string& name, std::uint32_t value) {
    DWORD v = value;
    SetValue(subKey, name, REG_DWORD, &v, sizeof v);
}

// Binary mode keeps CRLF exactly as written; a missing file yields an empty string.
std::string ReadWindowsFile(const std::string& name) {
    std::ifstream in(WindowsDirectory() + "\\" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWindowsFile(const std::string& name, const std::string& content) {
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(WindowsDirectory() + "\\" + name, std::ios::binary) << content;
}

}  // namespace zv::contract
