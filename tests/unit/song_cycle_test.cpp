// The song cycle end to end on the host: the timer's passes read the player, show the song
// in the tip and, while AIM runs, send it to the profile server.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tray/TNITrayIcon_Unit.h"
#include "app/zv_main.h"
#include "publish/HTTPGet.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Holds the screen name that is sent as the user parameter.
const char kLoginKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Login";
const char kWmpKey[] = "Software\\Microsoft\\MediaPlayer\\CurrentMetadata";

// Each test starts with a settings file choosing the foobar reader, an HTTP handler answering
// success, a screen name and one player window. Start builds the form later, so a test can change
// the world first.
class SongCycleTest : public test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ChooseFoobarInSettingsFile();
        host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, "OK"}; });
        host::SetRegString(kLoginKey, "Screen Name", "John Doe 7");
        // Kept so tests can retitle the window between passes and so change the song.
        player = host::AddWindow("foobar2000_class", "Artist - Title [foobar2000 1.0]");
    }
    // The form goes first, so its shutdown runs against the live host.
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }
    void Start() { form = std::make_unique<TForm1>(nullptr); }
    // The first pass comes as soon as the main thread runs its queue; each later one when
    // the clock reaches the end of the timer's sleep.
    void Pass(bool first = false) {
        if (!first) host::AdvanceToNextWake();
        // Fails the test when no call was posted to the main thread, that is, when the timer did
        // not fire.
        ASSERT_TRUE(host::WaitAndRunPostedCalls());
        Settle();
    }
    // Runs the main thread until a request started by the pass has ended.
    void Settle() {
        while (form->HTTPGet->Busy()) ASSERT_TRUE(host::WaitAndRunPostedCalls());
    }
    // szTip is a fixed array that need not be terminated, so strnlen bounds the copy by its size.
    std::string Tip() const {
        const auto& tip = form->NITrayIcon1->IconData().szTip;
        return std::string(tip, strnlen(tip, sizeof tip));
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : host::HttpRequests()) paths.push_back(r.path);
        return paths;
    }
    // A window of this class stands for the running messenger; a pass sends the song only while
    // one exists.
    void StartAim() { host::AddWindow("_Oscar_StatusNotify", ""); }

    std::unique_ptr<TForm1> form;
    os::WindowHandle player = 0;
};

// Without the messenger window, each pass updates only the tip and hint. The first pass runs at
// clock 0 as soon as the queue runs, the next at 30000, one interval later, and no request is
// made.
TEST_F(SongCycleTest, FirstPassAtOnceShowsTheSongWithoutAim) {
    Start();
    EXPECT_EQ(Tip(), "Zorvane");
    Pass(true);
    EXPECT_EQ(host::Now(), 0);
    EXPECT_EQ(Tip(), "Zorvane: Artist - Title ");
    EXPECT_EQ(form->NITrayIcon1->Hint(), "Zorvane: Artist - Title ");
    EXPECT_TRUE(host::HttpRequests().empty());
    // A new title between passes shows that each pass reads the player again.
    host::SetWindowTitle(player, "Next [foobar2000 1.0]");
    Pass();
    EXPECT_EQ(host::Now(), 30000);
    EXPECT_EQ(Tip(), "Zorvane: Next ");
    EXPECT_TRUE(host::HttpRequests().empty());
}

// User and song are sent in the updatesong.php query with spaces as "+" and other bytes as %XX.
// Even a digit is escaped (7 becomes %37), as is a byte such as 0xF6, while letters and "-" stay.
// A request goes out on every pass, even when the song did not change.
TEST_F(SongCycleTest, WhileAimRunsEachPassSendsTheSong) {
    host::SetWindowTitle(player, "Bj\xF6rk - J\xF3ga [foobar2000 1.0]");
    StartAim();
    Start();
    Pass(true);
    Pass();
    const std::string path = "/updatesong.php?user=John+Doe+%37&song=Bj%F6rk+-+J%F3ga+";
    EXPECT_EQ(Paths(), (std::vector<std::string>{path, path}));  // unchanged, sent again
    auto request = host::HttpRequests().at(0);
    EXPECT_EQ(request.host, "127.0.0.1");
    EXPECT_EQ(request.port, 8080);
    EXPECT_EQ(request.agent, "Zorvane v1.0");
    EXPECT_EQ(request.acceptTypes, "*/*");
    // A successful answer shows no box.
    EXPECT_TRUE(host::ShownBoxes().empty());
}

// The reset drops the login key and the player window that SetUp made, so the user is the error
// text and the song "inactive". The handler is set again after the reset.
TEST_F(SongCycleTest, UserWithoutLoginKey) {
    host::Reset();
    host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, "OK"}; });
    StartAim();
    Start();
    Pass(true);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/updatesong.php?user=Error+retrieving+user+name.&song=inactive"});
}

// BaseAddress in [Server] gives the host, the port (443 when https names none), the scheme and a
// path prefix put before updatesong.php. Section and key names match in any case, and spaces
// around "=" are ignored.
TEST_F(SongCycleTest, ServerAddressFromTheSettingsFile) {
    struct Case {
        const char* ini;  // nullptr: no file
        std::string host;
        std::uint16_t port;
        bool secure;
        std::string pathStart;
    } cases[] = {
        {nullptr, "127.0.0.1", 8080, false, "/updatesong.php?"},
        {"[Server]\r\nBaseAddress=http://profiles.example:81/zv\r\n", "profiles.example", 81, false,
         "/zv/updatesong.php?"},
        {"[server]\r\nbaseaddress = https://secure.example/\r\n", "secure.example", 443, true, "/updatesong.php?"},
    };
    StartAim();
    for (const auto& c : cases) {
        // The cases share one world: the first relies on no file existing yet, and the third
        // overwrites the second's file.
        if (c.ini) host::WriteFile(host::WindowsDirectory() + "\\Zorvane.ini", c.ini);
        Start();
        Pass(true);
        auto requests = host::HttpRequests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().host, c.host);
        EXPECT_EQ(requests.back().port, c.port);
        EXPECT_EQ(requests.back().secure, c.secure);
        // rfind from position 0 checks that the path starts with the expected prefix.
        EXPECT_EQ(requests.back().path.rfind(c.pathStart, 0), 0u) << requests.back().path;
        form.reset();
    }
}

