// AIM's profile files: where LoadProfile finds a user's "info.htm", what SaveProfile writes
// and where, the lines' endings, and the user names and failures that must leave the files
// alone.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aim/AIMHelper.h"
#include "platform/exceptions.h"
#include "platform/seam/files.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

using Lines = std::vector<std::string>;

// Exercises the profile helper against the simulated disk. GetWindowsUserName reads the logon
// name. LoadProfile and SaveProfile locate a user's info.htm under the per-logon data folder:
// first in a folder named for the user directly below it, otherwise by searching the data folder's
// entries one level down in listing order. LoadProfile fills the caller's list with the file's
// lines, and SaveProfile writes lines joined with CR LF to the file the same lookup finds. Each
// table-driven test resets the host and the logon name per case, arranges folders and files, and
// then compares the list, the exception message and the disk.
const std::string kAim = "C:\\Documents and Settings\\bob\\Application Data\\Aim\\";
// This is the list's only line when the search finds no file for the user.
const std::string kNoProfile = "%error%";

class ProfileFilesTest : public test::HostTest {
protected:
    void SetUp() override {
        test::HostTest::SetUp();
        host::SetLogonName("bob");
    }
    // The entries A (a folder), B (a file) and C (a folder), where only C has john's file.
    static void ThreeEntries() {
        // B is a plain file where a folder could be, so the search has to step over it, and A has
        // a folder only for another user.
        host::AddFolder(kAim + "A\\someone else");
        host::AddFile(kAim + "B", "a file, not a folder");
        host::AddFile(kAim + "C\\john\\info.htm", "C's profile\r\n");
    }
};

TEST_F(ProfileFilesTest, WindowsUserName) {
    // A 252-character name plus its terminating zero fills the 253-character capacity exactly. One
    // character more does not fit and gives an empty name, the same result as when the system
    // cannot report one. Bytes above 7F come back unchanged.
    struct Case {
        std::optional<std::string> logon;
        std::string expected;
    } cases[] = {
        {"bob", "bob"},
        {"J\xF6rg M\xFCller", "J\xF6rg M\xFCller"},
        {std::string(252, 'x'), std::string(252, 'x')},  // with its zero, just what the capacity holds
        {std::string(253, 'x'), ""},                     // does not fit
        {std::nullopt, ""},                              // the system cannot tell
    };
    for (const auto& c : cases) {
        host::SetLogonName(c.logon);
        // On failure only the logon name's length is printed, which is enough to tell the long
        // cases apart.
        EXPECT_EQ(GetWindowsUserName(), c.expected) << c.logon.value_or("(none)").size();
    }
}

