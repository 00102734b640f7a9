#pragma once
// The record of one window. The window manager owns every Window; code
// outside the manager refers to windows by HWND and looks them up on each
// use, so a window destroyed in the middle of a message is never reached
// through a stale pointer.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/User.h"

namespace win::user {

class WindowClass;
class SubclassChain;

// Per-window state kept by other parts of the window layer (painting, the
// display). The window owns it and frees it after WM_NCDESTROY.
struct WindowExtension {
    virtual ~WindowExtension() = default;
};

struct Window {
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr; // the current window procedure (GWL_WNDPROC)

    DWORD style = 0;
    DWORD exStyle = 0;
    HINSTANCE instance = nullptr;
    // GWL_ID: the control id of a child window; the menu of a top-level one.
    LONG_PTR id = 0;
    HMENU menu = nullptr;
    LONG_PTR userData = 0;        // GWL_USERDATA
    std::vector<BYTE> extraBytes; // cbWndExtra of the class, zeroed
    std::string text;             // window text, UTF-8

    // Tree. The desktop window is the parent of every top-level window.
    // children is in z-order, topmost first.
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;

    // Both rectangles are in the client coordinates of the parent (screen
    // coordinates for top-level windows, whose parent is the desktop).
    Rect windowRect;
    Rect clientRect;

    // Placement: the restored rectangle, and where it goes when minimised
    // or maximised.
    Rect normalRect;
    Point minPosition{-1, -1};
    Point maxPosition{-1, -1};
    bool restoreToMaximized = false;

    // WM_SIZE and WM_MOVE still owed: an overlapped window gets them when
    // first shown rather than at creation.
    bool needSize = false;
    // DestroyWindow has started (WM_DESTROY may be in progress).
    bool destroying = false;
    // WM_NCDESTROY has been sent; the handle is gone and the record waits
    // only for the calls still running on it to return.
    bool dead = false;
    // Calls of this window's procedures currently on the stack.
    int callDepth = 0;

    // SetProp / GetProp: names are compared without case.
    std::vector<std::pair<std::string, HANDLE>> props;

    // SetWindowSubclass chain, when one is installed.
    std::unique_ptr<SubclassChain> subclasses;

    // The window region set by SetWindowRgn (owned by the window), or null.
    HRGN windowRegion = nullptr;
    // State of the painting code and of the display, owned by the window.
    std::unique_ptr<WindowExtension> paintState;
    std::unique_ptr<WindowExtension> displayState;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    bool IsDisabled() const { return (style & WS_DISABLED) != 0; }
};

} // namespace win::user
