#pragma once
// Helpers over the window tree shared by the window layer's files: linking in
// z-order, coordinates, ancestry.
#include "platform/user/Window.h"

namespace win::user {

// Inserts w into its parent's children. insertAfter: HWND_TOP, HWND_BOTTOM
// or a sibling; top-level windows stay in their band (WS_EX_TOPMOST windows
// above all others).
void LinkWindow(Window& w, HWND insertAfter);
void UnlinkWindow(Window& w);
// Position of w among its siblings (0 = top), or -1.
int ZIndex(const Window& w);

// Screen position of the top-left corner of the client area / of the window.
Point ClientOrigin(const Window& w);
Point WindowOrigin(const Window& w);
// Window rectangle in screen coordinates.
Rect ScreenWindowRect(const Window& w);

// Whether w is a descendant (child, grandchild...) of ancestor.
bool IsDescendant(HWND ancestor, HWND w);
// The top-level window that contains w (w itself when it is top-level).
HWND RootOf(HWND w);
bool IsTopLevel(const Window& w);

} // namespace win::user
