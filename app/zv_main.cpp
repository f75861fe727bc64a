#include "app/zv_main.h"

#include "aim/AIMHelper.h"
#include "app/tray/TNITrayIcon_Unit.h"
#include "platform/application.h"
#include "publish/DXBasicTimer.h"
#include "publish/HTTPGet.h"

namespace zv {

TForm1* Form1 = nullptr;

namespace {
const char kSettingsFile[] = "Zorvane.ini";
}

TForm1::TForm1(TComponent* AOwner) : TComponent(AOwner) {
    Name = "Form1";
    Form1 = this;
    Server = ReadServerSettings(kSettingsFile);

    // The stored components, created and set in the form's order. Two act at once: the
    // tray icon enters the notification area (a delete, an add and a modify request) and
    // the song timer starts its worker, which queues the first firing.
    NITrayIcon1 = MakeOwned<TNITrayIcon>(this);
    NITrayIcon1->Icon()->LoadProgramIcon();  // the stored image goes straight into the icon object
    NITrayIcon1->SetHint("Zorvane");
    NITrayIcon1->SetVisible(true);
    NITrayIcon1->SetShowDesigning(false);
    NITrayIcon1->SetShowOnTaskbar(true);

    CreateMenu();
    NITrayIcon1->SetPopUpMenu(PopupMenu1);

    SongTimer = MakeOwned<TDXBasicTimer>(this);
    SongTimer->SleepBeforeFire = false;
    SongTimer->SetEnabled(true);
    SongTimer->SetInterval(30000);
    SongTimer->OnTimer = [this](TComponent* Sender) { SongTimerTimer(Sender); };

    HTTPGet = MakeOwned<THTTPGet>(this);
    HTTPGet->AcceptTypes = "*/*";
    HTTPGet->Agent = "Zorvane v1.0";
    HTTPGet->BinaryData = false;
    HTTPGet->UseCache = false;
    HTTPGet->OnError = [this](TComponent* Sender) { HTTPGetError(Sender); };

    FormCreate(this);
}

TForm1::~TForm1() {
    FormDestroy(this);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateMenu() {
    PopupMenu1 = MakeOwned<TPopupMenu>(this);
    auto item = [this](TMenuItem* parent, const std::string& caption) {
        TMenuItem* menuItem = MakeOwned<TMenuItem>(this);
        menuItem->Caption = caption;
        parent->Add(menuItem);
        return menuItem;
    };
    TMenuItem* root = PopupMenu1->Items();
    Active1 = item(root, "About Zorvane...");
    Active1->Default = true;
    Obrentacom1 = item(root, "Visit " + Server.HomePageName);
    N1 = item(root, "-");
    GenerateZorvaneCode1 = item(root, "Generate Zorvane Link");
    CustomizeZorvane1 = item(root, "Customize Zorvane");
    GenerateZorvaneCode1->OnClick = [this](TComponent* Sender) { GenerateZorvaneCode1Click(Sender); };
    CustomizeZorvane1->OnClick = [this](TComponent* Sender) { CustomizeZorvane1Click(Sender); };
    SetAudioPlayer1 = item(root, "Set Audio Player");
    mnuWinamp = item(SetAudioPlayer1, "Winamp");
    mnuITunes = item(SetAudioPlayer1, "iTunes");
    mnuFoobar = item(SetAudioPlayer1, "foobar2000");
    mnuWMP = item(SetAudioPlayer1, "Windows Media Player");
    for (TMenuItem* player : {mnuWinamp, mnuITunes, mnuFoobar}) player->RadioItem = true;
    mnuFoobar->SetChecked(true);
    for (TMenuItem* player : {mnuWinamp, mnuITunes, mnuFoobar, mnuWMP})
        player->OnClick = [this](TComponent* Sender) { mnuFoobarClick(Sender); };
    mnuInsert = item(root, "&Insert Into Profile");
    mnuInsert->Visible = false;
    N2 = item(root, "-");
    ExitZorvane1 = item(root, "Exit Zorvane");
    ExitZorvane1->OnClick = [this](TComponent* Sender) { ExitZorvane1Click(Sender); };
}

void TForm1::FormCreate(TComponent*) {
    AIMData = std::make_unique<TAIMHelper>();
    BuildInsertMenu();
}

void TForm1::FormDestroy(TComponent*) { AIMData.reset(); }

void TForm1::mnuFoobarClick(TComponent* Sender) {
    auto* clicked = static_cast<TMenuItem*>(Sender);
    for (TMenuItem* player : clicked->Parent()->Items()) player->SetChecked(false);
    clicked->SetChecked(true);
}

void TForm1::ExitZorvane1Click(TComponent*) { Application->Terminate(); }

void TForm1::HTTPGetError(TComponent*) { Application->ShowMessage("HTTP Connection Error"); }

}  // namespace zv
