/*
 * Keeps one notification-area icon in step with the component's properties. The icon, hint,
 * visibility and design-time setters return on an unchanged value; otherwise UpdateTrayIcon
 * rebuilds the record in FillIconData and sends an add, modify or delete, with iconAdded_ choosing
 * between add and modify. The notify window made in the constructor receives the shell's callback
 * message and the taskbar-recreated broadcast. HandleTrayMessage turns button releases into
 * OnClick, OnDblClick or the popup menu. The destructor takes a visible icon out before destroying
 * that window.
 */
#include "app/tray/TNITrayIcon_Unit.h"

#include <cstring>

#include "platform/application.h"
#include "platform/seam/application_window.h"
#include "platform/seam/codepage.h"

namespace zv {

namespace {
constexpr std::uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONUP = 0x0205;
constexpr size_t kTipCapacity = sizeof(os::IconData::szTip) - 1;  // and the terminating zero
}  // namespace

// Walks whole characters until the next one would pass the capacity: with room for 63 bytes, a
// lead byte at index 62 would need bytes 62 and 63, so the cut falls at 62 and that character is
// dropped whole.
std::string TrayTip(const std::string& hint) {
    if (hint.size() <= kTipCapacity) return hint;
    size_t end = 0;
    while (end < kTipCapacity) {
        size_t width = os::IsDBCSLeadByte(static_cast<unsigned char>(hint[end])) ? 2 : 1;
        if (end + width > kTipCapacity) break;
        end += width;
    }
    return hint.substr(0, end);
}

TNITrayIcon::TNITrayIcon(TComponent* AOwner) : TComponent(AOwner) {
    notifyWindow_ = os::CreateNotifyWindow(
        [this](std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
            return HandleTrayMessage(msg, wParam, lParam);
        });
}

TNITrayIcon::~TNITrayIcon() {
    SetVisible(false);
    os::DestroyNotifyWindow(notifyWindow_);
}

void TNITrayIcon::SetIcon(TIcon* Value) {
    // Handing back Icon() itself returns at once, so an icon changed in place reaches the tray
    // only with the next update.
    if (Value == &icon_) return;
    icon_.Assign(*Value);
    UpdateTrayIcon();
}

void TNITrayIcon::SetHint(const std::string& Value) {
    if (Value == hint_) return;
    hint_ = Value;
    UpdateTrayIcon();
}

void TNITrayIcon::SetVisible(bool Value) {
    if (Value == visible_) return;
    visible_ = Value;
    UpdateTrayIcon();
}

void TNITrayIcon::SetShowDesigning(bool Value) {
    if (Value == showDesigning_) return;
    showDesigning_ = Value;
    UpdateTrayIcon();
}

void TNITrayIcon::SetShowOnTaskbar(bool Value) {
    if (Value == showOnTaskbar_) return;
    showOnTaskbar_ = Value;
    // Only the application window's taskbar button is shown or hidden; the tray icon stays as it
    // is.
    if (!Designing() && Application) os::ShowApplicationWindow(Application->Handle(), Value);
}

void TNITrayIcon::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == popUpMenu_) popUpMenu_ = nullptr;
}

void TNITrayIcon::FillIconData() {
    // Starts from a zeroed record each time, so the tip needs no terminator written, and an empty
    // hint falls back to the application title.
    iconData_ = os::IconData{};
    iconData_.cbSize = os::kIconDataV1Size;
    iconData_.hWnd = notifyWindow_;
    iconData_.uID = 0;
    iconData_.hIcon = icon_.Handle();
    iconData_.uCallbackMessage = WM_TRAYNOTIFY;
    std::string tip = TrayTip(hint_.empty() && Application ? Application->Title() : hint_);
    std::memcpy(iconData_.szTip, tip.data(), tip.size());
    iconData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
}

void TNITrayIcon::UpdateTrayIcon() {
    bool show = visible_ && (showDesigning_ || !Designing());
    FillIconData();
    // The shell's answers are not examined: the state moves as though each call succeeded.
    if (show) {
        os::ShellNotifyIcon(iconAdded_ ? os::NotifyMessage::Modify : os::NotifyMessage::Add, iconData_);
        iconAdded_ = true;
    } else {
        os::ShellNotifyIcon(os::NotifyMessage::Delete, iconData_);
        iconAdded_ = false;
    }
}

std::intptr_t TNITrayIcon::HandleTrayMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    if (msg == os::TaskbarCreatedMessage()) {
        // The shell came back (Explorer restarted): without the icon the program could
        // neither be used nor ended, so it goes in again.
        if (iconAdded_) {
            FillIconData();
            os::ShellNotifyIcon(os::NotifyMessage::Add, iconData_);
        }
        return 0;
    }
    if (msg != WM_TRAYNOTIFY) return os::DefWindowProc(notifyWindow_, msg, wParam, lParam);
    auto invoke = [](const std::function<void()>& handler) {
        if (Application) Application->Invoke(handler);
        else handler();
    };
    switch (static_cast<std::uint32_t>(lParam)) {
        case WM_LBUTTONUP:
            if (OnClick) invoke([this] { OnClick(this); });
            break;
        case WM_LBUTTONDBLCLK:
            if (OnDblClick) invoke([this] { OnDblClick(this); });
            break;
        case WM_RBUTTONUP:
            invoke([this] { PopupAtCursor(); });
            break;
        default:
            break;
    }
    return 0;
}

void TNITrayIcon::PopupAtCursor() {
    if (!popUpMenu_) return;
    os::Point at = os::GetCursorPos();
    if (Application) {
        os::SetForegroundWindow(Application->Handle());
        // Waiting messages run first; a pass of the song cycle may change the hint here.
        Application->ProcessMessages();
    }
    // Checked again: the messages run above may have destroyed the menu, and Notification then
    // cleared the pointer. The cursor was read before them, so the menu opens where the click was.
    if (popUpMenu_) popUpMenu_->Popup(at.x, at.y);
}

}  // namespace zv
