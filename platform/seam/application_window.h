#pragma once
// Seam: the application window, the hidden top-level window that stands for the whole
// program, bears the application title and carries its taskbar button. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace zv::os {

using AppWindow = std::uintptr_t;

AppWindow CreateApplicationWindow(const std::string& title);
void SetApplicationWindowTitle(AppWindow window, const std::string& title);
void DestroyApplicationWindow(AppWindow window);
void ShowApplicationWindow(AppWindow window, bool show);  // SW_SHOW / SW_HIDE
void SetForegroundWindow(AppWindow window);
// The handler of a close request to the application window (it must not throw); the
// window itself never closes.
void SetApplicationCloseHandler(AppWindow window, std::function<void()> handler);

}  // namespace zv::os
