// The class library's rules that the program leans on: menu marks and access keys, the INI
// number rule and write error, the hand-over from workers and the top-level handler.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/zv_main.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/menu.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

using ClassLibraryTest = test::HostTest;

// A submenu of items made from captions; "r" before a caption makes a radio item, a digit
// after the "r" its group.
struct Menu {
    explicit Menu(const std::vector<std::string>& captions) : root(new TMenuItem(&owner)) {
        for (const auto& entry : captions) {
            // Items are added to root in caption order, so menu[i] is the i-th caption.
            auto* item = MakeOwned<TMenuItem>(&owner);
            std::string caption = entry;
            // Only "r" followed by a digit marks a radio item: "r0A" becomes caption A in group 0,
            // while "Rock" or a lone "r" stays as given.
            if (caption.size() > 1 && caption[0] == 'r' && caption[1] >= '0' && caption[1] <= '9') {
                item->RadioItem = true;
                item->GroupIndex = caption[1] - '0';
                caption = caption.substr(2);
            }
            item->Caption = caption;
            root->Add(item);
        }
    }
    std::string Marks() const {
        std::string marks;
        // One character per item in menu order: x for checked, "." for not.
        for (TMenuItem* item : root->Items()) marks += item->Checked() ? 'x' : '.';
        return marks;
    }
    TMenuItem* operator[](int i) const { return root->Items()[static_cast<size_t>(i)]; }

    TComponent owner{nullptr};
    TMenuItem* root;
};

TEST_F(ClassLibraryTest, RadioMarks) {
    // items: radio group 0, radio group 0, ordinary, radio group 1, radio group 0
    struct Case {
        const char* what;
        std::string before;
        int item;
        bool check;
        std::string after;
    } cases[] = {
        {"checking unchecks its group", "x....", 1, true, ".x..."},
        {"group 0 at both ends", "....x", 0, true, "x...."},
        {"ordinary items stay", "..x..", 0, true, "x.x.."},
        {"other groups stay", "...x.", 4, true, "...xx"},
        {"an ordinary item touches nobody", "xx.xx", 2, true, "xxxxx"},
        {"unchecking touches only itself", "x..xx", 4, false, "x..x."},
        {"checking again keeps it", ".x...", 1, true, ".x..."},
    };
    for (const auto& c : cases) {
        Menu menu({"r0A", "r0B", "C", "r1D", "r0E"});
        // Radio is switched off while the before marks are set, so two checked items of one group
        // can stand together, as in xx.xx.
        for (int i = 0; i < 5; ++i) menu[i]->SetChecked(false);
        for (int i = 0; i < 5; ++i)
            if (c.before[static_cast<size_t>(i)] == 'x') {
                bool radio = menu[i]->RadioItem;
                menu[i]->RadioItem = false;  // set the marks as given, without the rule
                menu[i]->SetChecked(true);
                menu[i]->RadioItem = radio;
            }
        // Group 0 is items 0, 1 and 4: checking item 1 in x.... clears item 0 only, leaving the
        // ordinary item 2 and the group-1 item 3 alone.
        menu[c.item]->SetChecked(c.check);
        EXPECT_EQ(menu.Marks(), c.after) << c.what;
    }
    // Only items of the same submenu are one group.
    Menu a({"r0A"}), b({"r0B"});
    a[0]->SetChecked(true);
    b[0]->SetChecked(true);
    // b belongs to another submenu, so checking it leaves a[0] checked.
    EXPECT_TRUE(a[0]->Checked());
}