TEST_F(ProfileFilesTest, WhereLoadProfileFindsTheFile) {
    // The direct folder wins over any copy the search would find and is matched regardless of
    // case. The search visits entries in listing order, hidden system ones included, and skips
    // plain files, entries without a folder for the user, and an info.htm that is a folder. It
    // stops at the first file. If nothing holds the file, the list becomes the marker alone, but
    // an empty or missing data folder, or a file under another logon's folder, leaves the list as
    // it was.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Lines expected;
    } cases[] = {
        {"the user's folder directly in the data folder, even with a copy one level down",
         [] {
             ThreeEntries();
             host::AddFile(kAim + "john\\info.htm", "direct\r\n");
         },
         {"direct"}},
        {"the direct folder is looked up without regard to case",
         [] { host::AddFile(kAim + "JOHN\\info.htm", "direct\r\n"); }, {"direct"}},
        {"listed A, B, C: C's file", [] { ThreeEntries(); }, {"C's profile"}},
        {"listed C, A, B: the search ends at C",
         [] {
             ThreeEntries();
             host::SetListingOrder(kAim, {"C", "A", "B"});
         },
         {"C's profile"}},
        {"the first entry in listing order wins",
         [] {
             // With no order set, the listing follows the order in which entries were added, so Z,
             // added first, is searched before Y.
             host::AddFile(kAim + "Z\\john\\info.htm", "Z");
             host::AddFile(kAim + "Y\\john\\info.htm", "Y");
         },
         {"Z"}},
        {"a hidden system entry is searched like any other",
         [] {
             host::AddFolder(kAim + "Hidden", os::kAttrHidden | os::kAttrSystem);
             host::AddFile(kAim + "Hidden\\john\\info.htm", "hidden");
         },
         {"hidden"}},
        {"an info.htm that is a folder is no profile",
         [] {
             host::AddFolder(kAim + "A\\john\\info.htm");
             host::AddFile(kAim + "C\\john\\info.htm", "C");
         },
         {"C"}},
        {"no entry holds the file: the no-profile marker",
         [] {
             host::AddFolder(kAim + "A\\john");
             host::AddFile(kAim + "B", "");
         },
         {kNoProfile}},
        {"an empty data folder leaves the list alone", [] { host::AddFolder(kAim); }, {"untouched"}},
        {"a missing data folder leaves the list alone", [] {}, {"untouched"}},
        {"the data folder goes by the logon name, not another Windows profile folder",
         [] { host::AddFile("C:\\Documents and Settings\\Bob Smith\\Application Data\\Aim\\john\\info.htm", "x"); },
         {"untouched"}},
    };
    for (const auto& c : cases) {
        host::Reset();
        host::SetLogonName("bob");
        c.arrange();
        TAIMHelper aim;
        // The sentinel line shows whether LoadProfile replaced the list or left it alone.
        Lines list = {"untouched"};
        aim.LoadProfile("john", list);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

TEST_F(ProfileFilesTest, UnreadableProfileRaisesTheFileError) {
    // Once a folder named for the user exists directly below the data folder, its missing info.htm
    // raises the open error, even though the search would find a copy. A file locked by another
    // process raises the error with the system's reason, whether it was found directly or by the
    // search, and the message names the path that was tried.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string message;
    } cases[] = {
        {"the direct folder holds no info.htm, though a copy lies one level down",
         [] {
             host::AddFolder(kAim + "john");
             host::AddFile(kAim + "C\\john\\info.htm", "C");
         },
         "Cannot open file \"" + kAim + "john\\info.htm\". The system cannot find the file specified."},
        {"AIM holds the direct file open",
         [] {
             host::AddFile(kAim + "john\\info.htm", "x");
             host::LockFile(kAim + "john\\info.htm");
         },
         "Cannot open file \"" + kAim + "john\\info.htm\". "
         "The process cannot access the file because it is being used by another process."},
        {"AIM holds the file that the search found",
         [] {
             host::AddFile(kAim + "C\\john\\info.htm", "x");
             host::LockFile(kAim + "C\\john\\info.htm");
         },
         "Cannot open file \"" + kAim + "C\\john\\info.htm\". "
         "The process cannot access the file because it is being used by another process."},
    };
    for (const auto& c : cases) {
        host::Reset();
        host::SetLogonName("bob");
        c.arrange();
        TAIMHelper aim;
        Lines list;
        try {
            aim.LoadProfile("john", list);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
    }
}

TEST_F(ProfileFilesTest, LineEndingsComeBackAsCrLf) {
    // Each break, whether CR LF, a lone CR or a lone LF, ends one line, and LF followed by CR
    // counts as two breaks, which gives the empty line in "d\n\re". Saving appends CR LF after
    // every line, so a last line without a break gains one, and an empty list writes an empty
    // file. The 13-byte string is built with an explicit length because it holds a zero byte.
    struct Case {
        const char* what;
        std::string file;
        Lines lines;
        std::string saved;
    } cases[] = {
        {"no break at the end", "one\r\ntwo", {"one", "two"}, "one\r\ntwo\r\n"},
        {"lone CR", "one\rtwo\r", {"one", "two"}, "one\r\ntwo\r\n"},
        {"lone LF", "one\ntwo\n", {"one", "two"}, "one\r\ntwo\r\n"},
        {"all three, and LF CR as two breaks", "a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "", "e"},
         "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}, "\r\n\r\nx\r\n"},
        {"an empty file", "", {}, ""},
        {"bytes above 7F and zeros kept", std::string("<b>J\xF6rg\0\xFF</b>", 13),
         {std::string("<b>J\xF6rg\0\xFF</b>", 13)}, std::string("<b>J\xF6rg\0\xFF</b>\r\n", 15)},
    };
    for (const auto& c : cases) {
        host::Reset();
        host::SetLogonName("bob");
        host::AddFile(kAim + "john\\info.htm", c.file);
        TAIMHelper aim;
        Lines list;
        aim.LoadProfile("john", list);
        EXPECT_EQ(list, c.lines) << c.what;
        // The same helper object saves what it loaded, so the round trip shows the normalised
        // endings.
        aim.SaveProfile("john", list);
        EXPECT_EQ(host::DiskFile(kAim + "john\\info.htm"), c.saved) << c.what;
    }
}

TEST_F(ProfileFilesTest, SaveInTheDirectFolderCreatesOrReplaces) {
    TAIMHelper aim;
    host::AddFolder(kAim + "john");
    // The direct folder exists but holds no info.htm yet, so the first save creates the file and
    // the second replaces it whole.
    aim.SaveProfile("john", {"new"});
    EXPECT_EQ(host::DiskFile(kAim + "john\\info.htm"), "new\r\n");
    aim.SaveProfile("john", {"newer", "text"});
    EXPECT_EQ(host::DiskFile(kAim + "john\\info.htm"), "newer\r\ntext\r\n");
    // Nothing is left beside it.
    EXPECT_EQ(host::DiskFiles().size(), 1u);
}

TEST_F(ProfileFilesTest, SaveInTheSearchWritesOnlyTheFileThatWasLoaded) {
    // Copies of john's profile under A and C, a file B, and D without a folder for john.
    host::AddFile(kAim + "A\\john\\info.htm", "A's copy\r\n");
    host::AddFile(kAim + "B", "B");
    host::AddFile(kAim + "C\\john\\info.htm", "C's copy\r\n");
    host::AddFolder(kAim + "D\\other");
    // E comes last in the first order and first in the second, and in both the search steps past
    // its empty folder.
    host::AddFolder(kAim + "E\\john");  // a folder for john without a profile file
    for (const auto& order : {Lines{"A", "B", "C", "D", "E"}, Lines{"E", "D", "C", "B", "A"}}) {
        host::SetListingOrder(kAim, order);
        const auto before = host::DiskFiles();
        TAIMHelper aim;
        Lines list;
        aim.LoadProfile("john", list);
        // In the order A to E the search stops at A. In the order E to A it passes E, which has no
        // file, D, which has no folder for the user, and B, a plain file, and stops at C.
        const std::string loaded = order[0] == "A" ? "A" : "C";
        EXPECT_EQ(list, Lines{loaded + "'s copy"});

        aim.SaveProfile("john", {"edited"});
        auto expected = before;
        // Only the loaded file changes; the other copy, the file B and the folders stay as they
        // were.
        expected[kAim + loaded + "\\john\\info.htm"] = "edited\r\n";
        EXPECT_EQ(host::DiskFiles(), expected) << order[0];

        // Restores the loaded copy so that the next order starts from the same disk.
        host::AddFile(kAim + loaded + "\\john\\info.htm", loaded + "'s copy\r\n");
    }
}

TEST_F(ProfileFilesTest, SaveWritesNothingWhenThereIsNoFileToWriteBack) {
    struct Case {
        // When there is no file to replace, SaveProfile neither throws nor creates one, so the
        // list it was given is written nowhere.
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the data folder is missing", [] {}},
        {"the data folder is empty", [] { host::AddFolder(kAim); }},
        {"no entry holds the user's file",
         [] {
             host::AddFolder(kAim + "A\\john");
             host::AddFile(kAim + "B", "B");
         }},
    };
    for (const auto& c : cases) {
        host::Reset();
        host::SetLogonName("bob");
        c.arrange();
        const auto before = host::DiskFiles();
        TAIMHelper aim;
        EXPECT_NO_THROW(aim.SaveProfile("john", {"text"})) << c.what;
        EXPECT_TRUE(host::DiskWrites().empty()) << c.what;
        EXPECT_EQ(host::DiskFiles(), before) << c.what;
    }
}

TEST_F(ProfileFilesTest, FailedWriteLeavesTheOldFileWholeAndRaises) {
    struct Case {
        // Each failure must raise EFileError naming the path and the system's reason. Afterwards
        // the disk must hold exactly the old file, neither truncated nor accompanied by a partial
        // file beside it.
        const char* what;
        std::string file;  // under the data folder
        std::function<void(const std::string& path)> fail;
        std::string reason;
    } cases[] = {
        {"a write that stops half-way, direct", "john\\info.htm", [](const std::string&) { host::InterruptNextWriteAfter(5); },
         "The request could not be performed because of an I/O device error."},
        {"a write that stops half-way, found by the search", "C\\john\\info.htm",
         [](const std::string&) { host::InterruptNextWriteAfter(5); },
         "The request could not be performed because of an I/O device error."},
        {"AIM holds the file open", "john\\info.htm", [](const std::string& path) { host::LockFile(path); },
         "The process cannot access the file because it is being used by another process."},
        {"a read-only file", "C\\john\\info.htm",
         [](const std::string& path) { host::AddFile(path, "old line\r\n", os::kAttrReadOnly); }, "Access is denied."},
    };
    for (const auto& c : cases) {
        host::Reset();
        host::SetLogonName("bob");
        const std::string path = kAim + c.file;
        host::AddFile(path, "old line\r\n");
        c.fail(path);
        TAIMHelper aim;
        try {
            aim.SaveProfile("john", {"a much longer new text", "that never arrives"});
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EFileError& e) {
            // The message names the file being written, so when the copy lies under C, the path
            // the search chose appears in it.
            EXPECT_EQ(e.Message(), "Cannot create file \"" + path + "\". " + c.reason) << c.what;
        }
        // The old file is whole and nothing half-written is left beside it.
        EXPECT_EQ(host::DiskFiles(), (std::map<std::string, std::string>{{path, "old line\r\n"}})) << c.what;
    }
}

TEST_F(ProfileFilesTest, UserNamesThatLeadElsewhereAreRefused) {
    // Files where those names would lead, so that a slip would show.
    host::AddFile("C:\\Documents and Settings\\bob\\Application Data\\info.htm", "above the data folder");
    host::AddFile(kAim + "info.htm", "in the data folder itself");
    host::AddFile("C:\\info.htm", "at the root");
    host::AddFile(kAim + "x\\john\\info.htm", "john's");
    const auto before = host::DiskFiles();
    // Each of these names no folder of its own, climbs above the data folder, holds a separator or
    // a drive, or carries a zero byte. Both LoadProfile and SaveProfile must throw for every one
    // of them.
    const std::vector<std::string> users = {"..",     ".",      "",   "...",  " . ", "..\\..\\..",
                                            "x\\john", "x/john", "C:", "C:\\", std::string("john\0evil", 9)};
    for (const std::string& user : users) {
        TAIMHelper aim;
        Lines list = {"untouched"};
        try {
            aim.LoadProfile(user, list);
            ADD_FAILURE() << "loaded for " << user;
        } catch (const Exception& e) {
            // The zero byte is shown as "?" in the message.
            std::string shown = user == std::string("john\0evil", 9) ? "john?evil" : user;
            EXPECT_EQ(e.Message(), "The AIM user name \"" + shown +
                                       "\" does not name a folder of its own, so its profile is neither read nor "
                                       "written.");
        }
        // The list keeps its sentinel, so the refusal comes before anything is read.
        EXPECT_EQ(list, Lines{"untouched"}) << user;
        EXPECT_THROW(aim.SaveProfile(user, {"overwritten"}), Exception) << user;
    }
    // Nothing was written, not even to the files placed where the names would lead.
    EXPECT_TRUE(host::DiskWrites().empty());
    EXPECT_EQ(host::DiskFiles(), before);
    // Names with dots and blanks among other characters are AIM's own.
    host::AddFile(kAim + "j.doe 2\\info.htm", "fine");
    TAIMHelper aim;
    Lines list;
    aim.LoadProfile("j.doe 2", list);
    EXPECT_EQ(list, Lines{"fine"});
}

}  // namespace
}  // namespace zv
