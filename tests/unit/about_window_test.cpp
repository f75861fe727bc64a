// The About window on the test's clock: its look and place, and every row of its state
// table (hidden or shown, HideForm off or running).
#include <memory>
#include <string>
#include <vector>

#include "app/zv_main.h"
#include "platform/seam/window_geometry.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Where the notification area sits on the test's screen; the zoom must end exactly on this
// rectangle.
const os::Rect kTray{900, 740, 1000, 768};

class AboutWindowTest : public test::MainWindowTest {
protected:
    // A taskbar with its notification area, as Windows' own shell has.
    void AddTaskbar() {
        os::WindowHandle taskbar = host::AddWindow("Shell_TrayWnd", "");
        host::AddChildWindow(taskbar, "ReBarWindow32", "");
        tray = host::AddChildWindow(taskbar, "TrayNotifyWnd", "");
        // Only TrayNotifyWnd gets a rectangle: it is the zoom's target, while ReBarWindow32 just
        // sits beside it under the taskbar.
        host::SetWindowRect(tray, kTray);
    }
    // Moves the test's clock and lets the main thread run what fell due.
    void Tick(std::int64_t ms) {
        host::Advance(ms);
        host::RunPostedCalls();
    }
    bool Shown() const { return host::WindowVisible(form->Handle()); }
    bool Running() const { return form->HideForm->Running(); }
    // The window's state as the table names it.
    std::string State() const {
        return std::string(Shown() ? "shown" : "hidden") + ", " + (Running() ? "running" : "off");
    }

    os::WindowHandle tray = 0;
};

TEST_F(AboutWindowTest, LookAndPlace) {
    EXPECT_EQ(host::FormCaption(form->Handle()), "About Zorvane");
    EXPECT_EQ(host::FormOwner(form->Handle()), app->Handle());  // no taskbar button of its own
    os::Picture picture = host::FormPicture(form->Handle());
    EXPECT_EQ(picture.width, 258);
    EXPECT_EQ(picture.height, 100);
    // Three bytes per pixel with no row padding: 258 * 100 * 3 = 77400 bytes.
    EXPECT_EQ(picture.rgb.size(), 258u * 100u * 3u);
    EXPECT_EQ(State(), "hidden, off");
    // HideForm counts 2000 ms, the time the window stays shown.
    EXPECT_EQ(form->HideForm->Interval(), 2000u);

    host::SetScreenSize({1025, 769});
    form->Show();
    // Centred on a 1025 by 769 screen: (1025 - 258) / 2 = 383.5 becomes 383, and (769 - 100) / 2 =
    // 334.5 becomes 334.
    EXPECT_EQ(host::WindowRect(form->Handle()), (os::Rect{383, 334, 383 + 258, 334 + 100}));  // truncated
    EXPECT_EQ(host::ApplicationWindowShown(), true);  // the taskbar button, the application's
    Tick(2000);
    // Once HideForm has fired, the application's taskbar button is hidden again.
    EXPECT_EQ(host::ApplicationWindowShown(), false);
    // On this small screen a fresh centring would give 0, 0 (see the next test), so an unchanged
    // 383, 334 proves About reuses the old place.
    host::SetScreenSize({200, 80});
    form->Active1->Click();
    EXPECT_EQ(host::WindowRect(form->Handle()).left, 383);  // not centred again
    EXPECT_EQ(host::WindowRect(form->Handle()).top, 334);
}

TEST_F(AboutWindowTest, CentredNeverBelowZero) {
    host::SetScreenSize({200, 80});
    form->Show();
    // (200 - 258) / 2 and (80 - 100) / 2 are negative, so both are clamped to 0.
    EXPECT_EQ(host::WindowRect(form->Handle()), (os::Rect{0, 0, 258, 100}));
}

TEST_F(AboutWindowTest, ShowsForTwoSecondsThenZoomsIntoTheTray) {
    AddTaskbar();
    form->Show();  // as the run loop does
    EXPECT_EQ(State(), "shown, running");
    os::Rect shownAt = host::WindowRect(form->Handle());
    Tick(1999);
    EXPECT_EQ(State(), "shown, running");
    Tick(1);
    // Hiding also stops the timer, and exactly one zoom runs from where the window was shown to
    // the tray rectangle.
    EXPECT_EQ(State(), "hidden, off");
    auto animations = host::Animations();
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].window, form->Handle());
    EXPECT_EQ(animations[0].from, shownAt);
    EXPECT_EQ(animations[0].to, kTray);
    Tick(10000);
    EXPECT_EQ(host::Animations().size(), 1u);  // a one-shot
}

