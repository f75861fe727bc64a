// "Generate Zorvane Link": the boxes in their order, the link on the clipboard, and the
// errors that end the command in the top-level handler's box.
#include <map>
#include <optional>
#include <ostream>

#include "app/tray/TNITrayIcon_Unit.h"
#include "platform/dialogs.h"
#include "tests/unit/menu_command_fixture.h"

namespace zv {
namespace {

using test::kLoginKey;

// Runs the tray menu's "Generate Zorvane Link" command against the simulated host and checks what
// the user sees and what lands on the clipboard. Each test sets the screen name in the registry's
// Login key, queues the input boxes' answers, chooses the item through the fixture, and then
// compares the boxes in the order they showed with the clipboard's formats. Parameterised suites
// cover the title answers, the screen-name sources and the clipboard failures, and one test checks
// how both input boxes are built. Boxes() writes a dialog as its caption in brackets, which is why
// kCaption carries brackets.
const char kCaption[] = "[Inject Zorvane Link]";
const char kEmptyTitle[] = "Please enter a title for your link!";
const char kCopied[] = "Your Zorvane code has been copied to the clipboard. Use Ctrl+V to paste it into your profile.";
const char kBase[] = "<A HREF=\"http://127.0.0.1:8080/getsong.php?user=";

class LinkCodeTest : public test::MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        // Content of format 2 stands for what another program left there; a successful command
        // must replace it with text alone, and every failure path must leave it as it was.
        host::PutOnClipboard(2, "a picture");  // another program's content, not text
    }
    void Generate() { Choose("Generate Zorvane Link"); }
    // The clipboard expected after success has exactly one entry, in text format, so any other
    // format still present fails the comparison.
    std::map<unsigned, std::string> TextOnly(const std::string& text) { return {{host::kClipboardText, text}}; }
};

struct TitleCase {
    const char* what;
    // Answers are used one per input box, in order; an empty string is OK pressed with nothing
    // typed.
    std::vector<std::optional<std::string>> answers;  // nullopt: Cancel
    std::string title;
    std::vector<std::string> boxes;
};
// Makes gtest print only the description when a case fails, instead of the struct's raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.what; }
class LinkTitleTest : public LinkCodeTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(LinkTitleTest, BoxesInOrderAndTheLinkOnTheClipboard) {
    const TitleCase& c = GetParam();
    host::SetRegString(kLoginKey, "Screen Name", "John Doe 7");
    host::AnswerInputBoxes(c.answers);
    Generate();
    EXPECT_EQ(Boxes(), c.boxes);
    // Only the link, as text: the picture that was there is gone.
    EXPECT_EQ(host::ClipboardContent(), TextOnly(kBase + std::string("John+Doe+%37\" TARGET=\"_self\">") + c.title + "</A>"));
    EXPECT_FALSE(host::ClipboardOpen());
    // Message boxes must carry the application's caption and input boxes the command's caption, so
    // a box with the captions swapped fails here.
    for (const auto& box : host::ShownBoxes())
        EXPECT_EQ(box.caption, box.kind == host::ShownBox::Kind::Message ? "Zorvane" : "Inject Zorvane Link");
}

// A first empty answer shows the warning and a second box, and that box's answer is final: another
// empty string gives an empty anchor, and Cancel falls back to the pre-filled title. After such a
// retry no copy confirmation shows. Markup and blanks in a title go into the anchor unescaped and
// untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Paths, LinkTitleTest,
    ::testing::Values(
        TitleCase{"typed title", {"My Song"}, "My Song", {kCaption, kCopied}},
        TitleCase{"Cancel gives the pre-filled title", {std::nullopt}, "What Am I Listening To?", {kCaption, kCopied}},
        TitleCase{"empty, then Cancel", {"", std::nullopt}, "What Am I Listening To?", {kCaption, kEmptyTitle, kCaption}},
        TitleCase{"empty twice: an empty anchor", {"", ""}, "", {kCaption, kEmptyTitle, kCaption}},
        TitleCase{"empty, then typed", {"", "Now"}, "Now", {kCaption, kEmptyTitle, kCaption}},
        TitleCase{"markup goes in as typed", {"<b>R&B \"hits\"</b>"}, "<b>R&B \"hits\"</b>", {kCaption, kCopied}},
        TitleCase{"blanks kept", {"  "}, "  ", {kCaption, kCopied}}),
    [](const auto& c) { return test::CaseName(c.param.what); });

TEST_F(LinkCodeTest, TheTwoBoxesAskWithTheirPromptsAndTheDefaultSelected) {
    host::SetRegString(kLoginKey, "Screen Name", "x");
    host::AnswerInputBoxes({"", ""});
    Generate();
    auto dialogs = host::ShownDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    // The first box's prompt says "default:" and the retry box's says "e.g."; both are pre-filled
    // with the same title, fully selected, limited to 255 characters, and have OK as the default
    // button.
    const char* prompts[] = {"Enter a title for your link (default: \"What Am I Listening To?\")",
                             "Enter a title for your link (e.g. \"What Am I Listening To?\")"};
    for (size_t i = 0; i < 2; ++i) {
        TModalForm box(dialogs[i]);
        EXPECT_EQ(box.Design().caption, "Inject Zorvane Link");
        EXPECT_EQ(box.Control("Prompt").caption, prompts[i]);
        const auto& edit = box.Control("Edit");
        EXPECT_EQ(edit.text, "What Am I Listening To?");
        EXPECT_TRUE(edit.selectAll);
        EXPECT_EQ(edit.maxLength, 255);
        EXPECT_TRUE(box.Control("OK").isDefault);
    }
}

