// Drawing DIB memory into a DC: SetDIBitsToDevice and StretchDIBits. The rows
// the call reads are loaded into a temporary bitmap in a memory DC, and the
// drawing itself is a StretchBlt from there.
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/PixelConvert.h"

namespace win {
namespace {

using gdi::Bitmap;
using gdi::DibLayout;

// A source rectangle in picture coordinates (rows from the top), and whether
// it is read backwards.
struct SourceArea {
    Rect rect;
    bool mirrorX = false;
    bool mirrorY = false;
};

// x, y, width and height as the DIB calls take them: y counts from the
// bottom of a bottom-up DIB and from the top of a top-down one, and negative
// sizes run backwards from the start pixel.
SourceArea ToPictureArea(const DibLayout& layout, int64_t x, int64_t y, int64_t width, int64_t height) {
    SourceArea area;
    int64_t left = width >= 0 ? x : x + width + 1, right = width >= 0 ? x + width : x + 1;
    int64_t low = height >= 0 ? y : y + height + 1, high = height >= 0 ? y + height : y + 1;
    area.mirrorX = width < 0;
    area.mirrorY = height < 0;
    if (layout.bottomUp) {
        int64_t top = layout.height - high, bottom = layout.height - low;
        low = top;
        high = bottom;
    }
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    area.rect = {clamp(left), clamp(low), clamp(right), clamp(high)};
    return area;
}

// The picture rows that bits holds: scan lines firstScan to firstScan +
// scanCount - 1, scan line 0 being the bottom row of a bottom-up DIB.
Rect PresentRows(const DibLayout& layout, int64_t firstScan, int64_t scanCount) {
    int64_t from = std::clamp<int64_t>(firstScan, 0, layout.height);
    int64_t to = std::clamp<int64_t>(firstScan + scanCount, 0, layout.height);
    if (layout.bottomUp)
        return {0, static_cast<int32_t>(layout.height - to), layout.width,
                static_cast<int32_t>(layout.height - from)};
    return {0, static_cast<int32_t>(from), layout.width, static_cast<int32_t>(to)};
}

// A memory DC holding the part `area` of the DIB, in the format of target.
class DibSourceDc {
  public:
    DibSourceDc(const DibLayout& layout, const uint8_t* bits, int64_t firstScan, const Rect& area, bool mono)
        : dc_(CreateCompatibleDC(nullptr)) {
        auto object = std::make_unique<gdi::BitmapObject>(area.Width(), area.Height(), mono ? 1 : 32);
        std::vector<uint32_t> row(static_cast<size_t>(layout.width));
        for (int32_t y = area.top; y < area.bottom; ++y) {
            int64_t scan = layout.bottomUp ? layout.height - 1 - y : y;
            gdi::ReadDibRow(layout, bits + layout.stride * static_cast<size_t>(scan - firstScan), row.data(),
                            area.right);
            uint32_t* out = object->bitmap.Row(y - area.top);
            for (int32_t x = area.left; x < area.right; ++x)
                out[x - area.left] = mono ? gdi::NearestMono(row[x]) : row[x];
        }
        bitmap_ = static_cast<HBITMAP>(gdi::ObjectTable::Instance().Add(std::move(object)));
        old_ = SelectObject(dc_, bitmap_);
    }
    ~DibSourceDc() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DibSourceDc(const DibSourceDc&) = delete;
    DibSourceDc& operator=(const DibSourceDc&) = delete;
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

struct DibDraw {
    HDC hdc;
    int x, y, width, height;
    SourceArea source;
    int64_t firstScan;
    int64_t scanCount;
    DWORD rop;
};

BOOL Draw(const DibLayout& layout, const uint8_t* bits, const DibDraw& call) {
    gdi::DeviceContext* dc = gdi::LookupDc(call.hdc);
    Bitmap* target = dc ? dc->Target() : nullptr;
    if (!target) return FALSE;
    Rect area = call.source.rect.Intersect({0, 0, layout.width, layout.height})
                    .Intersect(PresentRows(layout, call.firstScan, call.scanCount));
    if (area.IsEmpty()) return TRUE;
    DibSourceDc source(layout, bits, call.firstScan, area, target->IsMono());
    Rect r = call.source.rect.Offset(-area.left, -area.top);
    int sx = call.source.mirrorX ? r.right - 1 : r.left, sw = call.source.mirrorX ? -r.Width() : r.Width();
    int sy = call.source.mirrorY ? r.bottom - 1 : r.top, sh = call.source.mirrorY ? -r.Height() : r.Height();
    return StretchBlt(call.hdc, call.x, call.y, call.width, call.height, source.dc(), sx, sy, sw, sh,
                      call.rop);
}

} // namespace

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    (void)usage;
    if (!gdi::LookupDc(hdc)) return 0;
    std::optional<DibLayout> layout = gdi::ParseDib(info);
    if (!layout) return 0;
    if (!bits || width > INT32_MAX || height > INT32_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    gdi::LoadPalette(*layout, *info);
    int w = static_cast<int>(width), h = static_cast<int>(height);
    DibDraw call{hdc, x, y, w, h, ToPictureArea(*layout, sourceX, sourceY, w, h), startScan, lines, SRCCOPY};
    if (!Draw(*layout, static_cast<const uint8_t*>(bits), call)) return 0;
    return static_cast<int>(
        std::min<int64_t>(lines, std::max<int64_t>(layout->height - int64_t{startScan}, 0)));
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    (void)usage;
    if (!gdi::LookupDc(hdc)) return 0;
    std::optional<DibLayout> layout = gdi::ParseDib(info);
    if (!layout) return 0;
    if (!bits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    gdi::LoadPalette(*layout, *info);
    DibDraw call{hdc,    x,
                 y,      width,
                 height, ToPictureArea(*layout, sourceX, sourceY, sourceWidth, sourceHeight),
                 0,      layout->height,
                 rop};
    if (!Draw(*layout, static_cast<const uint8_t*>(bits), call)) return 0;
    return std::abs(sourceHeight);
}

} // namespace win
