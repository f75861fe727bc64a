#pragma once
// Seam: the logon name, and the folders and files that the program reads and writes outside
// its settings (AIM's profile files): is-folder and is-file tests, a folder's listing in the
// system's order, whole-file reads, new-file writes and the move that puts a new file in
// place of an old one. Main thread only. Nothing here throws: an operation that fails
// answers with the system's reason, and the class library (platform/text_file.h) turns it
// into the error the user sees, naming the file the user knows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::os {

// GetUserNameA: writes the logon name and a zero into buffer, which holds *count
// characters, and sets *count to the characters written, the zero included. False when the
// system cannot tell or the name does not fit.
bool GetUserName(char* buffer, std::uint32_t* count);

// A path that names an existing folder / an existing file (not a folder).
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);

constexpr std::uint32_t kAttrReadOnly = 0x01, kAttrHidden = 0x02, kAttrSystem = 0x04, kAttrDirectory = 0x10,
                        kAttrArchive = 0x20;

struct FolderEntry {
    std::string name;
    std::uint32_t attributes = 0;
};

// Every entry of the folder (a path with or without its final backslash), folders and
// files, hidden and system ones included, "." and ".." where the system gives them, in the
// order the system lists them. nullopt when the listing cannot start (no such folder).
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder);

// The outcome of a file operation; reason is the system's own text when it failed
// ("The system cannot find the file specified.").
struct FileResult {
    bool ok = true;
    std::string reason;
};

// The file's bytes, all of them. Another program writing the file makes the read fail.
FileResult ReadWholeFile(const std::string& path, std::string& content);

// Creates the file, or empties an existing one, writes content and flushes it to disk. A
// failure may leave part of content written.
FileResult WriteNewFile(const std::string& path, const std::string& content);

// Puts the file from in the place of to, replacing to if it exists, and returns only when
// the move is on disk.
FileResult MoveReplacing(const std::string& from, const std::string& to);

// Removes a file; a failure is not reported (the caller is already on its way out).
void DeleteFileQuietly(const std::string& path);

}  // namespace zv::os
