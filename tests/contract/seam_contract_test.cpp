// The seam answers alike in both worlds: these tests run natively on the host layer and, as
// a Win32 program, under Wine against the real API.
#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/seam/private_profile.h"
#include "platform/seam/window_search.h"
#include "tests/contract/world.h"

namespace zv::contract {
namespace {

class SeamContract : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    // Resetting on both sides keeps windows, registry values and files from one test out of
    // another.
    void TearDown() override { ResetWorld(); }
};

TEST_F(SeamContract, WindowSearchByClassAndTitle) {
    os::WindowHandle player = MakeWindow("ZvContractPlayer", "Artist - Title [foobar2000]");
    EXPECT_EQ(os::FindWindow(std::string("ZvContractPlayer"), std::nullopt), player);
    EXPECT_EQ(os::FindWindow(std::string("ZvContractPlayer"), std::string("artist - title [FOOBAR2000]")), player)
        << "titles compare without regard to case";
    EXPECT_EQ(os::FindWindow(std::nullopt, std::string("Artist - Title [foobar2000]")), player);
    EXPECT_EQ(os::FindWindow(std::string("ZvContractNobody"), std::nullopt), 0u);
    EXPECT_EQ(os::FindWindow(std::string("ZvContractPlayer"), std::string("Artist")), 0u) << "the whole title counts";

    bool seen = false;
    // The callback returns true to keep enumerating, and seen stays true once the player window
    // has passed.
    os::EnumWindows([&](os::WindowHandle w) {
        seen = seen || w == player;
        return true;
    });
    EXPECT_TRUE(seen);
}

TEST_F(SeamContract, WindowTextIsCutToTheBuffer) {
    std::string longTitle(300, 'x');
    os::WindowHandle shortWindow = MakeWindow("ZvContractA", "abcdefgh");
    os::WindowHandle longWindow = MakeWindow("ZvContractB", longTitle);
    os::WindowHandle untitled = MakeWindow("ZvContractC", "");
    char buffer[256] = {};
    // A buffer size of 5 leaves room for four characters and the terminator, so "abcdefgh" comes
    // back as "abcd" with a count of 4.
    EXPECT_EQ(os::GetWindowText(shortWindow, buffer, 5), 4);
    EXPECT_STREQ(buffer, "abcd");
    // In the same way, 255 cuts the 300-character title to 254 characters.
    EXPECT_EQ(os::GetWindowText(longWindow, buffer, 255), 254);
    EXPECT_EQ(std::string(buffer), std::string(254, 'x'));
    EXPECT_EQ(os::GetWindowText(untitled, buffer, 255), 0);
}

TEST_F(SeamContract, RegistryReadsWhatIsThereAndNeverCreatesKeys) {
    SetRegString("Login", "Screen Name", "John Doe 7");
    SetRegExpandString("Login", "Expandable", "%TEMP%\\x");
    SetRegDword("Login", "Number", 7);
    TRegistry registry;
    // This key is opened with a leading backslash and the later ones without it, so both spellings
    // must reach the same key.
    ASSERT_TRUE(registry.OpenKey(std::string("\\") + kTestKey + "\\Login"));
    EXPECT_EQ(registry.ReadString("Screen Name"), "John Doe 7");
    EXPECT_EQ(registry.ReadString("screen name"), "John Doe 7") << "value names compare without regard to case";
    EXPECT_EQ(registry.ReadString("Expandable"), "%TEMP%\\x") << "not expanded";
    EXPECT_EQ(registry.ReadString("Missing"), "");
    // A DWORD value is not read as text, so ReadString must throw rather than return its bytes.
    EXPECT_THROW(registry.ReadString("Number"), ERegistryException);

    TRegistry missing;
    EXPECT_FALSE(missing.OpenKey(std::string(kTestKey) + "\\Nowhere"));
    EXPECT_FALSE(missing.OpenKey(std::string(kTestKey) + "\\Nowhere")) << "opening did not create it";
}

TEST_F(SeamContract, RegistryListsValueNamesInTheirOrder) {
    SetRegString("Users", "alpha", "1");
    SetRegString("Users", "Bravo", "");
    SetRegDword("Users", "charlie", 3);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(std::string(kTestKey) + "\\Users"));
    // The expected order is the order of writing, and each name keeps its case as written.
    EXPECT_EQ(registry.GetValueNames(), (std::vector<std::string>{"alpha", "Bravo", "charlie"}));
}

TEST_F(SeamContract, PrivateProfileReadsAndWritesLikeTheSystem) {
    TIniFile ini("ZvContract.ini");
    EXPECT_EQ(ini.ReadString("Player", "Winamp", "dflt"), "dflt") << "no file yet";

    // The file has Windows line endings and a value padded with spaces on both sides, and section
    // and key are looked up in lower case.
    WriteWindowsFile("ZvContract.ini", "[Other]\r\nPadded =  x y  \r\n");
    EXPECT_EQ(ini.ReadString("other", "padded", ""), "x y") << "blanks around a value go";

    WriteWindowsFile("ZvContract.ini", "[Other]\r\nKeep=me\r\n[player]\r\nwinamp=0\r\n");
    // The lower-case section and key already in the file are matched and rewritten in place. WMP
    // is appended to that section, and Settings becomes a new section at the end.
    ini.WriteString("Player", "Winamp", "1");
    ini.WriteString("Player", "WMP", "0");
    ini.WriteString("Settings", "Font", "1");
    // The default 5 is not used because the key now holds 1.
    EXPECT_EQ(ini.ReadInteger("PLAYER", "WINAMP", 5), 1);
    EXPECT_EQ(ReadWindowsFile("ZvContract.ini"),
              "[Other]\r\nKeep=me\r\n[player]\r\nwinamp=1\r\nWMP=0\r\n[Settings]\r\nFont=1\r\n")
        << "a key keeps its spelling; other sections stay";
}

TEST_F(SeamContract, WindowsDirectoryHasNoTrailingBackslash) {
    // The array is one byte longer than the 260 passed, so it stays zero-terminated even if all
    // 260 characters are written.
    char buffer[261] = {};
    unsigned n = os::GetWindowsDirectory(buffer, 260);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(std::string(buffer).size(), n);
    // n is the string's length, so buffer[n - 1] is its last character.
    EXPECT_NE(buffer[n - 1], '\\');
}

}  // namespace
}  // namespace zv::contract
