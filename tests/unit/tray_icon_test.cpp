// The tray icon: which shell requests each property write sends, the tip text, and what
// the icon's mouse messages do.
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tray/TNITrayIcon_Unit.h"
#include "app/zv_main.h"
#include "platform/menu.h"
#include "platform/seam/main_thread.h"
#include "platform/seam/notify_icon.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

using Msg = os::NotifyMessage;

// Keeps only the kind of each shell request recorded since the last ClearShellCalls, in order.
std::vector<Msg> SentMessages() {
    std::vector<Msg> sent;
    for (const auto& call : host::ShellCalls()) sent.push_back(call.message);
    return sent;
}

// The tip may fill its whole array without a terminator, so the length is bounded by the array
// size.
std::string TipOf(const host::ShellCall& call) {
    return std::string(call.data.szTip, strnlen(call.data.szTip, sizeof call.data.szTip));
}

// The icon belongs to a plain TComponent owner, which TearDown destroys.
class TrayIconTest : public test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        owner = std::make_unique<TComponent>(nullptr);
        icon = MakeOwned<TNITrayIcon>(owner.get());
        // Every request then carries the program icon's handle, which IconDataOfEveryRequest
        // compares.
        icon->Icon()->LoadProgramIcon();
    }
    void TearDown() override {
        owner.reset();
        HostTest::TearDown();
    }
    // Shows the icon and forgets the requests that took.
    void Show() {
        icon->SetVisible(true);
        host::ClearShellCalls();
    }

    std::unique_ptr<TComponent> owner;
    TNITrayIcon* icon = nullptr;
};

// Building the form sends Delete, then Add with the title as the tip and the program icon, then
// Modify.
TEST_F(TrayIconTest, TheFormEntersTheNotificationAreaWithDeleteAddModify) {
    auto form = std::make_unique<TForm1>(nullptr);
    auto calls = host::ShellCalls();
    ASSERT_EQ(SentMessages(), (std::vector<Msg>{Msg::Delete, Msg::Add, Msg::Modify}));
    EXPECT_EQ(TipOf(calls[1]), "Zorvane");
    EXPECT_NE(calls[1].data.hIcon, 0u);
    EXPECT_EQ(calls[1].data.hIcon, os::LoadProgramIcon());
    // ShowOnTaskbar true is its initial value: the application window is left alone.
    EXPECT_FALSE(host::ApplicationWindowShown().has_value());
    EXPECT_EQ(form->NITrayIcon1->PopUpMenu(), form->PopupMenu1);
}

// A write sends a request only when it changes something. While the icon is hidden, any hint write
// sends Delete. Showing it sends Add. While it is shown, a changed hint or ShowDesigning sends
// Modify. The same hint, a repeated show or hide, and an unchanged ShowOnTaskbar send nothing.
// Hint comparison is case-sensitive.
TEST_F(TrayIconTest, EachWriteSendsExactlyItsRequest) {
    struct Step {
        const char* what;
        std::function<void(TNITrayIcon&)> write;
        std::vector<Msg> sent;
    };
    const std::vector<Step> steps = {
        {"hint while hidden", [](TNITrayIcon& i) { i.SetHint("a"); }, {Msg::Delete}},
        {"show", [](TNITrayIcon& i) { i.SetVisible(true); }, {Msg::Add}},
        {"show again", [](TNITrayIcon& i) { i.SetVisible(true); }, {}},
        {"same hint", [](TNITrayIcon& i) { i.SetHint("a"); }, {}},
        {"hint differing in case only", [](TNITrayIcon& i) { i.SetHint("A"); }, {Msg::Modify}},
        {"ShowDesigning off", [](TNITrayIcon& i) { i.SetShowDesigning(false); }, {Msg::Modify}},
        {"ShowOnTaskbar unchanged", [](TNITrayIcon& i) { i.SetShowOnTaskbar(true); }, {}},
        {"hide", [](TNITrayIcon& i) { i.SetVisible(false); }, {Msg::Delete}},
        {"hide again", [](TNITrayIcon& i) { i.SetVisible(false); }, {}},
        {"hint while hidden again", [](TNITrayIcon& i) { i.SetHint("b"); }, {Msg::Delete}},
        {"show once more", [](TNITrayIcon& i) { i.SetVisible(true); }, {Msg::Add}},
    };
    // The steps share one icon and run in order, so each expected request depends on the state the
    // earlier steps left.
    for (const auto& step : steps) {
        host::ClearShellCalls();
        step.write(*icon);
        EXPECT_EQ(SentMessages(), step.sent) << step.what;
    }
}

