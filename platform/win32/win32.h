#pragma once
// The one place the seam's Win32 side takes the system headers from. ANSI (8-bit) calls
// throughout: the program's text is in the user's ANSI code page.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h, which they need
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>
#include <wininet.h>

// The seam's functions carry the names of the services they stand for; the system headers'
// A/W macros of the same names would rename them here and nowhere else.
#undef DefWindowProc
#undef FindWindow
#undef GetPrivateProfileString
#undef GetUserName
#undef GetWindowText
#undef GetWindowsDirectory
#undef MessageBox
#undef RegQueryValue
#undef ShellExecute
#undef WritePrivateProfileString

#include "platform/unique_handle.h"

namespace zv::win32 {

inline HWND Hwnd(std::uintptr_t h) { return reinterpret_cast<HWND>(h); }

// A file handle from CreateFileA; INVALID_HANDLE_VALUE is "none".
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { ::CloseHandle(h); }
};
using FileHandle = UniqueHandle<FileHandleTraits>;
inline std::uintptr_t Raw(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace zv::win32
