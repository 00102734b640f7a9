#pragma once
// Keeps the display's native surfaces in step with top-level windows:
// created with the window, moved, shown, hidden, stacked and destroyed with it.
#include "platform/user/Window.h"

namespace win::user {

void SurfaceCreated(const Window& w);
void SurfaceDestroyed(const Window& w);
void SurfaceMoved(const Window& w);
void SurfaceShown(const Window& w, bool activate);
void SurfaceTitleChanged(const Window& w);
// The stacking order of top-level windows changed.
void SurfacesRestacked();

} // namespace win::user
