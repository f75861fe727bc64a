#pragma once
// Popup menus and their items, with the platform's radio-mark rules and automatic access
// keys.
#include <string>
#include <vector>

#include "platform/component.h"

namespace zv {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string Caption;
    bool RadioItem = false;
    int GroupIndex = 0;
    bool Default = false;  // drawn in bold
    bool Visible = true;
    bool Enabled = true;
    TNotifyEvent OnClick;

    // Checking a radio item unchecks the other radio items of the same group in the same
    // submenu; ordinary items are left alone, and unchecking touches only this item.
    bool Checked() const { return checked_; }
    void SetChecked(bool value);

    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Parent() const { return parent_; }

    void Click();

private:
    bool checked_ = false;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);

    TMenuItem* Items() const { return items_; }
    bool AutoHotkeys = true;

    // Opens the menu at the screen point and returns when it has closed; the chosen item's
    // OnClick runs, its exceptions going to the application's top-level handler.
    void Popup(int X, int Y);

private:
    TMenuItem* items_;
};

// Rewrites the captions of the visible items of one submenu level (and below) so that their
// access keys differ: an item without an "&", or one whose key an earlier item already has,
// gets an "&" in front of a letter of its caption that is still free.
void RethinkHotkeys(TMenuItem* menu);

}  // namespace zv
