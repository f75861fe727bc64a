/*
 * Ties a form object to its window. The constructor routes the window's click and close reports
 * through Application->Invoke and makes the first form the main form. SetVisible raises OnShow,
 * places the form on its first show and shows or hides the application window together with a main
 * form. Close lets OnClose pick the action: the main form ends the program, and any other form is
 * only hidden.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"

namespace zv {

TForm::TForm(TComponent* AOwner, const std::string& className, const std::string& caption)
    : TComponent(AOwner), caption_(caption) {
    os::FormWindowEvents events;
    // The window reports from the message loop: a handler's exception goes to the
    // application's top-level handler, never back into the system.
    events.onClick = [this] {
        // With no OnClick handler a click does nothing, and the check comes before Invoke.
        if (!OnClick) return;
        // Without an application object the event is dropped, because there is no top-level
        // handler to catch its exceptions.
        if (Application) Application->Invoke([this] { OnClick(this); });
    };
    events.onClose = [this] {
        if (Application) Application->Invoke([this] { Close(); });
    };
    window_ = os::CreateFormWindow(Application ? Application->Handle() : 0, className, caption_, std::move(events));
    // Only the first form made becomes the main form; later forms leave it as it is.
    if (Application && !Application->MainForm) Application->MainForm = this;
}

TForm::~TForm() {
    if (Application && Application->MainForm == this) {
        // The taskbar button goes away only if the main form was visible, so destroying a hidden
        // main form changes nothing there.
        if (visible_) os::ShowApplicationWindow(Application->Handle(), false);
        Application->MainForm = nullptr;
    }
    os::DestroyFormWindow(window_);
}

void TForm::SetClientSize(int width, int height) {
    width_ = width;
    height_ = height;
    ApplyBounds();
}

void TForm::ApplyBounds() { os::SetFormBounds(window_, {left_, top_, left_ + width_, top_ + height_}); }

void TForm::SetPicture(const os::Picture& picture) { os::SetFormPicture(window_, picture); }

void TForm::PlaceOnFirstShow() {
    if (placed_) return;
    placed_ = true;
    // placed_ is already set, so a form switched to poScreenCenter after its first show is never
    // centred.
    if (Position != TPosition::poScreenCenter) return;
    os::Size screen = os::ScreenSize();
    // A 300-pixel form on a 1024-pixel screen gets left 362; a form wider than the screen is
    // pinned at 0 by max.
    left_ = std::max(0, (screen.width - width_) / 2);
    top_ = std::max(0, (screen.height - height_) / 2);
    ApplyBounds();
}

void TForm::SetVisible(bool Value) {
    // Showing a form that is already shown does nothing, so OnShow is never raised twice in a row.
    if (Value == visible_) return;
    visible_ = Value;
    bool isMain = Application && Application->MainForm == this;
    if (Value) {
        // OnShow runs before placement, so a client size it sets is the size that gets centred.
        if (OnShow) OnShow(this);
        PlaceOnFirstShow();
        // The application window is shown before the form window and hidden after it.
        if (isMain) os::ShowApplicationWindow(Application->Handle(), true);
        os::ShowFormWindow(window_, true);
    } else {
        os::ShowFormWindow(window_, false);
        if (isMain) os::ShowApplicationWindow(Application->Handle(), false);
    }
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    if (Application && Application->MainForm == this) {
        // Terminate only posts the quit, and the main form stays visible until the loop ends.
        Application->Terminate();
    } else {
        // The forms of this program are freed by their owner; any action but caNone hides.
        Hide();
    }
}

}  // namespace zv
