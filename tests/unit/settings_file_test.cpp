// The settings file: what a file makes of the player marks and the display indices, what
// the program writes back, a refused write, and the application-data fallback.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/zv_main.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// The test builds TForm1 itself, so a case can put a settings file in place first. The form reads
// the file when it is built and writes it back when destroyed.
class SettingsFileTest : public test::HostTest {
protected:
    // The form goes before the host world, so its write-back on destruction still runs against the
    // host.
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }
    // The file in the Windows directory; the application-data fallback is a different path.
    std::string Path() const { return host::WindowsDirectory() + "\\Zorvane.ini"; }
    void Start() { form = std::make_unique<TForm1>(nullptr); }
    // In the order Winamp, foobar2000, iTunes, WMP.
    std::string Marks() const {
        std::string m;
        for (TMenuItem* p : {form->mnuWinamp, form->mnuFoobar, form->mnuITunes, form->mnuWMP})
            m += p->Checked() ? 'x' : '.';
        return m;
    }
    std::vector<int> Indices() const {
        return {form->FontIndex, form->FontSizeIndex, form->FontColorIndex, form->BGColorIndex};
    }
    // ShownBoxes keeps every box since the world was made, so the count adds up across Start
    // calls.
    int WelcomeBoxes() const {
        int n = 0;
        for (const auto& box : host::ShownBoxes()) n += box.text.rfind("Congratulations!  Zorvane", 0) == 0;
        return n;
    }

    std::unique_ptr<TForm1> form;
};

// A missing file gives the defaults and the greeting; any file, even one without these keys, gives
// no greeting. Of Winamp, foobar2000 and iTunes the last one set to 1 wins, while WMP is marked
// alongside. Values 2, -1, "yes" or empty leave Winamp marked as by default. Indices accept
// hexadecimal (0x10 is 16) and keep out-of-range values.
TEST_F(SettingsFileTest, WhatAFileMakesOfTheMarksAndIndices) {
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nullopt: no file
        std::string marks;                // Winamp, foobar2000, iTunes, WMP
        std::vector<int> indices;
    } cases[] = {
        {"no file", std::nullopt, "x...", {1, 1, 1, 0}},
        {"all players 0", "[Player]\nWinamp=0\nfoobar2000=0\niTunes=0\nWMP=0\n", "....", {1, 1, 1, 0}},
        {"Winamp and iTunes: the later one", "[Player]\nWinamp=1\niTunes=1\n", "..x.", {1, 1, 1, 0}},
        {"Winamp, foobar2000 and iTunes", "[Player]\nWinamp=1\nfoobar2000=1\niTunes=1\n", "..x.", {1, 1, 1, 0}},
        {"foobar2000 and WMP: both", "[Player]\nWinamp=0\nfoobar2000=1\nWMP=1\n", ".x.x", {1, 1, 1, 0}},
        {"Winamp 2", "[Player]\nWinamp=2\n", "x...", {1, 1, 1, 0}},
        {"Winamp -1", "[Player]\nWinamp=-1\n", "x...", {1, 1, 1, 0}},
        {"Winamp yes: not a number, the default", "[Player]\nWinamp=yes\n", "x...", {1, 1, 1, 0}},
        {"Winamp empty: the default", "[Player]\nWinamp=\n", "x...", {1, 1, 1, 0}},
        {"hexadecimal", "[Settings]\nFont=0x10\nFontSize=0X2\n", "x...", {16, 2, 1, 0}},
        {"Font abc: the default", "[Settings]\nFont=abc\n", "x...", {1, 1, 1, 0}},
        {"an index outside its list, unchanged", "[Settings]\nFont=7\nBGColor=-3\n", "x...", {7, 1, 1, -3}},
        {"keys of another section do not count", "[Other]\nWinamp=0\nFont=5\n", "x...", {1, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        // The expected box count is per case, so the host is renewed before each case.
        FreshWorld();
        if (c.file) host::WriteFile(Path(), *c.file);
        Start();
        EXPECT_EQ(Marks(), c.marks) << c.what;
        EXPECT_EQ(Indices(), c.indices) << c.what;
        EXPECT_EQ(WelcomeBoxes(), c.file ? 0 : 1) << c.what;
        // Destroying the form writes the file back before the next case.
        form.reset();
    }
}

// Without a file, the form greets and writes nothing until it is destroyed. Then all eight keys go
// out with CRLF line ends, the Player section before the Settings section, holding the defaults.
TEST_F(SettingsFileTest, FirstRunWritesTheEightKeysInOrder) {
    Start();
    EXPECT_EQ(WelcomeBoxes(), 1);
    EXPECT_FALSE(host::ReadFile(Path()));  // the check only looks
    form.reset();
    EXPECT_EQ(*host::ReadFile(Path()),
              "[Player]\r\nWinamp=1\r\nfoobar2000=0\r\niTunes=0\r\nWMP=0\r\n"
              "[Settings]\r\nFont=1\r\nFontSize=1\r\nFontColor=1\r\nBGColor=0\r\n");
    // This start finds the file, so it adds no greeting to the count.
    Start();
    EXPECT_EQ(WelcomeBoxes(), 1);  // still the one of the first start
}

// The file is updated in place: other sections and unknown keys keep their lines, a key already
// present is rewritten where it stands, and missing keys are appended at the end of their section.
TEST_F(SettingsFileTest, OtherSectionsAndKeysAreLeftAsTheyAre) {
    host::WriteFile(Path(), "[Server]\r\nBaseAddress=http://127.0.0.1:9/\r\n[Player]\r\nExtra=yes\r\nWMP=1\r\n");
    Start();
    // Only Font changes; the other indices are written with their defaults.
    form->FontIndex = 4;
    form.reset();
    EXPECT_EQ(*host::ReadFile(Path()),
              "[Server]\r\nBaseAddress=http://127.0.0.1:9/\r\n"
              "[Player]\r\nExtra=yes\r\nWMP=1\r\nWinamp=1\r\nfoobar2000=0\r\niTunes=0\r\n"
              "[Settings]\r\nFont=4\r\nFontSize=1\r\nFontColor=1\r\nBGColor=0\r\n");
}

// From the third write on, writes fail. The refused iTunes key is the last write attempted, one
// box reports it, and the shutdown still removes the tray icon.
TEST_F(SettingsFileTest, RefusedWriteIsShownOnceAndTheShutdownGoesOn) {
    Start();
    host::FailProfileWritesFrom(3);  // "iTunes"
    // Clearing here leaves only the shutdown's events in the journal.
    host::ClearJournal();
    form.reset();
    std::vector<std::string> writes, boxes;
    for (const auto& event : host::Journal()) {
        if (event.rfind("write ", 0) == 0) writes.push_back(event);
        if (event.rfind("box ", 0) == 0) boxes.push_back(event);
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"write [Player] Winamp=1", "write [Player] foobar2000=0",
                                                "write [Player] iTunes=0"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"box Unable to write to Zorvane.ini"}));
    EXPECT_EQ(host::ShownBoxes().back().caption, "Zorvane");
    EXPECT_EQ(host::Journal().back(), "notify delete Zorvane");  // the icon still leaves
}

