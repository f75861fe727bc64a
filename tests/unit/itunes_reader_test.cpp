// The iTunes song text: the window test before any COM call, the calls in their order, the
// text conversion, and the COM errors with every reference and string released on the way.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/zv_main.h"
#include "platform/exceptions.h"
#include "platform/host/stand_in_player.h"
#include "players/iTunesLib.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

using Calls = std::vector<std::string>;
// A full read fetches CurrentTrack once for the artist and once more for the name, which is why
// TrackChangeBetweenTheTwoReads can mix two tracks.
const Calls kFullReading = {"create", "QueryInterface", "PlayerState", "CurrentTrack", "Artist", "CurrentTrack", "Name"};

// Formats a GUID in braced registry text: data1 as 8 hex digits, data2 and data3 as 4 each, then 2
// bytes and 6 bytes. The 38 characters plus the NUL fit in 40.
std::string RegistryForm(const os::Guid& g) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return text;
}

// What left GetCurrentSong: the song text, or the class and message of the exception.
struct Outcome {
    std::string song;
    std::string error;  // class name, empty for none
    std::string message;
    // The exception's ErrorCode; Read sets it to 0 for EIntfCastError.
    long code = 0;
};

class ITunesReaderTest : public test::HostTest {
protected:
    // The iTunes menu item is checked so that GetCurrentSong reads iTunes. The installed player
    // answers to the library's class and interface ids, has state 1 and holds one track.
    void SetUp() override {
        HostTest::SetUp();
        form = std::make_unique<TForm1>(nullptr);
        form->mnuITunes->SetChecked(true);
        player.clsid = iTunesLib::CLASS_iTunesApp;
        player.iid = iTunesLib::IID_IiTunes;
        player.playerState = 1;
        player.tracks = {host::StandInTrack{u"Artist", u"Name"}};
    }
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }

    // The player is installed as currently configured, so each case can change it first. The three
    // COM exception types are turned into class name, message and code; any other exception
    // escapes and fails the test.
    Outcome Read() {
        host::InstallPlayer(player);
        Outcome out;
        try {
            out.song = form->GetCurrentSong();
        } catch (const EOleException& e) {
            out = {"", "EOleException", e.Message(), e.ErrorCode};
        } catch (const EOleSysError& e) {
            out = {"", "EOleSysError", e.Message(), e.ErrorCode};
        } catch (const EIntfCastError& e) {
            out = {"", "EIntfCastError", e.Message(), 0};
        }
        return out;
    }
    // Everything the reader obtained is gone again, and nothing went twice.
    void ExpectAllReleased(const std::string& what) {
        // Counts kept by the host: COM objects and wide strings still alive, and releases of
        // something already gone.
        EXPECT_EQ(host::ComObjectsAlive(), 0) << what;
        EXPECT_EQ(host::WideStringsAlive(), 0) << what;
        EXPECT_EQ(host::StrayReleases(), 0) << what;
    }

    std::unique_ptr<TForm1> form;
    host::StandInPlayer player;
};

TEST_F(ITunesReaderTest, IdsAreThePlayersOwn) {
    // Compares the library's ids with their registry text, so a wrong byte in either id shows up
    // as a string difference.
    EXPECT_EQ(RegistryForm(iTunesLib::CLASS_iTunesApp), "{DC0C2640-1415-4644-875C-6F4D769839BA}");
    EXPECT_EQ(RegistryForm(iTunesLib::IID_IiTunes), "{9DD6680B-3EDC-40DB-A771-E6FE4832E34A}");
}

// The artist and name are always joined with " - ", even when either is empty. A character with no
// form in the code page becomes "?".
TEST_F(ITunesReaderTest, PlayingGivesArtistAndNameInTheCodePage) {
    host::AddWindow("iTunes", "iTunes");
    struct Case {
        std::u16string artist, name;
        std::string song;
    } cases[] = {
        {u"Artist", u"Name", "Artist - Name"},
        {u"Bj\u00F6rk", u"J\u00F3ga", "Bj\xF6rk - J\xF3ga"},
        {u"", u"Name", " - Name"},
        {u"Artist", u"", "Artist - "},
        // No form in the code page: its default character.
        {u"\u4E2D\u6587", u"\u0160um", "?? - ?um"},
    };
    for (const auto& c : cases) {
        // Resetting the player's log before each case keeps PlayerCalls to this read only.
        host::detail::ResetStandInPlayer();
        player.tracks = {host::StandInTrack{c.artist, c.name}};
        EXPECT_EQ(Read().song, c.song) << c.song;
        EXPECT_EQ(host::PlayerCalls(), kFullReading) << c.song;
        ExpectAllReleased(c.song);
    }
}

// A read only starts when a window titled "iTunes" exists. The title is compared without regard to
// case and the class is ignored; otherwise the result is "inactive" with no COM call at all.
TEST_F(ITunesReaderTest, WithoutAWindowTitledITunesNoComCallIsMade) {
    struct Case {
        const char* className;
        const char* title;
        bool reads;
    } cases[] = {
        {nullptr, nullptr, false},
        {"iTunes", "iTunes - Music", false},
        {"iTunes", "", false},
        {"iTunes", "ITUNES", true},        // titles compare without regard to case
        {"Notepad", "iTunes", true},       // only the title is looked at
    };
    for (const auto& c : cases) {
        host::detail::ResetStandInPlayer();
        os::WindowHandle window = c.className ? host::AddWindow(c.className, c.title) : 0;
        Outcome out = Read();
        std::string what = c.title ? c.title : "no window";
        EXPECT_EQ(out.song, c.reads ? "Artist - Name" : "inactive") << what;
        EXPECT_EQ(host::PlayerCalls(), c.reads ? kFullReading : Calls{}) << what;
        // The window is removed so that the next case starts without it.
        if (window) host::RemoveWindow(window);
    }
}

