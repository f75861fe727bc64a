// The application shell: the start-up order as the sequence of what the program does to the
// outside world, the tray menu's own commands, and the shutdown.
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/tray/TNITrayIcon_Unit.h"
#include "platform/seam/main_thread.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

const char kWelcome[] =
    "box Congratulations!  Zorvane has been successfully installed.  Please select your favorite audio player in "
    "Zorvane's menu.";
const char kUsersKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

class AppShellTest : public test::HostTest {
protected:
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }
    // The entry's steps: start-up, the run loop (which shows the main window first), and
    // the shutdown after it. The loop ends at once: a quit is already queued.
    void RunOnce() {
        form = StartZorvane(*app);
        os::PostToMainThread([this] { app->Terminate(); });
        app->Run();
    }
    // The right click on the icon, and the menu choice the user makes in it.
    void Choose(std::vector<std::string> path) {
        host::ChooseMenuItems({std::move(path)});
        host::SendToNotifyWindow(WM_TRAYNOTIFY, 0, 0x0205);
    }
    std::string Marks() const {
        std::string m;
        for (TMenuItem* p : {form->mnuWinamp, form->mnuITunes, form->mnuFoobar, form->mnuWMP})
            m += p->Checked() ? 'x' : '.';
        return m;
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(AppShellTest, FirstStartInOrderWithTheFirstPassInsideTheWelcomeBox) {
    // The song timer's first firing was queued while the window was built: it runs while the
    // welcome box is open, with the stored player mark (foobar2000, not running: inactive).
    host::WhileBoxOpen([](const host::ShownBox&) { ASSERT_TRUE(host::WaitAndRunPostedCalls()); });
    RunOnce();
    EXPECT_EQ(host::ApplicationWindowTitle(), "Zorvane");
    std::vector<std::string> started = {
        "read [Server] BaseAddress",
        "read [Server] HomePage",
        "read [Server] HomePageName",
        "notify delete Zorvane",
        "notify add Zorvane",
        "notify modify Zorvane",
        kWelcome,
        "notify modify Zorvane: inactive",
        "read [Player] Winamp",
        "read [Player] foobar2000",
        "read [Player] iTunes",
        "read [Player] WMP",
        "read [Settings] Font",
        "read [Settings] FontSize",
        "read [Settings] FontColor",
        "read [Settings] BGColor",
        "show About Zorvane",
    };
    EXPECT_EQ(host::Journal(), started);
    EXPECT_EQ(Marks(), "x...");  // without a file the player is Winamp

    host::ClearJournal();
    form.reset();
    EXPECT_EQ(host::Journal(), (std::vector<std::string>{
                                   "hide About Zorvane",
                                   "write [Player] Winamp=1",
                                   "write [Player] foobar2000=0",
                                   "write [Player] iTunes=0",
                                   "write [Player] WMP=0",
                                   "write [Settings] Font=1",
                                   "write [Settings] FontSize=1",
                                   "write [Settings] FontColor=1",
                                   "write [Settings] BGColor=0",
                                   "notify delete Zorvane: inactive",
                               }));
    EXPECT_FALSE(host::NotifyWindowExists());
}

TEST_F(AppShellTest, LaterStartGreetsNobody) {
    ChooseFoobarInSettingsFile();
    RunOnce();
    for (const auto& event : host::Journal()) EXPECT_EQ(event.rfind("box ", 0), std::string::npos) << event;
    EXPECT_EQ(Marks(), "..x.");
    EXPECT_TRUE(form->Visible());
}

TEST_F(AppShellTest, ChosenPlayerReachesTheFileOnlyAtExitAndComesBack) {
    ChooseFoobarInSettingsFile();
    form = StartZorvane(*app);
    const std::string file = host::WindowsDirectory() + "\\Zorvane.ini";
    const std::string before = *host::ReadFile(file);
    Choose({"Set Audio Player", "Windows Media Player"});
    EXPECT_EQ(Marks(), "...x");  // WMP alone, although it is no radio item
    Choose({"Set Audio Player", "Windows Media Player"});
    EXPECT_EQ(Marks(), "...x");
    EXPECT_EQ(*host::ReadFile(file), before);

    Choose({"Exit Zorvane"});
    EXPECT_TRUE(host::QuitPosted());
    form.reset();
    form = StartZorvane(*app);
    EXPECT_EQ(Marks(), "...x");
}

TEST_F(AppShellTest, VisitOpensTheHomePageHidden) {
    host::WriteFile(host::WindowsDirectory() + "\\Zorvane.ini",
                    "[Server]\r\nHomePage=http://127.0.0.1:9/home\r\nHomePageName=home.test\r\n");
    form = StartZorvane(*app);
    Choose({"Visit home.test"});
    auto calls = host::ShellExecuteCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "http://127.0.0.1:9/home");
    EXPECT_EQ(calls[0].showCommand, 0);  // SW_HIDE
    EXPECT_EQ(calls[0].owner, form->Handle());
}

TEST_F(AppShellTest, InsertMenuHoldsTheAimUsersAndStaysHidden) {
    host::SetRegString(kUsersKey, "alice", "");
    host::SetRegString(kUsersKey, "Bob 2", "");
    form = StartZorvane(*app);
    std::vector<std::string> users;
    for (TMenuItem* item : form->mnuInsert->Items()) {
        users.push_back(item->Caption);
        EXPECT_EQ(item->Owner(), form->mnuInsert);
    }
    EXPECT_EQ(users, (std::vector<std::string>{"alice", "Bob 2"}));
    host::SendToNotifyWindow(WM_TRAYNOTIFY, 0, 0x0205);
    auto menus = host::ShownMenus();
    ASSERT_EQ(menus.size(), 1u);
    for (const auto& entry : menus[0]) EXPECT_EQ(entry.caption.find("Insert"), std::string::npos);
}

}  // namespace
}  // namespace zv
