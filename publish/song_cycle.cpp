// One pass of the song cycle: read the song, show it in the tray tip and, while AIM runs,
// send it to the profile server. Nothing is remembered between passes: an unchanged song
// is sent again.
#include "aim/AIMHelper.h"
#include "app/tray/TNITrayIcon_Unit.h"
#include "app/zv_main.h"
#include "publish/HTTPGet.h"
#include "publish/profile_server.h"

namespace zv {

void TForm1::SongTimerTimer(TComponent*) {
    std::string song = GetCurrentSong();
    NITrayIcon1->SetHint("Zorvane: " + song);
    if (IsAIMRunning()) SendSongUpdate();
}

void TForm1::SendSongUpdate() {
    std::string user = AIMData->GetScreenName();
    std::string song = GetCurrentSong();  // the player is read afresh for the update
    HTTPGet->URL = SongUpdateAddress(Server.BaseAddress, user, song);
    HTTPGet->StartRequest();
}

}  // namespace zv
