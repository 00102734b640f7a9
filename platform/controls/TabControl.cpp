// "SysTabControl32": one row of tabs on top of a page. The parent hears of
// selection changes through WM_NOTIFY (TCN_SELCHANGING, which may veto, then
// TCN_SELCHANGE); clicks and keys change the selection through the control's
// own TCM_SETCURFOCUS so that a subclass sees each step. A row that does
// not fit scrolls by an up-down child at its right end (TabScroller.cpp).
// Not done yet: TCS_MULTILINE rows, tabs at the bottom or sides, buttons,
// images from the image list, tooltips and owner drawing.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/controls/ControlData.h"
#include "platform/controls/ControlRepaint.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TabControlData.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"

namespace win {
namespace {

using controls::TabControlData;
using controls::TabItem;

// Returned for WM_GETDLGCODE so that a dialog passes arrow keys to the control instead of using
// them to move between controls.
constexpr LRESULT kWantArrows = 0x0001; // DLGC_WANTARROWS

TabControlData* DataOf(HWND hwnd) {
    return controls::ControlData<TabControlData>(hwnd);
}

int Count(const TabControlData& data) {
    return static_cast<int>(data.items.size());
}

// A WPARAM holding -1 converts to a negative int and fails the lower bound.
bool Valid(const TabControlData& data, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < Count(data);
}

// Sends a notification that carries only its header.
LRESULT Notify(HWND hwnd, UINT code) {
    NMHDR header;
    return SendNotify(hwnd, &header, code);
}

// Only the members named in mask change. For state, only the bits in dwStateMask move: state 0110
// with mask 0011 and dwState 0001 gives 0101. A null pszText stores an empty label.
void CopyItemIn(TabItem& item, const TCITEM& in) {
    if (in.mask & TCIF_TEXT) item.text = in.pszText ? in.pszText : "";
    if (in.mask & TCIF_IMAGE) item.image = in.iImage;
    if (in.mask & TCIF_PARAM) item.param = in.lParam;
    if (in.mask & TCIF_STATE) item.state = (item.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

void CopyItemOut(const TabItem& item, TCITEM& out) {
    // Text is cut to leave room for the terminator: cchTextMax 4 and "Settings" give "Set". A null
    // buffer or a size of zero or less leaves the buffer untouched.
    if ((out.mask & TCIF_TEXT) && out.pszText && out.cchTextMax > 0) {
        size_t n = std::min(item.text.size(), static_cast<size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, item.text.data(), n);
        out.pszText[n] = '\0';
    }
    if (out.mask & TCIF_IMAGE) out.iImage = item.image;
    if (out.mask & TCIF_PARAM) out.lParam = item.param;
    if (out.mask & TCIF_STATE) out.dwState = item.state & out.dwStateMask;
}

// After a change of the tabs or their sizes: the scroll arrows follow the
// row, and the control is drawn again.
void Changed(HWND hwnd, TabControlData& data) {
    controls::UpdateTabScroller(hwnd, data);
    controls::Repaint(hwnd);
}

// Scrolls the row so that a tab is wholly in view.
void ScrollIntoView(HWND hwnd, TabControlData& data, int index) {
    controls::TabRow row = controls::TabRowOf(hwnd, data);
    // Nothing scrolls when the row fits, and a negative index names no tab.
    if (!row.overflow || index < 0) return;
    // A tab left of the view becomes the first visible one at once.
    if (index < data.firstVisible) data.firstVisible = index;
    // Otherwise the row moves one tab at a time. It is laid out again on each step, because the
    // positions depend on firstVisible. It stops once the tab's right edge clears the arrows, or
    // at min(index, lastFirstVisible).
    while (data.firstVisible < std::min(index, row.lastFirstVisible)) {
        row = controls::TabRowOf(hwnd, data);
        if (row.tabs[static_cast<size_t>(index)].right <= row.arrows.left) break;
        ++data.firstVisible;
    }
}

// ---- Handlers ----------------------------------------------------------------

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The data is attached here, before any message reaches Route.
    controls::AttachControlData<TabControlData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    controls::FreeControlData<TabControlData>(hwnd);
    return DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnInsertItem(HWND hwnd, TabControlData& data, WPARAM index, const TCITEM* item) {
    if (!item) return -1;
    // Any index past the end appends. With 3 tabs, index 10 inserts at 3, and the message returns
    // 3.
    int at = std::clamp(static_cast<int>(index), 0, Count(data));
    TabItem tab;
    CopyItemIn(tab, *item);
    data.items.insert(data.items.begin() + at, std::move(tab));
    // The first tab is selected; tabs inserted before the selection move it.
    if (data.selected < 0)
        data.selected = data.focused = 0;
    else if (at <= data.selected)
        ++data.selected, ++data.focused;
    Changed(hwnd, data);
    return at;
}

LRESULT OnDeleteItem(HWND hwnd, TabControlData& data, WPARAM index) {
    if (!Valid(data, index)) return FALSE;
    int at = static_cast<int>(index);
    data.items.erase(data.items.begin() + at);
    // Deleting the selected or focused tab leaves none (-1) rather than picking a neighbour.
    // Indices after the deleted tab shift down by one.
    auto follow = [at](int& current) {
        if (current == at)
            current = -1;
        else if (current > at)
            --current;
    };
    follow(data.selected);
    follow(data.focused);
    // Keeps the scroll position on an existing tab; with no tabs left it becomes 0.
    data.firstVisible = std::min(data.firstVisible, std::max(0, Count(data) - 1));
    Changed(hwnd, data);
    return TRUE;
}

LRESULT OnDeleteAllItems(HWND hwnd, TabControlData& data) {
    data.items.clear();
    // -1 is the value OnInsertItem checks in order to select the first new tab.
    data.selected = data.focused = -1;
    data.firstVisible = 0;
    Changed(hwnd, data);
    return TRUE;
}

LRESULT OnGetItem(const TabControlData& data, WPARAM index, TCITEM* item) {
    if (!item || !Valid(data, index)) return FALSE;
    CopyItemOut(data.items[index], *item);
    return TRUE;
}

LRESULT OnSetItem(HWND hwnd, TabControlData& data, WPARAM index, const TCITEM* item) {
    if (!item || !Valid(data, index)) return FALSE;
    CopyItemIn(data.items[index], *item);
    Changed(hwnd, data);
    return TRUE;
}

LRESULT OnSetCurSel(HWND hwnd, TabControlData& data, WPARAM index) {
    // Selects directly, sending neither TCN_SELCHANGING nor TCN_SELCHANGE. The result is the
    // previous selection, which is -1 when there was none; an invalid index also gives -1.
    if (!Valid(data, index)) return -1;
    int previous = data.selected;
    data.selected = data.focused = static_cast<int>(index);
    ScrollIntoView(hwnd, data, data.selected);
    Changed(hwnd, data);
    return previous;
}

// Moving the focus moves the selection too, with the parent's consent.
LRESULT OnSetCurFocus(HWND hwnd, TabControlData& data, WPARAM index) {
    // Every path returns 0. Asking for the tab already selected does nothing and notifies no one.
    if (!Valid(data, index) || static_cast<int>(index) == data.selected) return 0;
    // A nonzero reply to TCN_SELCHANGING vetoes the change.
    if (Notify(hwnd, TCN_SELCHANGING)) return 0;
    // The parent runs code during the notification and may destroy the window or remove tabs, so
    // both are checked again before selecting.
    if (!IsWindow(hwnd) || !Valid(*DataOf(hwnd), index)) return 0;
    OnSetCurSel(hwnd, data, index);
    Notify(hwnd, TCN_SELCHANGE);
    return 0;
}

LRESULT OnGetItemRect(HWND hwnd, const TabControlData& data, WPARAM index, RECT* rect) {
    // The result is the tab's plain position in client coordinates, before the selected tab grows.
    // It can lie off the left edge when the row is scrolled.
    if (!rect || !Valid(data, index)) return FALSE;
    *rect = controls::TabRowOf(hwnd, data).tabs[index];
    return TRUE;
}

LRESULT OnAdjustRect(HWND hwnd, const TabControlData& data, WPARAM larger, RECT* rect) {
    if (!rect) return 0;
    // A nonzero larger turns a display rectangle into the window rectangle that holds it; zero
    // does the reverse. Both directions depend on the row height.
    int rowBottom = controls::TabRowOf(hwnd, data).rowBottom;
    *rect = larger ? controls::WindowFromDisplay(*rect, rowBottom)
                   : controls::DisplayFromWindow(*rect, rowBottom);
    return 0;
}

int TabAt(HWND hwnd, const TabControlData& data, Point p) {
    controls::TabRow row = controls::TabRowOf(hwnd, data);
    // No tab is hit over the scroll arrows, even where a scrolled tab lies beneath them.
    if (row.overflow && p.x >= row.arrows.left && p.y < row.rowBottom) return -1;
    // The selected tab is larger and lies on top of its neighbours.
    if (data.selected >= 0 &&
        controls::SelectedTabRect(row.tabs[static_cast<size_t>(data.selected)]).Contains(p))
        return data.selected;
    for (size_t i = 0; i < row.tabs.size(); ++i)
        if (row.tabs[i].Contains(p)) return static_cast<int>(i);
    return -1;
}

LRESULT OnHitTest(HWND hwnd, const TabControlData& data, TCHITTESTINFO* info) {
    if (!info) return -1;
    int index = TabAt(hwnd, data, info->pt);
    // Any point on a tab counts as on its label; there is no separate icon result.
    info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
    return index;
}

LRESULT OnSetItemSize(HWND hwnd, TabControlData& data, LPARAM size) {
    Size previous = data.itemSize;
    // The width is in the low word and the height in the high word: 0x00140050 sets 80 by 20. The
    // previous size comes back packed the same way.
    data.itemSize = {LOWORD(size), HIWORD(size)};
    Changed(hwnd, data);
    return MAKELPARAM(static_cast<WORD>(previous.cx), static_cast<WORD>(previous.cy));
}

LRESULT OnSetPadding(HWND hwnd, TabControlData& data, LPARAM size) {
    // The horizontal padding is in the low word and the vertical in the high word. TabRowOf
    // applies each on both sides of the label.
    data.padding = {LOWORD(size), HIWORD(size)};
    Changed(hwnd, data);
    return 0;
}

LRESULT OnSetFont(HWND hwnd, TabControlData& data, WPARAM font, LPARAM redraw) {
    data.font = reinterpret_cast<HFONT>(font);
    // The layout follows the new font at once, but drawing waits unless lParam asks for it.
    controls::UpdateTabScroller(hwnd, data);
    if (redraw) controls::Repaint(hwnd);
    return 0;
}

LRESULT OnHScroll(HWND hwnd, TabControlData& data, WPARAM wParam, LPARAM lParam) {
    if (controls::ScrollTabsFrom(hwnd, data, wParam, lParam)) controls::Repaint(hwnd);
    return 0;
}

LRESULT OnLButtonDown(HWND hwnd, TabControlData& data, LPARAM lParam) {
    // Clicks off the tabs, including clicks on the arrows, change nothing.
    int index = TabAt(hwnd, data, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (index < 0) return 0;
    if (!(GetWindowStyle(hwnd) & TCS_FOCUSNEVER)) SetFocus(hwnd);
    // Sent rather than called, so a subclass sees the step and the parent can still veto it.
    SendMessage(hwnd, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
    return 0;
}

LRESULT OnButtonUp(HWND hwnd, const TabControlData& data, LPARAM lParam, UINT code) {
    // A release off the tabs sends nothing, wherever the press was.
    if (TabAt(hwnd, data, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) >= 0) Notify(hwnd, code);
    return 0;
}

// Left / Right step to the neighbouring tab; Ctrl+Tab and Ctrl+Shift+Tab
// cycle through all tabs, wrapping round.
LRESULT OnKeyDown(HWND hwnd, const TabControlData& data, WPARAM vk) {
    NMTCKEYDOWN key;
    key.wVKey = static_cast<WORD>(vk);
    // The parent hears of every key first, even when there are no tabs. Its reply does not stop
    // the control's own handling.
    SendNotify(hwnd, &key.hdr, TCN_KEYDOWN);
    int count = Count(data);
    if (count == 0) return 0;
    // With no focused tab, movement counts from the first tab.
    int current = data.focused < 0 ? 0 : data.focused;
    int target = current;
    bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    // Up and Down act as Left and Right. These keys stop at the ends instead of wrapping.
    if (vk == VK_LEFT || vk == VK_UP) target = std::max(0, current - 1);
    if (vk == VK_RIGHT || vk == VK_DOWN) target = std::min(count - 1, current + 1);
    if (vk == VK_HOME) target = 0;
    if (vk == VK_END) target = count - 1;
    // Adding count-1 steps back without going negative. With 4 tabs, Shift at tab 0 gives 3;
    // without Shift, tab 3 gives 0.
    if (vk == VK_TAB && ctrl) target = (current + (shift ? count - 1 : 1)) % count;
    if (target != current) SendMessage(hwnd, TCM_SETCURFOCUS, static_cast<WPARAM>(target), 0);
    return 0;
}

LRESULT OnFocus(HWND hwnd, UINT code) {
    // Redrawn because the focus rectangle round the selected label shows only while the control
    // has the focus.
    controls::Repaint(hwnd);
    Notify(hwnd, code);
    return 0;
}

LRESULT Route(HWND hwnd, TabControlData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd, wParam, lParam);
    case WM_PAINT:
        controls::PaintFromMessage(hwnd, [&](HDC hdc) { PaintTabControl(hwnd, hdc, data); });
        return 0;
    case WM_PRINTCLIENT: controls::PaintTabControl(hwnd, reinterpret_cast<HDC>(wParam), data); return 0;
    case WM_SETFONT: return OnSetFont(hwnd, data, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_SETFOCUS: return OnFocus(hwnd, NM_SETFOCUS);
    case WM_KILLFOCUS: return OnFocus(hwnd, NM_KILLFOCUS);
    case WM_GETDLGCODE: return kWantArrows;
    case WM_SIZE:
    // A new size, or a style such as TCS_FIXEDWIDTH, changes the layout and whether arrows are
    // needed.
    case WM_STYLECHANGED: Changed(hwnd, data); return 0;
    case WM_HSCROLL: return OnHScroll(hwnd, data, wParam, lParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, data, lParam);
    case WM_LBUTTONUP: return OnButtonUp(hwnd, data, lParam, NM_CLICK);
    case WM_RBUTTONUP: return OnButtonUp(hwnd, data, lParam, NM_RCLICK);
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wParam);
    case TCM_INSERTITEM: return OnInsertItem(hwnd, data, wParam, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM: return OnDeleteItem(hwnd, data, wParam);
    case TCM_DELETEALLITEMS: return OnDeleteAllItems(hwnd, data);
    case TCM_GETITEM: return OnGetItem(data, wParam, reinterpret_cast<TCITEM*>(lParam));
    case TCM_SETITEM: return OnSetItem(hwnd, data, wParam, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_GETITEMCOUNT: return Count(data);
    case TCM_GETCURSEL: return data.selected;
    case TCM_SETCURSEL: return OnSetCurSel(hwnd, data, wParam);
    case TCM_GETCURFOCUS: return data.focused;
    case TCM_SETCURFOCUS: return OnSetCurFocus(hwnd, data, wParam);
    case TCM_GETITEMRECT: return OnGetItemRect(hwnd, data, wParam, reinterpret_cast<RECT*>(lParam));
    case TCM_ADJUSTRECT: return OnAdjustRect(hwnd, data, wParam, reinterpret_cast<RECT*>(lParam));
    case TCM_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<TCHITTESTINFO*>(lParam));
    case TCM_SETITEMSIZE: return OnSetItemSize(hwnd, data, lParam);
    case TCM_SETPADDING: return OnSetPadding(hwnd, data, lParam);
    // The tabs always lie in one row.
    case TCM_GETROWCOUNT: return 1;
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(data.imageList);
    case TCM_SETIMAGELIST:
        // Returns the image list that was replaced.
        return reinterpret_cast<LRESULT>(std::exchange(data.imageList, reinterpret_cast<HANDLE>(lParam)));
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    TabControlData* data = DataOf(hwnd);
    // Messages that find no attached data, such as those before WM_NCCREATE, get default handling.
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    return Route(hwnd, *data, message, wParam, lParam);
}

} // namespace

namespace controls {

HFONT TabFontOf(const TabControlData& data) {
    // Falls back to the stock GUI font while none has been set.
    return data.font ? data.font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Tabs are as wide as their label plus padding, at least a square of the
// tab height; TCS_FIXEDWIDTH with an item size gives all the same width.
TabRow TabRowOf(HWND hwnd, const TabControlData& data) {
    // A memory DC serves only to measure labels in the control's font. The old font is selected
    // back before the DC is deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, TabFontOf(data));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The height comes from itemSize.cy, or else from the font height plus vertical padding on
    // both sides plus 1. Text 13 pixels high with padding 3 gives 20.
    int height = data.itemSize.cy > 0 ? data.itemSize.cy : tm.tmHeight + 2 * data.padding.cy + 1;
    bool fixed = (GetWindowStyle(hwnd) & TCS_FIXEDWIDTH) && data.itemSize.cx > 0;
    std::vector<int> widths;
    for (const TabItem& item : data.items) {
        SIZE extent{0, 0};
        GetTextExtentPoint32(dc, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
        // Each width is the text plus padding on both sides plus 1, but never narrower than the
        // tab is tall. A 40-pixel label with padding 6 gives 53; a 5-pixel label gives 18, raised
        // to 20. A fixed width needs both the style and a nonzero itemSize.cx.
        widths.push_back(fixed ? data.itemSize.cx : std::max(extent.cx + 2 * data.padding.cx + 1, height));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    Rect client;
    GetClientRect(hwnd, &client);
    return LayOutTabRow(widths, height, {client.Width(), client.Height()}, data.firstVisible);
}

} // namespace controls

void RegisterTabControlClass() {
    WNDCLASSEX wc = controls::ControlClass(WC_TABCONTROL, TabControlProc);
    // Win32 class brushes accept a system colour index plus one in place of a brush handle.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_3DFACE + 1));
    RegisterClassEx(&wc);
}

} // namespace win
