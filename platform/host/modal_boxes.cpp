/*
 * Records message boxes and modal dialogs instead of showing them: each is logged and passed to
 * the hook a test sets with WhileBoxOpen. A dialog is then answered by the next queued
 * DialogAnswer, or cancelled when none is queued. AnswerInputBoxes turns optional strings into
 * answers that fill every edit control or cancel.
 */
#include "platform/host/host_state.h"
#include "platform/seam/modal_boxes.h"
#include "platform/seam/modal_dialog.h"

namespace zv::os {

using host::detail::S;

namespace {
void Open(const host::ShownBox& box) {
    S().boxes.push_back(box);
    host::detail::Record("box " + box.text);
    // Copy: the hook may replace itself.
    auto hook = S().whileBoxOpen;
    if (hook) hook(box);
}
}  // namespace

void MessageBox(const std::string& text, const std::string& caption) {
    Open({host::ShownBox::Kind::Message, caption, text});
}

int ShowModalDialog(DialogSpec& dialog) {
    // The log holds its own copy, taken before the answer edits the dialog, so ShownDialogs shows
    // each dialog as it was opened.
    S().dialogs.push_back(dialog);
    Open({host::ShownBox::Kind::Dialog, dialog.caption, ""});
    auto& answers = S().dialogAnswers;
    if (answers.empty()) return kResultCancel;
    host::DialogAnswer answer = std::move(answers.front());
    answers.pop_front();
    // The answer may change the dialog's controls in place, and its return value is the dialog's
    // result.
    return answer(dialog);
}

}  // namespace zv::os

namespace zv::host {

std::vector<ShownBox> ShownBoxes() { return detail::S().boxes; }
void WhileBoxOpen(std::function<void(const ShownBox&)> hook) { detail::S().whileBoxOpen = std::move(hook); }
std::vector<os::DialogSpec> ShownDialogs() { return detail::S().dialogs; }

void AnswerDialogs(std::vector<DialogAnswer> answers) {
    auto& queue = detail::S().dialogAnswers;
    for (auto& answer : answers) queue.push_back(std::move(answer));
}

DialogAnswer InputBoxAnswer(std::optional<std::string> answer) {
    return [answer](os::DialogSpec& dialog) {
        // A nullopt answer cancels and leaves every control untouched.
        if (!answer) return os::kResultCancel;
        for (auto& control : dialog.controls)
            if (control.kind == os::ControlKind::Edit) control.text = *answer;
        return os::kResultOK;
    };
}

void AnswerInputBoxes(const std::vector<std::optional<std::string>>& answers) {
    for (const auto& answer : answers) detail::S().dialogAnswers.push_back(InputBoxAnswer(answer));
}

}  // namespace zv::host
