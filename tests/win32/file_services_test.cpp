// The file services of the real system, checked against real folders: run under Wine in a
// fresh prefix by the e2e suite profile_files. Arguments: the logon name the system should
// report, and a scratch folder (a Windows path) to work in. Prints each failed check and
// exits with 1 when any failed.
#include <cstdio>
#include <string>
#include <vector>

#include "aim/AIMHelper.h"
#include "platform/exceptions.h"
#include "platform/seam/files.h"
#include "platform/text_file.h"
#include "platform/win32/win32.h"

namespace {

// Raised by Check and by main's catch, and main turns any nonzero count into exit code 1.
int failures = 0;

// A failed check is printed and counted but does not stop the run, so later checks still report.
void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what.c_str());
        ++failures;
    }
}

// A failed read gives a marked text holding the system's reason instead of throwing, so comparing
// it with the expected bytes simply fails.
std::string Bytes(const std::string& path) {
    std::string content;
    zv::os::FileResult r = zv::os::ReadWholeFile(path, content);
    return r.ok ? content : "<unreadable: " + r.reason + ">";
}

void Write(const std::string& path, const std::string& content) {
    Check(zv::os::WriteNewFile(path, content).ok, "write " + path);
}

// Closes the handle when the scope ends, so the file is free again before the checks after that
// scope read or replace it.
struct Closer {
    HANDLE h;
    ~Closer() { ::CloseHandle(h); }
};

void LogonName(const std::string& expected) {
    std::string name = zv::GetWindowsUserName();
    Check(name == expected, "logon name \"" + name + "\", expected \"" + expected + "\"");
}

