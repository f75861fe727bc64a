// The file services answer alike in both worlds: the listing with its hidden and system
// entries, whole files byte for byte, a file moved over another, and a file that another
// program holds open.
#include <gtest/gtest.h>

#include <map>

#include "platform/seam/files.h"
#include "tests/contract/files_world.h"

namespace zv::contract {
namespace {

// Only these three attribute bits are compared, so any other bits a system sets on an entry do not
// affect the listing test.
constexpr std::uint32_t kMarks = os::kAttrDirectory | os::kAttrHidden | os::kAttrSystem;

class FilesContract : public ::testing::Test {
protected:
    void SetUp() override { ResetScratch(); }
    // Resetting after each test as well lets go of any file HoldOpen kept, so an open handle
    // cannot reach into the next test.
    void TearDown() override { ResetScratch(); }
    static std::string At(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }
    static std::string Read(const std::string& relative) {
        std::string content;
        os::FileResult r = os::ReadWholeFile(At(relative), content);
        // A failed read yields its reason in angle brackets, so a failing EXPECT_EQ prints why the
        // read failed rather than an empty string.
        return r.ok ? content : "<" + r.reason + ">";
    }
};

TEST_F(FilesContract, ListingGivesEveryEntryWithItsMarks) {
    MakeFolder("plain folder");
    MakeFolder("hidden folder", os::kAttrHidden);
    MakeFile("plain file", "p");
    MakeFile("system file", "s", os::kAttrSystem | os::kAttrHidden);
    auto entries = os::ListFolder(std::string(kScratch) + "\\");
    ASSERT_TRUE(entries.has_value());
    // The order is the system's own and differs between file systems: only the set counts.
    std::map<std::string, std::uint32_t> marks;
    // Each name maps to its masked attributes, so the entries compare as a set whatever order they
    // arrived in.
    for (const auto& e : *entries) marks[e.name] = e.attributes & kMarks;
    // The . and .. entries are part of the expected listing and are marked as directories.
    EXPECT_EQ(marks, (std::map<std::string, std::uint32_t>{{".", os::kAttrDirectory},
                                                            {"..", os::kAttrDirectory},
                                                            {"plain folder", os::kAttrDirectory},
                                                            {"hidden folder", os::kAttrDirectory | os::kAttrHidden},
                                                            {"plain file", 0},
                                                            {"system file", os::kAttrSystem | os::kAttrHidden}}));
    EXPECT_EQ(os::ListFolder(kScratch)->size(), entries->size()) << "with or without the final backslash";
    EXPECT_FALSE(os::ListFolder(At("missing\\")).has_value());

    EXPECT_TRUE(os::IsFolder(At("hidden folder")));
    EXPECT_FALSE(os::IsFile(At("hidden folder")));
    EXPECT_TRUE(os::IsFile(At("system file")));
    EXPECT_FALSE(os::IsFolder(At("system file")));
    EXPECT_TRUE(os::IsFolder(At("HIDDEN FOLDER"))) << "names compare without regard to case";
    EXPECT_FALSE(os::IsFile(At("missing")) || os::IsFolder(At("missing")));
}

TEST_F(FilesContract, WholeFilesByteForByte) {
    std::string all;
    // All 256 byte values are written, zero and the line-break bytes included, so a text-mode
    // translation or a stop at a zero byte would show.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    ASSERT_TRUE(os::WriteNewFile(At("bytes"), all).ok);
    EXPECT_EQ(Read("bytes"), all);
    // Rewriting the 256-byte file with five bytes must read back exactly those five, with no tail
    // of the old content.
    ASSERT_TRUE(os::WriteNewFile(At("bytes"), "short").ok);
    EXPECT_EQ(Read("bytes"), "short") << "an existing file is emptied first";
    std::string content = "kept";
    os::FileResult missing = os::ReadWholeFile(At("missing"), content);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.reason.empty());
    // A failed read must leave the caller's string as it was.
    EXPECT_EQ(content, "kept");
    EXPECT_FALSE(os::WriteNewFile(At("no folder\\file"), "x").ok);
}

TEST_F(FilesContract, MoveReplacesTheTarget) {
    MakeFile("new", "new text");
    MakeFile("old", "old text, longer");
    // The target is longer than the source, so a move that copied over it instead of replacing it
    // would leave old bytes at the end.
    ASSERT_TRUE(os::MoveReplacing(At("new"), At("old")).ok);
    EXPECT_EQ(Read("old"), "new text");
    EXPECT_FALSE(os::IsFile(At("new")));
    MakeFile("another", "x");
    ASSERT_TRUE(os::MoveReplacing(At("another"), At("fresh")).ok) << "no target yet";
    EXPECT_EQ(Read("fresh"), "x");
    os::FileResult failed = os::MoveReplacing(At("missing"), At("old"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.empty());
    // The failed move with a missing source left the earlier target content in place.
    EXPECT_EQ(Read("old"), "new text");
    os::DeleteFileQuietly(At("fresh"));
    EXPECT_FALSE(os::IsFile(At("fresh")));
    os::DeleteFileQuietly(At("missing"));  // nothing to say
}

TEST_F(FilesContract, AFileHeldOpenForWritingIsNeitherReadNorReplaced) {
    MakeFile("held", "in use");
    MakeFile("new", "new text");
    HoldOpen("held");
    std::string content;
    // Although the holder lets others read, reading the whole file still fails while it is held.
    EXPECT_FALSE(os::ReadWholeFile(At("held"), content).ok);
    EXPECT_FALSE(os::WriteNewFile(At("held"), "x").ok);
    EXPECT_FALSE(os::MoveReplacing(At("new"), At("held")).ok);
    EXPECT_TRUE(os::IsFile(At("new"))) << "the failed move left its source";
}

}  // namespace
}  // namespace zv::contract
