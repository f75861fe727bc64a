#pragma once
// TIcon: an icon image. The program's only icon comes from its resources; an empty icon has
// the handle 0.
#include "platform/seam/notify_icon.h"

namespace zv {

class TIcon {
public:
    os::IconHandle Handle() const { return handle_; }
    bool Empty() const { return handle_ == 0; }
    void Assign(const TIcon& source) { handle_ = source.handle_; }
    void LoadProgramIcon() { handle_ = os::LoadProgramIcon(); }

private:
    os::IconHandle handle_ = 0;
};

}  // namespace zv
