// The song text of the chosen player. The marks are tested in a fixed order and the first
// marked item decides; mnuWMP, no radio item, may be marked beside another and comes last.
#include "app/zv_main.h"

namespace zv {

std::string TForm1::GetCurrentSong() {
    if (mnuFoobar->Checked()) return GetFoobarSong();
    if (mnuWinamp->Checked()) return GetWinampSong();
    if (mnuITunes->Checked()) return GetITunesSong();
    if (mnuWMP->Checked()) return GetWMPSong();
    return "inactive";
}

}  // namespace zv