// The folder ends up with six entries: ".", "..", two folders and two files, one of each hidden.
void ListingHasHiddenAndSystemEntries(const std::string& scratch) {
    const std::string folder = scratch + "\\listing";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::CreateDirectoryA((folder + "\\plain folder").c_str(), nullptr);
    ::CreateDirectoryA((folder + "\\hidden folder").c_str(), nullptr);
    Write(folder + "\\system file", "s");
    Write(folder + "\\plain file", "p");
    Check(::SetFileAttributesA((folder + "\\hidden folder").c_str(), FILE_ATTRIBUTE_HIDDEN) != 0, "hide a folder");
    Check(::SetFileAttributesA((folder + "\\system file").c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN) != 0,
          "mark a file system and hidden");
    Check((::GetFileAttributesA((folder + "\\hidden folder").c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0,
          "the system keeps the hidden mark");

    // The folder is passed with a trailing backslash.
    auto entries = zv::os::ListFolder(folder + "\\");
    Check(entries.has_value(), "the listing starts");
    // Without a listing the lookups below have nothing to search, so the remaining checks are
    // skipped.
    if (!entries) return;
    // Gives -1 for a name not in the listing, so each ">= 0" test checks presence before any
    // attribute bit is tested.
    auto attributesOf = [&](const std::string& name) -> long {
        for (const auto& e : *entries)
            if (e.name == name) return static_cast<long>(e.attributes);
        return -1;
    };
    Check(attributesOf(".") >= 0 && attributesOf("..") >= 0, "\".\" and \"..\" are listed");
    Check(attributesOf("plain folder") >= 0 && (attributesOf("plain folder") & zv::os::kAttrDirectory),
          "a folder is listed as a folder");
    Check(attributesOf("plain file") >= 0 && !(attributesOf("plain file") & zv::os::kAttrDirectory),
          "a file is listed as a file");
    long hidden = attributesOf("hidden folder");
    Check(hidden >= 0 && (hidden & zv::os::kAttrHidden) && (hidden & zv::os::kAttrDirectory),
          "a hidden folder is listed, marked hidden");
    long system = attributesOf("system file");
    Check(system >= 0 && (system & zv::os::kAttrSystem) && (system & zv::os::kAttrHidden),
          "a hidden system file is listed, marked system");
    Check(entries->size() == 6, "six entries, got " + std::to_string(entries->size()));
    Check(!zv::os::ListFolder(scratch + "\\no such folder\\").has_value(), "a missing folder cannot be listed");
    Check(zv::os::IsFolder(folder + "\\hidden folder") && !zv::os::IsFile(folder + "\\hidden folder"),
          "a folder is a folder");
    Check(zv::os::IsFile(folder + "\\system file") && !zv::os::IsFolder(folder + "\\system file"), "a file is a file");
    Check(!zv::os::IsFile(folder + "\\nothing") && !zv::os::IsFolder(folder + "\\nothing"), "nothing is neither");
}

void BytesAbove7FKept(const std::string& scratch) {
    std::string all;
    // Holds all 256 byte values in order, including zero and every byte above 0x7F, so any change
    // in the round trip shows.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string path = scratch + "\\bytes.bin";
    Write(path, all);
    Check(Bytes(path) == all, "every byte value comes back as written");

    // The file name itself holds bytes above 0x7F.
    const std::string text = scratch + "\\J\xF6rg.htm";  // a name in the ANSI code page too
    zv::SaveTextLines(text, {"<b>J\xF6rg M\xFCller</b>", "\xE9t\xE9"});
    // Each line, the last one included, is expected to end in CR LF.
    Check(Bytes(text) == "<b>J\xF6rg M\xFCller</b>\r\n\xE9t\xE9\r\n", "text lines written byte for byte");
    Check(zv::LoadTextLines(text) == std::vector<std::string>{"<b>J\xF6rg M\xFCller</b>", "\xE9t\xE9"},
          "text lines read byte for byte");
}

void ReplaceIsAtomic(const std::string& scratch) {
    const std::string path = scratch + "\\info.htm";
    Write(path, "old\r\n");
    zv::SaveTextLines(path, {"new"});
    Check(Bytes(path) == "new\r\n", "the new text replaced the old");
    // The ".zorvane-new" name beside the target is checked after a successful replace and again
    // after a failed one.
    Check(!zv::os::IsFile(path + ".zorvane-new"), "nothing left beside the file");

    // Another program holds the file open without sharing: the replace fails, raises, and
    // the old file stays whole with nothing left beside it.
    {
        // A share mode of 0 refuses every other open of the file while this handle lives.
        Closer holder{::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
        Check(holder.h != INVALID_HANDLE_VALUE, "hold the file");
        bool raised = false;
        try {
            zv::SaveTextLines(path, {"lost"});
        } catch (const zv::EFileError& e) {
            // An rfind from position 0 only matches at the start, so this tests that the message
            // begins with the quoted path.
            raised = e.Message().rfind("Cannot create file \"" + path + "\". ", 0) == 0;
            std::printf("held file: %s\n", e.Message().c_str());
        }
        Check(raised, "a held file raises the file error naming it");
        Check(!zv::os::IsFile(path + ".zorvane-new"), "nothing left beside the held file");
    }
    // Checked after holder has closed its handle at the end of the scope.
    Check(Bytes(path) == "new\r\n", "the held file is whole");

    // A file that another program has open for writing is not read.
    {
        // The writer shares reading and writing, so the refusal to read comes from the file being
        // open for writing elsewhere.
        Closer writer{::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr)};
        std::string content;
        zv::os::FileResult r = zv::os::ReadWholeFile(path, content);
        Check(!r.ok && !r.reason.empty(), "a file open for writing elsewhere is not read");
    }
    std::string content;
    zv::os::FileResult missing = zv::os::ReadWholeFile(scratch + "\\missing.htm", content);
    Check(!missing.ok && !missing.reason.empty(), "a missing file is not read, with the system's reason");
}

// The profile files where AIM keeps them, with a hidden entry one level down.
void ProfileInAimsFolder() {
    const std::string user = zv::GetWindowsUserName();
    std::string folder = "C:\\Documents and Settings";
    // The first part is empty, so the first pass creates the base folder, and each later pass goes
    // one level deeper. Errors for folders that already exist are ignored.
    const std::vector<std::string> parts = {"", "\\" + user, "\\Application Data", "\\Aim", "\\Hidden", "\\john"};
    for (const std::string& part : parts) {
        folder += part;
        ::CreateDirectoryA(folder.c_str(), nullptr);
    }
    const std::string aim = "C:\\Documents and Settings\\" + user + "\\Application Data\\Aim\\";
    ::SetFileAttributesA((aim + "Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // The file mixes a bare CR and a bare LF, and the check below expects a line break at each of
    // them.
    Write(aim + "Hidden\\john\\info.htm", "<p>\rold\n$zorvane</p>");
    zv::TAIMHelper aimData;
    std::vector<std::string> lines;
    aimData.LoadProfile("john", lines);
    Check(lines == std::vector<std::string>{"<p>", "old", "$zorvane</p>"}, "the profile under a hidden entry is found");
    aimData.SaveProfile("john", {"<p>", "new</p>"});
    // Saving writes each line with CR LF, so the bare line ends read earlier are not kept.
    Check(Bytes(aim + "Hidden\\john\\info.htm") == "<p>\r\nnew</p>\r\n", "the profile is written back");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage, apart from 1 for failed checks.
    if (argc != 3) {
        std::printf("usage: file_services_test LOGON-NAME SCRATCH-FOLDER\n");
        return 2;
    }
    const std::string scratch = argv[2];
    ::CreateDirectoryA(scratch.c_str(), nullptr);
    // An exception escaping a test function counts as one failure and skips the test functions
    // after it.
    try {
        LogonName(argv[1]);
        ListingHasHiddenAndSystemEntries(scratch);
        BytesAbove7FKept(scratch);
        ReplaceIsAtomic(scratch);
        ProfileInAimsFolder();
    } catch (const std::exception& e) {
        std::printf("FAILED: unexpected error: %s\n", e.what());
        ++failures;
    }
    // When there are no failures the format string has no %d, and the extra argument is ignored.
    std::printf(failures ? "%d checks failed\n" : "all checks passed\n", failures);
    return failures ? 1 : 0;
}
