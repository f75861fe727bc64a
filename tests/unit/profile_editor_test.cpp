// The profile editor: the hidden submenu of AIM users, the dialog, the title boxes, the tag
// replaced by the clicked user's link and the file written back; and the ways out that
// write nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/seam/files.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Drives the profile editor reached from the tray's user submenu. Each user listed under the
// registry's Users key gets a hidden menu item. Clicking it loads that user's info.htm into a
// modal editor and, after OK, asks for a link title, replaces each lowercase "$zorvane" with the
// clicked user's link and writes the file back. The tests queue answers for the editor and the
// title boxes, click through the top-level handler so that errors become message boxes, and
// compare the disk, the messages and the dialog captions. A second table checks the ways out that
// must leave the disk untouched.
const char kUsersKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";
const char kLoginKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Login";
// The data folder is derived from the logon name set in SetUp; below it, each user's profile lives
// in a folder of its own.
const std::string kAim = "C:\\Documents and Settings\\bob\\Application Data\\Aim\\";
// This is set as the form's server address, so the links a command builds match the ones Link
// builds.
const std::string kBase = "http://127.0.0.1:8080/";

std::string Link(const std::string& encodedUser, const std::string& title) {
    // For example, Link("RB+fan", "T") gives an anchor whose href ends in
    // "getsong.php?user=RB+fan", with the fixed target attribute and "T" as its text; the user
    // must already be encoded.
    return "<A HREF=\"" + kBase + "getsong.php?user=" + encodedUser + "\" TARGET=\"_self\">" + title + "</A>";
}

// The editor's answer: OK or Cancel, with the memo's text changed or left as it came.
host::DialogAnswer Editor(int result, std::optional<std::string> newText = std::nullopt) {
    // The lambda captures the result and the optional text by value, so the answer outlives the
    // call to Editor. It replaces memContent's text only when a new text was given, and it returns
    // the result as the dialog's modal result.
    return [result, newText](os::DialogSpec& dialog) {
        for (auto& control : dialog.controls)
            if (control.name == "memContent" && newText) control.text = *newText;
        return result;
    };
}

class ProfileEditorTest : public test::HostTest {
protected:
    void SetUp() override {
        test::HostTest::SetUp();
        host::SetLogonName("bob");
    }

    void StartWithUsers(const std::vector<std::string>& users) {
        // Each user is a value name with empty data; the submenu is built from these names in the
        // order the registry lists them.
        for (const auto& user : users) host::SetRegString(kUsersKey, user, "");
        ChooseFoobarInSettingsFile();  // not a first start: no greeting among the boxes
        form = std::make_unique<TForm1>(nullptr);
        // The form is built directly rather than through the fixture's startup, so the server
        // address is set by hand after construction.
        form->Server.BaseAddress = kBase;
    }

    // Clicks the user's item as the tray menu would: errors go to the top-level handler.
    void Click(const std::string& caption) {
        // The caption must match exactly, access marks included. Invoke runs the click under the
        // top-level handler, and a missing item fails the test instead of doing nothing.
        for (TMenuItem* item : form->mnuInsert->Items())
            if (item->Caption == caption) return app->Invoke([item] { item->Click(); });
        FAIL() << "no item " << caption;
    }

    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& box : host::ShownBoxes())
            if (box.kind == host::ShownBox::Kind::Message) {
                // Every message box, whichever path showed it, must carry the application's
                // caption.
                EXPECT_EQ(box.caption, "Zorvane");
                texts.push_back(box.text);
            }
        return texts;
    }

    std::vector<std::string> DialogCaptions() {
        std::vector<std::string> captions;
        for (const auto& dialog : host::ShownDialogs()) captions.push_back(dialog.caption);
        return captions;
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(ProfileEditorTest, OneHiddenItemPerUserInTheRegistrysOrder) {
    StartWithUsers({"zed", "Alice B", "R&B fan"});
    // The submenu itself stays hidden even though it holds an item for each registry value.
    EXPECT_FALSE(form->mnuInsert->Visible);
    std::vector<std::string> captions;
    for (TMenuItem* item : form->mnuInsert->Items()) {
        captions.push_back(item->Caption);
        EXPECT_EQ(item->Owner(), form->mnuInsert);
        EXPECT_TRUE(item->OnClick);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"zed", "Alice B", "R&B fan"}));

    // Resetting both the form and the host starts a world with no users, where the submenu must
    // hold no items at all.
    form.reset();
    host::Reset();
    StartWithUsers({});
    EXPECT_EQ(form->mnuInsert->Count(), 0);
}

