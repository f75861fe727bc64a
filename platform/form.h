#pragma once
// TForm: a window of the program with its components. The first form made becomes the
// application's main form: the message loop shows it when it starts, and while it is visible
// the application window carries the program's taskbar button.
//
// The window is created hidden with the form. Showing sets Visible, which raises OnShow
// (before the window is drawn) only when the form was hidden. A form placed at the screen's
// centre is centred the first time it is shown and keeps that place afterwards.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/seam/form_window.h"

namespace zv {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;

enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TComponent {
public:
    // className is the window class of the form's window (the form's class name); caption
    // its title.
    TForm(TComponent* AOwner, const std::string& className, const std::string& caption);
    ~TForm() override;

    os::WindowHandle Handle() const { return window_; }

    const std::string& Caption() const { return caption_; }
    TPosition Position = TPosition::poDesigned;

    // The client area; the form has no frame, so this is the window's size too.
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    void SetClientSize(int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // A close request: OnClose decides (caHide by default). caNone keeps the form as it is;
    // any other action ends the program when this is the main form, and otherwise hides it.
    void Close();

    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TNotifyEvent OnClick;  // the picture's click: the form passes it to its image

    // The picture drawn at the top-left corner.
    void SetPicture(const os::Picture& picture);

private:
    void PlaceOnFirstShow();
    void ApplyBounds();

    os::WindowHandle window_ = 0;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false;
    bool placed_ = false;
};

}  // namespace zv
