#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/seam/window_search.h"

namespace zv {

// AIM runs while one of its windows exists; titles play no part.
bool TForm1::IsAIMRunning() {
    for (const char* windowClass : {"_AIM_Idle_Alarm", "_Oscar_StatusNotify", "AIM_CSignOnWnd"}) {
        if (os::FindWindow(std::string(windowClass), std::nullopt) != 0) return true;
    }
    return false;
}

}  // namespace zv
