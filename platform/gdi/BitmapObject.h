#pragma once
// The GDI object behind HBITMAP: a Bitmap, and whether it is a DIB section
// (whose storage the creator writes to directly).
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

namespace win::gdi {

class BitmapObject : public GdiObject {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Bitmap;
    BitmapObject(int32_t width, int32_t height, int bitsPerPixel, bool bottomUp = false)
        : GdiObject(kKind), bitmap(width, height, bitsPerPixel, bottomUp) {}

    Bitmap bitmap;
    bool dibSection = false;
};

} // namespace win::gdi
