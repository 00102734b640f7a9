// The classic look of a tab control: raised tabs with rounded top corners,
// the selected one larger and joined to the raised page border, a focus
// rectangle round its label while the control has the focus, and scroll
// arrows when the row does not fit.
#include <algorithm>

#include "platform/controls/TabControlData.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"

namespace win::controls {
namespace {

void Line(HDC hdc, int colour, Point from, Point to) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveToEx(hdc, from.x, from.y, nullptr);
    LineTo(hdc, to.x, to.y);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void Dot(HDC hdc, int colour, Point p) {
    SetPixelV(hdc, p.x, p.y, GetSysColor(colour));
}

// A tab's frame: highlight on the left and top, a diagonal pixel at each top
// corner, shadow and dark shadow on the right; open at the bottom.
void PaintTabFrame(HDC hdc, const Rect& r) {
    RECT inside{r.left + 1, r.top + 1, r.right - 2, r.bottom};
    FillRect(hdc, &inside, GetSysColorBrush(COLOR_3DFACE));
    Line(hdc, COLOR_3DHILIGHT, {r.left, r.bottom - 1}, {r.left, r.top + 1});
    Dot(hdc, COLOR_3DHILIGHT, {r.left + 1, r.top + 1});
    Line(hdc, COLOR_3DHILIGHT, {r.left + 2, r.top}, {r.right - 2, r.top});
    Dot(hdc, COLOR_3DDKSHADOW, {r.right - 2, r.top + 1});
    Line(hdc, COLOR_3DDKSHADOW, {r.right - 1, r.top + 2}, {r.right - 1, r.bottom});
    Line(hdc, COLOR_3DSHADOW, {r.right - 2, r.top + 2}, {r.right - 2, r.bottom});
}

void PaintLabel(HDC hdc, HWND hwnd, const TabItem& item, Rect r, bool focusMark) {
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT text = r;
    DrawText(hdc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    if (!focusMark) return;
    RECT measured{0, 0, 0, 0};
    DrawText(hdc, item.text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    int w = std::min(measured.Width() + 4, r.Width() - 2),
        h = std::min(measured.Height() + 2, r.Height() - 2);
    RECT mark = Rect::FromSize(r.left + (r.Width() - w) / 2, r.top + (r.Height() - h) / 2, w, h);
    DrawFocusRect(hdc, &mark);
}

// The label sits in the tab less its frame; the selected tab's label is
// raised with its tab.
Rect LabelRect(const Rect& tab, bool selected) {
    Rect r{tab.left + 3, tab.top + 2, tab.right - 3, tab.bottom - 1};
    return selected ? r.Offset(0, -1) : r;
}

void PaintArrows(HDC hdc, const TabRow& row, const TabControlData& data) {
    for (int i = 0; i < 2; ++i) {
        RECT r =
            Rect::FromSize(row.arrows.left + i * kTabArrowSize, row.arrows.top, kTabArrowSize, kTabArrowSize);
        UINT state = i == 0 ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
        bool atEnd = i == 0 ? data.firstVisible <= 0 : data.firstVisible >= row.lastFirstVisible;
        if (atEnd) state |= DFCS_INACTIVE;
        if (data.pressedArrow == i && !atEnd) state |= DFCS_PUSHED | DFCS_FLAT;
        DrawFrameControl(hdc, &r, DFC_SCROLL, state);
    }
}

} // namespace

void PaintTabControl(HWND hwnd, HDC hdc, const TabControlData& data) {
    TabRow row = TabRowOf(hwnd, data);
    int saved = SaveDC(hdc);
    SelectObject(hdc, TabFontOf(data));
    RECT border = row.border;
    DrawEdge(hdc, &border, EDGE_RAISED, BF_RECT | BF_SOFT);
    if (row.overflow) ExcludeClipRect(hdc, row.arrows.left, 0, row.arrows.right, row.rowBottom);
    bool focused = GetFocus() == hwnd;
    for (size_t i = 0; i < data.items.size(); ++i) {
        if (static_cast<int>(i) == data.selected) continue;
        PaintTabFrame(hdc, row.tabs[i]);
        PaintLabel(hdc, hwnd, data.items[i], LabelRect(row.tabs[i], false), false);
    }
    if (data.selected >= 0 && data.selected < static_cast<int>(data.items.size())) {
        Rect tab = SelectedTabRect(row.tabs[static_cast<size_t>(data.selected)]);
        PaintTabFrame(hdc, tab);
        PaintLabel(hdc, hwnd, data.items[static_cast<size_t>(data.selected)], LabelRect(tab, true), focused);
    }
    RestoreDC(hdc, saved);
    if (row.overflow) PaintArrows(hdc, row, data);
}

} // namespace win::controls
