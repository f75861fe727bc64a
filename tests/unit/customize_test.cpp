// "Customize Zorvane": who may customize, what the dialog shows, what OK stores and sends,
// and what Cancel leaves alone.
#include <condition_variable>
#include <optional>
#include <ostream>
#include <mutex>

#include "platform/dialogs.h"
#include "publish/zv_custom.h"
#include "tests/unit/menu_command_fixture.h"

namespace zv {
namespace {

using test::kLoginKey;

// The exact text Customize must show when no screen name can be read; NoAimUserNoDialog compares
// Boxes() against it word for word.
const char kNoUser[] = "No AIM user found! Either AIM is not installed or Zorvane cannot find the current user.";

// The four list indexes the main form keeps for the dialog, in the order font, size, colour,
// background; operator== compares all four, so one EXPECT_EQ checks a whole set.
struct Positions {
    int font, size, color, background;
    bool operator==(const Positions& o) const {
        return font == o.font && size == o.size && color == o.color && background == o.background;
    }
};

// googletest calls PrintTo when an EXPECT_EQ on Positions fails, so the failure shows {font, size,
// color, background} instead of raw bytes.
void PrintTo(const Positions& p, std::ostream* out) {
    *out << "{" << p.font << ", " << p.size << ", " << p.color << ", " << p.background << "}";
}

class CustomizeTest : public test::MenuCommandTest {
protected:
    // Every test starts with a readable screen name under the login key, so Customize reaches the
    // dialog unless a test removes or replaces that value.
    void SetUp() override {
        MenuCommandTest::SetUp();
        host::SetRegString(kLoginKey, "Screen Name", "John Doe 7");
    }
    // Choose only picks the menu item; Settle then runs the pending work, so the dialog, the
    // stored indexes and any request exist before the checks read them.
    void Customize() {
        Choose("Customize Zorvane");
        Settle();
    }
    // Writes the indexes straight into the form's fields, so a dialog can open from chosen
    // positions; Stored reads the same four fields back in the same order.
    void Store(Positions p) {
        form->FontIndex = p.font;
        form->FontSizeIndex = p.size;
        form->FontColorIndex = p.color;
        form->BGColorIndex = p.background;
    }
    Positions Stored() const { return {form->FontIndex, form->FontSizeIndex, form->FontColorIndex, form->BGColorIndex}; }
    // The texts the dialog's lists showed when it opened: font, size, colour, background.
    static std::vector<std::string> ShownTexts(const os::DialogSpec& dialog) {
        TModalForm shown(dialog);
        std::vector<std::string> texts;
        for (const char* list : {"cbFont", "cbSize", "cbColor", "cbBGColor"}) texts.push_back(ShownText(shown.Control(list)));
        return texts;
    }
    // Answers the next dialog: selects these positions (the user's picks) and presses a button.
    static host::DialogAnswer Pick(Positions p, int result) {
        // The answer changes the spec it is handed and writes the redesigned form back into it, so
        // the code under test reads the picks from that same dialog once the answer returns.
        return [p, result](os::DialogSpec& dialog) {
            TModalForm picked(dialog);
            picked.Control("cbFont").itemIndex = p.font;
            picked.Control("cbSize").itemIndex = p.size;
            picked.Control("cbColor").itemIndex = p.color;
            picked.Control("cbBGColor").itemIndex = p.background;
            dialog = picked.Design();
            return result;
        };
    }
    // Leaves the dialog untouched and only returns the button, so OK confirms exactly the
    // positions the dialog opened with.
    static host::DialogAnswer Press(int result) {
        return [result](os::DialogSpec&) { return result; };
    }
};

// The screen name can be missing in three ways: no key, a key without the value, or an empty
// value. Each must give the single kNoUser box, with the application title as its caption, and
// neither a dialog nor a request.
TEST_F(CustomizeTest, NoAimUserNoDialog) {
    struct Case {
        const char* what;
        bool key;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"no Login key (no AIM)", false, std::nullopt},
        {"no Screen Name value", true, std::nullopt},
        {"empty Screen Name", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins again from Restart(true); the first case depends on no login key being
        // left over from SetUp or from an earlier case.
        Restart(true);
        if (c.key) host::CreateRegKey(kLoginKey);
        if (c.name) host::SetRegString(kLoginKey, "Screen Name", *c.name);
        host::AnswerDialogs({Press(os::kResultOK)});
        Customize();
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNoUser});
        EXPECT_EQ(host::ShownBoxes()[0].caption, "Zorvane");
        EXPECT_TRUE(host::ShownDialogs().empty());
        EXPECT_TRUE(host::HttpRequests().empty());
    }
}

