#pragma once
// TAIMHelper: what the program learns from the AIM client installed for this Windows user:
// the screen name it last signed on with and the AIM users known on this machine.
#include <string>
#include <vector>

namespace zv {

class TAIMHelper {
public:
    TAIMHelper();  // reads the users once
    virtual ~TAIMHelper() = default;

    // Read afresh at every call. "Error retrieving user name." when AIM's Login key cannot
    // be opened, empty text when it has no (or an empty) "Screen Name"; a value that is not
    // text raises ERegistryException.
    std::string GetScreenName() const;

    std::vector<std::string> Users;  // in the registry's order

    static constexpr const char* kScreenNameError = "Error retrieving user name.";

private:
    void LoadUsers();
};

}  // namespace zv
