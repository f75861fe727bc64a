// The profile editor: an AIM user's profile file in a dialog, where the user places the tag
// "$zorvane"; every tag becomes the link to the user's song page and the file is written
// back.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aim/AIMHelper.h"
#include "aim/zv_profile.h"
#include "app/zv_main.h"
#include "platform/application.h"
#include "platform/text_lines.h"
#include "publish/link_title.h"
#include "publish/profile_server.h"

namespace zv {

namespace {

const char kTag[] = "$zorvane";

// The menu gives captions access keys of its own accord; the user's name is what is left
// without them.
std::string WithoutAccessMarks(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

// Left to right; the inserted text is not looked at again, so a link whose title holds the
// tag stays as it is.
std::string ReplaceEvery(const std::string& text, const std::string& tag, const std::string& by) {
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, from)) {
        result.append(text, from, at - from);
        result += by;
        from = at + tag.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

// The memo shows the lines with CR LF between them.
std::string MemoText(const std::vector<std::string>& lines) {
    std::string text = JoinLines(lines);
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void TForm1::InsertIntoProfileClick(TComponent* Sender) {
    const std::string user = WithoutAccessMarks(static_cast<TMenuItem*>(Sender)->Caption);
    std::vector<std::string> lines;
    AIMData->LoadProfile(user, lines);
    if (JoinLines(lines).find(TAIMHelper::kNoProfile) != std::string::npos) {
        Application->ShowMessage(user + " does not have a profile yet.  Use AIM to create a profile.");
        return;
    }

    // A new dialog for each use, owned by the main window while it is open and gone with
    // the command, whichever way it ends.
    std::unique_ptr<TfrmProfile> editor(MakeOwned<TfrmProfile>(this));
    editor->memContent().text = MemoText(lines);
    if (editor->ShowModal() != os::kResultOK) return;

    // The link is the clicked user's, whoever AIM is signed on as.
    const std::string link = SongPageLink(Server.BaseAddress, user, AskLinkTitle(kLinkTitlePrompt, kLinkTitlePrompt).text);
    lines = SplitLines(ReplaceEvery(editor->memContent().text, kTag, link));
    AIMData->SaveProfile(user, lines);
}

}  // namespace zv
