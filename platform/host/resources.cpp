/*
 * Serves named resource data from an in-memory map a test fills with SetResource; names match
 * without regard to case and an unknown name yields an empty string.
 */
#include "platform/host/host_state.h"
#include "platform/seam/resources.h"

namespace zv::os {

std::string LoadResourceData(const std::string& name) {
    auto& resources = host::detail::S().resources;
    auto it = resources.find(host::detail::Lower(name));
    return it == resources.end() ? std::string() : it->second;
}

}  // namespace zv::os

namespace zv::host {

void SetResource(const std::string& name, const std::string& data) { detail::S().resources[detail::Lower(name)] = data; }

}  // namespace zv::host
