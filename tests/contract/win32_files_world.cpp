// The file-service contract tests' folders and files through the real API (run under Wine).
#include <windows.h>

#include <vector>

#include "tests/contract/files_world.h"

namespace zv::contract {

// The scratch root that every relative path here resolves under; ResetScratch deletes it with
// everything in it and creates it again empty.
const char kScratch[] = "C:\\ZvContractFiles";

namespace {

// Handles opened by HoldOpen, kept across calls until ResetScratch closes them; a function-local
// static is built on first use, whatever order globals start in.
std::vector<HANDLE>& Held() {
    static std::vector<HANDLE> held;
    return held;
}

// Depth first: each child is deleted or recursed into before the folder itself is removed. A
// missing path makes FindFirstFileA fail and RemoveDirectoryA fail, and nothing is reported.
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = data.cFileName;
            // The "." and ".." entries name this folder and its parent, so recursing into them
            // would loop or climb out of the tree.
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            // A read-only file or folder refuses deletion, so its attributes are reset to normal
            // first.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(find, &data));
        // The search handle is closed before the folder itself is removed.
        FindClose(find);
    }
    RemoveDirectoryA(path.c_str());
}

// For example, "a\\b.txt" becomes "C:\\ZvContractFiles\\a\\b.txt"; no separators are converted.
std::string Full(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }

}  // namespace

// Held handles are closed before the tree is removed, because their sharing mode would make
// deleting those files fail.
void ResetScratch() {
    for (HANDLE h : Held()) CloseHandle(h);
    Held().clear();
    RemoveTree(kScratch);
    CreateDirectoryA(kScratch, nullptr);
}

void MakeFolder(const std::string& relative, std::uint32_t attributes) {
    // The parent folder must already exist.
    CreateDirectoryA(Full(relative).c_str(), nullptr);
    if (attributes) SetFileAttributesA(Full(relative).c_str(), attributes);
}

void MakeFile(const std::string& relative, const std::string& content, std::uint32_t attributes) {
    // CREATE_ALWAYS replaces any existing file; attributes are applied only after the content is
    // written and the handle closed, and zero leaves the file normal.
    HANDLE file = CreateFileA(Full(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
    if (attributes) SetFileAttributesA(Full(relative).c_str(), attributes);
}

void HoldOpen(const std::string& relative) {
    // Sharing is read only, so until ResetScratch any other open for writing or deleting the file
    // fails with a sharing violation.
    Held().push_back(CreateFileA(Full(relative).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace zv::contract
