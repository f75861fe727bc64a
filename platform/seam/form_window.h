#pragma once
// Seam: the window of a form. The program has one: the About window, a borderless popup
// owned by the application window (so it has no taskbar button of its own) that shows a
// picture. Main thread only. The form owns its window: it creates it hidden and destroys it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/seam/application_window.h"
#include "platform/seam/window_geometry.h"

namespace zv::os {

// A decoded picture: rows top to bottom, three bytes (red, green, blue) per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// What the window reports, on the main thread, from the message loop. Neither may throw.
struct FormWindowEvents {
    std::function<void()> onClick;  // the left button released over the window
    std::function<void()> onClose;  // a close request (the system menu, Alt+F4, WM_CLOSE)
};

// A hidden window of the class and caption, owned by owner; 0 when the system refused.
WindowHandle CreateFormWindow(AppWindow owner, const std::string& className, const std::string& caption,
                              FormWindowEvents events);
void DestroyFormWindow(WindowHandle window);

// The picture is drawn at the window's top-left corner from then on.
void SetFormPicture(WindowHandle window, Picture picture);

// Moves and sizes the window (screen coordinates; it has no frame, so this is its client
// area too).
void SetFormBounds(WindowHandle window, Rect bounds);

// ShowWindow with SW_SHOWNORMAL, or SW_HIDE.
void ShowFormWindow(WindowHandle window, bool show);

struct Size {
    int width = 0;
    int height = 0;
};
// The primary screen's size in pixels.
Size ScreenSize();

}  // namespace zv::os
