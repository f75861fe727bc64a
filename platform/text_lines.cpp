/*
 * Splits text at CR, LF or CR LF, and joins lines with CR LF after each, so lines that hold no
 * break come back unchanged after a join and a split.
 */
#include "platform/text_lines.h"

namespace zv {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // A CR followed at once by LF is one break: in "a\r\nb" end is 1, start becomes 2, then 3.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace zv
