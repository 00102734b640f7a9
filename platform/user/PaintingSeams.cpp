// Plugs the painting and non-client code into the window core: its painting
// seam and DefWindowProc's table of default handlers.
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/Seams.h"
#include "platform/user/WindowManager.h"

namespace win::user {
namespace {

// Gives the painting code's DefWindowProcPaint the first chance at the message. When it reports
// the message handled, the result it wrote is returned; otherwise the core's own default
// processing runs.
LRESULT DefaultWithPainting(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (DefWindowProcPaint(hwnd, message, wParam, lParam, &result)) return result;
    return CoreDefWindowProc(hwnd, message, wParam, lParam);
}

// InstallPaintingSeams registers this list and RemovePaintingSeams unregisters the same list, so a
// message added here is both routed to DefaultWithPainting and removed again.
constexpr UINT kHandledMessages[] = {
    WM_NCCALCSIZE,      WM_NCHITTEST, WM_NCPAINT,     WM_NCACTIVATE, WM_PAINT,
    WM_ERASEBKGND,      WM_PRINT,     WM_PRINTCLIENT, WM_SYSCOMMAND, WM_NCLBUTTONDOWN,
    WM_NCLBUTTONDBLCLK, WM_GETICON,   WM_SETICON,     WM_SETTEXT,
};

} // namespace

Window* FindWindowRecord(HWND hwnd) {
    return Manager().Find(hwnd);
}

void InstallPaintingSeams() {
    PaintSeam& seam = Painting();
    // Only the window of the found WM_PAINT is reported and nothing is validated, so the same
    // window keeps coming back until its painting clears it.
    seam.windowToPaint = [](HWND filter) -> HWND {
        MSG msg;
        return FindPaintMessage(filter, &msg) ? msg.hwnd : nullptr;
    };
    seam.windowPosChanged = OnWindowPosChanged;
    seam.zOrderChanged = OnZOrderChanged;
    seam.windowDestroyed = OnWindowDestroyed;
    // A window without a record, or without a window region, counts as containing every point.
    seam.regionContains = [](HWND hwnd, Point p) {
        Window* record = FindWindowRecord(hwnd);
        std::optional<gdi::Region> shape = record ? WindowRegionOf(*record) : std::nullopt;
        return !shape || shape->Contains(p);
    };
    seam.expose = [](HWND hwnd, const Rect& windowRect) {
        // windowRect is relative to the window's top-left corner, while ApplyRedraw works in
        // screen coordinates: a window at (100,50) with rect (0,0,10,10) invalidates
        // (100,50,110,60).
        Rect window = ScreenWindowRect(hwnd);
        ApplyRedraw(hwnd, gdi::Region(windowRect.Offset(window.left, window.top)),
                    RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    };
    for (UINT message : kHandledMessages)
        DefaultProcessing().Set(message, DefaultWithPainting);
}

void RemovePaintingSeams() {
    Painting() = PaintSeam{};
    for (UINT message : kHandledMessages)
        DefaultProcessing().Set(message, nullptr);
}

} // namespace win::user
