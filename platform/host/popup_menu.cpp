/*
 * Answers popup menus from a queue of caption paths a test gives ChooseMenuItems: each shown menu
 * is logged, the next path is taken and followed down submenus, and a missing, disabled or
 * unmatched choice yields 0.
 */
#include "platform/host/host_state.h"
#include "platform/seam/popup_menu.h"

namespace zv::os {

using host::detail::S;

namespace {
std::string WithoutAmpersands(const std::string& caption) {
    std::string out;
    for (char c : caption)
        if (c != '&') out += c;
    return out;
}

// For example the path {"File", "Open"} matches "&File" and then its submenu entry "&Open", whose
// command is returned if enabled; an empty path gives 0.
int Find(const std::vector<MenuEntry>& entries, const std::vector<std::string>& path, size_t depth) {
    if (depth >= path.size()) return 0;
    for (const auto& entry : entries) {
        // Only the first matching entry is followed; a later entry with the same caption is never
        // reached.
        if (entry.separator || WithoutAmpersands(entry.caption) != path[depth]) continue;
        if (depth + 1 == path.size()) return entry.enabled ? entry.command : 0;
        return Find(entry.submenu, path, depth + 1);
    }
    return 0;
}
}  // namespace

int TrackPopupMenu(const std::vector<MenuEntry>& entries, Point, AppWindow) {
    auto& s = S();
    s.menus.push_back(entries);
    if (s.menuChoices.empty()) return 0;
    std::vector<std::string> path = s.menuChoices.front();
    s.menuChoices.pop_front();
    return Find(entries, path, 0);
}

}  // namespace zv::os

namespace zv::host {

std::vector<std::vector<os::MenuEntry>> ShownMenus() { return detail::S().menus; }
void ChooseMenuItems(std::vector<std::vector<std::string>> paths) {
    detail::S().menuChoices.assign(paths.begin(), paths.end());
}

}  // namespace zv::host
