#pragma once
// Seam: data stored in the program file's resources (RCDATA). Any thread. The bytes are
// copied out; nothing is held.
#include <string>

namespace zv::os {

// The RCDATA resource of that name; empty when the program file has none.
std::string LoadResourceData(const std::string& name);

}  // namespace zv::os
