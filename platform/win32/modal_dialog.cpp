// Modal dialogs from a description: an in-memory dialog template (so the dialog manager
// gives Tab, Enter for the default button, Escape and the close box), the controls then put
// at their exact pixel places, and a modal loop of our own that keeps dispatching the
// thread's messages, calls posted to the main thread included.
#include "platform/seam/modal_dialog.h"

#include <vector>

#include "platform/win32/win32.h"

namespace zv::os {

namespace {

// Ordinals of the system's button, edit, static and combo box classes, written into each item in
// place of a class name.
constexpr WORD kButtonAtom = 0x0080, kEditAtom = 0x0081, kStaticAtom = 0x0082, kComboAtom = 0x0085;
// Controls other than OK/Cancel result buttons get 1000 plus their index in dialog.controls.
constexpr int kFirstId = 1000;
// A combo box's window height includes its dropped list, so this much is added to give the list
// room.
constexpr int kDroppedListHeight = 200;

// The template is a run of WORDs; items start on DWORD boundaries.
class TemplateWriter {
public:
    void Word(WORD w) { words_.push_back(w); }
    // Low word first, matching the little-endian DWORD layout.
    void Dword(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    // Converts from the ANSI code page to UTF-16. The length of -1 makes the count include the
    // terminating zero. If conversion fails, a single zero is written, which is an empty string.
    void Text(const std::string& ansi) {
        int n = ::MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
        std::vector<wchar_t> wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
        if (n > 0) ::MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide.data(), n);
        for (wchar_t c : wide) Word(static_cast<WORD>(c));
    }
    // Offsets count from the template start, so an even number of words puts the next item at a
    // multiple of 4 bytes.
    void AlignDword() {
        if (words_.size() % 2) Word(0);
    }
    // Moves the words out, leaving the writer empty.
    std::vector<WORD> Take() { return std::move(words_); }

private:
    std::vector<WORD> words_;
};

// OK and Cancel result buttons take IDOK and IDCANCEL so that Enter and Escape from the dialog
// manager reach them. The control at index 2 of any other kind gets 1002.
int ControlId(const ControlSpec& control, size_t index) {
    if (control.kind == ControlKind::Button && control.modalResult == kResultOK) return IDOK;
    if (control.kind == ControlKind::Button && control.modalResult == kResultCancel) return IDCANCEL;
    return kFirstId + static_cast<int>(index);
}

struct Styles {
    WORD atom;
    DWORD style;
    DWORD exStyle;
};

// Maps a control kind to its class ordinal and styles. Drop-downs, edits, memos and buttons are
// tab stops. A raised panel borrows the modal-frame edge.
Styles StylesOf(const ControlSpec& control) {
    const DWORD base = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (control.kind) {
        case ControlKind::Panel:
            return {kStaticAtom, base | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX,
                    control.raised ? DWORD(WS_EX_DLGMODALFRAME) : DWORD(0)};
        case ControlKind::Label:
            return {kStaticAtom, base | SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::DropDown:
            return {kComboAtom, base | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0};
        case ControlKind::Edit:
            return {kEditAtom, base | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Memo:
            return {kEditAtom, base | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Bevel:
            return {kStaticAtom, base | SS_ETCHEDHORZ, 0};
        case ControlKind::Button:
            return {kButtonAtom, base | WS_TABSTOP | (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    }
    // Reached only for a kind the switch doesn't list.
    return {kStaticAtom, base, 0};
}

// Pixel place of a control in the dialog's client area: a control inside a panel is placed
// relative to the panel.
RECT PlaceOf(const DialogSpec& dialog, const ControlSpec& control) {
    // The parent is found by name and its offset is added. Only one level is applied: a control at
    // 10,5 in a panel at 100,40 lands at 110,45, whatever the panel's own parent.
    int left = control.left, top = control.top;
    for (const auto& other : dialog.controls) {
        if (!control.parent.empty() && other.name == control.parent) {
            left += other.left;
            top += other.top;
        }
    }
    int height = control.height;
    // A bevel becomes a 2-pixel etched line on the bottom edge of its box. With top 50 and height
    // 20, the line starts at 68.
    if (control.kind == ControlKind::Bevel) {
        top += control.height - 2;
        height = 2;
    }
    // A drop-down 21 pixels high gets a window 221 high. The visible box keeps its item height,
    // and the rest is the list.
    if (control.kind == ControlKind::DropDown) height += kDroppedListHeight;
    return {left, top, left + control.width, top + height};
}

// Layout: the dialog header, then menu, class, caption, font size and face (DS_SETFONT), then one
// item per control. Sizes stay zero here because the template counts in dialog units; Initialise
// places everything in pixels.
std::vector<WORD> BuildTemplate(const DialogSpec& dialog, int pointSize) {
    TemplateWriter t;
    t.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    t.Dword(WS_EX_DLGMODALFRAME);
    // The dialog manager reads exactly this many items, so it must equal the number written below.
    t.Word(static_cast<WORD>(dialog.controls.size()));
    for (int i = 0; i < 4; ++i) t.Word(0);  // placed in pixels once created
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text(dialog.caption);
    t.Word(static_cast<WORD>(pointSize));
    t.Text(dialog.fontName);
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlSpec& control = dialog.controls[i];
        Styles styles = StylesOf(control);
        // Every item must start on a DWORD boundary.
        t.AlignDword();
        t.Dword(styles.style);
        t.Dword(styles.exStyle);
        for (int k = 0; k < 4; ++k) t.Word(0);
        t.Word(static_cast<WORD>(ControlId(control, i)));
        // 0xFFFF means the next word is a class ordinal rather than a name.
        t.Word(0xFFFF);
        t.Word(styles.atom);
        // Edit and memo text is set later by SetWindowTextA, after EM_LIMITTEXT, so the template
        // gives them no text.
        t.Text(control.kind == ControlKind::Edit || control.kind == ControlKind::Memo ? "" : control.caption);
        t.Word(0);  // no creation data
    }
    return t.Take();
}

// Shared by the modal loop and DialogProc through DWLP_USER. dialog points at the caller's spec,
// and done ends the loop.
struct Session {
    DialogSpec* dialog;
    int result = kResultNone;
    bool done = false;
};

// AdjustWindowRectEx grows the client size by the frame and caption, so the client comes out
// exactly clientWidth by clientHeight. A window larger than the screen is clamped to 0,0. Nothing
// repaints yet (FALSE) because the dialog isn't shown.
void Initialise(HWND hwnd, const DialogSpec& dialog) {
    // The client area in pixels, the window centred on the primary screen.
    RECT frame{0, 0, dialog.clientWidth, dialog.clientHeight};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrA(hwnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrA(hwnd, GWL_EXSTYLE)));
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2, top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    ::MoveWindow(hwnd, left < 0 ? 0 : left, top < 0 ? 0 : top, width, height, FALSE);
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlSpec& control = dialog.controls[i];
        HWND item = ::GetDlgItem(hwnd, ControlId(control, i));
        RECT place = PlaceOf(dialog, control);
        ::MoveWindow(item, place.left, place.top, place.right - place.left, place.bottom - place.top, FALSE);
        switch (control.kind) {
            case ControlKind::DropDown:
                // Items are added in order, then itemIndex selects one. CB_SETCURSEL with -1
                // leaves nothing selected.
                for (const auto& entry : control.items) ::SendMessageA(item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
                ::SendMessageA(item, CB_SETITEMHEIGHT, 0, control.itemHeight);
                ::SendMessageA(item, CB_SETCURSEL, static_cast<WPARAM>(control.itemIndex), 0);
                break;
            case ControlKind::Edit:
            case ControlKind::Memo:
                ::SendMessageA(item, EM_LIMITTEXT, static_cast<WPARAM>(control.maxLength), 0);
                ::SetWindowTextA(item, control.text.c_str());
                // The range 0 to -1 selects all the text.
                if (control.selectAll) ::SendMessageA(item, EM_SETSEL, 0, -1);
                break;
            default:
                break;
        }
    }
}

// Copies the drop-down selections (-1 when none) and the edit texts back into the caller's spec.
// This happens on cancel too. It runs before DestroyWindow, while the controls still exist.
void ReadBack(HWND hwnd, DialogSpec& dialog) {
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        ControlSpec& control = dialog.controls[i];
        HWND item = ::GetDlgItem(hwnd, ControlId(control, i));
        if (control.kind == ControlKind::DropDown) {
            control.itemIndex = static_cast<int>(::SendMessageA(item, CB_GETCURSEL, 0, 0));
        } else if (control.kind == ControlKind::Edit || control.kind == ControlKind::Memo) {
            // The extra character is room for the terminating zero. The count returned excludes
            // it, and the resize trims to that count.
            std::string text(static_cast<size_t>(::GetWindowTextLengthA(item)) + 1, '\0');
            int n = ::GetWindowTextA(item, text.data(), static_cast<int>(text.size()));
            text.resize(static_cast<size_t>(n > 0 ? n : 0));
            control.text = text;
        }
    }
}

// Returns FALSE for everything it doesn't handle, so the dialog manager's defaults apply. lParam
// at WM_INITDIALOG is the Session passed to CreateDialogIndirectParamA.
INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        Initialise(hwnd, *reinterpret_cast<Session*>(lParam)->dialog);
        return TRUE;  // the dialog manager focuses the first control that takes the focus
    }
    auto* session = reinterpret_cast<Session*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    // Only button clicks are handled. The session is still null for messages that come before
    // WM_INITDIALOG.
    if (!session || msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    int id = LOWORD(wParam);
    const auto& controls = session->dialog->controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        // The first button with this id and a nonzero modalResult ends the dialog. A button whose
        // result is zero does nothing here.
        if (controls[i].kind == ControlKind::Button && ControlId(controls[i], i) == id && controls[i].modalResult) {
            session->result = controls[i].modalResult;
            session->done = true;
            return TRUE;
        }
    }
    // The dialog manager sends IDCANCEL for Escape and the close box even when the dialog has no
    // Cancel button.
    if (id == IDCANCEL) {  // Escape or the close box
        session->result = kResultCancel;
        session->done = true;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// fontHeight in pixels becomes points. At 96 dpi, -13 gives MulDiv(13, 72, 96) = 9.75, which
// rounds to 10.
int ShowModalDialog(DialogSpec& dialog) {
    HDC screen = ::GetDC(nullptr);
    int pointSize = ::MulDiv(dialog.fontHeight < 0 ? -dialog.fontHeight : dialog.fontHeight, 72,
                             ::GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    std::vector<WORD> dialogTemplate = BuildTemplate(dialog, pointSize);
    // The session lives on this stack frame for the whole loop, which is as long as DialogProc can
    // reach it.
    Session session{&dialog};
    // Created modeless with no owner, so the loop below runs instead of the system's. The
    // program's other windows stay enabled and keep getting messages.
    HWND hwnd = ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()), nullptr,
                                             DialogProc, reinterpret_cast<LPARAM>(&session));
    // If creation fails, the result is cancel and the spec is left unchanged.
    if (!hwnd) return kResultCancel;
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    ::SetForegroundWindow(hwnd);
    MSG msg;
    while (!session.done) {
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        // 0 is WM_QUIT and -1 is an error. Posting the quit again lets the outer loop end as well.
        if (got <= 0) {
            // The loop is being ended: leave the quit message for the main loop.
            if (got == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));
            session.result = kResultCancel;
            break;
        }
        // IsDialogMessageA gives this dialog Tab, Enter and Escape. Messages for other windows are
        // dispatched as usual.
        if (!::IsDialogMessageA(hwnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    ReadBack(hwnd, dialog);
    ::DestroyWindow(hwnd);
    return session.result;
}

}  // namespace zv::os
