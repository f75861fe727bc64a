#include "app/startup.h"

namespace zv {

std::unique_ptr<TForm1> StartZorvane(TApplication& application) {
    application.Initialize();
    application.SetTitle("Zorvane");
    auto mainWindow = std::make_unique<TForm1>(nullptr);
    CreateDialogForms(*mainWindow);
    return mainWindow;
}

void CreateDialogForms(TForm1&) {
    // TfrmProfile, then TfrmCustomize, owned by the main window, come here with their
    // dialogs.
}

}  // namespace zv
