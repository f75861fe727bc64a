// The song text: which reader the player marks choose, and what the foobar2000 and Windows
// Media Player readers make of what they find.
#include <memory>
#include <string>
#include <vector>

#include "app/zv_main.h"
#include "platform/exceptions.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Key the WMP reader opens; the tests count the host's opens of it and check that none stays open
// after a reading.
const char kWmpKey[] = "Software\\Microsoft\\MediaPlayer\\CurrentMetadata";

// Each test sets the player marks, windows and registry values on the host, then calls
// GetCurrentSong on the form that MainWindowTest builds.
class ReadersTest : public test::MainWindowTest {
protected:
    // Unchecks every item of SetAudioPlayer1 before checking the given ones, so only the listed
    // players stay marked; an empty list leaves none marked.
    void Mark(std::vector<TMenuItem*> players) {
        for (TMenuItem* item : form->SetAudioPlayer1->Items()) item->SetChecked(false);
        for (TMenuItem* item : players) item->SetChecked(true);
    }
    // Always writes all three tags as strings, so a case can give an empty tag rather than leave
    // the previous value in place.
    void SetWmpTags(const std::string& title, const std::string& album, const std::string& author) {
        host::SetRegString(kWmpKey, "Title", title);
        host::SetRegString(kWmpKey, "Album", album);
        host::SetRegString(kWmpKey, "Author", author);
    }
};

// The foobar window and the WMP window and tags all exist, so the song shows which reader ran: the
// first marked item in the order mnuWinamp, mnuFoobar, mnuITunes, mnuWMP decides. A marked
// mnuWinamp or mnuITunes answers "inactive" even though WMP, marked after it, would find a song.
TEST_F(ReadersTest, FirstMarkedPlayerInFixedOrderDecides) {
    // FoobarTitles finds such titles under class Notepad too, so the title is what the reader
    // matches here.
    host::AddWindow("{97E27FAA-C0B3-4b8e-A693-ED7881E99FC1}", "Foo - Bar [foobar2000 v1.0]");
    host::AddWindow("WMPlayerApp", "Windows Media Player");
    SetWmpTags("T", "A", "R");
    TForm1& f = *form;
    struct Case {
        const char* what;
        std::vector<TMenuItem*> marked;
        std::string song;
        bool readsAnything;
    } cases[] = {
        {"foobar2000", {f.mnuFoobar}, "Foo - Bar ", true},
        {"foobar2000 before WMP", {f.mnuFoobar, f.mnuWMP}, "Foo - Bar ", true},
        {"Winamp before WMP", {f.mnuWinamp, f.mnuWMP}, "inactive", true},
        {"iTunes before WMP", {f.mnuITunes, f.mnuWMP}, "inactive", true},
        {"WMP alone", {f.mnuWMP}, "T [A] - R", true},
        {"nothing marked", {}, "inactive", false},
    };
    // Cases run in order on one world; Mark resets all marks, so each case sees only its own.
    for (const auto& c : cases) {
        Mark(c.marked);
        int searches = host::WindowSearchCount(), opens = host::RegistryOpenCount();
        EXPECT_EQ(form->GetCurrentSong(), c.song) << c.what;
        // A change in either count shows that a reader ran. With nothing marked neither count
        // moves. A marked Winamp or iTunes does search and still answers "inactive".
        bool readSomething = host::WindowSearchCount() != searches || host::RegistryOpenCount() != opens;
        EXPECT_EQ(readSomething, c.readsAnything) << c.what;
    }
}

