// Folders and files in memory, the way the system answers for them: names compare without
// regard to case, "\" and "/" both separate names, a listing gives "." and ".." first (but
// not at a drive's root) and then the entries in the order the test arranged, and a file
// held open by another program cannot be read, written or replaced.
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/host/host_state.h"
#include "platform/seam/files.h"

namespace zv::host {

using detail::Lower;

namespace {

// The texts the system gives for these failures, returned in FileResult so callers see them as
// they would from the real calls.
const char kNoFile[] = "The system cannot find the file specified.";
const char kNoPath[] = "The system cannot find the path specified.";
const char kDenied[] = "Access is denied.";
const char kInUse[] = "The process cannot access the file because it is being used by another process.";
const char kDeviceError[] = "The request could not be performed because of an I/O device error.";

// One entry on the disk, either a folder (the directory attribute) or a file; a folder owns its
// children, and their order is the listing order.
struct Node {
    std::string name;
    std::uint32_t attributes = 0;
    std::string content;
    bool locked = false;
    std::vector<std::unique_ptr<Node>> children;  // in listing order

    bool IsFolder() const { return (attributes & os::kAttrDirectory) != 0; }
    // Linear, case-insensitive lookup: "Foo.TXT" finds "foo.txt"; with duplicates, the first in
    // listing order wins.
    Node* Child(const std::string& childName) const {
        for (const auto& child : children)
            if (Lower(child->name) == Lower(childName)) return child.get();
        return nullptr;
    }
};

// The whole disk, kept apart from the host state's private-profile files and made fresh by
// ResetDisk.
struct Disk {
    Node root{"", os::kAttrDirectory, "", false, {}};  // its children are the drives ("C:")
    std::optional<std::string> logonName = "user";
    // Set by InterruptNextWriteAfter and used up by the next WriteNewFile.
    std::optional<size_t> interruptNextWriteAfter;
    std::vector<std::string> writes;
};

Disk& D() {
    static Disk disk;
    return disk;
}

// The names along a path, "." dropped and ".." taking back the name before it, as the
// system reads a path before it looks at the disk.
std::vector<std::string> Names(const std::string& path) {
    // Example: "C:\a\.\b\..\c" gives {"C:", "a", "c"}, and "C:\.." stays {"C:"}; doubled
    // separators add no empty names.
    std::vector<std::string> names;
    std::string current;
    auto flush = [&] {
        if (current == "..") {
            if (names.size() > 1) names.pop_back();  // never above the drive
        } else if (!current.empty() && current != ".") {
            names.push_back(current);
        }
        current.clear();
    };
    for (char c : path) {
        if (c == '\\' || c == '/')
            flush();
        else
            current += c;
    }
    flush();
    return names;
}

// An empty path gives the root, whose children are the drives; a name under a file fails rather
// than matching.
Node* Find(const std::string& path) {
    Node* node = &D().root;
    for (const auto& name : Names(path)) {
        if (!node->IsFolder()) return nullptr;
        node = node->Child(name);
        if (!node) return nullptr;
    }
    return node;
}

// The folder that holds the path's last name, and that name; nullptr when it is missing.
Node* Parent(const std::string& path, std::string* leaf) {
    auto names = Names(path);
    // A drive alone ("C:") has no parent, so calls that need one report the path as missing; leaf
    // is only written when there is a parent.
    if (names.size() < 2) return nullptr;
    *leaf = names.back();
    Node* node = &D().root;
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        node = node->IsFolder() ? node->Child(names[i]) : nullptr;
        if (!node) return nullptr;
    }
    return node->IsFolder() ? node : nullptr;
}

// Makes the path's folders that are missing, the last one with these attributes.
Node* MakeFolders(const std::string& path, std::uint32_t attributes) {
    // Existing folders along the way are reused, keeping their place and attributes, except the
    // last, which is given the passed attributes, e.g. hidden, plus the directory bit.
    Node* node = &D().root;
    auto names = Names(path);
    for (size_t i = 0; i < names.size(); ++i) {
        Node* child = node->Child(names[i]);
        if (!child) {
            node->children.push_back(std::make_unique<Node>());
            child = node->children.back().get();
            child->name = names[i];
            child->attributes = os::kAttrDirectory;
        }
        if (i + 1 == names.size()) child->attributes = os::kAttrDirectory | attributes;
        node = child;
    }
    return node;
}

// Appends, so a new file comes last in its folder's listing; the caller has already checked that
// the name is free.
Node* MakeFile(Node* folder, const std::string& name, std::uint32_t attributes) {
    folder->children.push_back(std::make_unique<Node>());
    Node* file = folder->children.back().get();
    file->name = name;
    file->attributes = attributes;
    return file;
}

// Builds backslash-joined keys from the drive down, e.g. "C:\a\b.txt"; empty folders add nothing.
void CollectFiles(const Node& node, const std::string& path, std::map<std::string, std::string>& files) {
    for (const auto& child : node.children) {
        std::string childPath = path.empty() ? child->name : path + "\\" + child->name;
        if (child->IsFolder())
            CollectFiles(*child, childPath, files);
        else
            files[childPath] = child->content;
    }
}

}  // namespace

