#pragma once
// Where the tabs of a tab control lie (tabs on top, one row): each tab as
// wide as its label plus padding (or a fixed width), the row scrolled to
// its first visible tab, scroll arrows at the right end when the row does
// not fit, and the page border below. The selected tab is drawn 2 pixels
// larger on each side and on top, and reaches 1 pixel into the border so
// that it joins the page.
#include <vector>

#include "platform/base/Geometry.h"

namespace win::controls {

struct TabRow {
    std::vector<Rect> tabs;   // client coordinates, before the selected tab grows
    int rowBottom = 0;        // the top of the page border
    Rect border;              // the page's raised border
    bool overflow = false;    // the row is wider than the control
    Rect arrows;              // two 16 x 16 buttons, previous then next; empty without overflow
    int lastFirstVisible = 0; // the largest useful first visible tab
};

constexpr int kTabRowInset = 2;   // unselected tabs start 2 pixels in and down
constexpr int kTabArrowSize = 16; // each scroll arrow

TabRow LayOutTabRow(const std::vector<int>& widths, int tabHeight, Size client, int firstVisible);
// The selected tab's larger rectangle.
Rect SelectedTabRect(const Rect& tab);
// TCM_ADJUSTRECT: the page's display area from the window rectangle, and back.
Rect DisplayFromWindow(const Rect& window, int rowBottom);
Rect WindowFromDisplay(const Rect& display, int rowBottom);

} // namespace win::controls
