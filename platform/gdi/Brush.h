#pragma once
// Brush and pen objects behind HBRUSH and HPEN.
#include <memory>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

namespace win::gdi {

enum class BrushKind { Solid, Null, Pattern, Hatched };

class Brush : public GdiObject {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Brush;
    Brush() : GdiObject(kKind) {}

    BrushKind kind = BrushKind::Solid;
    COLORREF color = 0; // solid colour, or the hatch lines' colour
    int hatchStyle = 0; // HS_* for hatched brushes
    // Pattern brushes keep their own copy of the pattern bitmap. A mono
    // pattern is drawn with the DC's text colour (bits 0) and background
    // colour (bits 1) at the time of drawing, as Win32 does.
    std::unique_ptr<Bitmap> pattern;
    // Set for the system-colour brushes: the colour follows GetSysColor.
    int sysColorIndex = -1;
};

class Pen : public GdiObject {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Pen;
    Pen() : GdiObject(kKind) {}

    int style = 0; // PS_SOLID, PS_DASH, PS_DOT, PS_NULL, PS_INSIDEFRAME ...
    int width = 1;
    COLORREF color = 0;
};

} // namespace win::gdi
