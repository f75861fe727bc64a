// The Winamp song text: what the reader cuts out of Winamp's main window title, and the
// second reading that gives the answer.
#include <functional>
#include <memory>
#include <string>

#include "app/zv_main.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

const char kWinampClass[] = "Winamp v1.x";

class WinampReaderTest : public test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        form = std::make_unique<TForm1>(nullptr);
        form->mnuWinamp->SetChecked(true);  // a radio item: the foobar2000 mark goes
    }
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(WinampReaderTest, Titles) {
    struct Case {
        std::string title, song;
    } cases[] = {
        {"12. Artist - Title - Winamp", "Artist - Title"},
        {"12. Artist - Title - Winamp [Paused]", "Artist - Title"},
        {"Artist - Title - Winamp", "- Title"},
        {"7. Song - Winamp - Winamp", "Song"},
        {"1. x - Winamp", "x"},
        {"5. - Winamp", "5."},
        {"12.  - Winamp", "inactive"},
        {"- Winamp", "inactive"},
        {"x- Winamp", "inactive"},
        {"Winamp 5.0", "inactive"},
        {"1. Song - winamp", "inactive"},
        {"", "inactive"},
        // Only the first 254 characters of the title are read.
        {"1. " + std::string(242, 'x') + " - Winamp", std::string(242, 'x')},
        {"1. " + std::string(243, 'x') + " - Winamp", "inactive"},
    };
    for (const auto& c : cases) {
        auto window = host::AddWindow(kWinampClass, c.title);
        EXPECT_EQ(form->GetCurrentSong(), c.song) << c.title;
        host::RemoveWindow(window);
    }
}

TEST_F(WinampReaderTest, OnlyItsMainWindowClassCounts) {
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
    host::AddWindow("Winamp PE", "12. Artist - Title - Winamp");
    EXPECT_EQ(form->GetCurrentSong(), "inactive");
    // With several main windows the one the system finds first is read.
    host::AddWindow(kWinampClass, "1. First - Winamp");
    host::AddWindow(kWinampClass, "2. Second - Winamp");
    EXPECT_EQ(form->GetCurrentSong(), "First");
}

TEST_F(WinampReaderTest, SecondReadingGivesTheAnswer) {
    struct Case {
        const char* what;
        std::function<void(os::WindowHandle)> betweenReadings;
        std::string song;
    } cases[] = {
        {"unchanged", [](os::WindowHandle) {}, "Artist - Title"},
        {"closed", [](os::WindowHandle w) { host::RemoveWindow(w); }, ""},
        {"next song", [](os::WindowHandle w) { host::SetWindowTitle(w, "13. Next - Song - Winamp"); }, "Next - Song"},
        {"stopped, marker gone", [](os::WindowHandle w) { host::SetWindowTitle(w, "Winamp 5.0"); }, ""},
    };
    for (const auto& c : cases) {
        auto window = host::AddWindow(kWinampClass, "12. Artist - Title - Winamp");
        // The change lands when the second reading looks for the window: it finds it, but
        // reads the title as it is after the change.
        int searches = 0;
        host::OnWindowSearch([&] {
            if (++searches == 2) c.betweenReadings(window);
        });
        EXPECT_EQ(form->GetCurrentSong(), c.song) << c.what;
        EXPECT_EQ(searches, 2) << c.what;
        host::OnWindowSearch(nullptr);
        host::RemoveWindow(window);
    }
}

}  // namespace
}  // namespace zv
