// "Generate Zorvane Link": asks for the link's title and puts the HTML link to the user's
// song page on the clipboard, to be pasted into the AIM profile.
#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "publish/link_title.h"
#include "publish/profile_server.h"

namespace zv {

namespace {
const char kFirstPrompt[] = "Enter a title for your link (default: \"What Am I Listening To?\")";
const char kCopied[] = "Your Zorvane code has been copied to the clipboard. Use Ctrl+V to paste it into your profile.";
}  // namespace

void TForm1::GenerateZorvaneCode1Click(TComponent*) {
    // Read before any box opens: a failing read ends the command with nothing shown.
    std::string user = AIMData->GetScreenName();
    // Cancel gives the pre-filled title, so only an emptied line asks again; a title from
    // the second chance is not confirmed.
    LinkTitle title = AskLinkTitle(kFirstPrompt, kLinkTitlePrompt);
    CopyTextToClipboard(SongPageLink(Server.BaseAddress, user, title.text));
    if (title.firstAnswer) Application->ShowMessage(kCopied);
}

}  // namespace zv
