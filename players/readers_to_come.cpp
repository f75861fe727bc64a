// The Winamp and iTunes readers are still to be written; until then those players count
// as not playing.
#include "app/zv_main.h"

namespace zv {

std::string TForm1::GetWinampSong() { return "inactive"; }
std::string TForm1::GetITunesSong() { return "inactive"; }

}  // namespace zv