namespace detail {
void ResetDisk() { D() = Disk(); }
}  // namespace detail

void SetLogonName(std::optional<std::string> name) { D().logonName = std::move(name); }

void AddFolder(const std::string& path, std::uint32_t attributes) { MakeFolders(path, attributes); }

void AddFile(const std::string& path, const std::string& content, std::uint32_t attributes) {
    auto names = Names(path);
    std::string folderPath;
    // folderPath is every name but the last, each followed by "\", and Names later ignores the
    // trailing separator.
    for (size_t i = 0; i + 1 < names.size(); ++i) folderPath += names[i] + "\\";
    Node* folder = MakeFolders(folderPath, 0);
    Node* file = folder->Child(names.back());
    if (!file) file = MakeFile(folder, names.back(), attributes);
    // An existing entry keeps its listing place; the directory bit is stripped so the entry always
    // reads as a file.
    file->attributes = attributes & ~os::kAttrDirectory;
    file->content = content;
}

void SetListingOrder(const std::string& folder, const std::vector<std::string>& names) {
    Node* node = Find(folder);
    if (!node) return;
    // An entry's rank is its index in names, and unlisted entries all share names.size(); the
    // stable sort keeps their order. Example: [a, b, c] with {"c"} becomes [c, a, b].
    auto rank = [&](const std::unique_ptr<Node>& child) {
        for (size_t i = 0; i < names.size(); ++i)
            if (Lower(names[i]) == Lower(child->name)) return i;
        return names.size();
    };
    std::stable_sort(node->children.begin(), node->children.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void LockFile(const std::string& path) {
    if (Node* node = Find(path)) node->locked = true;
}

void InterruptNextWriteAfter(size_t bytes) { D().interruptNextWriteAfter = bytes; }

std::optional<std::string> DiskFile(const std::string& path) {
    Node* node = Find(path);
    if (!node || node->IsFolder()) return std::nullopt;
    return node->content;
}

std::map<std::string, std::string> DiskFiles() {
    std::map<std::string, std::string> files;
    CollectFiles(D().root, "", files);
    return files;
}

std::vector<std::string> DiskWrites() { return D().writes; }

}  // namespace zv::host

namespace zv::os {

using host::D;
using host::Node;

bool GetUserName(char* buffer, std::uint32_t* count) {
    const auto& name = D().logonName;
    if (!name) return false;
    // The count covers the terminating null: "user" needs 5, and a smaller buffer gets the needed
    // count back with false.
    if (name->size() + 1 > *count) {
        *count = static_cast<std::uint32_t>(name->size() + 1);
        return false;
    }
    std::copy(name->begin(), name->end(), buffer);
    buffer[name->size()] = '\0';
    *count = static_cast<std::uint32_t>(name->size() + 1);
    return true;
}

bool IsFolder(const std::string& path) {
    Node* node = host::Find(path);
    // The root is the container of drives, not a folder the system would report.
    return node && node->IsFolder() && node != &D().root;
}

bool IsFile(const std::string& path) {
    Node* node = host::Find(path);
    return node && !node->IsFolder();
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
    Node* node = host::Find(folder);
    if (!node || !node->IsFolder() || node == &D().root) return std::nullopt;
    std::vector<FolderEntry> entries;
    // A drive's root has no "." or ".." entries, as on the system; any deeper folder gets them
    // first.
    if (host::Names(folder).size() > 1) entries = {{".", kAttrDirectory}, {"..", kAttrDirectory}};
    for (const auto& child : node->children) entries.push_back({child->name, child->attributes});
    return entries;
}

FileResult ReadWholeFile(const std::string& path, std::string& content) {
    std::string leaf;
    // The parent is checked first, so a missing folder gives the path error even though the file
    // is missing too.
    if (!host::Parent(path, &leaf)) return {false, host::kNoPath};
    Node* node = host::Find(path);
    if (!node) return {false, host::kNoFile};
    if (node->IsFolder()) return {false, host::kDenied};
    if (node->locked) return {false, host::kInUse};
    content = node->content;
    return {};
}

FileResult WriteNewFile(const std::string& path, const std::string& content) {
    std::string leaf;
    Node* folder = host::Parent(path, &leaf);
    if (!folder) return {false, host::kNoPath};
    Node* file = folder->Child(leaf);
    // Checks run in order: a folder or read-only file is denied before a lock is considered, and
    // only then is the file created, with the archive attribute.
    if (file && (file->IsFolder() || (file->attributes & kAttrReadOnly))) return {false, host::kDenied};
    if (file && file->locked) return {false, host::kInUse};
    if (!file) file = host::MakeFile(folder, leaf, kAttrArchive);
    // The write is journaled before the interruption check, so an interrupted write still appears
    // in DiskWrites.
    D().writes.push_back(path);
    // std::exchange uses the interruption up even when the content fits: with 3 bytes and "hello",
    // "hel" is kept and the device error returned; with 10 bytes the whole text is written.
    if (auto stop = std::exchange(D().interruptNextWriteAfter, std::nullopt); stop && *stop < content.size()) {
        file->content = content.substr(0, *stop);
        return {false, host::kDeviceError};
    }
    file->content = content;
    return {};
}

FileResult MoveReplacing(const std::string& from, const std::string& to) {
    std::string fromLeaf, toLeaf;
    Node* fromFolder = host::Parent(from, &fromLeaf);
    Node* source = fromFolder ? fromFolder->Child(fromLeaf) : nullptr;
    if (!source || source->IsFolder()) return {false, host::kNoFile};
    if (source->locked) return {false, host::kInUse};
    Node* toFolder = host::Parent(to, &toLeaf);
    if (!toFolder) return {false, host::kNoPath};
    Node* target = toFolder->Child(toLeaf);
    if (target && (target->IsFolder() || (target->attributes & kAttrReadOnly))) return {false, host::kDenied};
    if (target && target->locked) return {false, host::kInUse};
    // Moving a file onto itself, even under another case of its name, succeeds with nothing
    // changed or recorded.
    if (target == source) return {};
    // A replaced target keeps its listing place; a new one is appended and then takes the source's
    // attributes and content.
    if (!target) target = host::MakeFile(toFolder, toLeaf, 0);
    D().writes.push_back(to);
    target->attributes = source->attributes;
    target->content = source->content;
    auto& siblings = fromFolder->children;
    // Erasing destroys the source node, so source must not be used after this line.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == source; }));
    return {};
}

void DeleteFileQuietly(const std::string& path) {
    std::string leaf;
    Node* folder = host::Parent(path, &leaf);
    Node* file = folder ? folder->Child(leaf) : nullptr;
    // Missing files, folders and locked files are all ignored without any report.
    if (!file || file->IsFolder() || file->locked) return;
    auto& siblings = folder->children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == file; }));
}

}  // namespace zv::os
