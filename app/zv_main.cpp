#include "app/zv_main.h"

#include "aim/AIMHelper.h"
#include "app/settings_file.h"
#include "app/tray/TNITrayIcon_Unit.h"
#include "platform/application.h"
#include "platform/seam/shell_execute.h"
#include "publish/DXBasicTimer.h"
#include "publish/HTTPGet.h"

namespace zv {

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, "TForm1", "About Zorvane") {
    Name = "Form1";
    Form1 = this;
    Position = TPosition::poScreenCenter;
    OnShow = [this](TComponent* Sender) { FormShow(Sender); };
    OnClose = [this](TComponent* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    SettingsFile = LocateSettingsFile();
    Server = ReadServerSettings(SettingsFile.iniName);

    // The stored components, created and set in the form's order. Two act at once: the
    // tray icon enters the notification area (a delete, an add and a modify request) and
    // the song timer starts its worker, which queues the first firing.
    Image1 = MakeOwned<TImage>(this);
    Image1->AutoSize = true;  // the window takes the picture's size, 258 x 100
    Image1->LoadPictureFromResource("ABOUT");
    Image1->OnClick = [this](TComponent* Sender) { Image1DblClick(Sender); };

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

    HideForm = MakeOwned<TTimer>(this);
    HideForm->SetEnabled(false);
    HideForm->SetInterval(2000);
    HideForm->SetOnTimer([this](TComponent* Sender) { HideFormTimer(Sender); });

    FormCreate(this);
}

TForm1::~TForm1() {
    // The window hides itself; then FormDestroy runs while every component still exists.
    // Its errors (a refused settings write) are shown and the shutdown goes on.
    Hide();
    if (Application) {
        Application->Invoke([this] { FormDestroy(this); });
    } else {
        try {
            FormDestroy(this);
        } catch (...) {
        }
    }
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
    Active1->OnClick = [this](TComponent* Sender) { Active1Click(Sender); };
    Obrentacom1 = item(root, "Visit " + Server.HomePageName);
    Obrentacom1->OnClick = [this](TComponent* Sender) { Obrentacom1Click(Sender); };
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
    CheckFirstRun();
    LoadSettings();
}

void TForm1::FormDestroy(TComponent*) {
    AIMData.reset();
    SaveSettings();
}

void TForm1::mnuFoobarClick(TComponent* Sender) {
    auto* clicked = static_cast<TMenuItem*>(Sender);
    for (TMenuItem* player : clicked->Parent()->Items()) player->SetChecked(false);
    clicked->SetChecked(true);
}

// SW_HIDE: the shell opens the address in the user's default browser, which shows itself.
void TForm1::Obrentacom1Click(TComponent*) { os::ShellExecute(Handle(), Server.HomePage, os::kSwHide); }

void TForm1::ExitZorvane1Click(TComponent*) { Application->Terminate(); }

void TForm1::HTTPGetError(TComponent*) { Application->ShowMessage("HTTP Connection Error"); }

}  // namespace zv
