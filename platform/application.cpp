#include "platform/application.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/exceptions.h"
#include "platform/form.h"
#include "platform/seam/com.h"
#include "platform/seam/main_thread.h"
#include "platform/seam/modal_boxes.h"

namespace zv {

TApplication* Application = nullptr;

TApplication::TApplication() {
    window_ = os::CreateApplicationWindow(title_);
    Application = this;
    // The Close command of the application window (its taskbar button's menu) is a close
    // request to the main form.
    os::SetApplicationCloseHandler(window_, [this] {
        if (MainForm) Invoke([this] { MainForm->Close(); });
    });
}

TApplication::~TApplication() {
    // A worker still waiting for a hand-over is let go: its call is dropped unrun.
    os::DiscardPostedCalls();
    if (comInitialized_) os::UninitializeCom();
    os::DestroyApplicationWindow(window_);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() { comInitialized_ = os::InitializeCom(); }

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    os::SetApplicationWindowTitle(window_, title);
}

void TApplication::Run() {
    if (terminated_) return;
    if (MainForm) Invoke([this] { MainForm->Show(); });
    if (!terminated_) os::RunMessageLoop();
}

void TApplication::ProcessMessages() { os::ProcessMessages(); }

void TApplication::Terminate() {
    terminated_ = true;
    os::PostQuit();
}

void TApplication::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    } catch (...) {
        ShowMessage("Unknown error");
    }
}

void TApplication::Invoke(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::ShowMessage(const std::string& text) { os::MessageBox(text, title_); }

void TApplication::OnEndSession(std::function<void()> handler) {
    os::SetEndSessionHandler(std::move(handler));
}

void TApplication::Synchronize(const std::function<void()>& call) {
    // The worker blocks until the main thread has run the call, or until the posted call is
    // discarded unrun (the loop has ended for good): the hand-over is finished when the last
    // copy of the posted call goes away, whichever way that happens.
    struct HandOver {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::exception_ptr error;
    };
    struct FinishOnRelease {
        std::shared_ptr<HandOver> handOver;
        ~FinishOnRelease() {
            std::lock_guard lock(handOver->mutex);
            handOver->finished = true;
            handOver->done.notify_all();
        }
    };
    auto handOver = std::make_shared<HandOver>();
    {
        std::shared_ptr<FinishOnRelease> release(new FinishOnRelease{handOver});
        os::PostToMainThread([release, &call] {
            try {
                call();
            } catch (...) {
                std::lock_guard lock(release->handOver->mutex);
                release->handOver->error = std::current_exception();
            }
        });
    }
    std::unique_lock lock(handOver->mutex);
    handOver->done.wait(lock, [&] { return handOver->finished; });
    // The error leaves the shared state here, so the exception is referenced from this thread
    // only: the main thread may be the one that frees the state.
    std::exception_ptr error = std::move(handOver->error);
    lock.unlock();
    if (error) std::rethrow_exception(error);
}

}  // namespace zv
