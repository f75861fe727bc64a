#pragma once
// Seam: a modal dialog built from a description: the dialogs of the menu commands and the
// input box. Main thread only. The dialog's modal loop keeps running calls posted to the main
// thread.
#include <string>
#include <vector>

namespace zv::os {

enum class ControlKind {
    Panel,      // a flat area with a centred caption; may hold other controls
    Label,      // one line of text
    DropDown,   // a drop-down list: choose one of its items, no typing
    Edit,       // one line of text
    Memo,       // many lines: long lines wrap, no scroll bars, Enter starts a new line
    Bevel,      // a line along the bottom edge of its box
    Button,
};

constexpr int kResultNone = 0, kResultOK = 1, kResultCancel = 2;

struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent;  // a Panel's name, or empty for the dialog itself
    int left = 0, top = 0, width = 0, height = 0;  // pixels, in the parent's client area
    std::string caption;   // Panel, Label, Button
    bool raised = false;   // Panel: a raised border
    std::vector<std::string> items;  // DropDown
    int itemHeight = 13;             // DropDown
    int itemIndex = -1;              // DropDown: -1 selects nothing and shows no text
    std::string text;                // Edit and Memo (lines separated by CR LF)
    int maxLength = 0;               // Edit and Memo: 0 is no limit
    bool selectAll = false;          // Edit: its text is selected when the dialog opens
    int modalResult = kResultNone;   // Button: closes the dialog with this result
    bool isDefault = false;          // Button: Enter presses it
};

struct DialogSpec {
    std::string caption;
    int clientWidth = 0, clientHeight = 0;  // pixels
    std::string fontName = "Tahoma";
    int fontHeight = -11;
    // In tab order; the first control that takes the focus has it when the dialog opens.
    std::vector<ControlSpec> controls;
};

// Shows the dialog centred on the screen with a fixed dialog border and waits until it
// closes. Returns the button's result; Escape and the close box give kResultCancel. The
// controls' itemIndex and text are written back as the user left them.
int ShowModalDialog(DialogSpec& dialog);

}  // namespace zv::os
