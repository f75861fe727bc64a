#pragma once
// TNITrayIcon: keeps one icon in the notification area while Visible, shows Hint as its
// tip, and turns mouse actions on it into OnClick, OnDblClick and the popup menu.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/icon.h"
#include "platform/menu.h"
#include "platform/seam/notify_icon.h"

namespace zv {

// The callback message of the icon: WM_USER + 2000.
constexpr std::uint32_t WM_TRAYNOTIFY = 0x0400 + 2000;

class TNITrayIcon : public TComponent {
public:
    explicit TNITrayIcon(TComponent* AOwner);
    ~TNITrayIcon() override;

    // Published properties, in the order a form stores and applies them.
    TIcon* Icon() { return &icon_; }
    void SetIcon(TIcon* Value);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    TPopupMenu* PopUpMenu() const { return popUpMenu_; }
    void SetPopUpMenu(TPopupMenu* Value) { popUpMenu_ = Value; }
    bool ShowDesigning() const { return showDesigning_; }
    void SetShowDesigning(bool Value);
    bool ShowOnTaskbar() const { return showOnTaskbar_; }
    void SetShowOnTaskbar(bool Value);
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    const os::IconData& IconData() const { return iconData_; }
    bool IconAdded() const { return iconAdded_; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void FillIconData();
    void UpdateTrayIcon();
    std::intptr_t HandleTrayMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
    void PopupAtCursor();

    os::NotifyWindow notifyWindow_ = 0;
    os::IconData iconData_{};
    bool iconAdded_ = false;
    TIcon icon_;
    std::string hint_;
    bool visible_ = false;
    TPopupMenu* popUpMenu_ = nullptr;
    bool showDesigning_ = true;
    bool showOnTaskbar_ = true;
};

// The tip for a hint: at most 63 characters, never cutting a double-byte character in two.
std::string TrayTip(const std::string& hint);

}  // namespace zv
