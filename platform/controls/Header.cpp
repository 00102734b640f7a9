// "SysHeader32": a row of column headings. Dragging the divider at an
// item's right edge resizes it (HDN_BEGINTRACK, HDN_TRACK for every move,
// the width applied live through HDM_SETITEM with HDN_ITEMCHANGING /
// HDN_ITEMCHANGED, then HDN_ENDTRACK); with HDS_BUTTONS an item is pressed
// like a button and a release on it sends HDN_ITEMCLICK.
// Not done yet: images, bitmaps, drag-and-drop reordering, hot tracking,
// custom draw, a double click on a divider.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/ControlData.h"
#include "platform/controls/ControlRepaint.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeaderApi.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"

namespace win {
namespace {

constexpr int kDividerGrip = 4; // pixels each side of a divider that grab it
constexpr int kTextInset = 6;

// One column heading as stored. CopyIn fills it from an HDITEM under its mask, keeping width
// non-negative and turning a null text into an empty one.
struct HeaderItem {
    std::string text;
    int width = 0;
    // A new item draws left-aligned text with no image unless the inserting HDITEM's mask sets its
    // format or image.
    int format = HDF_LEFT | HDF_STRING;
    LPARAM param = 0;
    int image = -1;
};

enum class Drag { None, Divider, Button };

// Per-window state, attached at WM_NCCREATE and freed at WM_NCDESTROY. drag, dragItem, dragOffset
// and pressedShown describe the one press in progress: OnLButtonDown sets them and EndDrag resets
// them.
struct HeaderData {
    std::vector<HeaderItem> items;
    HFONT font = nullptr;
    HANDLE imageList = nullptr;
    Drag drag = Drag::None;
    // Starts at -1 and keeps its last value after a press ends, so only drag tells whether a press
    // is live.
    int dragItem = -1;
    int dragOffset = 0; // mouse x minus the divider's x when the drag began
    // True while a button press is drawn pushed in, that is, while the pointer is over the pressed
    // item; a click counts only if it is true at release.
    bool pressedShown = false;
};

HeaderData* DataOf(HWND hwnd) {
    return controls::ControlData<HeaderData>(hwnd);
}

int Count(const HeaderData& data) {
    return static_cast<int>(data.items.size());
}

// The WPARAM is cast to int, so an index of -1 is rejected along with any index at or past the
// count.
bool Valid(const HeaderData& data, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < Count(data);
}

HFONT FontOf(const HeaderData& data) {
    return data.font ? data.font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Items sit edge to edge from x 0 in list order, so the left edge is the sum of the earlier
// widths. With widths 50 and 60, item 1 spans 50 to 110. Each item is as tall as the client area,
// and index must be valid.
Rect ItemRect(HWND hwnd, const HeaderData& data, int index) {
    Rect client;
    GetClientRect(hwnd, &client);
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += data.items[static_cast<size_t>(i)].width;
    return {left, 0, left + data.items[static_cast<size_t>(index)].width, client.bottom};
}

// The parent's answer is passed back; callers treat nonzero as a refusal for HDN_ITEMCHANGING,
// HDN_BEGINTRACK and HDN_TRACK.
LRESULT NotifyItem(HWND hwnd, UINT code, int item, HDITEM* pitem = nullptr) {
    NMHEADER nm;
    nm.iItem = item;
    nm.pitem = pitem;
    return SendNotify(hwnd, &nm.hdr, code);
}

void CopyIn(HeaderItem& item, const HDITEM& in) {
    if (in.mask & HDI_WIDTH) item.width = std::max(0, in.cxy);
    if (in.mask & HDI_TEXT) item.text = in.pszText ? in.pszText : "";
    if (in.mask & HDI_FORMAT) item.format = in.fmt;
    if (in.mask & HDI_LPARAM) item.param = in.lParam;
    if (in.mask & HDI_IMAGE) item.image = in.iImage;
}

// The text is cut to cchTextMax - 1 bytes and always terminated: "Name" in a 4-byte buffer becomes
// "Nam". The order reported is the item's index, since items are kept in insertion order.
void CopyOut(const HeaderItem& item, int order, HDITEM& out) {
    if (out.mask & HDI_WIDTH) out.cxy = item.width;
    if ((out.mask & HDI_TEXT) && out.pszText && out.cchTextMax > 0) {
        size_t n = std::min(item.text.size(), static_cast<size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, item.text.data(), n);
        out.pszText[n] = '\0';
    }
    if (out.mask & HDI_FORMAT) out.fmt = item.format;
    if (out.mask & HDI_LPARAM) out.lParam = item.param;
    if (out.mask & HDI_IMAGE) out.iImage = item.image;
    if (out.mask & HDI_ORDER) out.iOrder = order;
}

// The item a point is on, and whether it is on that item's right divider
// (the divider wins over the next item's left edge).
HDHITTESTINFO HitTest(HWND hwnd, const HeaderData& data, Point p) {
    HDHITTESTINFO info;
    info.pt = p;
    Rect client;
    GetClientRect(hwnd, &client);
    // A point above, below or left of the control gets only these position flags and iItem -1. A
    // point right of every item is not flagged here and ends as HHT_NOWHERE.
    if (p.y < 0) info.flags |= HHT_ABOVE;
    if (p.y >= client.bottom) info.flags |= HHT_BELOW;
    if (p.x < 0) info.flags |= HHT_TOLEFT;
    if (info.flags) return info;
    // Dividers are searched from the last item down, so where several coincide, as with zero-width
    // items, the highest index is grabbed. With item rights at 50 and 110, x 108 lies in [106,
    // 114) and hits item 1's divider.
    for (int i = Count(data) - 1; i >= 0; --i) {
        Rect r = ItemRect(hwnd, data, i);
        if (p.x >= r.right - kDividerGrip && p.x < r.right + kDividerGrip) {
            info.iItem = i;
            info.flags = HHT_ONDIVIDER;
            return info;
        }
    }
    // Item bodies are tested only after every divider has missed, so the divider wins near an
    // edge.
    for (int i = 0; i < Count(data); ++i)
        if (ItemRect(hwnd, data, i).Contains(p)) {
            info.iItem = i;
            info.flags = HHT_ONHEADER;
            return info;
        }
    info.flags = HHT_NOWHERE;
    return info;
}

// ---- Painting ------------------------------------------------------------------

UINT AlignmentOf(int format) {
    // Any other justification value, HDF_LEFT included, draws left-aligned.
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: return DT_RIGHT;
    case HDF_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// A pressed item gets a flat shadow frame and a face fill instead of the raised edge. Its text
// also moves one pixel right and down, so it looks pushed in.
void PaintItem(HDC hdc, const HeaderItem& item, Rect r, bool pressed) {
    RECT frame = r;
    if (pressed) {
        FrameRect(hdc, &frame, GetSysColorBrush(COLOR_3DSHADOW));
        RECT inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FillRect(hdc, &inside, GetSysColorBrush(COLOR_3DFACE));
    } else {
        DrawEdge(hdc, &frame, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    }
    // The text keeps kTextInset pixels from each side and is ellipsized when the item is too
    // narrow.
    RECT text{r.left + kTextInset, r.top + 1, r.right - kTextInset, r.bottom - 1};
    if (pressed) text = Rect(text).Offset(1, 1);
    DrawText(hdc, item.text.c_str(), -1, &text,
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | AlignmentOf(item.format));
}

void Paint(HWND hwnd, HDC hdc, const HeaderData& data) {
    Rect client;
    GetClientRect(hwnd, &client);
    // SaveDC and RestoreDC undo the font, background mode and text colour set here, so the
    // caller's DC comes back as it was. Text is grey while the window is disabled.
    int saved = SaveDC(hdc);
    SelectObject(hdc, FontOf(data));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    int right = 0;
    for (int i = 0; i < Count(data); ++i) {
        Rect r = ItemRect(hwnd, data, i);
        // Only the item of an active button press is drawn pushed, and only while the pointer is
        // still on it.
        bool pressed = data.drag == Drag::Button && data.dragItem == i && data.pressedShown;
        PaintItem(hdc, data.items[static_cast<size_t>(i)], r, pressed);
        right = r.right;
    }
    // The space after the last item looks like an empty heading.
    if (right < client.right) {
        RECT rest{right, 0, client.right, client.bottom};
        DrawEdge(hdc, &rest, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    }
    RestoreDC(hdc, saved);
}

// ---- Handlers --------------------------------------------------------------------

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The data is attached before anything else, so that later messages find it through DataOf.
    controls::AttachControlData<HeaderData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The state is freed here; Route does not use data again after this call returns.
    controls::FreeControlData<HeaderData>(hwnd);
    return DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnInsertItem(HWND hwnd, HeaderData& data, WPARAM index, const HDITEM* item) {
    if (!item) return -1;
    // An out-of-range position is clamped: with 3 items, index 99 appends at 3 and -1 inserts at
    // 0. The result is the position actually used.
    int at = std::clamp(static_cast<int>(index), 0, Count(data));
    HeaderItem entry;
    CopyIn(entry, *item);
    data.items.insert(data.items.begin() + at, std::move(entry));
    controls::Repaint(hwnd);
    return at;
}

LRESULT OnDeleteItem(HWND hwnd, HeaderData& data, WPARAM index) {
    if (!Valid(data, index)) return FALSE;
    // Positions are recomputed from the widths on each use, so later items move left by the
    // deleted width.
    data.items.erase(data.items.begin() + static_cast<int>(index));
    controls::Repaint(hwnd);
    return TRUE;
}

LRESULT OnGetItem(const HeaderData& data, WPARAM index, HDITEM* item) {
    if (!item || !Valid(data, index)) return FALSE;
    CopyOut(data.items[index], static_cast<int>(index), *item);
    return TRUE;
}

// The parent may refuse a change (HDN_ITEMCHANGING) and hears of it after.
LRESULT OnSetItem(HWND hwnd, HeaderData& data, WPARAM index, const HDITEM* item) {
    if (!item || !Valid(data, index)) return FALSE;
    // The parent is shown a copy, so edits it makes to the proposal do not reach the item; the
    // caller's HDITEM is what gets applied.
    HDITEM proposed = *item;
    if (NotifyItem(hwnd, HDN_ITEMCHANGING, static_cast<int>(index), &proposed)) return FALSE;
    // The parent's handler runs during the notification, so the state is fetched again and the
    // index checked again before writing.
    HeaderData* live = DataOf(hwnd);
    if (!live || !Valid(*live, index)) return FALSE;
    CopyIn(live->items[index], *item);
    NotifyItem(hwnd, HDN_ITEMCHANGED, static_cast<int>(index), &proposed);
    controls::Repaint(hwnd);
    return TRUE;
}

LRESULT OnGetItemRect(HWND hwnd, const HeaderData& data, WPARAM index, RECT* rect) {
    if (!rect || !Valid(data, index)) return FALSE;
    *rect = ItemRect(hwnd, data, static_cast<int>(index));
    return TRUE;
}

// The header takes a strip as high as its font plus a margin from the top
// of the given rectangle, which shrinks by as much.
LRESULT OnLayout(HWND hwnd, const HeaderData& data, HDLAYOUT* layout) {
    if (!layout || !layout->prc || !layout->pwpos) return FALSE;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOf(data));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    // For example, tmHeight 16 gives a 22-pixel strip. A rectangle with top 0 ends with top 22,
    // and the WINDOWPOS places the header at the old top at full width. With HDS_HIDDEN the height
    // is 0 and the rectangle is unchanged.
    int height = (GetWindowStyle(hwnd) & HDS_HIDDEN) ? 0 : tm.tmHeight + 6;
    RECT& r = *layout->prc;
    *layout->pwpos = WINDOWPOS{hwnd, nullptr, r.left, r.top, r.Width(), height, SWP_NOZORDER};
    r.top += height;
    return TRUE;
}

LRESULT OnHitTest(HWND hwnd, const HeaderData& data, HDHITTESTINFO* info) {
    if (!info) return -1;
    *info = HitTest(hwnd, data, info->pt);
    return info->iItem;
}

// The position is read from the cursor, not from the message. The size cursor stays for a whole
// divider drag, even off the divider.
LRESULT OnSetCursor(HWND hwnd, const HeaderData& data, WPARAM wParam, LPARAM lParam) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    if (HitTest(hwnd, data, p).flags == HHT_ONDIVIDER || data.drag == Drag::Divider) {
        SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return DefWindowProc(hwnd, WM_SETCURSOR, wParam, lParam);
}

// A double click is routed here too, so it starts a drag or a press just as a single click does.
LRESULT OnLButtonDown(HWND hwnd, HeaderData& data, LPARAM lParam) {
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HDHITTESTINFO hit = HitTest(hwnd, data, p);
    if (hit.flags == HHT_ONDIVIDER) {
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = data.items[static_cast<size_t>(hit.iItem)].width;
        // A nonzero reply to HDN_BEGINTRACK cancels the drag before any state changes.
        if (NotifyItem(hwnd, HDN_BEGINTRACK, hit.iItem, &item)) return 0;
        data.drag = Drag::Divider;
        data.dragItem = hit.iItem;
        // Pressing at x 108 on a divider at 110 stores -2, so the divider does not jump to the
        // pointer.
        data.dragOffset = p.x - ItemRect(hwnd, data, hit.iItem).right;
        SetCapture(hwnd);
    } else if (hit.flags == HHT_ONHEADER && (GetWindowStyle(hwnd) & HDS_BUTTONS)) {
        data.drag = Drag::Button;
        data.dragItem = hit.iItem;
        data.pressedShown = true;
        SetCapture(hwnd);
        controls::Repaint(hwnd);
    }
    return 0;
}

void TrackDivider(HWND hwnd, HeaderData& data, Point p) {
    int index = data.dragItem;
    Rect r = ItemRect(hwnd, data, index);
    HDITEM item;
    item.mask = HDI_WIDTH;
    // The new width is the pointer x minus dragOffset minus the item's left edge, never below 0.
    // With left 50, offset -2 and the pointer at 140, the width becomes 92.
    item.cxy = std::max(0, p.x - data.dragOffset - r.left);
    if (item.cxy == r.Width()) return;
    // A nonzero HDN_TRACK reply cancels the drag: releasing the capture brings WM_CAPTURECHANGED,
    // which ends the drag and sends HDN_ENDTRACK with the current width.
    if (NotifyItem(hwnd, HDN_TRACK, index, &item)) {
        ReleaseCapture();
        return;
    }
    // The width goes through HDM_SETITEM, so on every tracked move the parent hears
    // HDN_ITEMCHANGING, may refuse it, and then hears HDN_ITEMCHANGED.
    SendMessage(hwnd, HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

LRESULT OnMouseMove(HWND hwnd, HeaderData& data, LPARAM lParam) {
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (data.drag == Drag::Divider) TrackDivider(hwnd, data, p);
    if (data.drag == Drag::Button) {
        // A repaint is asked for only when the pushed look changes, as the pointer slides off the
        // item or back on.
        bool on = ItemRect(hwnd, data, data.dragItem).Contains(p);
        if (on != data.pressedShown) {
            data.pressedShown = on;
            controls::Repaint(hwnd);
        }
    }
    return 0;
}

// Ends a press; `released` is false when the capture went elsewhere.
void EndDrag(HWND hwnd, HeaderData& data, bool released) {
    // drag is cleared first, so the WM_CAPTURECHANGED sent by ReleaseCapture finds no press and
    // does not end it a second time.
    Drag was = std::exchange(data.drag, Drag::None);
    int index = data.dragItem;
    bool clicked = was == Drag::Button && data.pressedShown && released;
    data.pressedShown = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    // Notifications go out last, after the state is reset and a repaint requested, so a parent
    // reacting to them sees the header idle.
    controls::Repaint(hwnd);
    // The item may have been deleted during the drag, so its index is checked before HDN_ENDTRACK
    // reports its final width.
    if (was == Drag::Divider && Valid(data, static_cast<WPARAM>(index))) {
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = data.items[static_cast<size_t>(index)].width;
        NotifyItem(hwnd, HDN_ENDTRACK, index, &item);
    }
    if (clicked) NotifyItem(hwnd, HDN_ITEMCLICK, index);
}

LRESULT OnLButtonUp(HWND hwnd, HeaderData& data) {
    if (data.drag != Drag::None) EndDrag(hwnd, data, true);
    return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, HeaderData& data) {
    // Losing the capture to another window ends a press without a click; a capture change that
    // leaves it with this window is ignored.
    if (data.drag != Drag::None && GetCapture() != hwnd) EndDrag(hwnd, data, false);
    return 0;
}

// The font is only stored; the strip height follows it at the next HDM_LAYOUT.
LRESULT OnSetFont(HWND hwnd, HeaderData& data, WPARAM font, LPARAM redraw) {
    data.font = reinterpret_cast<HFONT>(font);
    if (redraw) controls::Repaint(hwnd);
    return 0;
}

LRESULT Route(HWND hwnd, HeaderData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd, wParam, lParam);
    case WM_PAINT: controls::PaintFromMessage(hwnd, [&](HDC hdc) { Paint(hwnd, hdc, data); }); return 0;
    case WM_PRINTCLIENT: Paint(hwnd, reinterpret_cast<HDC>(wParam), data); return 0;
    // Paint covers the whole client area with items and the trailing edge, so background erasing
    // is reported as done.
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT: return OnSetFont(hwnd, data, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_SETCURSOR: return OnSetCursor(hwnd, data, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, data, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, data, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, data);
    case HDM_GETITEMCOUNT: return Count(data);
    case HDM_INSERTITEM: return OnInsertItem(hwnd, data, wParam, reinterpret_cast<const HDITEM*>(lParam));
    case HDM_DELETEITEM: return OnDeleteItem(hwnd, data, wParam);
    case HDM_GETITEM: return OnGetItem(data, wParam, reinterpret_cast<HDITEM*>(lParam));
    case HDM_SETITEM: return OnSetItem(hwnd, data, wParam, reinterpret_cast<const HDITEM*>(lParam));
    case HDM_LAYOUT: return OnLayout(hwnd, data, reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<HDHITTESTINFO*>(lParam));
    case HDM_GETITEMRECT: return OnGetItemRect(hwnd, data, wParam, reinterpret_cast<RECT*>(lParam));
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(data.imageList);
    // The handle is stored and the previous one returned; nothing here draws with it.
    case HDM_SETIMAGELIST:
        return reinterpret_cast<LRESULT>(std::exchange(data.imageList, reinterpret_cast<HANDLE>(lParam)));
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// WM_NCCREATE is handled before the lookup because the data does not exist until then; a window
// without data passes every message to DefWindowProc.
LRESULT HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    HeaderData* data = DataOf(hwnd);
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    return Route(hwnd, *data, message, wParam, lParam);
}

} // namespace

void RegisterHeaderClass() {
    WNDCLASSEX wc = controls::ControlClass(WC_HEADER, HeaderProc);
    RegisterClassEx(&wc);
}

} // namespace win
