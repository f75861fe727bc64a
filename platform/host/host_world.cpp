#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/host/host_state.h"
#include "platform/host/stand_in_player.h"

namespace zv::host::detail {

std::string Lower(std::string text) {
    // Each char is cast to unsigned char before std::tolower, which is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

State& S() {
    static State state;
    return state;
}

void Record(std::string event) { S().events.push_back(std::move(event)); }

// The pointer points into the windows vector, so adding or removing a window can invalidate it;
// use it before the next such call.
Window* FindWindowData(os::WindowHandle handle) {
    for (auto& w : S().windows)
        if (w.handle == handle) return &w;
    return nullptr;
}

// The program's own About picture, as its resource script stores it.
std::string ProgramResource(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zv::host::detail

namespace zv::host {

using detail::S;

void Reset() {
    auto& s = S();
    {
        // Calls still queued are dropped unrun, which lets their waiting workers go.
        std::deque<std::function<void()>> dropped;
        std::lock_guard lock(s.queueMutex);
        dropped.swap(s.queue);
        s.quitPosted = false;
    }
    s.endSessionHandler = nullptr;
    s.events.clear();
    s.windows.clear();
    s.screen = {1024, 768};
    s.animations.clear();
    s.windowSearchHook = nullptr;
    s.windowSearches = 0;
    s.keys.clear();
    s.openKeys.clear();
    s.registryOpens = 0;
    s.files.clear();
    s.windowsDirectory = "C:\\WINDOWS";
    s.windowsDirectoryWritable = true;
    s.appDataFolder = "C:\\Users\\user\\AppData\\Roaming";
    s.folders.clear();
    s.resources.clear();
    s.resources["about"] = detail::ProgramResource(ZV_ABOUT_JPEG);
    s.profileWrites = 0;
    s.failProfileWritesFrom = 0;
    detail::ResetDisk();
    {
        std::lock_guard lock(s.clockMutex);
        s.now = 0;
        s.sleepRequests.clear();
    }
    {
        std::lock_guard lock(s.timerMutex);
        s.timers.clear();
    }
    {
        std::lock_guard lock(s.httpMutex);
        s.httpHandler = nullptr;
        s.httpRequests.clear();
    }
    s.shellCalls.clear();
    s.notifyWindows.clear();
    s.cursor = {};
    s.foregroundRequests = 0;
    s.appWindowShown.reset();
    s.appWindowTitle.clear();
    s.appWindowClose = nullptr;
    s.shellExecutes.clear();
    s.boxes.clear();
    s.whileBoxOpen = nullptr;
    s.dialogs.clear();
    s.dialogAnswers.clear();
    s.menus.clear();
    s.menuChoices.clear();
    s.dbcsLeadBytes.clear();
    s.clipboard = {};
    detail::ResetStandInPlayer();
}

// --- the journal ---
std::vector<std::string> Journal() { return S().events; }
void ClearJournal() { S().events.clear(); }

// --- windows ---
os::WindowHandle AddWindow(const std::string& className, const std::string& title) {
    auto& s = S();
    detail::Window w;
    w.handle = s.nextWindow;
    w.className = className;
    w.title = title;
    s.windows.push_back(std::move(w));
    // Returns the current counter, then advances it; these windows are top-level and not forms.
    return s.nextWindow++;
}
void RemoveWindow(os::WindowHandle window) {
    auto& w = S().windows;
    // Erase-remove drops every record with that handle; an unknown handle changes nothing.
    w.erase(std::remove_if(w.begin(), w.end(), [&](const detail::Window& x) { return x.handle == window; }), w.end());
}
void SetWindowTitle(os::WindowHandle window, const std::string& title) {
    for (auto& w : S().windows)
        if (w.handle == window) w.title = title;
}
void SetTitleUnreadable(os::WindowHandle window) {
    for (auto& w : S().windows)
        if (w.handle == window) w.readable = false;
}
void OnWindowSearch(std::function<void()> hook) { S().windowSearchHook = std::move(hook); }
int WindowSearchCount() { return S().windowSearches; }

// --- code page ---
void SetDbcsLeadBytes(std::vector<unsigned char> leadBytes) {
    // Duplicate lead bytes collapse into one entry.
    S().dbcsLeadBytes = std::set<unsigned char>(leadBytes.begin(), leadBytes.end());
}

}  // namespace zv::host
