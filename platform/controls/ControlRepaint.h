#pragma once
// How the controls of this folder ask to be drawn again after a state
// change, and how they paint on WM_PAINT: one place, so the controls stay
// the same whichever way the window layer delivers painting.
#include <functional>

#include "platform/user/User.h"

namespace win::controls {

// Marks the whole client area of a control for drawing again.
void Repaint(HWND hwnd);
// Draws the non-client part of a window that a control layer owns (a
// window's own scroll bars) again, now.
void RepaintNonClient(HWND hwnd, const std::function<void(HDC windowDc)>& paint);
// WM_PAINT: runs `paint` on the window's paint DC and validates it.
void PaintFromMessage(HWND hwnd, const std::function<void(HDC)>& paint);

} // namespace win::controls