TEST_F(CustomizeTest, UnreadableScreenNameShowsTheErrorAndNoDialog) {
    // A binary value is not treated as a missing name. The read error's own text is shown instead
    // of kNoUser, and no dialog opens.
    host::SetRegValue(kLoginKey, "Screen Name", os::RegType::Binary, "\x01");
    Customize();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Invalid data type for 'Screen Name'"});
    EXPECT_TRUE(host::ShownDialogs().empty());
}

// With no settings file, the form's defaults {1, 1, 1, 0} become the texts Tahoma, "2", Black and
// White in the lists that TheDialogAsTheUserSeesIt checks. The first-run greeting takes
// Boxes()[0], so the command's box is Boxes()[1].
TEST_F(CustomizeTest, FirstStartPositionsShowAndOkSendsThemAgain) {
    Restart(false);  // no settings file: the greeting, then the default positions
    host::SetRegString(kLoginKey, "Screen Name", "John Doe 7");
    host::AnswerDialogs({Press(os::kResultOK)});
    Customize();
    ASSERT_EQ(host::ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownTexts(host::ShownDialogs()[0]), (std::vector<std::string>{"Tahoma", "2", "Black", "White"}));
    // OK sends even when nothing changed. The user part of the path is encoded, while the four
    // item texts go as they are.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/updateui.php?user=John+Doe+%37&font=Tahoma&fsize=2&fcolor=Black&bgcolor=White"});
    EXPECT_EQ(Stored(), (Positions{1, 1, 1, 0}));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], "[Customize Zorvane]");
}

TEST_F(CustomizeTest, ConfirmedPositionsReachTheSettingsFileAtExit) {
    host::AnswerDialogs({Pick({2, 3, 5, 4}, os::kResultOK)});
    Customize();
    // The settings file lives in the Windows directory. Before exit it already exists but holds no
    // Font= line.
    const std::string file = host::WindowsDirectory() + "\\Zorvane.ini";
    EXPECT_EQ(host::ReadFile(file)->find("Font="), std::string::npos) << "written only at the end of the run";
    Choose("Exit Zorvane");
    // Exit only completes once the form is destroyed; the file must then hold the indexes (2, 3,
    // 5, 4), not the texts, in a [Settings] section of CRLF lines.
    form.reset();
    const std::string ini = *host::ReadFile(file);
    EXPECT_NE(ini.find("[Settings]\r\nFont=2\r\nFontSize=3\r\nFontColor=5\r\nBGColor=4\r\n"), std::string::npos) << ini;
}

TEST_F(CustomizeTest, StartUpMakesOneDialogThatIsNeverShown) {
    int dialogs = 0;
    // Counts the TfrmCustomize objects among the main form's components: start-up makes exactly
    // one, and nothing is shown until the command is chosen.
    for (TComponent* c : form->Components()) dialogs += dynamic_cast<TfrmCustomize*>(c) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(host::ShownDialogs().empty());
}

