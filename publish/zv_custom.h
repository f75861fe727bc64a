#pragma once
// TfrmCustomize: the dialog in which the user picks the song page's font, font size, text
// colour and background colour. Each use builds a new one from the design below.
#include "platform/component.h"
#include "platform/dialogs.h"

namespace zv {

class TfrmCustomize : public TComponent, public TModalForm {
public:
    explicit TfrmCustomize(TComponent* AOwner);

    // The four lists, by their names: "cbFont", "cbSize", "cbColor", "cbBGColor".
    os::ControlSpec& cbFont() { return Control("cbFont"); }
    os::ControlSpec& cbSize() { return Control("cbSize"); }
    os::ControlSpec& cbColor() { return Control("cbColor"); }
    os::ControlSpec& cbBGColor() { return Control("cbBGColor"); }
};

}  // namespace zv
