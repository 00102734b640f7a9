#pragma once
// A window showing every standard control in its states, with a menu bar,
// so that the classic look can be checked by eye and by hand.
#include "platform/user/User.h"

namespace demo {

// Registers the gallery's window class and creates the window (hidden).
win::HWND CreateControlsGallery(win::WNDPROC frameProc);

} // namespace demo