// The Delete, Add and Delete requests all carry the same fixed fields; only the request kind
// differs.
TEST_F(TrayIconTest, IconDataOfEveryRequest) {
    icon->SetHint("x");
    icon->SetVisible(true);
    icon->SetVisible(false);
    auto calls = host::ShellCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.data.cbSize, 88u);
        EXPECT_NE(call.data.hWnd, 0u);
        EXPECT_EQ(call.data.uID, 0u);
        EXPECT_EQ(call.data.uFlags, 7u);  // message, icon, tip
        EXPECT_EQ(call.data.uCallbackMessage, 3024u);
        EXPECT_EQ(call.data.hIcon, os::LoadProgramIcon());
    }
}

// The tip holds at most 63 bytes. A cut that would end on a double-byte lead byte stops before it.
// Pairs are followed from the start of the hint, so a byte in the lead range that is a pair's
// second byte is not a lead. For "x" followed by 0x81 bytes, pairs start at 1, 3, …, 61.
TEST_F(TrayIconTest, TipText) {
    const std::string a63(63, 'a');
    struct Case {
        const char* what;
        std::string hint;
        std::vector<unsigned char> leadBytes;
        std::string tip;
    } cases[] = {
        {"empty hint shows the application title", "", {}, "Zorvane"},
        {"short", "Zorvane: Artist - Title", {}, "Zorvane: Artist - Title"},
        {"63 characters whole", a63, {}, a63},
        {"70 characters cut to 63", std::string(70, 'b'), {}, std::string(63, 'b')},
        {"lead byte at 62 is not split", std::string(62, 'c') + "\x81\x40" + "tail", {0x81}, std::string(62, 'c')},
        {"a pair at 61..62 fits", std::string(61, 'd') + "\x81\x40" + "tail", {0x81},
         std::string(61, 'd') + "\x81\x40"},
        // A trail byte that also lies in the lead range belongs to the pair before it: byte 62
        // here ends the pair 61..62.
        {"trail byte in the lead range", "x" + std::string(69, '\x81'), {0x81}, "x" + std::string(62, '\x81')},
    };
    // The icon is shown first, so each hint write goes out as a Modify carrying the tip.
    Show();
    for (const auto& c : cases) {
        // An empty list makes every byte a single-byte character.
        host::SetDbcsLeadBytes(c.leadBytes);
        icon->SetHint(c.hint + "!");  // a change, so that the next write is sent
        host::ClearShellCalls();
        icon->SetHint(c.hint);
        auto calls = host::ShellCalls();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(TipOf(calls[0]), c.tip) << c.what;
    }
}

// Adds a popup holding one "Exit" item and click handlers that record events, then shows the icon.
// Mouse messages sent to the notify window can then be checked against the events and the menus
// shown.
class TrayMouseTest : public TrayIconTest {
protected:
    void SetUp() override {
        TrayIconTest::SetUp();
        menu = MakeOwned<TPopupMenu>(owner.get());
        item = MakeOwned<TMenuItem>(owner.get());
        item->Caption = "Exit";
        menu->Items()->Add(item);
        icon->SetPopUpMenu(menu);
        icon->OnClick = [this](TComponent* sender) {
            EXPECT_EQ(sender, icon);
            events.push_back("click");
        };
        icon->OnDblClick = [this](TComponent* sender) {
            EXPECT_EQ(sender, icon);
            events.push_back("dblclick");
        };
        Show();
    }
    // Sends the icon's callback message with the mouse event in lParam and returns the window
    // procedure's result.
    std::intptr_t Mouse(std::intptr_t lParam) { return host::SendToNotifyWindow(3024, 0, lParam); }

    TPopupMenu* menu = nullptr;
    TMenuItem* item = nullptr;
    std::vector<std::string> events;
};

TEST_F(TrayMouseTest, MouseMessages) {
    struct Case {
        std::intptr_t lParam;
        std::vector<std::string> events;
        size_t menus;
    } cases[] = {
        {0x0202, {"click"}, 0},    // left button up
        {0x0203, {"dblclick"}, 0},  // double click, raised at once
        {0x0205, {}, 1},           // right button up: the menu
        {0x0200, {}, 0},           // move
        {0x0201, {}, 0},           // left down
        {0x0204, {}, 0},           // right down
        {0x0206, {}, 0},           // right double click
    };
    for (const auto& c : cases) {
        events.clear();
        size_t menusBefore = host::ShownMenus().size();
        EXPECT_EQ(Mouse(c.lParam), 0) << c.lParam;
        EXPECT_EQ(events, c.events) << c.lParam;
        EXPECT_EQ(host::ShownMenus().size() - menusBefore, c.menus) << c.lParam;
    }
    // No mouse message sent a shell request.
    EXPECT_TRUE(host::ShellCalls().empty());
}

