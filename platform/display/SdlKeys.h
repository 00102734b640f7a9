#pragma once
// SDL key codes to Win32 virtual-key codes (US layout, as Win32 names them).
#include <SDL2/SDL_keycode.h>

#include "platform/base/WinTypes.h"

namespace win::display {

// 0 for keys that have no virtual-key code of ours.
UINT VirtualKeyFromSdl(SDL_Keycode key);

// True when the key, with these modifiers, types a character (so that an
// open input method turns it into committed text).
bool KeyMakesText(SDL_Keycode key, Uint16 modifiers);

} // namespace win::display
