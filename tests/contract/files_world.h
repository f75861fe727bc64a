#pragma once
// The folders and files of the file-service contract tests, under a scratch folder of the
// tests' own, arranged alike in both worlds.
#include <cstdint>
#include <string>

namespace zv::contract {

extern const char kScratch[];  // "C:\ZvContractFiles"

// A fresh, empty scratch folder; files held open by HoldOpen are let go first.
void ResetScratch();
// Under the scratch folder; the attributes are hidden, system... (os::kAttr*).
void MakeFolder(const std::string& relative, std::uint32_t attributes = 0);
void MakeFile(const std::string& relative, const std::string& content, std::uint32_t attributes = 0);
// Another program opens the file for writing (others may read) and keeps it open until
// the next ResetScratch.
void HoldOpen(const std::string& relative);

}  // namespace zv::contract
