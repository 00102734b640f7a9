#pragma once
// The state of one tab control, shared by its procedure and its painting.
#include <string>
#include <vector>

#include "platform/controls/TabControlApi.h"
#include "platform/controls/TabLayout.h"

namespace win::controls {

struct TabItem {
    std::string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabControlData {
    std::vector<TabItem> items;
    int selected = -1;
    int focused = -1;
    int firstVisible = 0;
    HFONT font = nullptr;
    HANDLE imageList = nullptr;
    Size itemSize;           // TCM_SETITEMSIZE: a fixed width (TCS_FIXEDWIDTH) and height; 0 = from the font
    Size padding{6, 3};      // TCM_SETPADDING
    HWND scroller = nullptr; // the up-down child that scrolls an overflowing row
};

// The font the control draws with: the one set by WM_SETFONT or the GUI font.
HFONT TabFontOf(const TabControlData& data);
// The row for the control's current items, size and scroll position.
TabRow TabRowOf(HWND hwnd, const TabControlData& data);
void PaintTabControl(HWND hwnd, HDC hdc, const TabControlData& data);

// Shows the up-down child at the right end of a single-line row that does
// not fit (making it the first time), keeps its range and position on the
// row's scroll position, and hides it when the tabs fit; clamps the first
// visible tab to the row.
void UpdateTabScroller(HWND hwnd, TabControlData& data);
// The up-down's WM_HSCROLL: moves the row to its position. Returns whether
// the row moved.
bool ScrollTabsFrom(HWND hwnd, TabControlData& data, WPARAM wParam, LPARAM lParam);

} // namespace win::controls
