// Private-profile files in memory, parsed and written the way the system does: sections and
// keys compare without regard to case, values lose their surrounding blanks, a write
// replaces its own key and creates a missing file or section at the end.
#include <sstream>

#include "platform/host/host_state.h"
#include "platform/seam/private_profile.h"

namespace zv::host {

using detail::Lower;
using detail::S;

namespace {

// A name with no slash or backslash is placed in the Windows directory, so "zv.ini" becomes the
// directory plus "\zv.ini"; any name with a separator is used as given.
std::string FullPath(const std::string& file) {
    if (file.find('\\') != std::string::npos || file.find('/') != std::string::npos) return file;
    return S().windowsDirectory + "\\" + file;
}

// Leading blanks are spaces and tabs, trailing ones also carriage returns; "  a = b \r" gives "a =
// b", and an all-blank line gives "".
std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = text.find_last_not_of(" \t\r");
    return text.substr(b, e - b + 1);
}

// Splits on newlines and drops a trailing carriage return, so CRLF and LF files parse alike; a
// last line without a newline is kept, and empty content gives no lines.
std::vector<std::string> Lines(const std::string& content) {
    std::vector<std::string> lines;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    // After trimming, the line must start with '[' and contain ']'; anything after ']' is ignored,
    // and "[ Player ]x" yields the name "player".
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    if (name) *name = Lower(Trim(t.substr(1, close - 1)));
    return true;
}

bool IsKey(const std::string& line, const std::string& key, std::string* value) {
    size_t eq = line.find('=');
    // The key part is trimmed and lowercased before comparing; the value is everything after the
    // first '=', trimmed, so "a=b=c" gives "b=c".
    if (eq == std::string::npos || Lower(Trim(line.substr(0, eq))) != Lower(key)) return false;
    if (value) *value = Trim(line.substr(eq + 1));
    return true;
}

// A folder counts as writable when it is the Windows directory and that is marked writable, when
// CreateFolder made it, or when a stored file lies anywhere below it.
bool FolderWritable(const std::string& folder) {
    auto& s = S();
    std::string f = Lower(folder);
    if (f == Lower(s.windowsDirectory)) return s.windowsDirectoryWritable;
    if (s.folders.count(f)) return true;
    for (const auto& [path, content] : s.files)
        if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '\\') return true;
    return false;
}

}  // namespace

std::string WindowsDirectory() { return S().windowsDirectory; }
void SetWindowsDirectory(const std::string& directory) { S().windowsDirectory = directory; }

std::optional<std::string> ReadFile(const std::string& path) {
    // Stored paths are lowercased, so lookups ignore case.
    auto it = S().files.find(Lower(path));
    if (it == S().files.end()) return std::nullopt;
    return it->second;
}
void WriteFile(const std::string& path, const std::string& content) { S().files[Lower(path)] = content; }
void FailProfileWritesFrom(int writeNumber) { S().failProfileWritesFrom = writeNumber; }

}  // namespace zv::host

namespace zv::os {

using host::detail::Lower;
using host::detail::S;

std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& fallback,
                                    const std::string& file) {
    // The read is logged even when the file is missing.
    host::detail::Record("read [" + section + "] " + key);
    auto content = host::ReadFile(host::FullPath(file));
    if (!content) return fallback;
    std::string current;
    // The section name is whichever header came last, so a section that appears twice is searched
    // in both places and the first matching key wins.
    for (const auto& line : host::Lines(*content)) {
        std::string name;
        if (host::IsSection(line, &name)) {
            current = name;
            continue;
        }
        std::string value;
        if (current == Lower(section) && host::IsKey(line, key, &value)) {
            // One pair of matching quotes is removed: 'a b' gives a b, while a value opening with
            // one kind of quote and closing with the other stays as it is.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return fallback;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    auto& s = S();
    // The count and the log entry come before the failure check, so FailProfileWritesFrom(3) makes
    // the third and every later write fail, failed writes included in the count.
    ++s.profileWrites;
    host::detail::Record("write [" + section + "] " + key + "=" + value);
    if (s.failProfileWritesFrom > 0 && s.profileWrites >= s.failProfileWritesFrom) return false;
    std::string path = host::FullPath(file);
    // The system makes the file, never its folder; the Windows directory may be closed to
    // the user.
    if (!host::FolderWritable(path.substr(0, path.find_last_of('\\')))) return false;
    std::vector<std::string> lines = host::Lines(host::ReadFile(path).value_or(""));
    std::string current;
    int sectionEnd = -1;  // index after the section's last non-empty line
    bool inSection = false;
    bool replaced = false;
    // The scan stops once the key is replaced, so a second copy of the key further on stays
    // untouched.
    for (size_t i = 0; i < lines.size() && !replaced; ++i) {
        std::string name;
        if (host::IsSection(lines[i], &name)) {
            current = name;
            inSection = current == Lower(section);
            // Each header of the wanted section resets sectionEnd, so a missing key is added to
            // the last occurrence of the section.
            if (inSection) sectionEnd = static_cast<int>(i) + 1;
            continue;
        }
        if (!inSection) continue;
        if (host::IsKey(lines[i], key, nullptr)) {
            // The key keeps the spelling it has in the file.
            lines[i] = host::Trim(lines[i].substr(0, lines[i].find('='))) + "=" + value;
            replaced = true;
            continue;
        }
        // Blank lines do not move sectionEnd, so a new key lands before the blank lines that
        // separate this section from the next.
        if (!host::Trim(lines[i]).empty()) sectionEnd = static_cast<int>(i) + 1;
    }
    // Neither key nor section exists: the header and key are appended at the end of the file.
    if (!replaced && sectionEnd < 0) {
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    } else if (!replaced) {
        lines.insert(lines.begin() + sectionEnd, key + "=" + value);
    }
    std::string content;
    // Every line, the last included, ends with CRLF.
    for (const auto& line : lines) content += line + "\r\n";
    host::WriteFile(path, content);
    return true;
}

unsigned GetWindowsDirectory(char* buffer, unsigned size) {
    const std::string& dir = S().windowsDirectory;
    // A buffer too small gets nothing and the result is the size needed with the terminator; for
    // "C:\WINDOWS" a size of 10 returns 11, while 11 copies it and returns 10.
    if (dir.size() + 1 > size) return static_cast<unsigned>(dir.size() + 1);
    std::copy(dir.begin(), dir.end(), buffer);
    buffer[dir.size()] = 0;
    return static_cast<unsigned>(dir.size());
}

// The path is looked up as given, not through FullPath, with case ignored.
bool FileExists(const std::string& path) { return host::ReadFile(path).has_value(); }

}  // namespace zv::os