TEST_F(ProfileEditorTest, TheDialogAsDesigned) {
    host::AddFile(kAim + "john\\info.htm", "<html>\r\nHi\n</html>");
    StartWithUsers({"john"});
    // Counting the owned components before the click shows afterwards that the dialog went when
    // the command ended instead of staying attached to the form.
    const size_t owned = form->Components().size();
    Click("john");
    auto dialogs = host::ShownDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    const os::DialogSpec& d = dialogs[0];
    EXPECT_EQ(d.caption, "Profile Editor");
    EXPECT_EQ(d.clientWidth, 535);
    EXPECT_EQ(d.clientHeight, 222);
    EXPECT_EQ(d.fontName, "Tahoma");
    EXPECT_EQ(d.fontHeight, -11);
    struct Expected {
        const char* name;
        os::ControlKind kind;
        const char* parent;
        int left, top, width, height;
        std::string caption;
        int result;
    } expected[] = {
        {"memContent", os::ControlKind::Memo, "", 0, 33, 535, 148, "", os::kResultNone},
        {"Panel1", os::ControlKind::Panel, "", 0, 0, 535, 33,
         "Insert the tag \"$zorvane\" wherever you would like the link to appear.", os::kResultNone},
        {"Panel2", os::ControlKind::Panel, "", 0, 181, 535, 41, "", os::kResultNone},
        {"Button1", os::ControlKind::Button, "Panel2", 368, 8, 75, 25, "OK", os::kResultOK},
        {"Button2", os::ControlKind::Button, "Panel2", 448, 8, 75, 25, "Cancel", os::kResultCancel},
    };
    // The controls must come in tab order, memo first. No button is a default, so Enter stays with
    // the memo.
    ASSERT_EQ(d.controls.size(), std::size(expected));  // in tab order
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const auto& c = d.controls[i];
        const auto& e = expected[i];
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.kind, e.kind) << e.name;
        EXPECT_EQ(c.parent, e.parent) << e.name;
        EXPECT_EQ((std::vector<int>{c.left, c.top, c.width, c.height}),
                  (std::vector<int>{e.left, e.top, e.width, e.height}))
            << e.name;
        EXPECT_EQ(c.caption, e.caption) << e.name;
        EXPECT_EQ(c.modalResult, e.result) << e.name;
        EXPECT_FALSE(c.raised) << e.name;
        EXPECT_FALSE(c.isDefault) << e.name << ": Enter belongs to the memo";
    }
    // The file's lines, with CR LF between them.
    EXPECT_EQ(d.controls[0].text, "<html>\r\nHi\r\n</html>");
    EXPECT_EQ(d.controls[0].maxLength, 0);
    // The dialog went with the command.
    EXPECT_EQ(form->Components().size(), owned);
}

