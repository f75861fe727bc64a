/*
 * Shows a JPEG picture on its owning form, resizing the form's client area under AutoSize; clicks
 * on the form are passed on as the image's OnClick.
 */
#include "platform/image.h"

#include "platform/form.h"

namespace zv {

TImage::TImage(TForm* AOwner) : TComponent(AOwner), form_(AOwner) {
    form_->OnClick = [this](TComponent*) {
        if (OnClick) OnClick(this);
    };
}

void TImage::LoadPictureFromResource(const std::string& name) {
    picture_.LoadFromResource(name);
    Show();
}

void TImage::Show() {
    form_->SetPicture(picture_.Picture());
    if (AutoSize) form_->SetClientSize(picture_.Width(), picture_.Height());
}

}  // namespace zv
