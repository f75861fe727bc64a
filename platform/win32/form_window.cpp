// The window of a form: a borderless popup owned by the application window, so the system
// gives it no taskbar button of its own. It draws its picture and reports clicks and close
// requests.
#include "platform/seam/form_window.h"

#include <memory>

#include "platform/win32/win32.h"

namespace zv::os {

namespace {

// Per-window state. CreateFormWindow allocates it and hands it over through the create parameter,
// the window keeps it in GWLP_USERDATA, and DestroyFormWindow frees it. SetFormPicture rebuilds
// dib and info together, and Paint reads the width and height from picture.
struct FormWindowData {
    FormWindowEvents events;
    Picture picture;
    std::vector<std::uint8_t> dib;  // the picture as a bottom-up 24-bit DIB, rows padded to 4 bytes
    BITMAPINFO info{};
};

// Null before WM_NCCREATE has stored the pointer and after DestroyFormWindow has cleared it.
FormWindowData* DataOf(HWND hwnd) { return reinterpret_cast<FormWindowData*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

// The button-face fill shows wherever the picture doesn't reach. The DIB is then copied once, at
// the client's top-left corner, at its own size.
void Paint(HWND hwnd, FormWindowData& data) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    RECT client;
    ::GetClientRect(hwnd, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    // Still empty before the first SetFormPicture, and for a picture with no pixels.
    if (!data.dib.empty())
        ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(data.picture.width), static_cast<DWORD>(data.picture.height), 0,
                            0, 0, static_cast<UINT>(data.picture.height), data.dib.data(), &data.info, DIB_RGB_COLORS);
    ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // lpCreateParams is the FormWindowData from CreateFormWindow. Messages that arrive before this
    // one find null and go to DefWindowProcA.
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    FormWindowData* data = DataOf(hwnd);
    // Also the case while DestroyFormWindow's DestroyWindow runs, because the pointer has already
    // been zeroed.
    if (!data) return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd, *data);
            return 0;
        case WM_ERASEBKGND:
            // Returning nonzero without erasing avoids a flash of the background before each
            // paint.
            return 1;  // the paint covers everything
        case WM_LBUTTONUP:
            if (data->events.onClick) data->events.onClick();
            return 0;
        case WM_CLOSE:
            // The form decides; the window is never closed by the system.
            if (data->events.onClose) data->events.onClose();
            // Not passing this to DefWindowProcA is what keeps the window from being destroyed.
            return 0;
        default:
            return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

// The window starts hidden at 0,0 with no size. The caller places it with SetFormBounds and shows
// it with ShowFormWindow.
WindowHandle CreateFormWindow(AppWindow owner, const std::string& className, const std::string& caption,
                              FormWindowEvents events) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = FormWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = className.c_str();
    wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    // The executable's icon resource number 1.
    wc.hIcon = ::LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
    ::RegisterClassA(&wc);  // fails harmlessly when a form of the class was made before
    auto data = std::make_unique<FormWindowData>();
    data->events = std::move(events);
    HWND hwnd = ::CreateWindowExA(0, className.c_str(), caption.c_str(), WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU, 0, 0,
                                  0, 0, win32::Hwnd(owner), nullptr, wc.hInstance, data.get());
    // On failure the unique_ptr frees the data, and the caller gets a null handle.
    if (hwnd) data.release();  // the window holds it until DestroyFormWindow
    return win32::Raw(hwnd);
}

void DestroyFormWindow(WindowHandle window) {
    HWND hwnd = win32::Hwnd(window);
    if (!hwnd) return;
    // Takes ownership back. The pointer is zeroed before DestroyWindow, so messages sent during
    // destruction don't reach the data, which is freed on return.
    std::unique_ptr<FormWindowData> data(DataOf(hwnd));
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd);
}

void SetFormPicture(WindowHandle window, Picture picture) {
    HWND hwnd = win32::Hwnd(window);
    FormWindowData* data = DataOf(hwnd);
    if (!data) return;
    // Each DIB row is padded to a multiple of 4 bytes. Width 5 gives 15 bytes, and (15+3)&~3 = 16.
    // Width 4 gives 12, which stays 12.
    const int stride = (picture.width * 3 + 3) & ~3;
    // Zero-filled, so the padding bytes are defined.
    data->dib.assign(static_cast<size_t>(stride) * static_cast<size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        // picture.rgb is read as top-down rows of width*3 bytes with no padding, so it must hold
        // at least width*height*3 bytes.
        const std::uint8_t* from = picture.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.width) * 3;
        // Source row y goes to DIB row height-1-y because the DIB is stored bottom-up.
        std::uint8_t* to = data->dib.data() + static_cast<size_t>(picture.height - 1 - y) * static_cast<size_t>(stride);
        for (int x = 0; x < picture.width; ++x) {  // DIBs keep blue, green, red
            to[x * 3] = from[x * 3 + 2];
            to[x * 3 + 1] = from[x * 3 + 1];
            to[x * 3 + 2] = from[x * 3];
        }
    }
    data->info = {};
    data->info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    data->info.bmiHeader.biWidth = picture.width;
    // A positive height marks the DIB as bottom-up, which matches the row flip above.
    data->info.bmiHeader.biHeight = picture.height;
    data->info.bmiHeader.biPlanes = 1;
    data->info.bmiHeader.biBitCount = 24;
    data->info.bmiHeader.biCompression = BI_RGB;
    // Moved only after its width and height have been copied into the header. Paint needs it later
    // for the size.
    data->picture = std::move(picture);
    ::InvalidateRect(hwnd, nullptr, TRUE);
}

// The z-order is kept and the form is not activated.
void SetFormBounds(WindowHandle window, Rect bounds) {
    ::SetWindowPos(win32::Hwnd(window), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowFormWindow(WindowHandle window, bool show) {
    ::ShowWindow(win32::Hwnd(window), show ? SW_SHOWNORMAL : SW_HIDE);
    // Paints at once if anything is invalid, rather than waiting for the message loop.
    if (show) ::UpdateWindow(win32::Hwnd(window));
}

// Size of the primary screen, in pixels.
Size ScreenSize() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace zv::os
