// "Customize Zorvane": the user picks the song page's font, size and colours in a dialog; a
// confirmed choice is kept in the main window's four positions (saved at exit) and sent to
// the profile server as the display update.
#include <memory>

#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/application.h"
#include "publish/HTTPGet.h"
#include "publish/profile_server.h"
#include "publish/zv_custom.h"

namespace zv {

namespace {
const char kNoUser[] = "No AIM user found! Either AIM is not installed or Zorvane cannot find the current user.";
}

void TForm1::CustomizeZorvane1Click(TComponent*) {
    std::string user = AIMData->GetScreenName();
    if (user.empty() || user == TAIMHelper::kScreenNameError) {
        Application->ShowMessage(kNoUser);
        return;
    }

    // A new dialog for each use, released when the command ends.
    std::unique_ptr<TfrmCustomize> frmCustomize(MakeOwned<TfrmCustomize>(this));
    // A stored position outside its list (an edited settings file) selects nothing.
    frmCustomize->cbFont().itemIndex = FontIndex;
    frmCustomize->cbColor().itemIndex = FontColorIndex;
    frmCustomize->cbSize().itemIndex = FontSizeIndex;
    frmCustomize->cbBGColor().itemIndex = BGColorIndex;
    if (frmCustomize->ShowModal() != os::kResultOK) return;

    auto position = [](const os::ControlSpec& list) {
        int index = list.itemIndex;
        return index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
    };
    FontIndex = position(frmCustomize->cbFont());
    FontColorIndex = position(frmCustomize->cbColor());
    FontSizeIndex = position(frmCustomize->cbSize());
    BGColorIndex = position(frmCustomize->cbBGColor());

    DisplayTexts texts;
    texts.background = ShownText(frmCustomize->cbBGColor());
    texts.font = ShownText(frmCustomize->cbFont());
    texts.size = ShownText(frmCustomize->cbSize());
    texts.color = ShownText(frmCustomize->cbColor());
    // Dropped without a word while a song update is still running.
    HTTPGet->URL = DisplayUpdateAddress(Server.BaseAddress, user, texts);
    HTTPGet->StartRequest();
}

}  // namespace zv
