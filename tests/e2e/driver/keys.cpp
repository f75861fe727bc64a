// The keyboard, as a person presses it: SendInput goes to whatever window has the focus, an
// open menu included.
#include <windows.h>

#include <cstdio>
#include <map>

#include "command.h"

namespace {

int Keys(const std::vector<std::string>& args) {
    static const std::map<std::string, WORD> kKeys = {
        {"up", VK_UP},       {"down", VK_DOWN},      {"left", VK_LEFT},
        {"right", VK_RIGHT}, {"enter", VK_RETURN},   {"escape", VK_ESCAPE},
    };
    for (const auto& name : args) {
        auto it = kKeys.find(name);
        if (it == kKeys.end()) {
            std::fprintf(stderr, "unknown key %s\n", name.c_str());
            return 2;
        }
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = it->second;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
        Sleep(150);  // one key at a time, as a hand does; the menu redraws between them
    }
    return 0;
}

ZvCommand keys("keys", "KEY...   (up, down, left, right, enter, escape)", Keys);

}  // namespace
