#pragma once
// TfrmProfile: the profile editor's dialog, "Profile Editor": a hint at the top, the
// profile's text in the middle, OK and Cancel at the bottom. Each use of the editor builds a
// new one from this design.
#include "platform/component.h"
#include "platform/dialogs.h"

namespace zv {

class TfrmProfile : public TComponent, public TModalForm {
public:
    explicit TfrmProfile(TComponent* AOwner);

    // The profile's text, lines separated by CR LF; after ShowModal, as the user left it.
    os::ControlSpec& memContent() { return Control("memContent"); }
};

}  // namespace zv
