/*
 * Describes modal forms as plain lists of control specs and runs them. TModalForm keeps its design
 * and finds controls by name, which is how callers read results back after ShowModal returns.
 * MakeControl fills the common placement fields, and ShownText reads a drop-down's selection
 * without going out of range. InputBox builds a four-control design, shows it modally and then
 * reads the "Edit" control's text back from the form.
 */
#include "platform/dialogs.h"

#include <stdexcept>

namespace zv {

// The search is linear and the first control with the name wins, so a duplicate name hides any
// later one; an unknown name is a logic error, not an empty result.
os::ControlSpec& TModalForm::Control(const std::string& name) {
    for (auto& control : design_.controls)
        if (control.name == name) return control;
    throw std::logic_error("no control " + name);
}

const os::ControlSpec& TModalForm::Control(const std::string& name) const {
    // Reuses the non-const search; the result is handed back const, so nothing is written through
    // the cast.
    return const_cast<TModalForm*>(this)->Control(name);
}

std::string ShownText(const os::ControlSpec& dropDown) {
    // No selection (-1) or an index past the end, such as 3 with three items, gives empty text
    // instead of an out-of-range read.
    if (dropDown.itemIndex < 0 || dropDown.itemIndex >= static_cast<int>(dropDown.items.size())) return {};
    return dropDown.items[static_cast<size_t>(dropDown.itemIndex)];
}

os::ControlSpec MakeControl(const std::string& name, os::ControlKind kind, int left, int top, int width, int height,
                            const std::string& caption) {
    os::ControlSpec control;
    control.name = name;
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.caption = caption;
    return control;
}

std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Value) {
    os::DialogSpec box;
    box.caption = Caption;
    box.clientWidth = 420;
    box.clientHeight = 100;
    os::ControlSpec edit = MakeControl("Edit", os::ControlKind::Edit, 8, 30, 404, 21);
    edit.text = Value;
    edit.maxLength = 255;
    edit.selectAll = true;
    os::ControlSpec ok = MakeControl("OK", os::ControlKind::Button, 256, 66, 75, 25, "OK");
    ok.modalResult = os::kResultOK;
    ok.isDefault = true;
    os::ControlSpec cancel = MakeControl("Cancel", os::ControlKind::Button, 337, 66, 75, 25, "Cancel");
    cancel.modalResult = os::kResultCancel;
    // The prompt first in the list, but the edit line takes the focus: labels never do.
    box.controls = {MakeControl("Prompt", os::ControlKind::Label, 8, 10, 404, 14, Prompt), edit, ok, cancel};
    TModalForm form(box);
    // Cancel, Escape and the close box all give a result other than kResultOK, so each of them
    // returns Value.
    if (form.ShowModal() != os::kResultOK) return Value;
    // Cuts the text to the same 255 characters as maxLength, so a longer text never comes back.
    return form.Control("Edit").text.substr(0, 255);
}

}  // namespace zv
