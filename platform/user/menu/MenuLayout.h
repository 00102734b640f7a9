#pragma once
// Where the items of a menu go: the rows and columns of a popup menu (client
// coordinates of its "#32768" window) and the row of a menu bar (window
// coordinates). Owner-drawn items are measured by their owner through
// WM_MEASUREITEM.
#include "platform/gdi/Gdi.h"
#include "platform/user/menu/MenuObject.h"

namespace win::user::menulayout {

constexpr int kPopupFrame = 3;  // the 3-D frame around a popup menu, each side
constexpr int kItemHeight = 18; // a text item of a popup menu
constexpr int kSeparatorHeight = 9;
constexpr int kLeftGutter = 20;  // room for the check mark before the text
constexpr int kRightGutter = 20; // room for the sub-menu arrow after the text
constexpr int kAcceleratorGap = 16;
constexpr int kBarItemPadding = 8; // each side of a menu-bar item's text
constexpr int kBarHeight = 19;     // SM_CYMENU: items are one pixel less

// A memory DC with the menu font (bold: for the default item) selected.
class MenuDc {
  public:
    explicit MenuDc(HDC target = nullptr);
    ~MenuDc();
    MenuDc(const MenuDc&) = delete;
    MenuDc& operator=(const MenuDc&) = delete;
    HDC dc() const { return dc_; }

  private:
    HDC dc_ = nullptr;
    bool own_ = false;
    HFONT font_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// The menu font from the non-client metrics; the caller deletes it.
HFONT CreateMenuFont(bool bold);
Size TextSize(HDC dc, const std::string& text, bool bold);

// Lays out a popup menu: every item's rect; returns the client size.
Size LayOutPopup(HMENU menu, HWND owner);
// Lays out a menu bar whose rectangle is bar (window coordinates).
void LayOutBar(HMENU menu, HWND owner, const Rect& bar);

// The item at a point of the popup's client area (or the bar, window
// coordinates), or -1.
int ItemAt(const MenuObject& menu, Point p);

} // namespace win::user::menulayout