TEST_F(ClassLibraryTest, PlayerMenuKeepsExactlyTheClickedPlayerMarked) {
    TForm1 form(nullptr);
    std::vector<TMenuItem*> players = {form.mnuWinamp, form.mnuITunes, form.mnuFoobar, form.mnuWMP};
    auto marks = [&] {
        std::string m;
        for (TMenuItem* p : players) m += p->Checked() ? 'x' : '.';
        return m;
    };
    EXPECT_EQ(marks(), "x...");  // no settings file: Winamp
    struct Case {
        TMenuItem* clicked;
        std::string after;
    } cases[] = {
        {form.mnuWMP, "...x"}, {form.mnuWMP, "...x"}, {form.mnuWinamp, "x..."},
        {form.mnuITunes, ".x.."}, {form.mnuFoobar, "..x."}, {form.mnuFoobar, "..x."},
    };
    // Each click leaves only the clicked player checked, WMP included although it is no radio
    // item, and clicking the checked player again keeps it checked.
    for (const auto& c : cases) {
        c.clicked->Click();
        EXPECT_EQ(marks(), c.after) << c.clicked->Caption;
    }
}

TEST_F(ClassLibraryTest, AccessKeys) {
    struct Case {
        std::vector<std::string> captions;
        std::vector<std::string> after;
    } cases[] = {
        {{"Open", "Options", "Exit"}, {"&Open", "O&ptions", "&Exit"}},
        // An "&" nobody else has stays, even when an earlier item would like its letter.
        {{"Alpha", "&About", "Beta"}, {"A&lpha", "&About", "&Beta"}},
        {{"Open", "O&pen", "Copy"}, {"&Open", "O&pen", "&Copy"}},
        {{"&Copy", "&Cut"}, {"&Copy", "C&ut"}},
        {{"R&&B", "-", "Rock"}, {"&R&&B", "-", "R&ock"}},
    };
    for (const auto& c : cases) {
        Menu menu(c.captions);
        // A caption without an access key gets its first letter no other item holds: Options
        // cannot take O from Open, so it takes p, and Rock cannot take R from R&&B, so it takes o.
        // Captions with a key, and the separator, stay.
        RethinkHotkeys(menu.root);
        std::vector<std::string> after;
        for (TMenuItem* item : menu.root->Items()) after.push_back(item->Caption);
        EXPECT_EQ(after, c.after) << c.captions[0] << "," << c.captions[1];
        RethinkHotkeys(menu.root);  // settled: a second run changes nothing
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(menu[static_cast<int>(i)]->Caption, after[i]);
    }
}

// The access key of a caption as the platform reads it.
char KeyOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // "&&" is a literal ampersand and is skipped whole, so "&R&&B" has the key R.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // Keys are compared case-insensitively, so the letter is uppercased; a caption without a
        // single "&" gives 0.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Checks one menu level, then recurses into each submenu: every entry but a separator has a key,
// and no two entries of one level share one.
void ExpectDistinctKeys(const std::vector<os::MenuEntry>& entries, const std::string& level) {
    std::set<char> keys;
    for (const auto& entry : entries) {
        if (entry.separator) continue;
        char key = KeyOf(entry.caption);
        EXPECT_NE(key, 0) << level << ": " << entry.caption;
        EXPECT_TRUE(keys.insert(key).second) << level << ": " << entry.caption;
        if (!entry.submenu.empty()) ExpectDistinctKeys(entry.submenu, entry.caption);
    }
}

TEST_F(ClassLibraryTest, TrayMenuAsShown) {
    TForm1 form(nullptr);
    // Each message opens the tray menu once, so two menus are recorded.
    host::SendToNotifyWindow(3024, 0, 0x0205);
    host::SendToNotifyWindow(3024, 0, 0x0205);  // the second opening shows the same menu
    auto menus = host::ShownMenus();
    ASSERT_EQ(menus.size(), 2u);
    ExpectDistinctKeys(menus[0], "root");
    std::vector<std::string> shown;
    for (const auto& entry : menus[0]) shown.push_back(entry.caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"&About Zorvane...", "&Visit zorvane.example", "-",
                                               "&Generate Zorvane Link", "&Customize Zorvane", "&Set Audio Player",
                                               "-", "&Exit Zorvane"}));  // "&Insert Into Profile" is hidden
    // About is the default entry and comes first.
    EXPECT_TRUE(menus[0][0].isDefault);
    const auto& players = menus[0][5].submenu;
    ASSERT_EQ(players.size(), 4u);
    EXPECT_TRUE(players[0].checked);  // no settings file: Winamp
    EXPECT_TRUE(players[0].radio);
    // The last player entry is an ordinary item among radio items.
    EXPECT_FALSE(players[3].radio);
    EXPECT_EQ(players[3].caption, "Wi&ndows Media Player");
    for (size_t i = 0; i < menus[0].size(); ++i) EXPECT_EQ(menus[1][i].caption, menus[0][i].caption);
}

