// What the program learns from the AIM client: the screen name, the users, and whether the
// client runs.
#include <memory>
#include <string>
#include <vector>

#include "aim/AIMHelper.h"
#include "app/zv_main.h"
#include "platform/exceptions.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Keys in the host's registry where the AIM client keeps its login and its list of users.
const char kLoginKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Login";
const char kUsersKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

using AimDataTest = test::HostTest;

TEST_F(AimDataTest, ScreenName) {
    struct Case {
        const char* what;
        bool key;
        os::RegType type;
        std::string data;  // raw bytes; no value when type is None
        // A missing Login key yields an error text, while a missing Screen Name value yields an
        // empty name.
        std::string name;
    } cases[] = {
        {"no Login key", false, os::RegType::None, "", "Error retrieving user name."},
        {"no Screen Name", true, os::RegType::None, "", ""},
        {"empty value", true, os::RegType::Sz, "", ""},
        {"just a zero", true, os::RegType::Sz, std::string(1, '\0'), ""},
        {"text", true, os::RegType::Sz, std::string("John Doe 7\0", 11), "John Doe 7"},
        {"case and blanks kept", true, os::RegType::Sz, std::string(" mIxEd  Case \0", 14), " mIxEd  Case "},
        {"up to the first zero", true, os::RegType::Sz, std::string("abc\0def\0", 8), "abc"},
        {"without a terminating zero", true, os::RegType::Sz, "abc", "abc"},
        {"expand string not expanded", true, os::RegType::ExpandSz, std::string("%USERNAME%\0", 11), "%USERNAME%"},
    };
    for (const auto& c : cases) {
        // Each case begins with an empty registry, so only what the case sets is there.
        host::Reset();
        if (c.key) host::CreateRegKey(kLoginKey);
        if (c.type != os::RegType::None) host::SetRegValue(kLoginKey, "Screen Name", c.type, c.data);
        TAIMHelper aim;
        EXPECT_EQ(aim.GetScreenName(), c.name) << c.what;
        // Every read closes each key it opened, whatever it found.
        EXPECT_EQ(host::OpenRegistryKeys(), 0) << c.what;
    }
}

TEST_F(AimDataTest, ScreenNameIsReadAfreshAndOtherTypesRaise) {
    TAIMHelper aim;
    host::SetRegString(kLoginKey, "Screen Name", "first");
    // One helper reads twice and sees the change: the name is not cached.
    EXPECT_EQ(aim.GetScreenName(), "first");
    host::SetRegString(kLoginKey, "Screen Name", "second");
    EXPECT_EQ(aim.GetScreenName(), "second");
    for (auto type : {os::RegType::Dword, os::RegType::Binary, os::RegType::MultiSz}) {
        host::SetRegValue(kLoginKey, "Screen Name", type, std::string("\x07\0\0\0", 4));
        // DWORD, binary and multi-string values raise ERegistryException instead of being read as
        // text, and still leave no key open.
        EXPECT_THROW(aim.GetScreenName(), ERegistryException) << static_cast<int>(type);
        EXPECT_EQ(host::OpenRegistryKeys(), 0);
    }
}

TEST_F(AimDataTest, UsersInEnumerationOrder) {
    {
        TAIMHelper aim;
        // Without a Users key the list is empty.
        EXPECT_TRUE(aim.Users.empty());
    }
    host::SetRegString(kUsersKey, "Charlie", "");
    host::SetRegString(kUsersKey, "alpha", "");
    host::SetRegValue(kUsersKey, "Bravo 2", os::RegType::Dword, std::string(4, '\0'));
    TAIMHelper aim;
    // Users holds value names in the order the registry enumerates them, not sorted, and any value
    // type counts.
    EXPECT_EQ(aim.Users, (std::vector<std::string>{"Charlie", "alpha", "Bravo 2"}));
    EXPECT_EQ(host::OpenRegistryKeys(), 0);
}

TEST_F(AimDataTest, RunningWhileOneOfItsWindowsExists) {
    auto form = std::make_unique<TForm1>(nullptr);
    EXPECT_FALSE(form->IsAIMRunning());
    // Titles play no part: windows titled like AIM's classes do not count.
    for (const char* name : {"_AIM_Idle_Alarm", "_Oscar_StatusNotify", "AIM_CSignOnWnd"})
        host::AddWindow("Other", name);
    EXPECT_FALSE(form->IsAIMRunning());
    // Each of the three classes alone makes the client count as running, and removing that window
    // makes it count as stopped again.
    for (const char* windowClass : {"_AIM_Idle_Alarm", "_Oscar_StatusNotify", "AIM_CSignOnWnd"}) {
        auto window = host::AddWindow(windowClass, "");
        EXPECT_TRUE(form->IsAIMRunning()) << windowClass;
        host::RemoveWindow(window);
        EXPECT_FALSE(form->IsAIMRunning()) << windowClass;
    }
}

}  // namespace
}  // namespace zv
