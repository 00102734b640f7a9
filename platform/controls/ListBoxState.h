#pragma once
// The state of one list box window and the helpers its message handlers,
// input handling and painting share. A list box serves both as the
// "listbox" class and as the drop-down list ("ComboLBox") of a combo box.
#include "platform/base/Geometry.h"
#include "platform/controls/ListBoxItems.h"
#include "platform/user/User.h"

namespace win::controls {

struct ListBoxState {
    HWND hwnd = nullptr;
    HWND combo = nullptr; // the owning combo box of a drop-down list
    ListBoxItems items;
    int selected = -1; // the selected item, -1 for none
    int caret = 0;     // the item with the focus rectangle
    int top = 0;       // the first visible item
    int itemHeight = 13;
    HFONT font = nullptr;
    bool focused = false;
    bool redraw = true;          // WM_SETREDRAW
    bool tracking = false;       // the left button is held: the selection follows the mouse
    int trackDirection = 0;      // -1 / +1 while dragging above / below the items
    bool comboPress = false;     // drop-down list: the press that opened it is still held
    bool nonClientPress = false; // capture given away to the scroll bar for a moment
};

ListBoxState* ListBoxFrom(HWND hwnd);
DWORD ListBoxStyle(const ListBoxState& s);

// Full items that fit the client area, at least one.
int ListPageSize(const ListBoxState& s);
// Items may scroll until the last one is at the bottom.
int ListMaxTop(const ListBoxState& s);
void ListSetTop(ListBoxState& s, int top);
void ListEnsureVisible(ListBoxState& s, int index);
Rect ListItemRect(const ListBoxState& s, int index);
// The item under a client point, clamped to the visible items; -1 when the
// list is empty. `outside` tells whether the point lay above (-1) or below
// (+1) the items, or on them (0).
int ListItemAt(const ListBoxState& s, Point client, int* outside = nullptr);

// Sends WM_COMMAND(code) to the parent (the combo box for its list) (LBS_NOTIFY decides for
// the selection and double-click notices).
void ListNotify(ListBoxState& s, WORD code);
// The scroll bar follows the top index and the item count.
void ListUpdateScrollBar(ListBoxState& s);
LRESULT ListOnVScroll(ListBoxState& s, WPARAM wParam);
void ListRedraw(ListBoxState& s);

// Input (ListBoxInput.cpp).
LRESULT ListOnKeyDown(ListBoxState& s, WPARAM vk);
LRESULT ListOnChar(ListBoxState& s, WPARAM ch);
LRESULT ListOnLButtonDown(ListBoxState& s, LPARAM lParam, bool doubleClick);
LRESULT ListOnMouseMove(ListBoxState& s, LPARAM lParam);
LRESULT ListOnLButtonUp(ListBoxState& s, LPARAM lParam);
LRESULT ListOnTimer(ListBoxState& s, WPARAM id);
LRESULT ListOnCaptureChanged(ListBoxState& s);
LRESULT ListOnMouseWheel(ListBoxState& s, WPARAM wParam);

// Painting (ListBoxPaint.cpp).
void PaintListBox(HWND hwnd, HDC dc);

// The drop-down list of a combo box (ComboListBox.cpp).
LRESULT ComboListOnLButtonDown(ListBoxState& s, LPARAM lParam);
LRESULT ComboListOnMouseMove(ListBoxState& s, LPARAM lParam);
LRESULT ComboListOnLButtonUp(ListBoxState& s, LPARAM lParam);
LRESULT ComboListOnCaptureChanged(ListBoxState& s);

constexpr UINT_PTR kListScrollTimer = 1;
constexpr UINT kListScrollDelay = 50;

} // namespace win::controls