// On right-button-up the icon first asks for the foreground, then runs the calls waiting for the
// main thread, and only then builds and shows the menu. A caption changed by a queued call is
// therefore what the menu shows, with an "&" put in front.
TEST_F(TrayMouseTest, RightClickBringsUsForwardAndRunsWaitingCallsBeforeTheMenu) {
    // -1 and 99 show that the queued call never ran.
    int foregroundWhenCallRan = -1;
    size_t menusWhenCallRan = 99;
    os::PostToMainThread([&] {
        foregroundWhenCallRan = host::ForegroundRequests();
        menusWhenCallRan = host::ShownMenus().size();
        item->Caption = "Changed";  // the menu is built after this
    });
    Mouse(0x0205);
    EXPECT_EQ(foregroundWhenCallRan, 1);
    EXPECT_EQ(menusWhenCallRan, 0u);
    auto menus = host::ShownMenus();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 1u);
    EXPECT_EQ(menus[0][0].caption, "&Changed");
}

TEST_F(TrayMouseTest, RightClickWithoutMenuDoesNothing) {
    // With no popup, a right click neither shows a menu nor asks for the foreground.
    icon->SetPopUpMenu(nullptr);
    Mouse(0x0205);
    EXPECT_TRUE(host::ShownMenus().empty());
    EXPECT_EQ(host::ForegroundRequests(), 0);
}

// Deleting the menu clears the icon's PopUpMenu, so the right click afterwards finds no menu.
TEST_F(TrayMouseTest, DestroyedMenuIsForgotten) {
    delete menu;
    EXPECT_EQ(icon->PopUpMenu(), nullptr);
    Mouse(0x0205);
    EXPECT_TRUE(host::ShownMenus().empty());
    EXPECT_EQ(host::ForegroundRequests(), 0);
}

TEST_F(TrayMouseTest, HandlerErrorsGoToTheMessageBox) {
    // The window procedure must not throw: a failing handler ends in the top-level handler.
    icon->OnClick = [](TComponent*) { throw std::runtime_error("click failed"); };
    item->OnClick = [](TComponent*) { throw std::runtime_error("command failed"); };
    // Picks "Exit" when the menu opens, so the item's OnClick runs.
    host::ChooseMenuItems({{"Exit"}});
    Mouse(0x0202);
    Mouse(0x0205);
    auto boxes = host::ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "click failed");
    EXPECT_EQ(boxes[1].text, "command failed");
    for (const auto& box : boxes) EXPECT_EQ(box.caption, "Zorvane");
}

// Deleting a shown icon sends one Delete and destroys its notify window. Deleting an icon that was
// never shown sends nothing.
TEST_F(TrayIconTest, DestroyingTheIconRemovesIt) {
    icon->SetHint("shown");
    Show();
    delete icon;
    EXPECT_EQ(SentMessages(), std::vector<Msg>{Msg::Delete});
    EXPECT_FALSE(host::NotifyWindowExists());

    auto hidden = MakeOwned<TNITrayIcon>(owner.get());
    host::ClearShellCalls();
    delete hidden;
    EXPECT_TRUE(host::ShellCalls().empty());
}

// The taskbar-created message adds the icon again, with its current tip, only when it is visible.
TEST_F(TrayIconTest, TaskbarRestartAddsTheIconAgain) {
    icon->SetHint("Zorvane: song");
    host::ClearShellCalls();
    host::SendToNotifyWindow(os::TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(host::ShellCalls().empty()) << "hidden: nothing to add again";
    Show();
    host::SendToNotifyWindow(os::TaskbarCreatedMessage(), 0, 0);
    auto calls = host::ShellCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, Msg::Add);
    EXPECT_EQ(TipOf(calls[0]), "Zorvane: song");
    // The icon is known to the shell again: later writes modify it.
    host::ClearShellCalls();
    // After the re-add, a changed hint is sent as Modify.
    icon->SetHint("Zorvane: next");
    EXPECT_EQ(SentMessages(), std::vector<Msg>{Msg::Modify});
}

}  // namespace
}  // namespace zv
