#include "aim/zv_profile.h"

namespace zv {

namespace {

os::DialogSpec ProfileEditorDesign() {
    using os::ControlKind;
    os::DialogSpec form;
    form.caption = "Profile Editor";
    form.clientWidth = 535;
    form.clientHeight = 222;
    form.fontName = "Tahoma";
    form.fontHeight = -11;

    // The text fills the space between the two panels; long lines wrap, Enter starts a new
    // line (so OK is not the default button), and there is no limit on the length.
    os::ControlSpec memContent = MakeControl("memContent", ControlKind::Memo, 0, 33, 535, 148);
    os::ControlSpec panel1 = MakeControl("Panel1", ControlKind::Panel, 0, 0, 535, 33,
                                         "Insert the tag \"$zorvane\" wherever you would like the link to appear.");
    os::ControlSpec panel2 = MakeControl("Panel2", ControlKind::Panel, 0, 181, 535, 41);
    os::ControlSpec button1 = MakeControl("Button1", ControlKind::Button, 368, 8, 75, 25, "OK");
    button1.parent = "Panel2";
    button1.modalResult = os::kResultOK;
    os::ControlSpec button2 = MakeControl("Button2", ControlKind::Button, 448, 8, 75, 25, "Cancel");
    button2.parent = "Panel2";
    button2.modalResult = os::kResultCancel;

    form.controls = {memContent, panel1, panel2, button1, button2};  // the tab order
    return form;
}

}  // namespace

TfrmProfile::TfrmProfile(TComponent* AOwner) : TComponent(AOwner), TModalForm(ProfileEditorDesign()) {
    Name = "frmProfile";
}

}  // namespace zv