// The first request gets an empty, failed response, which opens "HTTP Connection Error". While
// that box is open, passes keep updating the tip but send nothing. After it closes, the next pass
// sends again and no second box appears.
TEST_F(SongCycleTest, FailedUpdateShowsOneMessageWhilePassesGoOn) {
    int answers = 0;
    host::SetHttpHandler([&answers](const os::HttpRequest&) {
        return ++answers == 1 ? os::HttpResponse{} : os::HttpResponse{true, "OK"};
    });
    StartAim();
    std::vector<std::string> tipsWhileOpen;
    size_t requestsWhileOpen = 0;
    // Runs when the box opens and unhooks itself first, so it runs for this box only; it then
    // drives two passes from inside the box's modal loop.
    host::WhileBoxOpen([&](const host::ShownBox&) {
        host::WhileBoxOpen(nullptr);
        for (const char* title : {"Two [foobar2000]", "Three [foobar2000]"}) {
            host::SetWindowTitle(player, title);
            host::AdvanceToNextWake();
            ASSERT_TRUE(host::WaitAndRunPostedCalls());
            tipsWhileOpen.push_back(Tip());
        }
        requestsWhileOpen = host::HttpRequests().size();
    });
    Start();
    Pass(true);
    auto boxes = host::ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, host::ShownBox::Kind::Message);
    EXPECT_EQ(boxes[0].text, "HTTP Connection Error");
    EXPECT_EQ(boxes[0].caption, "Zorvane");
    EXPECT_EQ(tipsWhileOpen, (std::vector<std::string>{"Zorvane: Two ", "Zorvane: Three "}));
    // Only the failed request has gone out while the box was open.
    EXPECT_EQ(requestsWhileOpen, 1u);

    // Dismissed: the next pass's update goes out again.
    host::SetWindowTitle(player, "Four [foobar2000]");
    Pass();
    auto paths = Paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], "/updatesong.php?user=John+Doe+%37&song=Four+");
    EXPECT_EQ(host::ShownBoxes().size(), 1u);
}

TEST_F(SongCycleTest, SessionEndsWhileTheErrorMessageIsOpen) {
    // Log-off while the message is open: the end-of-session handler frees the main window
    // from inside the box's modal loop, that is, from inside the request's own error report.
    host::SetHttpHandler(nullptr);
    StartAim();
    // Destroying the form from inside the box plays the part of the end-of-session handler.
    host::WhileBoxOpen([this](const host::ShownBox&) { form.reset(); });
    Start();
    // The first pass starts the update; its failure opens the message.
    while (host::ShownBoxes().empty()) ASSERT_TRUE(host::WaitAndRunPostedCalls());
    // The form is gone, only the one box was shown, and the tray's notify window went with the
    // form.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(host::ShownBoxes().size(), 1u);
    EXPECT_FALSE(host::NotifyWindowExists());
}

// A pass whose reading throws, from a WMP tag or a screen name stored as a DWORD, sends nothing
// and shows no box. Once the value is text again, the next pass reads and sends normally, and no
// key is left open.
TEST_F(SongCycleTest, FailingPassIsSkippedSilently) {
    struct Case {
        const char* what;
        std::function<void()> breakIt, mendIt;
        std::string tipAfterMending;
    } cases[] = {
        {"a WMP tag that is not text",
         [] { host::SetRegValue(kWmpKey, "Author", os::RegType::Dword, std::string(4, '\0')); },
         [] { host::SetRegString(kWmpKey, "Author", "R"); }, "Zorvane: T [A] - R"},
        {"a screen name that is not text",
         [] { host::SetRegValue(kLoginKey, "Screen Name", os::RegType::Dword, std::string(4, '\1')); },
         [] { host::SetRegString(kLoginKey, "Screen Name", "John Doe 7"); }, "Zorvane: T [A] - R"},
    };
    StartAim();
    host::AddWindow("WMPlayerApp", "Windows Media Player");
    host::SetRegString(kWmpKey, "Title", "T");
    host::SetRegString(kWmpKey, "Album", "A");
    host::SetRegString(kWmpKey, "Author", "R");
    Start();
    // Called with mnuWMP as the sender, this leaves WMP as the reader, as the tips after mending
    // show.
    form->mnuFoobarClick(form->mnuWMP);
    Pass(true);
    size_t requests = host::HttpRequests().size();
    for (const auto& c : cases) {
        c.breakIt();
        Pass();
        EXPECT_EQ(host::HttpRequests().size(), requests) << c.what;
        c.mendIt();
        Pass();
        EXPECT_EQ(Tip(), c.tipAfterMending) << c.what;
        // Each mended pass adds exactly one request.
        EXPECT_EQ(host::HttpRequests().size(), ++requests) << c.what;
    }
    EXPECT_TRUE(host::ShownBoxes().empty());
    EXPECT_EQ(host::OpenRegistryKeys(), 0);
}

}  // namespace
}  // namespace zv
