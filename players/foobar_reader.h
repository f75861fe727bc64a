#pragma once
#include "platform/seam/window_search.h"

namespace zv {

// The EnumWindows callback of the foobar2000 reader: stores the title of a window whose
// title holds "foobar2000" into FoobarTitle of the main form. Always goes on.
bool EnumFoobarWindows(os::WindowHandle hwnd, long lParam);

}  // namespace zv
