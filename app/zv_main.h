#pragma once
// TForm1: the main window. It owns everything that lives as long as the program: the tray
// icon and its menu, the song timer, the request component and the AIM client data. Its
// methods are defined in the room of their subsystem: players/ (the song text), publish/
// (the song cycle and the commands), aim/ (AIM client data and the profile editor).
#include <cstdint>
#include <memory>
#include <string>

#include "app/server_settings.h"
#include "platform/component.h"
#include "platform/menu.h"

namespace zv {

class TNITrayIcon;
class TDXBasicTimer;
class THTTPGet;
class TAIMHelper;

class TForm1 : public TComponent {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    // Stored components, in the order the form creates them.
    TNITrayIcon* NITrayIcon1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Active1 = nullptr;
    TMenuItem* Obrentacom1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* GenerateZorvaneCode1 = nullptr;
    TMenuItem* CustomizeZorvane1 = nullptr;
    TMenuItem* SetAudioPlayer1 = nullptr;
    TMenuItem* mnuWinamp = nullptr;
    TMenuItem* mnuITunes = nullptr;
    TMenuItem* mnuFoobar = nullptr;
    TMenuItem* mnuWMP = nullptr;
    TMenuItem* mnuInsert = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* ExitZorvane1 = nullptr;
    TDXBasicTimer* SongTimer = nullptr;
    THTTPGet* HTTPGet = nullptr;

    // Fields.
    std::unique_ptr<TAIMHelper> AIMData;
    std::string FoobarTitle;
    std::int32_t FontIndex = 0, FontSizeIndex = 0, FontColorIndex = 0, BGColorIndex = 0;
    ServerSettings Server;

    // Events of the window.
    void FormCreate(TComponent* Sender);
    void FormDestroy(TComponent* Sender);

    // Tray menu.
    void mnuFoobarClick(TComponent* Sender);
    void ExitZorvane1Click(TComponent* Sender);
    void HTTPGetError(TComponent* Sender);

    // The song text (players/).
    std::string GetCurrentSong();
    std::string GetFoobarSong();
    bool IsWMPRunning();
    std::string GetWMPSong();
    std::string GetWinampSong();
    bool IsITunesRunning();
    std::string GetITunesSong();

    // The song cycle (publish/).
    void SongTimerTimer(TComponent* Sender);
    void SendSongUpdate();

    // The link and customization commands (publish/).
    void GenerateZorvaneCode1Click(TComponent* Sender);
    void CustomizeZorvane1Click(TComponent* Sender);

    // AIM (aim/).
    bool IsAIMRunning();
    void BuildInsertMenu();
    void InsertIntoProfileClick(TComponent* Sender);

private:
    void CreateMenu();
};

// The one main window, for the window-enumeration callback of the foobar2000 reader.
extern TForm1* Form1;

}  // namespace zv