// With the Windows directory not writable, the file is kept in a Zorvane folder under the
// application-data folder, which is created for it. No error box appears, and no file is made in
// the Windows directory.
TEST_F(SettingsFileTest, ClosedWindowsDirectoryKeepsTheFileInApplicationData) {
    host::SetWindowsDirectoryWritable(false);
    host::SetApplicationDataFolder("C:\\Users\\ann\\AppData\\Roaming");
    const std::string path = "C:\\Users\\ann\\AppData\\Roaming\\Zorvane\\Zorvane.ini";
    Start();
    EXPECT_EQ(WelcomeBoxes(), 1);
    // The click changes the marks, so the second start reading back "...x" shows that it read the
    // fallback copy.
    form->mnuWMP->Click();
    form.reset();
    EXPECT_TRUE(host::FolderCreated("C:\\Users\\ann\\AppData\\Roaming\\Zorvane"));
    ASSERT_TRUE(host::ReadFile(path));
    EXPECT_FALSE(host::ReadFile(Path()));
    for (const auto& box : host::ShownBoxes()) EXPECT_NE(box.text.rfind("Unable", 0), 0u) << box.text;

    Start();
    EXPECT_EQ(WelcomeBoxes(), 1);  // no greeting the second time
    EXPECT_EQ(Marks(), "...x");
}

// GetWindowsDir adds a backslash only when the directory lacks one, so a root directory that
// already ends in one is not doubled.
TEST_F(SettingsFileTest, WindowsDirEndsWithOneBackslash) {
    for (const char* dir : {"C:\\WINDOWS", "C:\\WINDOWS\\", "D:\\"}) {
        host::SetWindowsDirectory(dir);
        std::string got = GetWindowsDir();
        EXPECT_EQ(got.back(), '\\') << dir;
        EXPECT_NE(got.substr(got.size() - 2), "\\\\") << dir;
    }
}

}  // namespace
}  // namespace zv
