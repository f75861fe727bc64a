#pragma once
// The in-memory world that answers the seam in native builds: top-level windows, the
// current user's registry, files, the main thread's queue, a clock the test moves, a scripted
// HTTP peer, the shell's notification area, and modal boxes and menus answered from a script.
// Tests arrange it and read back what the program did. Reset() makes a fresh world.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/seam/form_window.h"
#include "platform/seam/http.h"
#include "platform/seam/modal_dialog.h"
#include "platform/seam/notify_icon.h"
#include "platform/seam/popup_menu.h"
#include "platform/seam/registry_api.h"
#include "platform/seam/window_search.h"

namespace zv::host {

void Reset();

// --- the journal ---
// Every observable effect of the program, in the order it happened, one line each:
//   "notify add|modify|delete <tip>"   a Shell_NotifyIcon request
//   "box <text>"                        a message box (recorded when it opens)
//   "read [Section] Key"                a private-profile read
//   "write [Section] Key=Value"         a private-profile write (also one that was refused)
//   "show <caption>" / "hide <caption>" a form window shown or hidden (ShowWindow)
//   "animate <caption>"                 the caption-zoom animation of a window
//   "shell-execute <file>"              the shell's execute function
std::vector<std::string> Journal();
void ClearJournal();

// --- windows ---
os::WindowHandle AddWindow(const std::string& className, const std::string& title);
void RemoveWindow(os::WindowHandle window);
void SetWindowTitle(os::WindowHandle window, const std::string& title);
void SetTitleUnreadable(os::WindowHandle window);
// Runs after every FindWindow/EnumWindows: lets a test change the world between readings.
void OnWindowSearch(std::function<void()> hook);
int WindowSearchCount();
// A child window of another window (FindWindowEx finds it; FindWindow does not).
os::WindowHandle AddChildWindow(os::WindowHandle parent, const std::string& className, const std::string& title);
void SetWindowRect(os::WindowHandle window, os::Rect rect);
os::Rect WindowRect(os::WindowHandle window);
bool WindowVisible(os::WindowHandle window);
bool WindowExists(os::WindowHandle window);
void SetScreenSize(os::Size size);  // 1024 x 768 unless set

// --- the program's form windows ---
// The form window of that class; 0 when none exists.
os::WindowHandle FormWindow(const std::string& className);
std::string FormCaption(os::WindowHandle window);
os::AppWindow FormOwner(os::WindowHandle window);
os::Picture FormPicture(os::WindowHandle window);
// What a user does to it: a click (the left button released over it) and a close request.
void ClickForm(os::WindowHandle window);
void CloseForm(os::WindowHandle window);
struct Animation {
    os::WindowHandle window;
    os::Rect from;
    os::Rect to;
};
std::vector<Animation> Animations();

// --- registry (HKEY_CURRENT_USER) ---
void CreateRegKey(const std::string& path);
void SetRegValue(const std::string& path, const std::string& name, os::RegType type, const std::string& data);
void SetRegString(const std::string& path, const std::string& name, const std::string& value);
int RegistryOpenCount();
int OpenRegistryKeys();  // keys opened and not yet closed

// --- files ---
std::string WindowsDirectory();  // "C:\WINDOWS"
void SetWindowsDirectory(const std::string& directory);
std::optional<std::string> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
// Private-profile writes fail from the given write on (1 = the first).
void FailProfileWritesFrom(int writeNumber);
// Whether the user may create files in the Windows directory (true unless set).
void SetWindowsDirectoryWritable(bool writable);
// The user's application-data folder; "C:\\Users\\user\\AppData\\Roaming" unless set.
void SetApplicationDataFolder(const std::string& folder);
bool FolderCreated(const std::string& folder);

// --- the program file's resources ---
// RCDATA resources by name. A fresh world holds the program's own: "ABOUT", the About
// picture from resources/about.jpg.
void SetResource(const std::string& name, const std::string& data);

// --- disk: folders and files in listing order, and the logon name (AIM's profile files) ---
// Kept apart from the private-profile files above. Paths are full ("C:\\..."); folders
// that a path needs are made on the way. A new entry comes last in its folder's listing.
void SetLogonName(std::optional<std::string> name);  // nullopt: the system cannot tell
void AddFolder(const std::string& path, std::uint32_t attributes = 0);  // hidden, system...
void AddFile(const std::string& path, const std::string& content, std::uint32_t attributes = 0);
// The named entries come first, in this order; the others keep theirs after them.
void SetListingOrder(const std::string& folder, const std::vector<std::string>& names);
// Another program holds the file open for writing: reads, writes and moves over it fail.
void LockFile(const std::string& path);
// The next new-file write stops after this many bytes and fails (a full disk, a yanked drive).
void InterruptNextWriteAfter(size_t bytes);
std::optional<std::string> DiskFile(const std::string& path);
std::map<std::string, std::string> DiskFiles();  // every file: full path -> content
std::vector<std::string> DiskWrites();            // files written or moved into place, in order

// --- main thread ---
// Runs the calls posted so far (and those they post); returns how many ran.
int RunPostedCalls();
// Waits (in real time, up to a few seconds) until a call is posted, then runs the posted
// calls. False when none came.
bool WaitAndRunPostedCalls();
bool QuitPosted();

// --- main-thread timers ---
// A timer runs on the test's clock: when the clock is moved (SetNow, Advance,
// AdvanceToNextWake) to or past a timer's due time, one firing is posted to the main
// thread's queue (one at most while it waits, as WM_TIMER coalesces), and the next one falls
// due an interval after the clock's new time. The firing runs when the test runs the posted
// calls (RunPostedCalls, WaitAndRunPostedCalls, a modal box's hook). A stopped timer's
// waiting firing does nothing.
int RunningTimers();

// --- clock ---
std::int64_t Now();
void SetNow(std::int64_t ms);
void Advance(std::int64_t ms);  // from a handler on the main thread: a firing that takes time
// Waits (in real time) until a thread sleeps on the clock, then moves the clock to the end
// of its sleep and returns that time.
std::int64_t AdvanceToNextWake();
std::vector<std::int64_t> SleepRequests();

// --- HTTP peer ---
using HttpHandler = std::function<os::HttpResponse(const os::HttpRequest&)>;
void SetHttpHandler(HttpHandler handler);  // runs on the request's worker thread
std::vector<os::HttpRequest> HttpRequests();

// --- notification area and the application window ---
struct ShellCall {
    os::NotifyMessage message;
    os::IconData data;
};
std::vector<ShellCall> ShellCalls();
void ClearShellCalls();
std::intptr_t SendToNotifyWindow(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
bool NotifyWindowExists();
void SetCursorPos(os::Point point);
int ForegroundRequests();
std::optional<bool> ApplicationWindowShown();  // the last ShowApplicationWindow, if any
std::string ApplicationWindowTitle();
// A close request to the application window (its Close command).
void CloseApplicationWindow();

// --- modal boxes, dialogs, menus and the shell ---
struct ShownBox {
    enum class Kind { Message, Dialog } kind;
    std::string caption;
    std::string text;  // a message box's text
};
// Message boxes and modal dialogs, in the order they opened.
std::vector<ShownBox> ShownBoxes();
// Runs while each box or dialog is open (after it is recorded); it may run posted calls.
void WhileBoxOpen(std::function<void(const ShownBox&)> hook);

// Each modal dialog as it was when it opened.
std::vector<os::DialogSpec> ShownDialogs();
// The next dialogs are answered by these, in order: each may change the controls (select
// items, type text) and returns the result. With none left a dialog is cancelled.
using DialogAnswer = std::function<int(os::DialogSpec&)>;
void AnswerDialogs(std::vector<DialogAnswer> answers);
// Input boxes: a text is OK with that text typed, nullopt is Cancel.
DialogAnswer InputBoxAnswer(std::optional<std::string> answer);
void AnswerInputBoxes(const std::vector<std::optional<std::string>>& answers);

// Each popup: the entries as the platform would draw them. The next popups choose the
// entries at these caption paths ("&" removed, e.g. {"Set Audio Player", "Winamp"}); an
// empty path closes the menu without a choice.
std::vector<std::vector<os::MenuEntry>> ShownMenus();
void ChooseMenuItems(std::vector<std::vector<std::string>> paths);

struct ShellExecuteCall {
    std::string file;
    int showCommand;
    std::uintptr_t owner = 0;  // the owner window
};
std::vector<ShellExecuteCall> ShellExecuteCalls();

// --- code page ---
void SetDbcsLeadBytes(std::vector<unsigned char> leadBytes);

// --- clipboard ---
constexpr unsigned kClipboardText = 1;  // CF_TEXT
// Another program's content: data in a format (e.g. 2, CF_BITMAP).
void PutOnClipboard(unsigned format, const std::string& data);
std::map<unsigned, std::string> ClipboardContent();  // format -> data
bool ClipboardOpen();
int ClipboardOpens();
// Another program holds the clipboard open / the system refuses the text.
void RefuseClipboard(bool open, bool setText);

}  // namespace zv::host
