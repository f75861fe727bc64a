/*
 * Carries out the file calls: it tests paths, lists folders, reads and writes whole files, moves a
 * file over another and deletes one. Failures come back as a FileResult holding the system's
 * message rather than as exceptions. WriteNewFile flushes before it reports success and
 * MoveReplacing writes through, so writing beside a file and then moving the result over it puts
 * the whole new text on disk before success is reported.
 */
#include "platform/seam/files.h"

#include <algorithm>

#include "platform/win32/win32.h"

namespace zv::os {

namespace {

// FindFirstFileA signals failure with INVALID_HANDLE_VALUE, not null, so that value is the owner's
// "no handle".
struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { ::FindClose(h); }
};
using FindHandle = UniqueHandle<FindHandleTraits>;

// The system's text for the last error, without the line break it ends with.
FileResult Failed() {
    // Read first, before FormatMessageA or LocalFree can change the last error.
    DWORD code = ::GetLastError();
    char* text = nullptr;
    DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // With no system text for the code, the reason gives the code in digits instead.
    std::string reason = n ? std::string(text, n) : "System error " + std::to_string(code) + ".";
    if (text) ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return {false, reason};
}

DWORD Attributes(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

}  // namespace

bool GetUserName(char* buffer, std::uint32_t* count) {
    // count passes the buffer size in and takes back the size GetUserNameA reports.
    DWORD size = *count;
    BOOL ok = ::GetUserNameA(buffer, &size);
    *count = size;
    return ok != 0;
}

bool IsFolder(const std::string& path) {
    // A missing path reads as INVALID_FILE_ATTRIBUTES, so it is neither a folder nor a file.
    DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const std::string& path) {
    DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
    std::string pattern = folder;
    // "C:\data" becomes "C:\data\*.*", and "C:\data\" gets no second backslash.
    if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != '/')) pattern += '\\';
    pattern += "*.*";
    WIN32_FIND_DATAA data;
    FindHandle find(::FindFirstFileA(pattern.c_str(), &data));
    if (!find) return std::nullopt;
    std::vector<FolderEntry> entries;
    do {
        entries.push_back({data.cFileName, data.dwFileAttributes});
    } while (::FindNextFileA(find.Get(), &data));
    return entries;
}

FileResult ReadWholeFile(const std::string& path, std::string& content) {
    // Others may read alongside, but a file that someone holds open for writing is not
    // read half-written.
    win32::FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Failed();
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size)) return Failed();
    // Sized from the file's length at opening; a file that shrinks meanwhile is trimmed
    // afterwards.
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        // ReadFile takes a DWORD count, so reads go in pieces of at most 1 MiB: a file of 3 MiB
        // and 10 bytes takes four reads.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        DWORD got = 0;
        if (!::ReadFile(file.Get(), bytes.data() + done, chunk, &got, nullptr)) return Failed();
        if (got == 0) break;  // the file shrank meanwhile
        done += got;
    }
    bytes.resize(done);
    // Assigned only on success, so a failed read leaves the caller's string untouched.
    content = std::move(bytes);
    return {};
}

FileResult WriteNewFile(const std::string& path, const std::string& content) {
    // No sharing, and CREATE_ALWAYS empties a file that already exists.
    win32::FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Failed();
    size_t done = 0;
    while (done < content.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1u << 20));
        DWORD put = 0;
        if (!::WriteFile(file.Get(), content.data() + done, chunk, &put, nullptr)) return Failed();
        done += put;
    }
    // Flushed so that the following move replaces the old file only with text already on disk.
    if (!::FlushFileBuffers(file.Get())) return Failed();
    return {};
}

FileResult MoveReplacing(const std::string& from, const std::string& to) {
    if (!::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Failed();
    return {};
}

void DeleteFileQuietly(const std::string& path) { ::DeleteFileA(path.c_str()); }

}  // namespace zv::os
