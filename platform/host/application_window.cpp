/*
 * Records the application-window calls in the shared host state S() instead of making a window.
 * The zv::host functions let a test read back the title, the shown state and the foreground
 * requests, and fire the stored close handler.
 */
#include "platform/host/host_state.h"
#include "platform/seam/application_window.h"

namespace zv::os {

using host::detail::S;

AppWindow CreateApplicationWindow(const std::string& title) {
    S().appWindowTitle = title;
    // Every call here ignores its handle argument, so the value returned only has to be nonzero.
    return 0xA990;
}
void SetApplicationWindowTitle(AppWindow, const std::string& title) { S().appWindowTitle = title; }
void DestroyApplicationWindow(AppWindow) {}
void ShowApplicationWindow(AppWindow, bool show) { S().appWindowShown = show; }
void SetForegroundWindow(AppWindow) { ++S().foregroundRequests; }
void SetApplicationCloseHandler(AppWindow, std::function<void()> handler) { S().appWindowClose = std::move(handler); }

}  // namespace zv::os

namespace zv::host {

int ForegroundRequests() { return detail::S().foregroundRequests; }
std::optional<bool> ApplicationWindowShown() { return detail::S().appWindowShown; }
std::string ApplicationWindowTitle() { return detail::S().appWindowTitle; }
void CloseApplicationWindow() {
    // The handler is copied and then called, so a handler that sets a new close handler does not
    // destroy itself while it runs; with no handler nothing happens.
    auto handler = detail::S().appWindowClose;
    if (handler) handler();
}

}  // namespace zv::host
