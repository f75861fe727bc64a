// The program's entry. It reads no command line. Start-up (app/startup.h), then the message
// loop, which shows the About window first. Shutdown, after the loop or when Windows ends
// the session: the main window goes (FormDestroy writes the settings) with its components,
// which takes the icon out of the tray.
#include "app/startup.h"
#include "platform/application.h"

int main() {
    zv::TApplication application;
    auto mainWindow = zv::StartZorvane(application);
    // Log-off and shut-down: the process may end as soon as the system has been answered, so
    // the shutdown happens right there; the process then ends.
    application.OnEndSession([&] { mainWindow.reset(); });
    application.Run();
    mainWindow.reset();
    return 0;
}
