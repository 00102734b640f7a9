#pragma once
// The classic look of a scroll bar: raised arrow buttons, a checkered track,
// a raised thumb; the pressed arrow flat and shifted, the pressed page area
// dark. Used by the control and by windows' own bars.
#include "platform/controls/ScrollBarModel.h"

namespace win::controls {

struct ScrollBarLook {
    bool vertical = false;
    bool enabled = true;
    UINT disabledArrows = ESB_ENABLE_BOTH; // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN
    ScrollPart pressed = ScrollPart::None; // shown pressed (the mouse is on it)
};

void PaintScrollBar(HDC hdc, const Rect& bar, const ScrollGeometry& g, const ScrollBarLook& look);
// The square where a window's two bars meet, or a "scrollbar" size box;
// with a grip, the classic diagonal ridges in its bottom-right corner.
void PaintSizeBox(HDC hdc, const Rect& box, bool grip);

} // namespace win::controls