TEST_F(ITunesReaderTest, NotPlayingReadsNoTrack) {
    host::AddWindow("iTunes", "iTunes");
    // Of the states tried, only 1 goes on to read a track; every other value stops after
    // PlayerState with "inactive".
    for (int state : {0, 2, 3, -1, 0x101}) {
        host::detail::ResetStandInPlayer();
        player.playerState = state;
        EXPECT_EQ(Read().song, "inactive") << state;
        EXPECT_EQ(host::PlayerCalls(), (Calls{"create", "QueryInterface", "PlayerState"})) << state;
        ExpectAllReleased(std::to_string(state));
    }
}

TEST_F(ITunesReaderTest, TrackChangeBetweenTheTwoReads) {
    host::AddWindow("iTunes", "iTunes");
    player.tracks = {host::StandInTrack{u"First Artist", u"First Name"},
                     host::StandInTrack{u"Second Artist", u"Second Name"}};
    // The first CurrentTrack gives the first track's artist and the second gives the second
    // track's name, which yields "First Artist - Second Name".
    EXPECT_EQ(Read().song, "First Artist - Second Name");
    ExpectAllReleased("track change");
}

TEST_F(ITunesReaderTest, PlayingWithoutATrackObject) {
    host::AddWindow("iTunes", "iTunes");
    struct Case {
        const char* what;
        std::vector<std::optional<host::StandInTrack>> tracks;
        Calls calls;
    } cases[] = {
        {"no track at all", {std::nullopt}, {"create", "QueryInterface", "PlayerState", "CurrentTrack"}},
        {"gone before the name", {host::StandInTrack{u"A", u"N"}, std::nullopt},
         {"create", "QueryInterface", "PlayerState", "CurrentTrack", "Artist", "CurrentTrack"}},
    };
    // A missing track at either fetch gives "inactive"; the calls stop at the CurrentTrack that
    // returned nothing, and nothing is left unreleased.
    for (const auto& c : cases) {
        host::detail::ResetStandInPlayer();
        player.tracks = c.tracks;
        EXPECT_EQ(Read().song, "inactive") << c.what;
        EXPECT_EQ(host::PlayerCalls(), c.calls) << c.what;
        ExpectAllReleased(c.what);
    }
}

TEST_F(ITunesReaderTest, FailuresRaiseAndReleaseEverything) {
    host::AddWindow("iTunes", "iTunes");
    // kFail has a system text ("Unspecified error"); kNoText has none, so its message falls back
    // to "OLE error" followed by the code in hex.
    constexpr long kFail = static_cast<long>(0x80004005);      // the system has a text for it
    constexpr long kNoText = static_cast<long>(0x80040201);    // the system has none
    struct Case {
        host::StandInFailure failure;
        std::string error, message;
        long code;
        size_t callsMade;  // of the full reading, the failing one included
    } cases[] = {
        {{"create", 1, kFail, u""}, "EOleSysError", "Unspecified error", kFail, 1},
        {{"create", 1, kNoText, u""}, "EOleSysError", "OLE error 80040201", kNoText, 1},
        {{"QueryInterface", 1, kFail, u""}, "EIntfCastError", "Interface not supported", 0, 2},
        {{"PlayerState", 1, kFail, u"iTunes is busy"}, "EOleException", "iTunes is busy", kFail, 3},
        {{"CurrentTrack", 1, kFail, u""}, "EOleException", "Unspecified error", kFail, 4},
        {{"Artist", 1, kNoText, u""}, "EOleException", "OLE error 80040201", kNoText, 5},
        {{"CurrentTrack", 2, kNoText, u"The track was deleted"}, "EOleException", "The track was deleted", kNoText, 6},
        {{"Name", 1, kFail, u"Caf\u00E9 \u4E2D"}, "EOleException", "Caf\xE9 ?", kFail, 7},
    };
    for (const auto& c : cases) {
        std::string what = c.failure.call + " #" + std::to_string(c.failure.occurrence);
        host::detail::ResetStandInPlayer();
        player.failures = {c.failure};
        Outcome out = Read();
        EXPECT_EQ(out.error, c.error) << what;
        EXPECT_EQ(out.message, c.message) << what;
        EXPECT_EQ(out.code, c.code) << what;
        // Only the prefix of kFullReading up to and including the failing call was made; later
        // calls never happen.
        EXPECT_EQ(host::PlayerCalls(), Calls(kFullReading.begin(), kFullReading.begin() + c.callsMade)) << what;
        ExpectAllReleased(what);
    }
}

TEST_F(ITunesReaderTest, ClassNotRegistered) {
    host::AddWindow("iTunes", "iTunes");
    // An empty class id finds nothing to create: EOleSysError with "Class not registered" and that
    // code.
    player.clsid = {};  // the stand-in sits under another class
    Outcome out = Read();
    EXPECT_EQ(out.error, "EOleSysError");
    EXPECT_EQ(out.message, "Class not registered");
    EXPECT_EQ(out.code, static_cast<long>(0x80040154));
    ExpectAllReleased("not registered");
}

TEST_F(ITunesReaderTest, ObjectWithoutTheInterfaceIsRefused) {
    host::AddWindow("iTunes", "iTunes");
    // An empty interface id makes QueryInterface refuse, which surfaces as EIntfCastError with
    // nothing left alive.
    player.iid = {};
    EXPECT_EQ(Read().error, "EIntfCastError");
    ExpectAllReleased("other interface");
}

}  // namespace
}  // namespace zv
