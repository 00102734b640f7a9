#pragma once
// Two small mock windows (active and inactive) assembled from a loaded skin:
// frame, title bar, title buttons, menu bar, tabs, buttons, check and radio
// boxes, a combo box, a progress bar and a scroll bar. Only for review.
#include "platform/gdi/Bitmap.h"
#include "skin/data/WinSkinData.h"

namespace skinsheet {

win::gdi::Bitmap DrawPreview(const skin::TSkinData& data);

} // namespace skinsheet
