// The program's entry. It reads no command line. Start-up: the application object (COM for
// the main thread), the title, the main window with its components; then the message loop.
// Shutdown, after the loop or when Windows ends the session: the main window goes with its
// components, which takes the icon out of the tray.
#include <memory>

#include "app/zv_main.h"
#include "platform/application.h"

int main() {
    zv::TApplication application;
    application.Initialize();
    application.SetTitle("Zorvane");
    auto mainWindow = std::make_unique<zv::TForm1>(nullptr);
    application.OnEndSession([&mainWindow] { mainWindow.reset(); });
    application.Run();
    mainWindow.reset();
    return 0;
}
