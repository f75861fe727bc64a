#pragma once
// Modal forms of the menu commands, described by their controls, and the input box.
#include <string>

#include "platform/seam/modal_dialog.h"

namespace zv {

// A form shown modally; the controls are found by name. Each use builds a new one.
class TModalForm {
public:
    explicit TModalForm(os::DialogSpec design) : design_(std::move(design)) {}

    os::ControlSpec& Control(const std::string& name);
    const os::ControlSpec& Control(const std::string& name) const;
    const os::DialogSpec& Design() const { return design_; }

    int ShowModal() { return os::ShowModalDialog(design_); }

private:
    os::DialogSpec design_;
};

// A control at its place (pixels in its parent's client area), with its caption.
os::ControlSpec MakeControl(const std::string& name, os::ControlKind kind, int left, int top, int width, int height,
                            const std::string& caption = "");

// The text a drop-down list shows: its selected item, or empty text with no selection.
std::string ShownText(const os::ControlSpec& dropDown);

// The platform's input box: caption, prompt, one edit line of at most 255 characters
// pre-filled with Value and selected, OK (the default button) and Cancel. OK gives the edit
// line's text, which may be empty; Cancel, Escape and the close box give Value unchanged.
std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Value);

}  // namespace zv
