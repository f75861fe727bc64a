// Windows Media Player keeps the playing track's tags under the current user's
// CurrentMetadata key while its main window (class "WMPlayerApp") exists.
#include "app/zv_main.h"
#include "platform/registry.h"
#include "platform/seam/window_search.h"

namespace zv {

bool TForm1::IsWMPRunning() { return os::FindWindow(std::string("WMPlayerApp"), std::nullopt) != 0; }

std::string TForm1::GetWMPSong() {
    if (!IsWMPRunning()) return "inactive";
    TRegistry registry;
    if (!registry.OpenKey("Software\\Microsoft\\MediaPlayer\\CurrentMetadata")) return "inactive";
    std::string author = registry.ReadString("Author");
    std::string album = registry.ReadString("Album");
    std::string title = registry.ReadString("Title");
    if (!album.empty() && !author.empty()) return title + " [" + album + "] - " + author;
    return title + " - " + author;
}

}  // namespace zv
