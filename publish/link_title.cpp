/*
 * Asks for a link title with at most two input boxes that share one caption and one pre-filled
 * default.
 */
#include "publish/link_title.h"

#include "platform/application.h"
#include "platform/dialogs.h"

namespace zv {

const char kLinkTitlePrompt[] = "Enter a title for your link (e.g. \"What Am I Listening To?\")";

namespace {
const char kCaption[] = "Inject Zorvane Link";
const char kDefaultTitle[] = "What Am I Listening To?";
}  // namespace

LinkTitle AskLinkTitle(const std::string& firstPrompt, const std::string& secondPrompt) {
    LinkTitle title{InputBox(kCaption, firstPrompt, kDefaultTitle), true};
    if (title.text.empty()) {
        Application->ShowMessage("Please enter a title for your link!");
        // The whole struct is replaced, so firstAnswer becomes false even when this answer is
        // empty too.
        title = {InputBox(kCaption, secondPrompt, kDefaultTitle), false};
    }
    return title;
}

}  // namespace zv