struct ScreenNameCase {
    const char* what;
    bool key;
    std::optional<std::string> name;
    std::string user;  // in the link
};
void PrintTo(const ScreenNameCase& c, std::ostream* out) { *out << c.what; }
class LinkScreenNameTest : public LinkCodeTest, public ::testing::WithParamInterface<ScreenNameCase> {};

TEST_P(LinkScreenNameTest, UserAsAimGivesItOnlyEncoded) {
    const ScreenNameCase& c = GetParam();
    if (c.key) host::CreateRegKey(kLoginKey);
    // If the key is created but no name is set, an empty Login key exists, which gives an empty
    // user; with no key at all, the encoded error text goes into the link.
    if (c.name) host::SetRegString(kLoginKey, "Screen Name", *c.name);
    host::AnswerInputBoxes({"T"});
    Generate();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kCaption, kCopied}));
    EXPECT_EQ(host::ClipboardContent(), TextOnly(kBase + c.user + "\" TARGET=\"_self\">T</A>"));
}

INSTANTIATE_TEST_SUITE_P(
    Users, LinkScreenNameTest,
    ::testing::Values(ScreenNameCase{"blanks and digits encoded", true, "John Doe 7", "John+Doe+%37"},
                      ScreenNameCase{"no Login key: the error text, encoded", false, std::nullopt,
                                     "Error+retrieving+user+name."},
                      ScreenNameCase{"no Screen Name value: empty user", true, std::nullopt, ""}),
    [](const auto& c) { return test::CaseName(c.param.what); });

TEST_F(LinkCodeTest, UnreadableScreenNameEndsBeforeAnyBox) {
    // A DWORD value of four zero bytes where a string is expected stops the command with the type
    // error before the first input box, and the clipboard is never opened.
    host::SetRegValue(kLoginKey, "Screen Name", os::RegType::Dword, std::string(4, '\0'));
    host::AnswerInputBoxes({"T"});
    Generate();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Invalid data type for 'Screen Name'"});
    EXPECT_EQ(host::ClipboardOpens(), 0);
    EXPECT_EQ(host::ClipboardContent(), (std::map<unsigned, std::string>{{2, "a picture"}}));
}

struct ClipboardCase {
    const char* what;
    bool refuseOpen, refuseSet;
    std::string message;
};
void PrintTo(const ClipboardCase& c, std::ostream* out) { *out << c.what; }
class LinkClipboardTest : public LinkCodeTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(LinkClipboardTest, ErrorReachesTheUserWithoutConfirmation) {
    const ClipboardCase& c = GetParam();
    host::SetRegString(kLoginKey, "Screen Name", "x");
    host::RefuseClipboard(c.refuseOpen, c.refuseSet);
    host::AnswerInputBoxes({"T"});
    Generate();
    // Only the input box and the error show; the copy confirmation never appears.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kCaption, c.message}));
    EXPECT_FALSE(host::ClipboardOpen());  // closed again after a failed set
    EXPECT_EQ(host::ClipboardContent(), (std::map<unsigned, std::string>{{2, "a picture"}}));
    // Once the clipboard is free the command works again.
    host::RefuseClipboard(false, false);
    // The refusal was cleared just above; if this second run succeeds, the failed attempt left
    // nothing behind, such as a clipboard still held open.
    host::AnswerInputBoxes({"T"});
    Generate();
    EXPECT_EQ(host::ClipboardContent(), TextOnly(kBase + std::string("x\" TARGET=\"_self\">T</A>")));
}

INSTANTIATE_TEST_SUITE_P(Failures, LinkClipboardTest,
                         ::testing::Values(ClipboardCase{"held by another program", true, false, "Cannot open clipboard"},
                                           ClipboardCase{"text refused", false, true, "Cannot set clipboard data"}),
                         [](const auto& c) { return test::CaseName(c.param.what); });

TEST_F(LinkCodeTest, SongPassesRunWhileABoxIsOpen) {
    host::SetRegString(kLoginKey, "Screen Name", "x");
    host::AddWindow("foobar2000_class", "Artist - Title [foobar2000 1.0]");
    int passes = 0;
    // The hook runs for each box as it shows. For the input dialog only, it lets posted calls run
    // once and counts whether any ran.
    host::WhileBoxOpen([&](const host::ShownBox& box) {
        if (box.kind == host::ShownBox::Kind::Dialog) passes += host::WaitAndRunPostedCalls() ? 1 : 0;
    });
    host::AnswerInputBoxes({"T"});
    Generate();
    // Exactly one pass ran while the input box was open, so the modal box does not hold up the
    // song poll.
    EXPECT_EQ(passes, 1);
    // The tray hint is the player window's title after the "Zorvane: " prefix, with the bracketed
    // suffix dropped and the blank before it kept.
    EXPECT_EQ(form->NITrayIcon1->Hint(), "Zorvane: Artist - Title ");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kCaption, kCopied}));
}

}  // namespace
}  // namespace zv