TEST_F(CustomizeTest, OkStoresThePicksAndSendsTheirTextsUnencoded) {
    // Worked case: stored {2, 3, 5, 4} shows font[2] Verdana, size[3] "4", colour[5] Yellow and
    // colour[4] Blue. The picks {0, 2, 5, 1} then send Arial, "3", Yellow and Black.
    Store({2, 3, 5, 4});
    host::AnswerDialogs({Pick({0, 2, 5, 1}, os::kResultOK)});
    Customize();
    // The stored positions replace the form's own presets (0, 0, 1, 0).
    EXPECT_EQ(ShownTexts(host::ShownDialogs()[0]), (std::vector<std::string>{"Verdana", "4", "Yellow", "Blue"}));
    EXPECT_EQ(Stored(), (Positions{0, 2, 5, 1}));
    EXPECT_EQ(Paths(), std::vector<std::string>{"/updateui.php?user=John+Doe+%37&font=Arial&fsize=3&fcolor=Yellow&bgcolor=Black"});
}

TEST_F(CustomizeTest, PositionOutsideItsListShowsNothingAndSendsEmpty) {
    // Font index 7 lies past the three fonts, so the list shows no text. OK stores -1, the
    // dialog's no-selection index, and sends font= with nothing after it.
    Store({7, 1, 1, 0});
    // Two answers are queued because the test runs the command twice.
    host::AnswerDialogs({Press(os::kResultOK), Press(os::kResultOK)});
    Customize();
    EXPECT_EQ(ShownTexts(host::ShownDialogs()[0]), (std::vector<std::string>{"", "2", "Black", "White"}));
    EXPECT_EQ(Stored(), (Positions{-1, 1, 1, 0}));
    // The -1 carries over: the second dialog again shows no font, OK keeps -1, and both requests
    // have the same path.
    Customize();  // the next use again shows no font
    EXPECT_EQ(ShownTexts(host::ShownDialogs()[1]), (std::vector<std::string>{"", "2", "Black", "White"}));
    EXPECT_EQ(Stored(), (Positions{-1, 1, 1, 0}));
    const std::string sent = "/updateui.php?user=John+Doe+%37&font=&fsize=2&fcolor=Black&bgcolor=White";
    EXPECT_EQ(Paths(), (std::vector<std::string>{sent, sent}));
}

TEST_F(CustomizeTest, CancelAfterChangesKeepsEverything) {
    // Cancel after changing all four lists leaves the stored defaults {1, 1, 1, 0} and sends
    // nothing.
    host::AnswerDialogs({Pick({2, 3, 5, 4}, os::kResultCancel)});
    Customize();
    EXPECT_EQ(host::ShownDialogs().size(), 1u);
    EXPECT_EQ(Stored(), (Positions{1, 1, 1, 0}));
    EXPECT_TRUE(host::HttpRequests().empty());
    // Each use starts from a new dialog: nothing of the cancelled picks shows.
    host::AnswerDialogs({Press(os::kResultCancel)});
    Customize();
    // The second dialog shows the defaults, not the cancelled picks, because each use starts from
    // a newly built dialog.
    EXPECT_EQ(ShownTexts(host::ShownDialogs()[1]), (std::vector<std::string>{"Tahoma", "2", "Black", "White"}));
}

TEST_F(CustomizeTest, DialogIsReleasedWhenTheCommandEnds) {
    // The component count taken before the command must be the same after it, so the dialog made
    // for one use does not stay owned by the form.
    size_t owned = form->Components().size();
    host::AnswerDialogs({Press(os::kResultOK)});
    Customize();
    EXPECT_EQ(form->Components().size(), owned);
}

TEST_F(CustomizeTest, RequestDroppedWhileASongUpdateRuns) {
    std::mutex mutex;
    std::condition_variable changed;
    bool release = false;
    // The handler blocks on the condition variable until release is set, which keeps the song
    // request in flight while the command runs.
    host::SetHttpHandler([&](const os::HttpRequest&) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return release; });
        return os::HttpResponse{true, "OK"};
    });
    form->SendSongUpdate();
    ASSERT_TRUE(form->HTTPGet->Busy());
    host::AnswerDialogs({Pick({0, 0, 0, 0}, os::kResultOK)});
    // Choose is called without Settle, so the command tries to send while the song request still
    // holds the component busy, and that start is dropped.
    Choose("Customize Zorvane");
    {
        // release is set under the mutex and the notify comes afterwards, so the handler's
        // predicate wait cannot miss the change.
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    Settle();
    // The confirmed choice counts even though it never went out, and nobody is told.
    EXPECT_EQ(Stored(), (Positions{0, 0, 0, 0}));
    ASSERT_EQ(Paths().size(), 1u);
    // rfind with position 0 only tests for a prefix: the single request made is the song update.
    EXPECT_EQ(Paths()[0].rfind("/updatesong.php?", 0), 0u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"[Customize Zorvane]"});
}

