#pragma once
// Text as a list of lines, the way the platform's string list takes text apart and puts it
// together: a line ends at CR, at LF or at CR LF, and a break at the very end of the text
// opens no further line.
#include <string>
#include <vector>

namespace zv {

// "a\r\nb" and "a\nb\r" and "a\rb\n" give {"a", "b"}; "" gives no lines; "\r\n" one empty
// line.
std::vector<std::string> SplitLines(const std::string& text);

// Every line followed by CR LF, the last one too: the string list's text and its file form.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace zv
