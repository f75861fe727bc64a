// The About window: TForm1 itself, a borderless picture shown for two seconds at start and
// on "About Zorvane...", that then zooms into the notification area and hides. HideForm is
// a one-shot: its handler switches it off.
#include "app/zv_main.h"
#include "platform/seam/window_geometry.h"

namespace zv {

void AnimateToTray(os::WindowHandle window) {
    if (!os::IsWindow(window)) return;
    os::WindowHandle taskbar = os::FindWindow(std::string("Shell_TrayWnd"), std::nullopt);
    os::WindowHandle tray = taskbar ? os::FindChildWindow(taskbar, "TrayNotifyWnd") : 0;
    // Under another shell there is no notification area to zoom into: the caller hides.
    if (!tray) return;
    os::Rect from = os::GetWindowRect(window);
    os::Rect to = os::GetWindowRect(tray);
    os::DrawCaptionAnimation(window, from, to);
    os::HideWindow(window);
}

void TForm1::FormShow(TComponent*) { HideForm->SetEnabled(true); }

void TForm1::HideFormTimer(TComponent*) {
    AnimateToTray(Handle());
    Hide();
    HideForm->SetEnabled(false);
}

// Bound to the picture's single click: hides at once, without the zoom.
void TForm1::Image1DblClick(TComponent*) {
    Hide();
    HideForm->SetEnabled(false);
}

// Showing a visible window changes nothing, and switching on a running timer does not
// restart it: a second "About Zorvane..." does not lengthen the showing.
void TForm1::Active1Click(TComponent*) {
    Show();
    HideForm->SetEnabled(true);
}

// A close request only hides: the program ends through "Exit Zorvane" alone. HideForm is
// left as it is, so a running count still ends in the zoom from the window's last place.
void TForm1::FormClose(TComponent*, TCloseAction& Action) {
    Hide();
    Action = TCloseAction::caNone;
}

}  // namespace zv