// Every window has class Notepad, so only titles decide. A title containing "foobar2000" gives the
// text before its first "[", or "" when it has none. Matching is case-sensitive, and the last
// matching window in the list wins.
TEST_F(ReadersTest, FoobarTitles) {
    struct Case {
        std::vector<std::string> titles;  // top-level windows in the system's order
        std::string song;
    } cases[] = {
        {{}, "inactive"},
        {{"Untitled - Notepad"}, "inactive"},
        {{"Artist - Title [foobar2000 1.0]"}, "Artist - Title "},
        {{"Artist - Title    [foobar2000]"}, "Artist - Title    "},
        {{"foobar2000 1.0"}, ""},
        {{"[foobar2000]"}, ""},
        {{"FOOBAR2000"}, "inactive"},
        {{"Foobar2000 - [Foobar2000]"}, "inactive"},
        {{"A - B [foobar2000 1.0]", "Notepad", "C - D [foobar2000 1.0]"}, "C - D "},
        {{"C - D [foobar2000 1.0]", "foobar2000"}, ""},
        // Only the first 254 characters of a title are read.
        {{std::string(254, 'x') + "foobar2000"}, "inactive"},
        {{std::string(244, 'x') + "foobar2000"}, ""},
        {{std::string(243, 'x') + "[foobar2000]"}, std::string(243, 'x')},
        {{std::string(244, 'x') + "[foobar2000]"}, "inactive"},
    };
    // Worked lengths: 243 x's plus "[foobar2000]" is 255 characters, and cut to 254 it still holds
    // "foobar2000". With 244 x's the cut leaves "[foobar20", which does not match.
    for (const auto& c : cases) {
        std::vector<os::WindowHandle> windows;
        for (const auto& title : c.titles) windows.push_back(host::AddWindow("Notepad", title));
        // The last title labels a failure; the empty case labels it with nothing.
        EXPECT_EQ(form->GetCurrentSong(), c.song) << (c.titles.empty() ? "" : c.titles.back());
        // Removes this case's windows so the next case finds only its own.
        for (auto window : windows) host::RemoveWindow(window);
    }
}

// Nothing from a reading is kept: once the window is gone, the next call searches again and
// answers "inactive", not the last song.
TEST_F(ReadersTest, FoobarClosedAfterAReading) {
    auto window = host::AddWindow("foo_class", "Song [foobar2000 1.0]");
    EXPECT_EQ(form->GetCurrentSong(), "Song ");
    host::RemoveWindow(window);
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
}

// The song is Title, then " [Album]" only when Album is non-empty, then " - " and Author. For
// example, all three empty gives " - ".
TEST_F(ReadersTest, WmpTags) {
    struct Case {
        std::string title, album, author, song;
    } cases[] = {
        {"T", "A", "R", "T [A] - R"},
        {"T", "", "R", "T - R"},
        {"T", "A", "", "T - "},
        {"", "A", "R", " [A] - R"},
        {"", "", "", " - "},
    };
    Mark({form->mnuWMP});
    host::AddWindow("WMPlayerApp", "Windows Media Player");
    for (const auto& c : cases) {
        SetWmpTags(c.title, c.album, c.author);
        EXPECT_EQ(form->GetCurrentSong(), c.song) << c.title << "/" << c.album << "/" << c.author;
        // The key opened for each reading is closed again, call after call.
        EXPECT_EQ(host::OpenRegistryKeys(), 0);
    }
}

// The WMP reader needs both a window of class WMPlayerApp and the tag key; if either is missing it
// answers "inactive".
TEST_F(ReadersTest, WmpNeedsItsWindowAndItsKey) {
    Mark({form->mnuWMP});
    // Window without the key.
    auto window = host::AddWindow("WMPlayerApp", "Windows Media Player");
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
    // Key without the window: the key is not even opened.
    host::RemoveWindow(window);
    SetWmpTags("T", "A", "R");
    // The unchanged open count shows that the window is looked for before the key is opened.
    int opens = host::RegistryOpenCount();
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
    EXPECT_EQ(host::RegistryOpenCount(), opens);
    // A window of another class with the right title does not count.
    host::AddWindow("Other", "WMPlayerApp");
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
}

// A tag of the wrong type makes GetCurrentSong throw ERegistryException, and the key opened for
// the read is closed on the way out.
TEST_F(ReadersTest, WmpTagOfWrongTypeRaisesAndClosesTheKey) {
    Mark({form->mnuWMP});
    host::AddWindow("WMPlayerApp", "Windows Media Player");
    SetWmpTags("T", "A", "R");
    host::SetRegValue(kWmpKey, "Album", os::RegType::Dword, std::string("\x05\0\0\0", 4));
    EXPECT_THROW(form->GetCurrentSong(), ERegistryException);
    EXPECT_EQ(host::OpenRegistryKeys(), 0);
}

}  // namespace
}  // namespace zv
