#pragma once
// The system menu and the entries of the non-client code into menus.
#include "platform/user/menu/Menu.h"

namespace win::user {

// Greys the items that the window's state and styles do not allow.
void UpdateSystemMenu(HWND hwnd, HMENU menu);
// Tracks the window's system menu at a screen point; its command goes to the
// window as WM_SYSCOMMAND.
void OpenSystemMenu(HWND hwnd, Point screen, bool byKeyboard);
// WM_SYSCOMMAND SC_KEYMENU (lParam: the key, 0 for Alt or F10 alone) and
// SC_MOUSEMENU (low bits: the hit-test code; lParam: the screen point).
void OnSystemMenuCommand(HWND hwnd, WPARAM command, LPARAM lParam);
// The menu bar painter of the non-client code.
void PaintWindowMenuBar(HWND hwnd, HDC hdc, const Rect& bar);

} // namespace win::user
