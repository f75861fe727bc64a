#pragma once
// zvdriver's commands: each file registers its own with a static ZvCommand, so adding a
// command touches only its file (and the CMake list).
#include <functional>
#include <map>
#include <string>
#include <vector>

using ZvCommandFn = std::function<int(const std::vector<std::string>& args)>;

struct ZvCommandInfo {
    ZvCommandFn run;
    std::string usage;
};

std::map<std::string, ZvCommandInfo>& ZvCommands();

struct ZvCommand {
    ZvCommand(const std::string& name, const std::string& usage, ZvCommandFn run) {
        ZvCommands()[name] = {std::move(run), usage};
    }
};

// Text as the driver writes it to the test: "\xHH" in arguments is the byte HH, so that text
// in the ANSI code page does not depend on the shell's locale.
std::string Unescape(const std::string& text);
