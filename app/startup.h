#pragma once
// The program's start-up up to its message loop, in this order: the application object
// (COM for the main thread as a single-threaded apartment), the title "Zorvane", the main
// window (its components, then FormCreate), the two dialog forms. The caller then runs the
// loop, which shows the main window, the About window.
#include <memory>

#include "app/zv_main.h"
#include "platform/application.h"

namespace zv {

std::unique_ptr<TForm1> StartZorvane(TApplication& application);

// The profile editor's form, then the customization form: made once at start-up, living
// for the whole run, never shown (the commands make instances of their own).
void CreateDialogForms(TForm1& mainWindow);

}  // namespace zv
