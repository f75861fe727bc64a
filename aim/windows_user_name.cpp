#include "aim/AIMHelper.h"
#include "platform/seam/files.h"

namespace zv {

// The system writes the name and a zero and counts both; the zero is cut off again.
std::string GetWindowsUserName() {
    std::string name(254, '\0');
    std::uint32_t count = static_cast<std::uint32_t>(name.size() - 1);
    if (!os::GetUserName(name.data(), &count) || count == 0 || count > name.size()) return {};
    name.resize(count);
    name.pop_back();
    return name;
}

}  // namespace zv
