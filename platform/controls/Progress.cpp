// The progress bar: a range, a position and a step; drawn as a sunken
// well with blocks (or a smooth bar with PBS_SMOOTH), left to right or,
// with PBS_VERTICAL, bottom to top.
//
// Not done yet: marquee mode (PBS_MARQUEE) and PBM_SETSTATE.
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/controls/ControlData.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ProgressApi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

// CLR_DEFAULT: the system colour.
constexpr COLORREF kDefaultColour = 0xFF000000;

// Per-window state, attached at WM_NCCREATE and freed at WM_NCDESTROY. The colours hold
// kDefaultColour until a message sets them.
struct ProgressData {
    int low = 0;
    int high = 100;
    int position = 0;
    int step = 10;
    COLORREF bar = kDefaultColour;
    COLORREF background = kDefaultColour;
};

ProgressData* DataOf(HWND hwnd) {
    return controls::ControlData<ProgressData>(hwnd);
}

// Passes FALSE for erasing because PaintWindow fills the whole well itself.
void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Sets the position kept inside the range; returns the previous one.
LRESULT MoveTo(HWND hwnd, long position) {
    // The upper bound is max(low, high), so std::clamp always gets lo <= hi and an inverted range
    // pins the position to low. For example, with range 0..100, a request for 150 stores 100 and
    // returns the old value.
    ProgressData* data = DataOf(hwnd);
    int old = data->position;
    int clamped = static_cast<int>(std::clamp<long>(position, data->low, std::max(data->low, data->high)));
    if (clamped != old) {
        data->position = clamped;
        Redraw(hwnd);
    }
    return old;
}

LRESULT SetRange(HWND hwnd, int low, int high) {
    ProgressData* data = DataOf(hwnd);
    // The previous range is packed as two 16-bit words, so values outside 16 bits lose their high
    // bits in the answer.
    LRESULT old = MAKELPARAM(static_cast<WORD>(data->low), static_cast<WORD>(data->high));
    data->low = low;
    data->high = high;
    // Pulls the current position back into the new range. This repaints only if the position
    // moved, so Redraw below covers the range change itself.
    MoveTo(hwnd, data->position);
    Redraw(hwnd);
    return old;
}

// wParam chooses which end is returned. A non-null lParam receives both ends.
LRESULT OnGetRange(HWND hwnd, WPARAM wantLow, LPARAM lParam) {
    ProgressData* data = DataOf(hwnd);
    if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
        range->iLow = data->low;
        range->iHigh = data->high;
    }
    return wantLow ? data->low : data->high;
}

// Past the top of the range, stepping starts over from the bottom.
LRESULT OnStepIt(HWND hwnd) {
    ProgressData* data = DataOf(hwnd);
    // Widened to long so that position plus step cannot overflow int. For example, with range
    // 0..100, step 10 and position 95, next is 105; since that exceeds high, it wraps to 0 + 105 %
    // 100 = 5.
    long next = static_cast<long>(data->position) + data->step;
    long span = static_cast<long>(data->high) - data->low;
    if (next > data->high && span > 0) next = data->low + (next - data->low) % span;
    return MoveTo(hwnd, next);
}

// Stores the new colour in the given field and returns the one it replaced.
LRESULT SetColour(COLORREF& slot, LPARAM colour) {
    COLORREF old = slot;
    slot = static_cast<COLORREF>(colour);
    return static_cast<LRESULT>(old);
}

// kDefaultColour means the control follows the system colour given, so theme changes show on the
// next paint.
COLORREF Resolve(COLORREF colour, int systemColour) {
    return colour == kDefaultColour ? GetSysColor(systemColour) : colour;
}

