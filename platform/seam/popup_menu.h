#pragma once
// Seam: showing a popup menu and tracking it until it closes. Main thread only.
#include <string>
#include <vector>

#include "platform/seam/application_window.h"
#include "platform/seam/notify_icon.h"

namespace zv::os {

// What the platform draws for one item; the class library builds it from its menu items
// each time the menu opens.
struct MenuEntry {
    int command = 0;  // 1 upward, unique within one popup; 0 for separators and submenus
    std::string caption;
    bool separator = false;
    bool checked = false;
    bool radio = false;  // a checked radio item shows a bullet, an ordinary one a check mark
    bool isDefault = false;  // drawn in bold
    bool enabled = true;
    std::vector<MenuEntry> submenu;
};

// Opens the menu left-aligned at the point, tracked with the right button; returns the
// command of the chosen item, or 0 when the menu was closed without a choice.
int TrackPopupMenu(const std::vector<MenuEntry>& entries, Point at, AppWindow owner);

}  // namespace zv::os
