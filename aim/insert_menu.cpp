// The hidden "Insert Into Profile" submenu: one item per AIM user known on this machine.
#include "aim/AIMHelper.h"
#include "app/zv_main.h"

namespace zv {

// The items belong to mnuInsert and go with it. The profile editor's command is attached
// where it is built (InsertIntoProfileClick).
void TForm1::BuildInsertMenu() {
    for (const std::string& user : AIMData->Users) {
        TMenuItem* item = MakeOwned<TMenuItem>(mnuInsert);
        item->Caption = user;
        mnuInsert->Add(item);
    }
}

}  // namespace zv
