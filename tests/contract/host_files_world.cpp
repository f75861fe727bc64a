// The file-service contract tests' folders and files in memory.
#include "platform/host/host_world.h"
#include "tests/contract/files_world.h"

namespace zv::contract {

const char kScratch[] = "C:\\ZvContractFiles";

// Clears the in-memory world and recreates only the scratch folder, so every test starts from the
// same empty tree.
void ResetScratch() {
    host::Reset();
    host::AddFolder(kScratch);
}

void MakeFolder(const std::string& relative, std::uint32_t attributes) {
    host::AddFolder(std::string(kScratch) + "\\" + relative, attributes);
}

void MakeFile(const std::string& relative, const std::string& content, std::uint32_t attributes) {
    host::AddFile(std::string(kScratch) + "\\" + relative, content, attributes);
}

// Relative names are joined under kScratch with a single backslash, as in every helper here.
void HoldOpen(const std::string& relative) { host::LockFile(std::string(kScratch) + "\\" + relative); }

}  // namespace zv::contract
