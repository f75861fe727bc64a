// The Winamp song text: the first reading only tells whether Winamp shows a song; the second
// gives it, so a title that changes in between is taken as it is then.
#include <memory>

#include "app/zv_main.h"
#include "players/WinampControl.h"

namespace zv {

std::string TForm1::GetWinampSong() {
    auto control = std::make_unique<TWinampControl>(nullptr);
    if (control->GetSongTitle().empty()) return "inactive";
    return control->GetSongTitle();
}

}  // namespace zv
