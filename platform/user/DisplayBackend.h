#pragma once
// The seam between the window layer and whatever shows its windows: real
// windows on the desktop (Sdl) or a memory screen (Headless).
//
// Every visible top-level window of ours has one native surface. The window
// layer draws all pixels itself, frame included, into a 32-bit bitmap of the
// whole window rectangle and hands the changed rectangles to Present. The
// backend never calls back into the window layer while one of its functions
// runs, except from PumpEvents, which turns native events into calls of an
// InputSink.
//
// Functions that a backend cannot do are "unsupported": the defaults below do
// nothing and return false (or an empty value), and the window layer carries on.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"

namespace win::user {

enum class MouseButton { Left, Right, Middle, X1, X2 };

// Cursor shapes a backend can show; IDC_* cursors map onto these.
enum class CursorShape {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand
};

// Implemented by the window core. All points are in screen coordinates;
// the core finds the window under the point (or the capture) itself.
class InputSink {
  public:
    virtual ~InputSink() = default;
    virtual void OnMouseMove(Point screen) = 0;
    virtual void OnMouseButton(MouseButton button, bool down, Point screen) = 0;
    // delta in WHEEL_DELTA units: +120 is one notch away from the user.
    virtual void OnMouseWheel(int delta, Point screen) = 0;
    // vk is a VK_* code; repeat is set for auto-repeated key-downs.
    virtual void OnKey(UINT vk, bool down, bool repeat) = 0;
    // Text committed by the keyboard or the input method, UTF-8.
    virtual void OnText(std::string_view utf8) = 0;
    // The native surface of a top-level window gained or lost the desktop's
    // keyboard focus (the user clicked another program, for instance).
    virtual void OnFocusChanged(HWND window, bool gained) = 0;
    // The desktop asks a top-level window to close (the user closed it from
    // outside, e.g. from the task bar).
    virtual void OnCloseRequested(HWND window) = 0;
    // The desktop asks the whole program to end (a termination signal, the
    // session ending): the program's loops end as with PostQuitMessage.
    virtual void OnQuitRequested() = 0;
    // Part of a surface must be drawn again (windowRect: window coordinates).
    // Backends that keep the presented pixels restore them themselves and
    // do not call this.
    virtual void OnExpose(HWND window, const Rect& windowRect) = 0;
};

// What a native surface is created with.
struct SurfaceInfo {
    Rect screenRect;      // the window rectangle on the screen
    HWND owner = nullptr; // the owner window, when there is one
    bool popup = false;   // menus, drop-down lists, tooltips: never takes focus from its owner
    bool topmost = false; // WS_EX_TOPMOST
    std::string title;    // the window text, for the task bar
};

class DisplayBackend {
  public:
    virtual ~DisplayBackend() = default;

    // A short lower-case name: "sdl", "headless", "null".
    virtual std::string_view Name() const = 0;
    // The size of the (primary) screen in pixels.
    virtual Size ScreenSize() const = 0;

    // Creates the native surface of a top-level window, hidden. Fails when
    // the window already has one or the backend cannot make it.
    virtual bool CreateSurface(HWND window, const SurfaceInfo& info) = 0;
    // Destroys the surface; unknown windows are ignored.
    virtual void DestroySurface(HWND window) = 0;
    // Moves and/or resizes the surface to a new window rectangle (screen).
    // After a resize the surface shows nothing valid until the next Present.
    virtual void MoveSurface(HWND window, const Rect& screenRect) = 0;
    // Shows or hides the surface. activate: also give it the desktop's focus
    // (never done for popups).
    virtual void ShowSurface(HWND window, bool show, bool activate) = 0;
    // The stacking order of all top-level windows that have surfaces,
    // topmost first. Sent after any change of the order.
    virtual void SetZOrder(std::span<const HWND> topFirst) = 0;
    // Shapes the surface to the union of rects (window coordinates), or
    // removes the shape when rects is nullopt.
    virtual bool SetSurfaceShape(HWND /*window*/, std::optional<std::span<const Rect>> /*rects*/) {
        return false;
    }
    // Shows new pixels: pixels is the window's whole surface bitmap (its size
    // is the window size); dirty lists the changed rectangles in window
    // coordinates. The backend copies what it needs before returning.
    virtual void Present(HWND window, const gdi::Bitmap& pixels, std::span<const Rect> dirty) = 0;
    // Sets the text shown for the surface in the task bar.
    virtual void SetSurfaceTitle(HWND /*window*/, std::string_view /*title*/) {}

    // Delivers pending native events to sink and returns how many it
    // delivered. Never blocks. A backend may deliver fewer than are pending
    // (Headless delivers one per call, so that each synthetic event is routed
    // with the capture and focus its predecessors left, as real input is);
    // WaitEvents tells whether more are waiting.
    virtual int PumpEvents(InputSink& sink) = 0;
    // Blocks until a native event is pending or timeoutMs has passed; returns
    // true when an event is pending. A backend without a real event source
    // (Headless) returns at once. timeoutMs < 0 waits without limit.
    virtual bool WaitEvents(int /*timeoutMs*/) { return false; }

    // The desktop clipboard, as UTF-8 text. nullopt: unsupported or empty.
    virtual std::optional<std::string> GetClipboardText() { return std::nullopt; }
    virtual bool SetClipboardText(std::string_view /*utf8*/) { return false; }

    // Text input through the input method. While it is started, committed
    // text arrives as InputSink::OnText, and the key-downs that make text
    // arrive as VK_PROCESSKEY (0xE5), as Win32 sends them while an input
    // method is open, so TranslateMessage makes no second WM_CHAR of them.
    // While it is stopped, typing sends keys only. caretScreen places the
    // composition window.
    virtual void StartTextInput(HWND /*window*/, const Rect& /*caretScreen*/) {}
    virtual void StopTextInput() {}

    // The mouse cursor shown over our surfaces.
    virtual void SetCursor(CursorShape /*shape*/) {}
};

// The display the window layer uses. Until one is installed it is a null
// backend of 1024 x 768 that shows nothing and has no events, so the window
// core works without any display.
DisplayBackend& Display();
// Replaces the display (null: back to the null backend). Call it before the
// first window is created; surfaces of existing windows are not moved over.
void InstallDisplay(std::unique_ptr<DisplayBackend> backend);

} // namespace win::user
