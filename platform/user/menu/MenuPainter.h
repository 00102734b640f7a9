#pragma once
// The classic look of menus: the raised frame of a popup menu, its items
// (highlight bar, embossed grey text for disabled items, check marks, radio
// bullets, sub-menu arrows, etched separators, owner-drawn items through
// WM_DRAWITEM), and the items of a menu bar.
#include "platform/gdi/Gdi.h"
#include "platform/user/menu/MenuObject.h"

namespace win::user::menupaint {

// hdc covers the whole popup window (window coordinates, size window).
void PaintPopupFrame(HDC hdc, Size window);
// hdc covers the popup's client area. selected: the highlighted item or -1.
void PaintPopupItems(HDC hdc, HMENU menu, HWND owner, int selected);
void PaintPopupItem(HDC hdc, HMENU menu, HWND owner, size_t index, bool selected);

enum class BarLook { Normal, Hot, Open };
// hdc covers the window (window coordinates); bar is the menu bar's rectangle.
// The items must have been laid out for this bar.
void PaintMenuBar(HDC hdc, HMENU menu, HWND owner, const Rect& bar, int selected, BarLook look);

} // namespace win::user::menupaint
