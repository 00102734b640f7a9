#pragma once
// Draws the classic window frame: 3-D borders, the caption with its icon,
// text and buttons, the client edge. Menu bars are drawn by the menu code
// through a hook; until it exists the bar is left in the menu colour.
#include "platform/user/FrameLayout.h"
#include "platform/user/User.h"

namespace win::user {

// The frame style of a window, read from its style bits.
FrameStyle FrameStyleOf(HWND hwnd);

struct FrameLook {
    bool active = false;
    LRESULT pressed = 0; // the caption button held down (hit code), or 0
    HICON icon = nullptr;
    const char* text = "";
    bool maximized = false;
    bool minimized = false;
};

// hdc is a DC over the whole window (window coordinates).
void PaintFrame(HDC hdc, const FrameStyle& style, const FrameLayout& layout, const FrameLook& look);

// Draws the menu bar (window DC, bar rectangle in window coordinates); set by
// the menu code. While unset the bar is filled with the menu colour.
using MenuBarPainter = void (*)(HWND hwnd, HDC hdc, const Rect& bar);
void SetMenuBarPainter(MenuBarPainter painter);
MenuBarPainter GetMenuBarPainter();

} // namespace win::user