TEST_F(AboutWindowTest, WithoutANotificationAreaItSimplyHides) {
    host::AddWindow("Shell_TrayWnd", "");  // a taskbar without one, as under Wine
    form->Show();
    Tick(2000);
    EXPECT_EQ(State(), "hidden, off");
    // With no notification area there is no target, so the window hides without any animation.
    EXPECT_TRUE(host::Animations().empty());
}

TEST_F(AboutWindowTest, StateTable) {
    AddTaskbar();
    struct Step {
        const char* event;
        // Each step waits its ms, then applies its event, then checks the state and the number of
        // zooms so far.
        std::int64_t after;  // ms on the clock before the event
        std::string state;
        size_t animations;
    };
    // In the second case About at 1500 ms does not restart the count: the window still hides at
    // 1500 + 499 + 1 = 2000 ms. In the third, close at 500 plus a 1500 ms wait also ends at 2000.
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"click hides at once, no zoom follows",
         {{"show", 0, "shown, running", 0}, {"click", 500, "hidden, off", 0}, {"wait", 5000, "hidden, off", 0}}},
        {"About while shown does not lengthen the showing",
         {{"show", 0, "shown, running", 0},
          {"about", 1500, "shown, running", 0},
          {"wait", 499, "shown, running", 0},
          {"wait", 1, "hidden, off", 1}}},
        {"close hides, the count goes on and ends in the zoom",
         {{"show", 0, "shown, running", 0},
          {"close", 500, "hidden, running", 0},
          {"wait", 1500, "hidden, off", 1}}},
        {"About after a close shows again; the count goes on",
         {{"show", 0, "shown, running", 0},
          {"close", 500, "hidden, running", 0},
          {"about", 500, "shown, running", 0},
          {"wait", 1000, "hidden, off", 1}}},
        {"close while hidden and off changes nothing", {{"close", 0, "hidden, off", 0}}},
        {"About from the tray menu", {{"about", 0, "shown, running", 0}, {"wait", 2000, "hidden, off", 1}}},
        {"the application window's Close command is a close request",
         {{"show", 0, "shown, running", 0}, {"app-close", 100, "hidden, running", 0}}},
    };
    for (const auto& c : cases) {
        // The old form goes before the world is reset; a new one is then built with foobar2000
        // stored as the player and a fresh taskbar, so no timer or zoom carries over between
        // cases.
        form.reset();
        FreshWorld();
        ChooseFoobarInSettingsFile();
        AddTaskbar();
        form = std::make_unique<TForm1>(nullptr);
        for (const auto& step : c.steps) {
            Tick(step.after);
            std::string event = step.event;
            // Events are matched by name, and "wait" matches none of them, so that step only lets
            // time pass.
            if (event == "show") form->Show();
            if (event == "click") host::ClickForm(form->Handle());
            if (event == "about") form->Active1->Click();
            if (event == "close") host::CloseForm(form->Handle());
            if (event == "app-close") host::CloseApplicationWindow();
            EXPECT_EQ(State(), step.state) << c.what << ": " << event << " at " << host::Now();
            EXPECT_EQ(host::Animations().size(), step.animations) << c.what << ": " << event;
        }
        EXPECT_FALSE(host::QuitPosted()) << c.what;  // no close request ends the program
        // The notification window outlives every close in the table.
        EXPECT_TRUE(host::NotifyWindowExists()) << c.what;
    }
}

TEST_F(AboutWindowTest, ZoomAfterACloseStartsAtTheWindowsLastPlace) {
    AddTaskbar();
    form->Show();
    os::Rect shownAt = host::WindowRect(form->Handle());
    host::CloseForm(form->Handle());
    Tick(2000);
    ASSERT_EQ(host::Animations().size(), 1u);
    // A close hides the window but keeps its rectangle, so the zoom at 2000 ms starts where it was
    // shown.
    EXPECT_EQ(host::Animations()[0].from, shownAt);
}

TEST_F(AboutWindowTest, AnimateToTrayIgnoresWhatIsNoWindow) {
    AddTaskbar();
    // 0x7777 is no window the host holds, so nothing is animated.
    AnimateToTray(0x7777);
    EXPECT_TRUE(host::Animations().empty());
}

}  // namespace
}  // namespace zv
