#pragma once
// What the painting code keeps per window, and the calls through which the
// window core tells it about windows coming, going, moving and needing
// WM_PAINT. Internal to the window layer.
#include <memory>
#include <optional>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/user/User.h"
#include "platform/user/Window.h"

namespace win::user {

struct PaintState : WindowExtension {
    ~PaintState() override;

    // The part of the window (frame included) that must be painted again,
    // in window coordinates ((0, 0) is the window rectangle's top-left).
    gdi::Region update;
    bool erase = false;         // WM_ERASEBKGND owed by the next BeginPaint
    bool ncPaint = false;       // WM_NCPAINT owed
    bool internalPaint = false; // RDW_INTERNALPAINT: WM_PAINT even with an empty update region

    // Top-level windows only: the pixels of the whole window rectangle, and
    // what changed since they were last presented (window coordinates).
    std::unique_ptr<gdi::Bitmap> surface;
    gdi::Region dirty;

    // Non-client state: the caption button held down, and whether the frame
    // is drawn active.
    LRESULT pressedButton = 0;
    bool active = false;
    HICON smallIcon = nullptr;
    HICON bigIcon = nullptr;
};

// The record of a live window, or null.
Window* FindWindowRecord(HWND hwnd);
// The painting state of a window, made on first use.
PaintState& PaintStateOf(Window& window);

// ---- Calls from the window core (through its painting seam) ---------------
// Fills the window core's painting seam and registers the default handling
// of painting and non-client messages. The core calls it once at start.
void InstallPaintingSeams();
// Takes them out again (tests of the bare core).
void RemovePaintingSeams();
// Before the record of a destroyed window goes.
void OnWindowDestroyed(HWND hwnd);
// After a window moved, changed size, was shown or hidden or had its frame
// changed (rectangles before the change, in parent client coordinates).
void OnWindowPosChanged(HWND hwnd, const Rect& oldWindow, const Rect& oldClient, UINT flags);
// After a window changed its place among its siblings.
void OnZOrderChanged(HWND hwnd);
// When the queue has nothing else: a WM_PAINT for a window (matching the
// filter window and its children, or any when null) that needs painting.
bool FindPaintMessage(HWND filter, MSG* msg);
// DefWindowProc's handling of painting and non-client messages; false when
// the message is not one of them.
bool DefWindowProcPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// ---- Inside the painting code ----------------------------------------------
// Window and client rectangle in screen coordinates.
Rect ScreenWindowRect(HWND hwnd);
Rect ScreenClientRect(HWND hwnd);
// The top-level window a window belongs to (itself for a top-level window).
HWND RootWindow(HWND hwnd);
// The window region in window coordinates, when the window has one.
std::optional<gdi::Region> WindowRegionOf(const Window& window);
// Makes the surface of a top-level window, or gives it the window's size.
void EnsureSurface(HWND root);
// Shows what changed on a top-level window's surface.
void PresentDirty(HWND root);
// Sends WM_NCPAINT now when the frame is owed a paint.
void SendNcPaintIfOwed(HWND hwnd);
// A window that goes away takes its caret with it.
void DropCaretOf(HWND hwnd);
// DCs still open on a surface that goes away draw nowhere from then on.
void DetachDcsFrom(const gdi::Bitmap* surface);
// Adds area (screen coordinates) to the update regions of hwnd and, as the
// RDW_ flags ask, of its children; or takes it away with RDW_VALIDATE.
void ApplyRedraw(HWND hwnd, const gdi::Region& area, UINT flags);

} // namespace win::user
