// "msctls_trackbar32": a thumb moved along a channel by mouse and keys. The
// position changes through the control's own TBM_SETPOS, then the parent
// hears WM_HSCROLL (WM_VSCROLL for TBS_VERT) with a TB_ code and the
// control's handle; every press or key ends with TB_ENDTRACK. Painting goes
// through NM_CUSTOMDRAW: the parent may replace the whole picture or any of
// the tick marks, channel and thumb.
// Not done yet: selection ranges (TBS_ENABLESELRANGE), buddy windows and
// tooltips; the thumb is pointed only towards ticks below or to the right.
#include <algorithm>
#include <functional>

#include "platform/controls/ControlData.h"
#include "platform/controls/ControlRepaint.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TrackBarApi.h"
#include "platform/controls/TrackBarPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"

namespace win {
namespace {

using controls::TrackBarLayout;
using controls::TrackBarValues;

// Returned for every WM_GETDLGCODE, so a dialog passes the arrow keys to OnKeyDown instead of
// using them to move the focus.
constexpr LRESULT kWantArrows = 0x0001; // DLGC_WANTARROWS
// A single timer id serves page presses. OnLButtonDown arms it with kPageFirstDelay and each
// OnTimer re-arms it with kPageRepeat. A held press therefore steps once at once, again 200 ms
// later, then every 100 ms.
constexpr UINT_PTR kPageTimer = 1;
constexpr UINT kPageFirstDelay = 200; // ms, then every kPageRepeat while held
constexpr UINT kPageRepeat = 100;

// What the left button currently holds: Thumb while dragging, Page while a press beside the thumb
// repeats. None lets OnLButtonUp and OnCaptureChanged ignore releases that no press started.
enum class Press { None, Thumb, Page };

// Per-window state, attached at WM_NCCREATE and freed at WM_NCDESTROY. Input handlers never write
// values directly: MoveTo goes through TBM_SETPOS, so only the TBM_ handlers change the range and
// position.
struct TrackBarData {
    TrackBarValues values;
    int lineSize = 1;
    int pageSize = 20;
    Press press = Press::None;
    // OnMouseMove subtracts this before mapping the mouse to a position, so the thumb does not
    // jump to centre itself under the cursor.
    int grab = 0;      // mouse offset from the thumb centre while dragging
    Point lastMouse;   // client coordinates, for the page repeat
    WORD pageCode = 0; // TB_PAGEUP / TB_PAGEDOWN while a page press repeats
};

// Null before WM_NCCREATE has attached the data or after it is freed; TrackBarProc then falls back
// to DefWindowProc.
TrackBarData* DataOf(HWND hwnd) {
    return controls::ControlData<TrackBarData>(hwnd);
}

bool IsVertical(HWND hwnd) {
    return GetWindowStyle(hwnd) & TBS_VERT;
}

// Recomputed from the client size, the style and the values on every call, with nothing cached. A
// range, size or style change is seen by the next paint or hit test with no extra invalidation
// step.
TrackBarLayout LayoutOf(HWND hwnd, const TrackBarData& data) {
    Rect client;
    GetClientRect(hwnd, &client);
    return controls::LayOutTrackBar(GetWindowStyle(hwnd), {client.Width(), client.Height()}, data.values);
}

int Along(HWND hwnd, Point p) {
    return IsVertical(hwnd) ? p.y : p.x;
}

// The position travels in the high word, cut to 16 bits. MoveTo passes it only for TB_THUMBTRACK
// and TB_THUMBPOSITION; other codes carry 0.
void Notify(HWND hwnd, WORD code, int pos = 0) {
    SendMessage(GetParent(hwnd), IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// Moves the thumb through TBM_SETPOS and tells the parent; nothing when the
// position stays.
void MoveTo(HWND hwnd, const TrackBarData& data, int pos, WORD code) {
    // Example: max 100, pos 95, page size 20 gives 115, clamped to 100. At 100 a further Page Down
    // stops at the early return, so the parent hears nothing.
    pos = std::clamp(pos, data.values.min, data.values.max);
    // TB_THUMBPOSITION skips the unchanged-position check, so the release of a drag is reported
    // even when the thumb ends where it started.
    if (pos == data.values.pos && code != TB_THUMBPOSITION) return;
    // Going through the control's own message keeps mouse, key and program moves on one path,
    // which a subclass of the control also sees. wParam TRUE makes OnSetPos repaint.
    SendMessage(hwnd, TBM_SETPOS, TRUE, pos);
    Notify(hwnd, code, code == TB_THUMBTRACK || code == TB_THUMBPOSITION ? pos : 0);
}

// ---- Painting through custom draw ----------------------------------------------

struct CustomDraw {
    HWND hwnd;
    HDC hdc;
    // Sends one NM_CUSTOMDRAW for a stage. The CDRF_ bits of the answer decide what Paint and Item
    // do next.
    LRESULT Send(DWORD stage, DWORD_PTR item, const Rect& rc, UINT state) const {
        NMCUSTOMDRAW cd;
        cd.dwDrawStage = stage;
        cd.hdc = hdc;
        cd.rc = rc;
        cd.dwItemSpec = item;
        cd.uItemState = state;
        return SendNotify(hwnd, &cd.hdr, NM_CUSTOMDRAW);
    }
    // One part: asked first when the parent wants items, drawn unless skipped.
    void Item(bool ask, DWORD_PTR item, const Rect& rc, UINT state, const std::function<void()>& draw) const {
        // When the parent did not ask for item notifications, the part behaves as CDRF_DODEFAULT:
        // it is drawn and no item message is sent.
        LRESULT answer = ask ? Send(CDDS_ITEMPREPAINT, item, rc, state) : CDRF_DODEFAULT;
        if (!(answer & CDRF_SKIPDEFAULT)) draw();
        if (ask && (answer & CDRF_NOTIFYPOSTPAINT)) Send(CDDS_ITEMPOSTPAINT, item, rc, state);
    }
};

void PaintBackground(HWND hwnd, HDC hdc, const Rect& client) {
    // The parent colours the control as it would a static control. A null brush falls back to the
    // 3D face colour.
    auto brush = reinterpret_cast<HBRUSH>(SendMessage(
        GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    RECT r = client;
    FillRect(hdc, &r, brush ? brush : GetSysColorBrush(COLOR_3DFACE));
}

// Draws in a fixed order: background, ticks, channel, thumb, then the focus rectangle. The thumb
// therefore covers the channel, and the focus frame lies on top. CDRF_SKIPDEFAULT at prepaint
// leaves the whole picture to the parent and also suppresses the postpaint notification.
void Paint(HWND hwnd, HDC hdc, const TrackBarData& data) {
    Rect client;
    GetClientRect(hwnd, &client);
    bool focused = GetFocus() == hwnd;
    UINT state = focused ? CDIS_FOCUS : 0;
    if (!IsWindowEnabled(hwnd)) state |= CDIS_DISABLED;
    CustomDraw cd{hwnd, hdc};
    LRESULT answer = cd.Send(CDDS_PREPAINT, 0, client, state);
    if (answer & CDRF_SKIPDEFAULT) return;
    bool items = answer & CDRF_NOTIFYITEMDRAW;
    PaintBackground(hwnd, hdc, client);
    TrackBarLayout layout = LayoutOf(hwnd, data);
    DWORD style = GetWindowStyle(hwnd);
    // TBCD_TICS is reported once, with one rectangle covering both tick rows when TBS_BOTH gives
    // two.
    Rect ticks = layout.ticksArea.Union(layout.ticksArea2);
    cd.Item(items, TBCD_TICS, ticks, state, [&] { controls::PaintTrackTicks(hdc, style, layout); });
    cd.Item(items, TBCD_CHANNEL, layout.channel, state, [&] { controls::PaintTrackChannel(hdc, layout); });
    // The thumb is reported as selected, and drawn pressed, only while it is being dragged.
    UINT thumbState = state | (data.press == Press::Thumb ? CDIS_SELECTED : 0);
    cd.Item(items, TBCD_THUMB, layout.thumb, thumbState, [&] {
        controls::PaintTrackThumb(hdc, style, layout.thumb, data.press == Press::Thumb,
                                  IsWindowEnabled(hwnd));
    });
    if (focused) {
        RECT r = client;
        DrawFocusRect(hdc, &r);
    }
    if (answer & CDRF_NOTIFYPOSTPAINT) cd.Send(CDDS_POSTPAINT, 0, client, state);
}

// ---- Handlers --------------------------------------------------------------------

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The data is attached before DefWindowProc, so every later message finds it through DataOf.
    controls::AttachControlData<TrackBarData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    controls::FreeControlData<TrackBarData>(hwnd);
    return DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
}

// Keeps pos within [min, max(min, max)]. When max is below min the position is pinned to min; for
// example, min 50 and max 10 give clamp(pos, 50, 50) = 50. Neither this nor the setters notify the
// parent.
void Changed(HWND hwnd, TrackBarData& data, BOOL redraw) {
    data.values.pos =
        std::clamp(data.values.pos, data.values.min, std::max(data.values.min, data.values.max));
    if (redraw) controls::Repaint(hwnd);
}

LRESULT OnSetPos(HWND hwnd, TrackBarData& data, WPARAM redraw, LPARAM pos) {
    data.values.pos = static_cast<int>(pos);
    Changed(hwnd, data, static_cast<BOOL>(redraw));
    return 0;
}

// TBM_SETRANGE packs min into the low word and max into the high word, each read as signed 16
// bits; MAKELONG(0, 200) gives 0..200. Wider ranges need TBM_SETRANGEMIN and TBM_SETRANGEMAX,
// which take full ints.
LRESULT OnSetRange(HWND hwnd, TrackBarData& data, WPARAM redraw, LPARAM range) {
    data.values.min = static_cast<int16_t>(LOWORD(range));
    data.values.max = static_cast<int16_t>(HIWORD(range));
    Changed(hwnd, data, static_cast<BOOL>(redraw));
    return 0;
}

LRESULT OnSetRangeEnd(HWND hwnd, TrackBarData& data, WPARAM redraw, LPARAM value, bool isMin) {
    (isMin ? data.values.min : data.values.max) = static_cast<int>(value);
    Changed(hwnd, data, static_cast<BOOL>(redraw));
    return 0;
}

// Shared by the page and line sizes; returns the previous size. Any value is stored as given, zero
// and negative included.
LRESULT OnSetSize(HWND hwnd, int& field, WPARAM, LPARAM value) {
    int previous = field;
    field = static_cast<int>(value);
    controls::Repaint(hwnd);
    return previous;
}

LRESULT OnSetTicFreq(HWND hwnd, TrackBarData& data, WPARAM freq) {
    // Raised to at least 1, so the auto-tick loop in LayOutTrackBar always advances; 0 becomes 1.
    data.values.ticFreq = std::max(1, static_cast<int>(freq));
    controls::Repaint(hwnd);
    return 0;
}

LRESULT OnSetThumbLength(HWND hwnd, TrackBarData& data, WPARAM length) {
    // Stored only with TBS_FIXEDLENGTH and never below 4. Without that style the message only
    // repaints.
    if (GetWindowStyle(hwnd) & TBS_FIXEDLENGTH)
        data.values.thumbLength = std::max(4, static_cast<int>(length));
    controls::Repaint(hwnd);
    return 0;
}

// The rectangle comes from a fresh layout in client coordinates. A null out pointer does nothing.
LRESULT OnGetRect(HWND hwnd, const TrackBarData& data, RECT* out, bool thumb) {
    if (!out) return 0;
    TrackBarLayout layout = LayoutOf(hwnd, data);
    *out = thumb ? layout.thumb : layout.channel;
    return 0;
}

// A page press repeats while held, until the thumb reaches the mouse.
void PageStep(HWND hwnd, TrackBarData& data) {
    TrackBarLayout layout = LayoutOf(hwnd, data);
    int along = Along(hwnd, data.lastMouse);
    int thumbFrom = IsVertical(hwnd) ? layout.thumb.top : layout.thumb.left;
    int thumbTo = IsVertical(hwnd) ? layout.thumb.bottom : layout.thumb.right;
    bool before = along < thumbFrom, after = along >= thumbTo;
    if ((data.pageCode == TB_PAGEUP && !before) || (data.pageCode == TB_PAGEDOWN && !after)) return;
    int step = data.pageCode == TB_PAGEUP ? -data.pageSize : data.pageSize;
    MoveTo(hwnd, data, data.values.pos + step, data.pageCode);
}

// Focus and capture come first, so moves and the release arrive here even outside the window. A
// double click is handled as a second press.
LRESULT OnLButtonDown(HWND hwnd, TrackBarData& data, LPARAM lParam) {
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    SetFocus(hwnd);
    SetCapture(hwnd);
    data.lastMouse = p;
    TrackBarLayout layout = LayoutOf(hwnd, data);
    if (layout.thumb.Contains(p) && !(GetWindowStyle(hwnd) & TBS_NOTHUMB)) {
        data.press = Press::Thumb;
        // Example: thumb centred at pixel 50, press at 53, so grab is 3. A later mouse position of
        // 80 is mapped as pixel 77.
        data.grab = Along(hwnd, p) -
                    controls::TrackPixelOf(layout.channel, IsVertical(hwnd), data.values, data.values.pos);
        controls::Repaint(hwnd);
        return 0;
    }
    data.press = Press::Page;
    int thumbFrom = IsVertical(hwnd) ? layout.thumb.top : layout.thumb.left;
    // Any press off the thumb is a page press, including one outside the channel across the bar.
    // Its direction depends on which side of the thumb's leading edge it falls, and the first step
    // happens at once.
    data.pageCode = Along(hwnd, p) < thumbFrom ? TB_PAGEUP : TB_PAGEDOWN;
    PageStep(hwnd, data);
    SetTimer(hwnd, kPageTimer, kPageFirstDelay, nullptr);
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, TrackBarData& data, LPARAM lParam) {
    // Stored even during a page press, so PageStep follows a mouse that moves while held.
    data.lastMouse = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (data.press != Press::Thumb) return 0;
    TrackBarLayout layout = LayoutOf(hwnd, data);
    // TrackPosAt clamps the pixel to the channel, so dragging past either end gives min or max.
    int pos = controls::TrackPosAt(layout.channel, IsVertical(hwnd), data.values,
                                   Along(hwnd, data.lastMouse) - data.grab);
    MoveTo(hwnd, data, pos, TB_THUMBTRACK);
    return 0;
}

LRESULT OnLButtonUp(HWND hwnd, TrackBarData& data) {
    if (data.press == Press::None) return 0;
    Press was = data.press;
    // press is cleared before ReleaseCapture. The WM_CAPTURECHANGED that follows then finds None
    // in OnCaptureChanged and does not end the press a second time.
    data.press = Press::None;
    KillTimer(hwnd, kPageTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (was == Press::Thumb) MoveTo(hwnd, data, data.values.pos, TB_THUMBPOSITION);
    // Every press ends with exactly one TB_ENDTRACK, page presses included.
    Notify(hwnd, TB_ENDTRACK);
    controls::Repaint(hwnd);
    return 0;
}

LRESULT OnTimer(HWND hwnd, TrackBarData& data, WPARAM id) {
    if (id != kPageTimer || data.press != Press::Page) return 0;
    // The first tick swaps the 200 ms first delay for the 100 ms repeat. Stray ticks after the
    // press has ended are ignored by the check above.
    SetTimer(hwnd, kPageTimer, kPageRepeat, nullptr);
    PageStep(hwnd, data);
    return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, TrackBarData& data) {
    // Losing capture to another window ends the press like a release, so the parent still gets
    // TB_ENDTRACK.
    if (data.press != Press::None && GetCapture() != hwnd) OnLButtonUp(hwnd, data);
    return 0;
}

// Left / Up lower the position by a line, Right / Down raise it; Page Up /
// Page Down by a page; Home / End go to the ends. The release ends the move.
LRESULT OnKeyDown(HWND hwnd, const TrackBarData& data, WPARAM vk) {
    // Each key-down is one step, and auto-repeat sends more key-downs. data stays const because
    // the move goes through TBM_SETPOS.
    const TrackBarValues& v = data.values;
    switch (vk) {
    case VK_LEFT:
    case VK_UP: MoveTo(hwnd, data, v.pos - data.lineSize, TB_LINEUP); break;
    case VK_RIGHT:
    case VK_DOWN: MoveTo(hwnd, data, v.pos + data.lineSize, TB_LINEDOWN); break;
    case VK_PRIOR: MoveTo(hwnd, data, v.pos - data.pageSize, TB_PAGEUP); break;
    case VK_NEXT: MoveTo(hwnd, data, v.pos + data.pageSize, TB_PAGEDOWN); break;
    case VK_HOME: MoveTo(hwnd, data, v.min, TB_TOP); break;
    case VK_END: MoveTo(hwnd, data, v.max, TB_BOTTOM); break;
    default: break;
    }
    return 0;
}

// Sends TB_ENDTRACK for the same keys whether or not their press moved the thumb.
LRESULT OnKeyUp(HWND hwnd, WPARAM vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: Notify(hwnd, TB_ENDTRACK); break;
    default: break;
    }
    return 0;
}

LRESULT Route(HWND hwnd, TrackBarData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd, wParam, lParam);
    case WM_PAINT: controls::PaintFromMessage(hwnd, [&](HDC hdc) { Paint(hwnd, hdc, data); }); return 0;
    case WM_PRINTCLIENT: Paint(hwnd, reinterpret_cast<HDC>(wParam), data); return 0;
    // Nothing is erased here because Paint fills the background itself through PaintBackground.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SIZE: controls::Repaint(hwnd); return 0;
    case WM_GETDLGCODE: return kWantArrows;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, data, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, data, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data);
    case WM_TIMER: return OnTimer(hwnd, data, wParam);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, data);
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case TBM_GETPOS: return data.values.pos;
    case TBM_SETPOS: return OnSetPos(hwnd, data, wParam, lParam);
    case TBM_GETRANGEMIN: return data.values.min;
    case TBM_GETRANGEMAX: return data.values.max;
    case TBM_SETRANGE: return OnSetRange(hwnd, data, wParam, lParam);
    case TBM_SETRANGEMIN: return OnSetRangeEnd(hwnd, data, wParam, lParam, true);
    case TBM_SETRANGEMAX: return OnSetRangeEnd(hwnd, data, wParam, lParam, false);
    case TBM_SETPAGESIZE: return OnSetSize(hwnd, data.pageSize, wParam, lParam);
    case TBM_GETPAGESIZE: return data.pageSize;
    case TBM_SETLINESIZE: return OnSetSize(hwnd, data.lineSize, wParam, lParam);
    case TBM_GETLINESIZE: return data.lineSize;
    case TBM_SETTICFREQ: return OnSetTicFreq(hwnd, data, wParam);
    // Counts the layout's ticks, both ends included. The count is 0 with TBS_NOTICKS, because the
    // layout returns before adding any ticks.
    case TBM_GETNUMTICS: return static_cast<LRESULT>(LayoutOf(hwnd, data).ticks.size());
    case TBM_GETTHUMBRECT: return OnGetRect(hwnd, data, reinterpret_cast<RECT*>(lParam), true);
    case TBM_GETCHANNELRECT: return OnGetRect(hwnd, data, reinterpret_cast<RECT*>(lParam), false);
    case TBM_SETTHUMBLENGTH: return OnSetThumbLength(hwnd, data, wParam);
    case TBM_GETTHUMBLENGTH: return data.values.thumbLength;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// WM_NCCREATE is handled before the lookup because the data does not exist yet. Messages arriving
// without data go to DefWindowProc.
LRESULT TrackBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    TrackBarData* data = DataOf(hwnd);
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    return Route(hwnd, *data, message, wParam, lParam);
}

} // namespace

// Builds the class through ControlClass under TRACKBAR_CLASS. The result of RegisterClassEx is not
// checked.
void RegisterTrackBarClass() {
    WNDCLASSEX wc = controls::ControlClass(TRACKBAR_CLASS, TrackBarProc);
    RegisterClassEx(&wc);
}

} // namespace win