void FillSolid(HDC hdc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

// Blocks two thirds as wide as the well is high, two pixels apart; the
// last block is cut at the end of the filled part.
void PaintBlocks(HDC hdc, const RECT& filled, const RECT& well, bool vertical, COLORREF colour) {
    // Here `well` is the inner area. For an inner height of 15, each block is 10 pixels and a new
    // block starts every 12. The floor of 2 keeps very thin bars drawing visible blocks.
    int thickness = vertical ? well.Width() : well.Height();
    int block = std::max(2, thickness * 2 / 3);
    if (!vertical) {
        for (int x = filled.left; x < filled.right; x += block + 2)
            FillSolid(hdc, {x, filled.top, std::min(x + block, filled.right), filled.bottom}, colour);
        return;
    }
    for (int y = filled.bottom; y > filled.top; y -= block + 2)
        FillSolid(hdc, {filled.left, std::max(y - block, filled.top), filled.right, y}, colour);
}

void PaintWindow(HWND hwnd, HDC hdc) {
    ProgressData* data = DataOf(hwnd);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    RECT well;
    GetClientRect(hwnd, &well);
    // BF_ADJUST shrinks `well` to the area inside the edge, so the fill does not cover the border.
    DrawEdge(hdc, &well, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    FillSolid(hdc, well, Resolve(data->background, COLOR_3DFACE));
    long span = static_cast<long>(data->high) - data->low;
    // An empty or inverted range, or a position at the bottom, leaves just the background.
    if (span <= 0 || data->position <= data->low) return;
    bool vertical = style & PBS_VERTICAL;
    RECT inner = well.Inflate(-1, -1);
    long length = vertical ? inner.Height() : inner.Width();
    // Computed in long before dividing. For example, with an inner width of 200, range 0..100 and
    // position 25, 50 pixels are filled.
    int filledLength = static_cast<int>(length * (data->position - data->low) / span);
    RECT filled = inner;
    if (vertical)
        filled.top = inner.bottom - filledLength;
    else
        filled.right = inner.left + filledLength;
    COLORREF colour = Resolve(data->bar, COLOR_HIGHLIGHT);
    if (style & PBS_SMOOTH)
        FillSolid(hdc, filled, colour);
    else
        PaintBlocks(hdc, filled, inner, vertical, colour);
}

// Handles both WM_PAINT and WM_PRINTCLIENT: a DC in wParam is painted directly. Otherwise EndPaint
// runs only when BeginPaint gave a DC.
LRESULT OnPaint(HWND hwnd, WPARAM wParam) {
    if (wParam) {
        PaintWindow(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    PAINTSTRUCT paint;
    if (HDC hdc = BeginPaint(hwnd, &paint)) {
        PaintWindow(hwnd, hdc);
        EndPaint(hwnd, &paint);
    }
    return 0;
}

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The data must exist before any later message arrives, because every other message assumes
    // DataOf is non-null.
    controls::AttachControlData<ProgressData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd) {
    // Answers 0 itself and does not pass the message on to DefWindowProc.
    controls::FreeControlData<ProgressData>(hwnd);
    return 0;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each message is checked against a live window.
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    ProgressData* data = DataOf(hwnd);
    // Messages that arrive before WM_NCCREATE, or after the data is freed, get default handling
    // only.
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    case WM_PAINT:
    case WM_PRINTCLIENT: return OnPaint(hwnd, wParam);
    // Claims the erase, because painting fills the whole client area itself.
    case WM_ERASEBKGND: return 1;
    // The 16-bit form takes both ends from lParam's words; the 32-bit form takes them from wParam
    // and lParam.
    case PBM_SETRANGE: return SetRange(hwnd, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32: return SetRange(hwnd, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: return OnGetRange(hwnd, wParam, lParam);
    case PBM_SETPOS: return MoveTo(hwnd, static_cast<int>(wParam));
    // Widened so the sum cannot overflow before MoveTo clamps it.
    case PBM_DELTAPOS: return MoveTo(hwnd, static_cast<long>(data->position) + static_cast<int>(wParam));
    case PBM_GETPOS: return data->position;
    case PBM_SETSTEP: return std::exchange(data->step, static_cast<int>(wParam));
    case PBM_STEPIT: return OnStepIt(hwnd);
    // The invalidation only queues a paint, so it may come before the colour changes.
    case PBM_SETBARCOLOR: Redraw(hwnd); return SetColour(data->bar, lParam);
    case PBM_SETBKCOLOR: Redraw(hwnd); return SetColour(data->background, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterProgressClass() {
    // CS_HREDRAW and CS_VREDRAW repaint the whole bar on any resize, since the filled length
    // scales with the client size.
    WNDCLASSEX wc =
        controls::ControlClass(PROGRESS_CLASS, ProgressProc, CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW);
    RegisterClassEx(&wc);
}

} // namespace win