TEST_F(ProfileEditorTest, TagsBecomeTheClickedUsersLink) {
    // Each case starts from a fresh host. In the cases, only the lowercase tag is replaced, and a
    // title containing the tag is inserted as it is, without being scanned again.
    // "$zor$zorvanevane" yields "$zor", the link, then "vane". Lines split at CR, LF or CR LF are
    // each written back ending in CR LF, and an emptied memo writes an empty file.
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> edited;  // the memo's text on OK; nullopt: as it came
        std::vector<std::optional<std::string>> titles;
        std::vector<std::string> messages;
        std::string saved;
    } cases[] = {
        {"the tag twice, another case of it untouched", "a $zorvane b\r\n$ZORVANE $Zorvane\r\nc$zorvane", std::nullopt,
         {"My Song"}, {},
         "a " + Link("John+Doe+%37", "My Song") + " b\r\n$ZORVANE $Zorvane\r\nc" + Link("John+Doe+%37", "My Song") +
             "\r\n"},
        {"a title holding the tag is placed as it is", "x$zorvane$zorvane", std::nullopt, {"$zorvane & co"}, {},
         "x" + Link("John+Doe+%37", "$zorvane & co") + Link("John+Doe+%37", "$zorvane & co") + "\r\n"},
        {"the tag built by joining is not a tag: no rescan", "$zor$zorvanevane", std::nullopt, {"t"}, {},
         "$zor" + Link("John+Doe+%37", "t") + "vane\r\n"},
        {"Cancel in the title box gives the pre-filled title", "$zorvane", std::nullopt, {std::nullopt}, {},
         Link("John+Doe+%37", "What Am I Listening To?") + "\r\n"},
        {"an empty title asks once more", "$zorvane", std::nullopt, {"", "Second"},
         {"Please enter a title for your link!"}, Link("John+Doe+%37", "Second") + "\r\n"},
        {"two empty titles give an empty link text", "$zorvane", std::nullopt, {"", ""},
         {"Please enter a title for your link!"}, Link("John+Doe+%37", "") + "\r\n"},
        {"the user's edits, lone CR and LF written as CR LF", "old", "new $zorvane\rline\nlast", {"T"}, {},
         "new " + Link("John+Doe+%37", "T") + "\r\nline\r\nlast\r\n"},
        {"no tag: the edits only", "old\r\n", "edited\r\n\r\nend", {"T"}, {}, "edited\r\n\r\nend\r\n"},
        {"an emptied memo empties the file", "old\r\n", "", {"T"}, {}, ""},
    };
    for (const auto& c : cases) {
        form.reset();
        host::Reset();
        host::SetLogonName("bob");
        // AIM is signed on as someone else: the link is still the clicked user's.
        host::SetRegString(kLoginKey, "Screen Name", "someone else");
        // The profile folder is named by the user exactly as listed, blanks included, directly
        // below the data folder.
        host::AddFile(kAim + "John Doe 7\\info.htm", c.file);
        StartWithUsers({"John Doe 7"});
        host::AnswerDialogs({Editor(os::kResultOK, c.edited)});
        host::AnswerInputBoxes(c.titles);
        Click("John Doe 7");

        EXPECT_EQ(host::DiskFile(kAim + "John Doe 7\\info.htm"), c.saved) << c.what;
        EXPECT_EQ(Messages(), c.messages) << c.what;
        std::vector<std::string> expectedDialogs = {"Profile Editor"};
        // One title box follows the editor for each queued answer: one when the first title is
        // accepted, two when an empty first title is asked again.
        for (size_t i = 0; i < c.titles.size(); ++i) expectedDialogs.push_back("Inject Zorvane Link");
        EXPECT_EQ(DialogCaptions(), expectedDialogs) << c.what;
        // Each title box as the user sees it, the second one too.
        auto dialogs = host::ShownDialogs();
        // Unlike the tray command, whose first box says "default:", every title box here, the
        // first included, uses the "e.g." prompt with the same pre-filled title.
        for (size_t i = 1; i < dialogs.size(); ++i) {
            EXPECT_EQ(dialogs[i].controls[0].caption,
                      "Enter a title for your link (e.g. \"What Am I Listening To?\")");
            EXPECT_EQ(dialogs[i].controls[1].text, "What Am I Listening To?");
        }
    }
}

