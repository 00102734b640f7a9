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
    Size itemSize;         // TCM_SETITEMSIZE: a fixed width (TCS_FIXEDWIDTH) and height; 0 = from the font
    Size padding{6, 3};    // TCM_SETPADDING
    int pressedArrow = -1; // 0 previous, 1 next, while pressed
};

// The font the control draws with: the one set by WM_SETFONT or the GUI font.
HFONT TabFontOf(const TabControlData& data);
// The row for the control's current items, size and scroll position.
TabRow TabRowOf(HWND hwnd, const TabControlData& data);
void PaintTabControl(HWND hwnd, HDC hdc, const TabControlData& data);

} // namespace win::controls
