// zvdriver: the outside world of zorvane.exe in the e2e tests, and the hands of its user.
// Run without arguments for the list of commands.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "command.h"

std::map<std::string, ZvCommandInfo>& ZvCommands() {
    static std::map<std::string, ZvCommandInfo> commands;
    return commands;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

int main(int argc, char** argv) {
    if (argc >= 2) {
        auto it = ZvCommands().find(argv[1]);
        if (it != ZvCommands().end()) return it->second.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "usage:\n");
    for (const auto& [name, info] : ZvCommands()) std::fprintf(stderr, "  zvdriver %s %s\n", name.c_str(), info.usage.c_str());
    return 2;
}
