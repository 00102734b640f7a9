#pragma once
// Helpers for the text tests that draw: a memory DC with a font selected,
// and where ink landed.
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"
#include "tests/platform/gdi/GdiTestUtil.h"

namespace win::text::test {

using gdi::test::MemoryDc;

// A font made from a face name and height, deleted at the end; selected
// into a DC for the lifetime of a FontInDc.
class FontInDc {
  public:
    FontInDc(HDC dc, const char* face, int height, int weight = FW_NORMAL, bool underline = false)
        : dc_(dc),
          font_(CreateFont(height, 0, 0, 0, weight, 0, underline, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face)),
          old_(SelectObject(dc, font_)) {}
    ~FontInDc() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    FontInDc(const FontInDc&) = delete;
    FontInDc& operator=(const FontInDc&) = delete;
    HFONT font() const { return font_; }

  private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

// Smallest rectangle holding every pixel that is not the background; empty
// when there is none.
inline Rect InkBox(const gdi::Bitmap& bitmap, uint32_t background) {
    Rect box;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            if ((bitmap.At(x, y) & 0xFFFFFF) != background) box = box.Union(Rect::FromSize(x, y, 1, 1));
    return box;
}

inline Size Extent(HDC dc, const std::string& text) {
    Size size;
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

inline TEXTMETRIC Metrics(HDC dc) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    return tm;
}

inline ::testing::AssertionResult Inside(const Rect& inner, const Rect& outer) {
    if (inner.IsEmpty() || inner.Intersect(outer) == inner) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << inner.left << "," << inner.top << "," << inner.right << ","
                                         << inner.bottom << "} not inside {" << outer.left << "," << outer.top
                                         << "," << outer.right << "," << outer.bottom << "}";
}

} // namespace win::text::test
