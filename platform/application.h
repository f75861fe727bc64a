#pragma once
// The application object: its title, the message loop with the top-level exception handler,
// and the hand-over of calls from worker threads to the main thread.
#include <exception>
#include <functional>
#include <string>

#include "platform/seam/application_window.h"

namespace zv {

class TForm;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Opens COM for the main thread as a single-threaded apartment.
    void Initialize();

    std::string Title() const { return title_; }
    void SetTitle(const std::string& title);
    os::AppWindow Handle() const { return window_; }

    // The first form made; Run shows it.
    TForm* MainForm = nullptr;

    // Shows the main form, then processes messages until Terminate's quit message (or the
    // end of the session).
    void Run();
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Shows the exception's text in a message box captioned with the title; the program
    // goes on. Every handler that the class library runs from the message loop passes its
    // exceptions here.
    void HandleException(std::exception_ptr error);
    // Runs handler; an exception that escapes it goes to HandleException.
    void Invoke(const std::function<void()>& handler);

    void ShowMessage(const std::string& text);

    // Worker threads: runs call on the main thread and waits until it has run; an
    // exception raised by the call is raised again here.
    static void Synchronize(const std::function<void()>& call);

    // The end-of-session handler (log-off, shut-down): runs in place of a normal quit.
    void OnEndSession(std::function<void()> handler);

private:
    std::string title_;
    os::AppWindow window_ = 0;
    bool comInitialized_ = false;
    bool terminated_ = false;
};

// The one application object, made by the program's entry (or by a test).
extern TApplication* Application;

}  // namespace zv
