#pragma once
// Where other parts of the window layer plug into the core: the painting code
// (update regions, WM_PAINT, window regions) and the default handling of the
// non-client area. Every entry may stay empty; the core then does without.
#include <functional>
#include <unordered_map>

#include "platform/user/User.h"

namespace win::user {

struct PaintSeam {
    // Asked when the queue holds nothing else: a window (the filter window or
    // one of its descendants, any window when filter is null) that needs
    // WM_PAINT, or null. WM_PAINT stays pending until the window is validated.
    std::function<HWND(HWND filter)> windowToPaint;
    // After a window moved, changed size, was shown or hidden, or had its
    // frame changed. oldWindow / oldClient are its previous rectangles in
    // parent coordinates; flags are those of WM_WINDOWPOSCHANGED.
    std::function<void(HWND, const Rect& oldWindow, const Rect& oldClient, UINT flags)> windowPosChanged;
    // After the z-order of a window changed among its siblings.
    std::function<void(HWND)> zOrderChanged;
    // Just before the record of a destroyed window goes (after WM_NCDESTROY).
    std::function<void(HWND)> windowDestroyed;
    // Whether a point (window coordinates) lies inside the window's region;
    // unset: every point of the window rectangle does.
    std::function<bool(HWND, Point)> regionContains;
    // A backend asked for part of a window to be drawn again.
    std::function<void(HWND, const Rect& windowRect)> expose;
};

// DefWindowProc first looks a message up here: a registered handler does the
// whole default processing of that message (the non-client code registers
// WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT, WM_SYSCOMMAND and others).
using DefaultHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

class DefaultHandlers {
  public:
    void Set(UINT message, DefaultHandler handler) {
        if (handler)
            handlers_[message] = handler;
        else
            handlers_.erase(message);
    }
    DefaultHandler Find(UINT message) const {
        auto it = handlers_.find(message);
        return it == handlers_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<UINT, DefaultHandler> handlers_;
};

PaintSeam& Painting();
DefaultHandlers& DefaultProcessing();
// The core's own default processing, without the registered handlers: what a
// registered handler calls to fall back on it.
LRESULT CoreDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::user
