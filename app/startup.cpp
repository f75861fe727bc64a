#include "app/startup.h"

#include "aim/zv_profile.h"
#include "publish/zv_custom.h"

namespace zv {

std::unique_ptr<TForm1> StartZorvane(TApplication& application) {
    application.Initialize();
    application.SetTitle("Zorvane");
    auto mainWindow = std::make_unique<TForm1>(nullptr);
    CreateDialogForms(*mainWindow);
    return mainWindow;
}

void CreateDialogForms(TForm1& mainWindow) {
    MakeOwned<TfrmProfile>(&mainWindow);
    // Never shown: the customization command builds a new one for each use.
    MakeOwned<TfrmCustomize>(&mainWindow);
}

}  // namespace zv
