#pragma once
// TImage: a picture control on a form. It holds a JPEG picture and, with AutoSize, makes the
// form take the picture's size. As the picture fills the form, a click anywhere on the form
// is a click on the picture: OnClick.
#include "platform/component.h"
#include "platform/jpeg_image.h"

namespace zv {

class TForm;

class TImage : public TComponent {
public:
    // The form is its owner and its parent.
    explicit TImage(TForm* AOwner);

    bool AutoSize = false;
    TNotifyEvent OnClick;

    const TJPEGImage& Picture() const { return picture_; }
    // Decodes the program's RCDATA resource of that name and shows it.
    void LoadPictureFromResource(const std::string& name);

private:
    void Show();

    TForm* form_;
    TJPEGImage picture_;
};

}  // namespace zv
