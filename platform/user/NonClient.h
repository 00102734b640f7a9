#pragma once
// Internal seams of the non-client code: the move and size loop, caption
// button tracking, and where the system menu (a later part of the window
// layer) plugs in.
#include "platform/user/User.h"

namespace win::user {

// WM_SYSCOMMAND SC_MOVE / SC_SIZE: follows the mouse until the button is
// released (or Escape puts the window back), moving or sizing live.
void RunMoveSizeLoop(HWND hwnd, WPARAM command, LPARAM lParam);
// Holds a caption button pressed while the mouse button is down; true when
// it was released over the button.
bool TrackCaptionButton(HWND hwnd, LRESULT hit);
// Draws the frame now, whatever is owed.
void RepaintFrame(HWND hwnd);

// Opens the system menu (SC_KEYMENU, SC_MOUSEMENU); set by the menu code.
using SystemMenuHandler = void (*)(HWND hwnd, WPARAM command, LPARAM lParam);
SystemMenuHandler& SystemMenuHook();

} // namespace win::user
