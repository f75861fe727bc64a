// The iTunes song text: "artist - name" of the track that plays, asked of iTunes' automation
// object. COM is only touched while a window titled "iTunes" exists, so a user without
// iTunes never starts it by reading it.
#include "app/zv_main.h"
#include "platform/seam/codepage.h"
#include "platform/seam/window_search.h"
#include "players/iTunesLib.h"

namespace zv {

bool TForm1::IsITunesRunning() { return os::FindWindow(std::nullopt, std::string("iTunes")) != 0; }

std::string TForm1::GetITunesSong() {
    using namespace iTunesLib;
    if (!IsITunesRunning()) return "inactive";
    IiTunes app = CoiTunesApp::Create();
    if (app.PlayerState() != ITPlayerStatePlaying) return "inactive";

    // CurrentTrack is asked once for each part; a track that changes in between gives the
    // first track's artist with the second one's name.
    IITTrack artistTrack = app.CurrentTrack();
    if (!artistTrack) return "inactive";  // playing, yet no track object to ask
    os::WideStringRef artist = artistTrack.Artist();
    IITTrack nameTrack = app.CurrentTrack();
    if (!nameTrack) return "inactive";
    os::WideStringRef name = nameTrack.Name();

    return os::WideToAnsi(os::WideStringText(artist) + u" - " + os::WideStringText(name));
}

}  // namespace zv
