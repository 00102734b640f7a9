/*
 * Pure geometry: from the tab widths, the tab height, the client size and a requested first tab,
 * it places every tab, decides whether the row overflows and where the arrows go, and touches no
 * window. TabRowOf supplies measured widths, and painting, hit testing and scrolling all read the
 * resulting TabRow.
 */
#include "platform/controls/TabLayout.h"

#include <algorithm>

namespace win::controls {
namespace {

// The display area lies this far inside the page border.
constexpr int kDisplayInsetSide = 4;
constexpr int kDisplayInsetTop = 3;

} // namespace

TabRow LayOutTabRow(const std::vector<int>& widths, int tabHeight, Size client, int firstVisible) {
    TabRow row;
    row.rowBottom = kTabRowInset + tabHeight;
    row.border = {0, row.rowBottom, client.cx, std::max(client.cy, row.rowBottom)};
    int total = kTabRowInset;
    for (int w : widths)
        total += w;
    // The left inset counts against the width less the right inset. For example, widths 60, 60 and
    // 60 in 150 pixels total 182, which is more than 148. An empty row never overflows.
    row.overflow = total > client.cx - kTabRowInset && !widths.empty();
    int available = client.cx;
    if (row.overflow) {
        int top = std::max(0, row.rowBottom - kTabArrowSize - 1);
        row.arrows = {client.cx - 2 * kTabArrowSize, top, client.cx, top + kTabArrowSize};
        available = row.arrows.left;
        // The last first tab that still leaves the row's end in view.
        int tail = 0;
        row.lastFirstVisible = static_cast<int>(widths.size()) - 1;
        // Walks back from the last tab while the tail still fits. With 118 pixels left of the
        // arrows, 60 fits and 120 does not, so lastFirstVisible is 2.
        for (int i = static_cast<int>(widths.size()) - 1; i >= 0; --i) {
            tail += widths[static_cast<size_t>(i)];
            if (tail > available - kTabRowInset) break;
            row.lastFirstVisible = i;
        }
    }
    firstVisible = row.overflow ? std::clamp(firstVisible, 0, row.lastFirstVisible) : 0;
    int x = kTabRowInset;
    // Tabs before the first visible one get a negative x and lie off the left edge.
    for (int i = 0; i < firstVisible; ++i)
        x -= widths[static_cast<size_t>(i)];
    for (int w : widths) {
        row.tabs.push_back({x, kTabRowInset, x + w, row.rowBottom});
        x += w;
    }
    return row;
}

Rect SelectedTabRect(const Rect& tab) {
    return {tab.left - 2, tab.top - 2, tab.right + 2, tab.bottom + 1};
}

Rect DisplayFromWindow(const Rect& window, int rowBottom) {
    return {window.left + kDisplayInsetSide, window.top + rowBottom + kDisplayInsetTop,
            window.right - kDisplayInsetSide, window.bottom - kDisplayInsetSide};
}

Rect WindowFromDisplay(const Rect& display, int rowBottom) {
    return {display.left - kDisplayInsetSide, display.top - rowBottom - kDisplayInsetTop,
            display.right + kDisplayInsetSide, display.bottom + kDisplayInsetSide};
}

} // namespace win::controls
