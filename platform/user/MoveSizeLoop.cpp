// The move and size loop of WM_SYSCOMMAND SC_MOVE / SC_SIZE, and the loop
// that holds a caption button down. Both capture the mouse and run a nested
// message loop until the left button is released; everything else that
// arrives meanwhile (painting, timers) is dispatched as usual.
#include <algorithm>

#include "platform/user/FramePainter.h"
#include "platform/user/NonClient.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win::user {
namespace {

bool IsMouseMessage(UINT m) {
    return m >= WM_MOUSEMOVE && m <= WM_MOUSELAST;
}
bool IsNcMouseMessage(UINT m) {
    return m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK;
}

// Runs the nested loop; onMove gets each new cursor position (screen) and
// the loop ends at the button's release (true) or on Escape / a lost
// capture / WM_QUIT (false).
template <typename OnMove> bool TrackMouse(HWND hwnd, OnMove onMove) {
    SetCapture(hwnd);
    MSG msg;
    bool released = false;
    while (GetCapture() == hwnd) {
        BOOL got = GetMessage(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (IsMouseMessage(msg.message) || IsNcMouseMessage(msg.message)) {
            Point p = msg.pt;
            if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
                onMove(p);
                released = true;
                break;
            }
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) onMove(p);
            continue;
        }
        if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
            released = msg.wParam == VK_RETURN;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    return released;
}

// The rectangle the window would get (screen) when its edges follow the
// mouse by (dx, dy); WMSZ_ codes say which edges move.
Rect Sized(const Rect& start, WPARAM edge, int dx, int dy, Size minimum, Size maximum) {
    Rect r = start;
    bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    if (left) r.left = std::clamp(start.left + dx, start.right - maximum.cx, start.right - minimum.cx);
    if (right) r.right = std::clamp(start.right + dx, start.left + minimum.cx, start.left + maximum.cx);
    if (top) r.top = std::clamp(start.top + dy, start.bottom - maximum.cy, start.bottom - minimum.cy);
    if (bottom) r.bottom = std::clamp(start.bottom + dy, start.top + minimum.cy, start.top + maximum.cy);
    return r;
}

struct TrackSizes {
    Size minimum;
    Size maximum;
};

TrackSizes TrackSizesOf(HWND hwnd) {
    MINMAXINFO info{};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {100000, 100000};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    Size minimum{info.ptMinTrackSize.x, info.ptMinTrackSize.y};
    return {minimum,
            {std::max(minimum.cx, info.ptMaxTrackSize.x), std::max(minimum.cy, info.ptMaxTrackSize.y)}};
}

// Places the window at r (screen), in its parent's client coordinates.
void PlaceAt(HWND hwnd, const Rect& r, UINT flags) {
    Point origin{r.left, r.top};
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) ScreenToClient(GetAncestor(hwnd, GA_PARENT), &origin);
    SetWindowPos(hwnd, nullptr, origin.x, origin.y, r.Width(), r.Height(),
                 flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void RunMoveSizeLoop(HWND hwnd, WPARAM command, LPARAM lParam) {
    if (IsZoomed(hwnd) || IsIconic(hwnd)) return;
    bool moving = (command & 0xFFF0) == SC_MOVE;
    WPARAM edge = command & 0x000F;
    Point start{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Rect original = ScreenWindowRect(hwnd);
    TrackSizes sizes = moving ? TrackSizes{} : TrackSizesOf(hwnd);
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    bool done = TrackMouse(hwnd, [&](Point p) {
        if (!IsWindow(hwnd)) return;
        int dx = p.x - start.x, dy = p.y - start.y;
        Rect r =
            moving ? original.Offset(dx, dy) : Sized(original, edge, dx, dy, sizes.minimum, sizes.maximum);
        SendMessage(hwnd, moving ? WM_MOVING : WM_SIZING, moving ? 0 : edge, reinterpret_cast<LPARAM>(&r));
        PlaceAt(hwnd, r, moving ? SWP_NOSIZE : 0);
        UpdateWindow(hwnd);
    });
    if (!IsWindow(hwnd)) return;
    if (!done) PlaceAt(hwnd, original, 0);
    SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool TrackCaptionButton(HWND hwnd, LRESULT hit) {
    Window* record = FindWindowRecord(hwnd);
    if (!record) return false;
    auto setPressed = [&](bool pressed) {
        Window* again = FindWindowRecord(hwnd);
        if (!again) return;
        LRESULT value = pressed ? hit : 0;
        if (PaintStateOf(*again).pressedButton == value) return;
        PaintStateOf(*again).pressedButton = value;
        RepaintFrame(hwnd);
    };
    setPressed(true);
    bool inside = true;
    bool released = TrackMouse(hwnd, [&](Point p) {
        inside = SendMessage(hwnd, WM_NCHITTEST, 0,
                             MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y))) == hit;
        setPressed(inside);
    });
    setPressed(false);
    return released && inside;
}

} // namespace win::user
