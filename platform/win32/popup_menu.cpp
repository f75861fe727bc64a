/*
 * Builds a popup menu, nested submenus included, from MenuEntry descriptions and shows it at a
 * screen point. It returns the chosen entry's command, or 0 when the menu is dismissed. The menu
 * exists only for the call: UniqueHandle destroys it, with its submenus, once TrackPopupMenu
 * returns.
 */
#include "platform/seam/popup_menu.h"

#include "platform/win32/win32.h"

namespace zv::os {

namespace {

struct MenuTraits {
    using Handle = HMENU;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { ::DestroyMenu(h); }  // submenus go with it
};

HMENU Build(const std::vector<MenuEntry>& entries) {
    HMENU menu = ::CreatePopupMenu();
    UINT position = 0;
    for (const auto& entry : entries) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
        if (entry.separator) {
            // A separator takes only its type; the entry's other fields are ignored.
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        } else {
            info.fType = entry.radio ? MFT_RADIOCHECK : MFT_STRING;
            info.fState = (entry.checked ? MFS_CHECKED : 0) | (entry.isDefault ? MFS_DEFAULT : 0) |
                          (entry.enabled ? MFS_ENABLED : MFS_DISABLED);
            info.wID = static_cast<UINT>(entry.command);
            info.dwTypeData = const_cast<char*>(entry.caption.c_str());
            if (!entry.submenu.empty()) {
                info.fMask |= MIIM_SUBMENU;
                // Recursive. The submenu belongs to this item and is destroyed with the top menu.
                info.hSubMenu = Build(entry.submenu);
            }
        }
        ::InsertMenuItemA(menu, position++, TRUE, &info);
    }
    return menu;
}

}  // namespace

int TrackPopupMenu(const std::vector<MenuEntry>& entries, Point at, AppWindow owner) {
    UniqueHandle<MenuTraits> menu(Build(entries));
    // TPM_RETURNCMD returns the chosen command instead of posting WM_COMMAND to the owner.
    return static_cast<int>(::TrackPopupMenu(menu.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y,
                                             0, win32::Hwnd(owner), nullptr));
}

}  // namespace zv::os
