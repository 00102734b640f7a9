// BeginPaint and EndPaint: the frame first (WM_NCPAINT), then the background
// (WM_ERASEBKGND), then a DC clipped to what needed painting, whose area is
// validated; the caret stays hidden until EndPaint.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win {
namespace user {

void SendNcPaintIfOwed(HWND hwnd) {
    Window* record = FindWindowRecord(hwnd);
    if (!record) return;
    PaintState& state = PaintStateOf(*record);
    if (!state.ncPaint) return;
    state.ncPaint = false;
    // WM_NCPAINT gets the update region in screen coordinates; the frame
    // part of it is validated here, the client part stays for WM_PAINT.
    Rect window = ScreenWindowRect(hwnd);
    Rect client = ScreenClientRect(hwnd);
    gdi::Region update = state.update;
    update.Offset(window.left, window.top);
    gdi::Region frame = gdi::Region(window).Subtract(gdi::Region(client));
    gdi::Region framePart = update.Intersect(frame);
    gdi::Region remaining = update.Intersect(client);
    remaining.Offset(-window.left, -window.top);
    state.update = remaining;
    HRGN region = static_cast<HRGN>(gdi::ObjectTable::Instance().Add(
        std::make_unique<gdi::RegionObject>(framePart.IsEmpty() ? gdi::Region(frame) : update)));
    SendMessage(hwnd, WM_NCPAINT, reinterpret_cast<WPARAM>(region), 0);
    DeleteObject(region);
}

} // namespace user

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    user::Window* record = user::FindWindowRecord(hwnd);
    if (!record || !paint) {
        SetLastError(record ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HideCaret(hwnd);
    user::SendNcPaintIfOwed(hwnd);
    record = user::FindWindowRecord(hwnd);
    if (!record) return nullptr;
    user::PaintState& state = user::PaintStateOf(*record);

    Rect window = user::ScreenWindowRect(hwnd);
    Rect client = user::ScreenClientRect(hwnd);
    gdi::Region update = state.update;
    update.Offset(window.left, window.top);
    update = update.Intersect(client);
    bool erase = state.erase;
    state.update = gdi::Region();
    state.erase = false;
    state.internalPaint = false;

    HRGN clip =
        static_cast<HRGN>(gdi::ObjectTable::Instance().Add(std::make_unique<gdi::RegionObject>(update)));
    HDC hdc = GetDCEx(hwnd, clip, DCX_INTERSECTRGN | DCX_USESTYLE);
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    update.Offset(-client.left, -client.top);
    paint->rcPaint = update.Bounds();
    paint->fErase = erase ? TRUE : FALSE;
    if (erase && hdc)
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    if (paint->hdc) ReleaseDC(hwnd, paint->hdc);
    ShowCaret(hwnd);
    return TRUE;
}

} // namespace win
