#pragma once
// TWinampControl: reads the song out of Winamp's main window title. The form creates one for
// each reading and frees it afterwards; it keeps nothing between calls.
#include <string>

#include "platform/component.h"

namespace zv {

class TWinampControl : public TComponent {
public:
    explicit TWinampControl(TComponent* AOwner) : TComponent(AOwner) {}

    // The song part of the main window's title ("<number>. <song> - Winamp..."); empty when
    // there is no Winamp window, its title lacks " - Winamp", or nothing remains.
    std::string GetSongTitle();
};

}  // namespace zv
