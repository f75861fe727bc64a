// "Generate Zorvane Link": asks for the link's title and puts the HTML link to the user's
// song page on the clipboard, to be pasted into the AIM profile.
#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "publish/profile_server.h"

namespace zv {

namespace {
const char kCaption[] = "Inject Zorvane Link";
const char kFirstPrompt[] = "Enter a title for your link (default: \"What Am I Listening To?\")";
const char kSecondPrompt[] = "Enter a title for your link (e.g. \"What Am I Listening To?\")";
const char kDefaultTitle[] = "What Am I Listening To?";
const char kEmptyTitle[] = "Please enter a title for your link!";
const char kCopied[] = "Your Zorvane code has been copied to the clipboard. Use Ctrl+V to paste it into your profile.";
}  // namespace

void TForm1::GenerateZorvaneCode1Click(TComponent*) {
    // Read before any box opens: a failing read ends the command with nothing shown.
    std::string user = AIMData->GetScreenName();
    std::string title = InputBox(kCaption, kFirstPrompt, kDefaultTitle);
    // Cancel gives the pre-filled title, so only an emptied line asks again; the second
    // answer is taken as it is, empty or not, and is not confirmed.
    bool confirm = !title.empty();
    if (!confirm) {
        Application->ShowMessage(kEmptyTitle);
        title = InputBox(kCaption, kSecondPrompt, kDefaultTitle);
    }
    CopyTextToClipboard(SongPageLink(Server.BaseAddress, user, title));
    if (confirm) Application->ShowMessage(kCopied);
}

}  // namespace zv