TEST_F(ClassLibraryTest, IniNumbers) {
    // Decimal with an optional sign and 0x hex within 32 bits are read, and 0xFFFFFFFF wraps to
    // -1; out of range, signed hex, trailing text, an empty value or a missing key all give the
    // default 7.
    struct Case {
        const char* value;  // nullptr: no such key
        std::int32_t read;
    } cases[] = {
        {"10", 10},
        {"2", 2},
        {"-1", -1},
        {"+3", 3},
        {"0", 0},
        {"0x10", 16},
        {"0X1f", 31},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 7},
        {"-2147483649", 7},
        {"0x100000000", 7},
        {"-0x10", 7},
        {"-0x80000000", 7},
        {"0x", 7},
        {"yes", 7},
        {"abc", 7},
        {"", 7},
        {"1.5", 7},
        {"12abc", 7},
        {nullptr, 7},
    };
    const std::string file = host::WindowsDirectory() + "\\Numbers.ini";
    // The file is rewritten before each read, and the same TIniFile reads every case, so no value
    // is cached between reads.
    TIniFile ini("Numbers.ini");
    for (const auto& c : cases) {
        // Without a value the section is written with no K line.
        host::WriteFile(file, c.value ? std::string("[S]\r\nK=") + c.value + "\r\n" : "[S]\r\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", 7), c.read) << (c.value ? c.value : "(none)");
    }
}

TEST_F(ClassLibraryTest, IniWriteRefused) {
    TIniFile ini("Zorvane.ini");
    ini.WriteInteger("Options", "Player", 2);
    EXPECT_EQ(ini.ReadInteger("Options", "Player", 0), 2);
    host::FailProfileWritesFrom(2);
    // Once writes fail, WriteString raises EIniFileException naming the file, and the stored 2
    // stays.
    try {
        ini.WriteString("Options", "Player", "3");
        FAIL() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to Zorvane.ini");
    }
    EXPECT_EQ(ini.ReadInteger("Options", "Player", 0), 2);
}

// Synchronize holds the worker until the main thread has run the call; an exception thrown there
// comes back and is rethrown in the worker, and no box is shown for it.
TEST_F(ClassLibraryTest, SynchronizeRunsOnTheMainThreadAndRethrowsInTheWorker) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::string caught;
    std::thread worker([&] {
        try {
            TApplication::Synchronize([&] {
                ranOn = std::this_thread::get_id();
                throw ERegistryException("Invalid data type for 'Author'");
            });
        } catch (const ERegistryException& e) {
            caught = e.Message();
        }
    });
    // The main thread runs the call the worker posted here, after waiting for it to arrive.
    EXPECT_TRUE(host::WaitAndRunPostedCalls());
    worker.join();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(caught, "Invalid data type for 'Author'");
    EXPECT_TRUE(host::ShownBoxes().empty());
}

TEST_F(ClassLibraryTest, TopLevelHandlerShowsTheText) {
    // Invoke catches what its call throws and shows a box captioned Zorvane: a library exception
    // shows its message, a thrown int still yields a box, and a call that throws nothing shows
    // none.
    app->Invoke([] { throw EIniFileException("Unable to write to Zorvane.ini"); });
    app->Invoke([] { throw 42; });
    app->Invoke([] {});
    auto boxes = host::ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unable to write to Zorvane.ini");
    EXPECT_EQ(boxes[0].caption, "Zorvane");
    EXPECT_EQ(boxes[1].caption, "Zorvane");
}

}  // namespace
}  // namespace zv