TEST_F(ProfileEditorTest, WaysOutThatWriteNothing) {
    // A user with no info.htm anywhere, and a file whose own text contains the no-profile marker,
    // both end in the same message without an editor. A user folder without info.htm raises the
    // file-open error instead. A missing data folder still shows an empty editor and a title box,
    // yet nothing is written because there is no file to write back.
    struct Case {
        const char* what;
        std::string user;
        std::function<void()> arrange;
        std::vector<std::string> dialogs;
        std::vector<std::string> messages;
    } cases[] = {
        {"no profile found", "john",
         [] {
             // A folder for the user that lacks the file, beside a plain file, still gives no
             // profile.
             host::AddFolder(kAim + "A\\john");
             host::AddFile(kAim + "B\\other\\info.htm", "x");
         },
         {}, {"john does not have a profile yet.  Use AIM to create a profile."}},
        {"a profile whose own text holds the marker", "john",
         [] { host::AddFile(kAim + "john\\info.htm", "<p>100%error%</p>"); }, {},
         {"john does not have a profile yet.  Use AIM to create a profile."}},
        {"Cancel in the editor: no title asked", "john",
         [] {
             host::AddFile(kAim + "john\\info.htm", "$zorvane");
             // The editor's answer is queued inside arrange, after the host reset, so it is still
             // there for the click.
             host::AnswerDialogs({Editor(os::kResultCancel, "edited $zorvane")});
         },
         {"Profile Editor"}, {}},
        {"the user's folder without info.htm: the file error, no editor", "john",
         [] { host::AddFolder(kAim + "john"); }, {},
         {"Cannot open file \"" + kAim + "john\\info.htm\". The system cannot find the file specified."}},
        {"a missing data folder: an empty editor, a title, and nothing written", "john",
         [] {
             host::AnswerDialogs({Editor(os::kResultOK, "$zorvane")});
             host::AnswerInputBoxes({"T"});
         },
         {"Profile Editor", "Inject Zorvane Link"}, {}},
        {"a user name that leads out of the data folder", "..",
         [] { host::AddFile("C:\\Documents and Settings\\bob\\Application Data\\info.htm", "$zorvane"); }, {},
         {"The AIM user name \"..\" does not name a folder of its own, so its profile is neither read nor written."}},
    };
    for (const auto& c : cases) {
        form.reset();
        host::Reset();
        host::SetLogonName("bob");
        c.arrange();
        // The snapshot is taken after arrange and before the click, so anything the command writes
        // shows up as a difference.
        const auto before = host::DiskFiles();
        StartWithUsers({c.user});
        Click(c.user);
        EXPECT_EQ(DialogCaptions(), c.dialogs) << c.what;
        EXPECT_EQ(Messages(), c.messages) << c.what;
        EXPECT_TRUE(host::DiskWrites().empty()) << c.what;
        EXPECT_EQ(host::DiskFiles(), before) << c.what;
    }
}

TEST_F(ProfileEditorTest, TheUserIsTheCaptionWithoutAccessMarks) {
    // The menu put an access mark into the caption; a screen name's own "&" is lost too.
    host::AddFile(kAim + "RB fan\\info.htm", "$zorvane");
    StartWithUsers({"R&B fan"});
    // Renaming the item after startup gives it an access mark. The command strips every "&" from
    // the caption, so the user becomes "RB fan", and both the folder and the encoded name follow
    // from that.
    form->mnuInsert->Items()[0]->Caption = "&R&B fan";
    host::AnswerDialogs({Editor(os::kResultOK)});
    host::AnswerInputBoxes({"T"});
    Click("&R&B fan");
    EXPECT_EQ(host::DiskFile(kAim + "RB fan\\info.htm"), Link("RB+fan", "T") + "\r\n");
}

TEST_F(ProfileEditorTest, EachUseStartsFromTheFile) {
    // The first use's edits, cancelled, do not carry over into the second.
    host::AddFile(kAim + "john\\info.htm", "as on disk");
    StartWithUsers({"john"});
    const size_t owned = form->Components().size();
    // Both uses cancel; the first would have replaced the memo's text with "thrown away".
    host::AnswerDialogs({Editor(os::kResultCancel, "thrown away"), Editor(os::kResultCancel)});
    Click("john");
    Click("john");
    auto dialogs = host::ShownDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    // The second editor opens with the file's text, so the cancelled edit was kept nowhere between
    // uses.
    EXPECT_EQ(dialogs[1].controls[0].text, "as on disk");
    // After two uses the form owns as many components as before, so neither dialog stayed behind.
    EXPECT_EQ(form->Components().size(), owned);
}

}  // namespace
}  // namespace zv