TEST_F(CustomizeTest, FailedRequestShowsTheConnectionErrorAndKeepsThePicks) {
    // A complete response with an empty body counts as a failure, which is the rule
    // SuccessIsABodyOfAtLeastOneByte pins down.
    host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, ""}; });
    host::AnswerDialogs({Pick({2, 0, 3, 3}, os::kResultOK)});
    Customize();
    EXPECT_EQ(Stored(), (Positions{2, 0, 3, 3}));
    // The picks are stored before the request, so they survive its failure; the connection error
    // box follows the command's box.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"[Customize Zorvane]", "HTTP Connection Error"}));
}

TEST_F(CustomizeTest, TheDialogAsTheUserSeesIt) {
    host::AnswerDialogs({Press(os::kResultCancel)});
    Customize();
    ASSERT_EQ(host::ShownDialogs().size(), 1u);
    const os::DialogSpec dialog = host::ShownDialogs()[0];
    EXPECT_EQ(dialog.caption, "Customize Zorvane");
    // The dialog's client size in pixels; together with the label bound below it fixes the layout
    // the user sees.
    EXPECT_EQ(dialog.clientWidth, 314);
    EXPECT_EQ(dialog.clientHeight, 202);
    EXPECT_EQ(dialog.fontName, "Tahoma");
    EXPECT_EQ(dialog.fontHeight, -11);
    // The controls that take the focus, in tab order; OK has the focus first and is the
    // default button.
    std::vector<std::string> tabOrder;
    // Only buttons and drop-downs take the focus. Their order in the spec is the tab order, so OK
    // comes first.
    for (const auto& c : dialog.controls)
        if (c.kind == os::ControlKind::Button || c.kind == os::ControlKind::DropDown) tabOrder.push_back(c.name);
    EXPECT_EQ(tabOrder, (std::vector<std::string>{"Button1", "Button2", "cbFont", "cbSize", "cbColor", "cbBGColor"}));
    TModalForm shown(dialog);
    EXPECT_TRUE(shown.Control("Button1").isDefault);
    EXPECT_EQ(shown.Control("Button1").modalResult, os::kResultOK);
    EXPECT_EQ(shown.Control("Button2").modalResult, os::kResultCancel);
    EXPECT_EQ(shown.Control("Button1").caption, "OK");
    EXPECT_EQ(shown.Control("Button2").caption, "Cancel");
    EXPECT_EQ(shown.Control("Panel1").caption, "These settings only affect the last (or current) AIM user.");
    EXPECT_TRUE(shown.Control("Panel1").raised);
    // Both colour lists share one order, which is why one index means the same colour for the text
    // and for the background.
    const std::vector<std::string> colors = {"White", "Black", "Red", "Green", "Blue", "Yellow"};
    EXPECT_EQ(shown.Control("cbFont").items, (std::vector<std::string>{"Arial", "Tahoma", "Verdana"}));
    EXPECT_EQ(shown.Control("cbSize").items, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(shown.Control("cbColor").items, colors);
    EXPECT_EQ(shown.Control("cbBGColor").items, colors);
    // 136 is the limit every label's right edge must stay within, so each label ends before the
    // lists begin.
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
        // A label ends before the lists begin, so none is cut off or hidden under a list.
        EXPECT_LE(shown.Control(label).left + shown.Control(label).width, 136) << label;
    }
    EXPECT_EQ(shown.Control("Label4").caption, "Background Color:");
}

}  // namespace
}  // namespace zv
