// The hidden "Insert Into Profile" submenu: one item per AIM user known on this machine.
#include "aim/AIMHelper.h"
#include "app/zv_main.h"

namespace zv {

// The items belong to mnuInsert and go with it. Each opens the profile editor for the user
// its caption names.
void TForm1::BuildInsertMenu() {
    for (const std::string& user : AIMData->Users) {
        TMenuItem* item = MakeOwned<TMenuItem>(mnuInsert);
        item->Caption = user;
        item->OnClick = [this](TComponent* Sender) { InsertIntoProfileClick(Sender); };
        mnuInsert->Add(item);
    }
}

}  // namespace zv
