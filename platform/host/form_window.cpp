// The program's form windows in memory: top-level windows of the host world (so FindWindow
// sees them), with an owner, a place, a picture and the user's clicks and close requests.
#include "platform/host/host_state.h"
#include "platform/seam/form_window.h"

namespace zv::os {

using host::detail::S;

// Form windows share the windows list and the handle counter with AddWindow, so window searches
// see them; isForm is what FormWindow looks for.
WindowHandle CreateFormWindow(AppWindow owner, const std::string& className, const std::string& caption,
                              FormWindowEvents events) {
    auto& s = S();
    host::detail::Window w;
    w.handle = s.nextWindow;
    w.className = className;
    w.title = caption;
    w.isForm = true;
    w.owner = owner;
    w.events = std::move(events);
    s.windows.push_back(std::move(w));
    return s.nextWindow++;
}

// After removal, the setters below do nothing for this handle, and the queries return empty
// values.
void DestroyFormWindow(WindowHandle window) { host::RemoveWindow(window); }

void SetFormPicture(WindowHandle window, Picture picture) {
    if (auto* w = host::detail::FindWindowData(window)) w->picture = std::move(picture);
}

void SetFormBounds(WindowHandle window, Rect bounds) {
    if (auto* w = host::detail::FindWindowData(window)) w->rect = bounds;
}

void ShowFormWindow(WindowHandle window, bool show) {
    auto* w = host::detail::FindWindowData(window);
    if (!w) return;
    w->visible = show;
    // Only showing and hiding reach the journal, under the window's current title; bounds and
    // pictures are not recorded.
    host::detail::Record((show ? "show " : "hide ") + w->title);
}

Size ScreenSize() { return S().screen; }

}  // namespace zv::os

namespace zv::host {

using detail::S;

os::WindowHandle FormWindow(const std::string& className) {
    for (const auto& w : S().windows)
        if (w.isForm && w.className == className) return w.handle;
    return 0;
}

std::string FormCaption(os::WindowHandle window) {
    auto* w = detail::FindWindowData(window);
    return w ? w->title : "";
}

os::AppWindow FormOwner(os::WindowHandle window) {
    auto* w = detail::FindWindowData(window);
    return w ? w->owner : 0;
}

os::Picture FormPicture(os::WindowHandle window) {
    auto* w = detail::FindWindowData(window);
    return w ? w->picture : os::Picture{};
}

void ClickForm(os::WindowHandle window) {
    auto* w = detail::FindWindowData(window);
    if (!w || !w->events.onClick) return;
    auto onClick = w->events.onClick;  // copy: the window may go while it runs
    onClick();
}

void CloseForm(os::WindowHandle window) {
    auto* w = detail::FindWindowData(window);
    if (!w || !w->events.onClose) return;
    // Copied for the same reason as the click handler: closing may destroy the window and its
    // events.
    auto onClose = w->events.onClose;
    onClose();
}

}  // namespace zv::host
