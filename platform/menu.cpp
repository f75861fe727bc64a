/*
 * Keeps a tree of menu items linked both ways: each item holds raw pointers to its children and to
 * its parent. When a popup opens, Popup first rewrites access keys with RethinkHotkeys if
 * AutoHotkeys is set. BuildEntries then turns the visible items into platform entries, numbering
 * each clickable leaf and mapping that number back to its item. The number the platform answers
 * picks the item whose Click runs.
 */
#include "platform/menu.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/application.h"
#include "platform/seam/popup_menu.h"

namespace zv {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Unlinks from the parent so its list keeps no dangling pointer; the children are only detached
// here, not destroyed.
TMenuItem::~TMenuItem() {
    if (parent_) parent_->Remove(this);
    for (TMenuItem* child : items_) child->parent_ = nullptr;
}

void TMenuItem::SetChecked(bool value) {
    checked_ = value;
    // Only checking a radio item that has a parent touches siblings; e.g. checking a group-2 radio
    // item clears every other group-2 radio item in the same submenu by setting checked_ directly,
    // so nothing recurses.
    if (!value || !RadioItem || !parent_) return;
    for (TMenuItem* sibling : parent_->items_) {
        if (sibling != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex) sibling->checked_ = false;
    }
}

void TMenuItem::Add(TMenuItem* item) {
    // Detaching first keeps an item in one list only; adding an item already here moves it to the
    // end.
    if (item->parent_) item->parent_->Remove(item);
    item->parent_ = this;
    items_.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item) {
    // Clears parent_ only when it points here, so removing an item that is not in this list leaves
    // its real parent intact.
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (item->parent_ == this) item->parent_ = nullptr;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(MakeOwned<TMenuItem>(this)) {}

namespace {

// Upper-cases the character after the first single '&', skipping "&&" pairs; e.g. "Save &&&As"
// gives 'A'. A final lone '&' gives 0.
char HotkeyOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {  // "&&" is a literal ampersand
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Drops each single '&' and keeps each "&&" pair, so "&File && Edit" becomes "File && Edit".
std::string WithoutSingleAmpersands(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            out += "&&";
            ++i;
        } else if (caption[i] != '&') {
            out += caption[i];
        }
    }
    return out;
}

bool IsSeparator(const TMenuItem* item) { return item->Caption == "-"; }

}  // namespace

void RethinkHotkeys(TMenuItem* menu) {
    // First every item that already has a key no earlier item has keeps it; only then do
    // the others pick free letters. Picking in one pass would let an item without an "&"
    // take the letter of a later item's own "&" and rewrite that one.
    std::set<char> used;
    // Items with no key, or with a key an earlier item already took, wait here for a free letter.
    std::vector<TMenuItem*> toDo;
    for (TMenuItem* item : menu->Items()) {
        if (!item->Visible || IsSeparator(item)) continue;
        char key = HotkeyOf(item->Caption);
        if (key && !used.count(key)) {
            used.insert(key);
        } else {
            toDo.push_back(item);
        }
    }
    for (TMenuItem* item : menu->Items()) {
        if (!item->Visible || IsSeparator(item)) continue;
        if (std::find(toDo.begin(), toDo.end(), item) != toDo.end()) {
            std::string bare = WithoutSingleAmpersands(item->Caption);
            for (size_t i = 0; i < bare.size(); ++i) {
                if (bare[i] == '&') {  // keep "&&" whole
                    ++i;
                    continue;
                }
                unsigned char c = static_cast<unsigned char>(bare[i]);
                char upper = static_cast<char>(std::toupper(c));
                if (std::isalnum(c) && !used.count(upper)) {
                    used.insert(upper);
                    // Inserting at i puts the '&' before the chosen character; e.g. "Open" with
                    // 'O' taken and 'P' free becomes "O&pen". If no letter or digit is free, the
                    // caption is left with no single '&'.
                    bare = bare.substr(0, i) + '&' + bare.substr(i);
                    break;
                }
            }
            item->Caption = bare;
        }
        // Each level starts its own used set, so keys need only differ among siblings.
        if (item->Count() > 0) RethinkHotkeys(item);
    }
}

namespace {

// Submenus recurse with the same byCommand, so command numbers are unique across the whole tree in
// depth-first order. Numbers start at 1, and items with children or separators get none.
std::vector<os::MenuEntry> BuildEntries(TMenuItem* menu, std::map<int, TMenuItem*>& byCommand) {
    std::vector<os::MenuEntry> entries;
    for (TMenuItem* item : menu->Items()) {
        if (!item->Visible) continue;
        os::MenuEntry entry;
        entry.caption = item->Caption;
        entry.separator = IsSeparator(item);
        entry.checked = item->Checked();
        entry.radio = item->RadioItem;
        entry.isDefault = item->Default;
        entry.enabled = item->Enabled;
        if (item->Count() > 0) {
            entry.submenu = BuildEntries(item, byCommand);
        } else if (!entry.separator) {
            entry.command = static_cast<int>(byCommand.size()) + 1;
            byCommand[entry.command] = item;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

void TPopupMenu::Popup(int X, int Y) {
    // Captions are rewritten in place each time the menu opens, before the entries copy them.
    if (AutoHotkeys) RethinkHotkeys(items_);
    std::map<int, TMenuItem*> byCommand;
    std::vector<os::MenuEntry> entries = BuildEntries(items_, byCommand);
    int chosen = os::TrackPopupMenu(entries, os::Point{X, Y}, Application ? Application->Handle() : 0);
    auto it = byCommand.find(chosen);
    // An answer of 0 or any number not handed out finds no item, and nothing is clicked.
    if (it == byCommand.end()) return;
    TMenuItem* item = it->second;
    if (Application) {
        Application->Invoke([item] { item->Click(); });
    } else {
        // Without an application the click runs in this frame, so anything it throws leaves Popup.
        item->Click();
    }
}

}  // namespace zv
