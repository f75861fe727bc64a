/*
 * Describes the Customize dialog as data: FormDesign assembles a DialogSpec of two panels, a
 * bevel, two buttons, four labels and four drop-down lists, and the TfrmCustomize constructor
 * hands it to TModalForm. The caller presets and reads back the four lists around ShowModal. The
 * main window stores item positions, not texts, so reordering any item list changes what a saved
 * setting selects.
 */
#include "publish/zv_custom.h"

#include <vector>

namespace zv {

namespace {

using os::ControlKind;

constexpr int kClientWidth = 314, kClientHeight = 202;
constexpr int kTopPanelHeight = 33, kButtonPanelHeight = 41, kBevelStripHeight = 9;
constexpr int kComboHeight = 21, kLabelWidth = 105, kLabelHeight = 13;

// Shared by the font colour and background lists, so their positions index the same names; preset
// 1 gives Black text and preset 0 a White background.
const std::vector<std::string> kColors = {"White", "Black", "Red", "Green", "Blue", "Yellow"};

os::ControlSpec DropDown(const std::string& name, int left, int top, int width, std::vector<std::string> items,
                         int preset) {
    os::ControlSpec list = MakeControl(name, ControlKind::DropDown, left, top, width, kComboHeight);
    list.items = std::move(items);
    list.itemHeight = 13;
    list.itemIndex = preset;
    return list;
}

os::ControlSpec Label(const std::string& name, int left, int top, const std::string& caption) {
    return MakeControl(name, ControlKind::Label, left, top, kLabelWidth, kLabelHeight, caption);
}

os::ControlSpec Button(const std::string& name, int left, const std::string& caption, int result) {
    os::ControlSpec button = MakeControl(name, ControlKind::Button, left, 8, 75, 25, caption);
    // Each button is parented to Panel2, the strip along the bottom.
    button.parent = "Panel2";
    button.modalResult = result;
    // Only OK is the default button, so Enter confirms the dialog.
    button.isDefault = result == os::kResultOK;
    return button;
}

os::DialogSpec FormDesign() {
    os::DialogSpec form;
    form.caption = "Customize Zorvane";
    form.clientWidth = kClientWidth;
    form.clientHeight = kClientHeight;
    form.fontName = "Tahoma";
    form.fontHeight = -11;

    os::ControlSpec panel1 = MakeControl("Panel1", ControlKind::Panel, 0, 0, kClientWidth, kTopPanelHeight,
                                         "These settings only affect the last (or current) AIM user.");
    panel1.raised = true;
    // The button panel sits flush with the bottom edge: 202 - 41 = 161. The bevel strip then fills
    // the rows from 152 to 161 just above it.
    const int buttonPanelTop = kClientHeight - kButtonPanelHeight;
    os::ControlSpec panel2 = MakeControl("Panel2", ControlKind::Panel, 0, buttonPanelTop, kClientWidth, kButtonPanelHeight);
    os::ControlSpec bevel1 = MakeControl("Bevel1", ControlKind::Bevel, 0, buttonPanelTop - kBevelStripHeight,
                                         kClientWidth, kBevelStripHeight);

    // The tab order: the buttons' panel, then the four lists, then the top panel. The labels
    // and the bevel never take the focus, so OK has it when the dialog opens.
    form.controls = {
        panel2,
        Button("Button1", 152, "OK", os::kResultOK),
        Button("Button2", 232, "Cancel", os::kResultCancel),
        DropDown("cbFont", 136, 44, 145, {"Arial", "Tahoma", "Verdana"}, 0),
        DropDown("cbSize", 136, 68, 49, {"1", "2", "3", "4"}, 0),
        DropDown("cbColor", 136, 92, 97, kColors, 1),
        DropDown("cbBGColor", 136, 116, 97, kColors, 0),
        panel1,
        Label("Label1", 24, 48, "Font:"),
        Label("Label2", 24, 72, "Font-Size:"),
        Label("Label3", 24, 96, "Font-Color:"),
        Label("Label4", 24, 120, "Background Color:"),
        bevel1,
    };
    return form;
}

}  // namespace

// Name is set in the body, after both bases have been constructed and TModalForm has received
// FormDesign's spec.
TfrmCustomize::TfrmCustomize(TComponent* AOwner) : TComponent(AOwner), TModalForm(FormDesign()) { Name = "frmCustomize"; }

}  // namespace zv
