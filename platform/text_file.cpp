#include "platform/text_file.h"

#include "platform/exceptions.h"
#include "platform/seam/files.h"
#include "platform/text_lines.h"

namespace zv {

namespace {
// Beside the file, in its folder, so the move over it stays on one drive and is a rename.
std::string NewFileBeside(const std::string& path) { return path + ".zorvane-new"; }
}  // namespace

std::vector<std::string> LoadTextLines(const std::string& path) {
    std::string content;
    os::FileResult read = os::ReadWholeFile(path, content);
    if (!read.ok) throw EFileError("Cannot open file \"" + path + "\". " + read.reason);
    return SplitLines(content);
}

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::string beside = NewFileBeside(path);
    os::FileResult result = os::WriteNewFile(beside, JoinLines(lines));
    if (result.ok) result = os::MoveReplacing(beside, path);
    if (!result.ok) {
        os::DeleteFileQuietly(beside);
        throw EFileError("Cannot create file \"" + path + "\". " + result.reason);
    }
}

}  // namespace zv
