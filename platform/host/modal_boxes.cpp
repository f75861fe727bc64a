#include "platform/host/host_state.h"
#include "platform/seam/modal_boxes.h"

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
    Open({host::ShownBox::Kind::Message, caption, text, ""});
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& value) {
    Open({host::ShownBox::Kind::Input, caption, prompt, value});
    auto& answers = S().inputAnswers;
    if (answers.empty()) return value;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer ? answer->substr(0, 255) : value;
}

}  // namespace zv::os

namespace zv::host {

std::vector<ShownBox> ShownBoxes() { return detail::S().boxes; }
void WhileBoxOpen(std::function<void(const ShownBox&)> hook) { detail::S().whileBoxOpen = std::move(hook); }
void AnswerInputBoxes(std::vector<std::optional<std::string>> answers) {
    detail::S().inputAnswers.assign(answers.begin(), answers.end());
}

}  // namespace zv::host
