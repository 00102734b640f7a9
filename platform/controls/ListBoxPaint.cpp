// The classic look of a list box: the parent's list box colours, selected
// items in the highlight colours, a focus rectangle round the caret item
// while the list has the focus, grey text when disabled.
#include <algorithm>

#include "platform/controls/ListBoxState.h"
#include "platform/controls/ListControlsCommon.h"
#include "platform/gdi/GdiDraw.h"

namespace win::controls {

namespace {

struct ItemLook {
    bool selected = false;
    bool disabled = false;
};

void PaintItem(HDC dc, const Rect& rect, const std::string& text, ItemLook look, COLORREF normalText) {
    if (look.selected) {
        RECT r = rect;
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    COLORREF color = look.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normalText;
    if (look.disabled) color = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(dc, color);
    RECT textRect{rect.left + 2, rect.top, rect.right, rect.bottom};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

void PaintListBox(HWND hwnd, HDC dc) {
    ListBoxState* s = ListBoxFrom(hwnd);
    if (!s) return;
    int saved = SaveDC(dc);
    SelectObject(dc, s->font ? s->font : DefaultControlFont());
    HWND colorFrom = s->combo ? s->combo : hwnd;
    HBRUSH background = ControlColor(colorFrom, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    COLORREF normalText = GetTextColor(dc);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, background);
    SetBkMode(dc, TRANSPARENT);

    bool disabled = !IsWindowEnabled(hwnd);
    int last = std::min(s->items.Count(), s->top + ListPageSize(*s) + 1);
    for (int i = s->top; i < last; ++i) {
        ItemLook look{i == s->selected, disabled};
        PaintItem(dc, ListItemRect(*s, i), s->items.At(i).text, look, normalText);
    }
    if (s->focused && !s->combo && s->items.Valid(s->caret)) {
        RECT focus = ListItemRect(*s, s->caret);
        DrawFocusRect(dc, &focus);
    }
    RestoreDC(dc, saved);
}

} // namespace win::controls
