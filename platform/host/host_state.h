#pragma once
// The host world's state, shared by the files that answer each seam service. Only the main
// thread's queue, the clock and the HTTP log are touched by other threads; they have locks.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/host/host_world.h"
#include "platform/seam/notify_icon.h"

namespace zv::host::detail {

struct Window {
    os::WindowHandle handle;
    std::string className;
    std::string title;
    bool readable = true;
};

struct RegKeyData {
    std::vector<std::pair<std::string, os::RegValue>> values;  // in enumeration order
};

// Names compare without regard to case, as in Windows.
std::string Lower(std::string text);

// The disk of platform/host/files.cpp, made empty again.
void ResetDisk();

struct State {
    // windows
    std::vector<Window> windows;
    os::WindowHandle nextWindow = 0x1000;
    std::function<void()> windowSearchHook;
    int windowSearches = 0;

    // registry: lower-cased path -> key
    std::map<std::string, RegKeyData> keys;
    std::map<os::RegKey, std::string> openKeys;
    os::RegKey nextKey = 1;
    int registryOpens = 0;

    // files: lower-cased full path -> content
    std::map<std::string, std::string> files;
    std::string windowsDirectory = "C:\\WINDOWS";
    int profileWrites = 0;
    int failProfileWritesFrom = 0;

    // main thread
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<std::function<void()>> queue;
    bool quitPosted = false;
    std::function<void()> endSessionHandler;

    // clock
    std::mutex clockMutex;
    std::condition_variable clockChanged;
    std::int64_t now = 0;
    std::multiset<std::int64_t> sleepers;  // wake times of sleeping threads
    std::vector<std::int64_t> sleepRequests;

    // HTTP
    std::mutex httpMutex;
    HttpHandler httpHandler;
    std::vector<os::HttpRequest> httpRequests;

    // shell
    std::vector<ShellCall> shellCalls;
    std::map<os::NotifyWindow, os::WindowProc> notifyWindows;
    os::NotifyWindow nextNotifyWindow = 0x5000;
    os::Point cursor;
    int foregroundRequests = 0;
    std::optional<bool> appWindowShown;
    std::string appWindowTitle;
    std::vector<ShellExecuteCall> shellExecutes;

    // boxes and menus
    std::vector<ShownBox> boxes;
    std::function<void(const ShownBox&)> whileBoxOpen;
    std::vector<os::DialogSpec> dialogs;
    std::deque<DialogAnswer> dialogAnswers;
    std::vector<std::vector<os::MenuEntry>> menus;
    std::deque<std::vector<std::string>> menuChoices;

    // code page
    std::set<unsigned char> dbcsLeadBytes;

    // clipboard
    struct Clipboard {
        std::map<unsigned, std::string> formats;
        bool open = false;
        int opens = 0;
        bool refuseOpen = false, refuseSet = false;
    } clipboard;
};

State& S();

}  // namespace zv::host::detail
