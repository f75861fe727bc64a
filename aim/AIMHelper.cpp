#include "aim/AIMHelper.h"

#include "platform/registry.h"

namespace zv {

namespace {
const char kLoginKey[] = "\\Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Login";
const char kUsersKey[] = "\\Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";
}  // namespace

TAIMHelper::TAIMHelper() { LoadUsers(); }

// AIM's keys are opened for reading only: the program never writes the registry.
std::string TAIMHelper::GetScreenName() const {
    TRegistry registry;
    if (!registry.OpenKey(kLoginKey)) return kScreenNameError;
    return registry.ReadString("Screen Name");
}

void TAIMHelper::LoadUsers() {
    TRegistry registry;
    if (!registry.OpenKey(kUsersKey)) return;
    Users = registry.GetValueNames();
}

}  // namespace zv
