#pragma once
// Text files read and written whole as lines (see text_lines.h). A file that cannot be read
// or written raises EFileError with the system's reason, naming the file.
#include <string>
#include <vector>

namespace zv {

// "Cannot open file "<path>". <reason>" when it cannot be read.
std::vector<std::string> LoadTextLines(const std::string& path);

// Replaces the file, or creates it, with every line followed by CR LF. The new text is
// written beside the file and then moved over it, so a write that fails half-way (a full
// disk, a file another program holds) leaves the old file whole; the failure raises
// "Cannot create file "<path>". <reason>".
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zv
