// BitBlt, StretchBlt, MaskBlt and PatBlt: the DC side of the blitter. Here
// logical coordinates become surface rectangles, the clip is taken from the
// DC, and the colour conversions between the two DCs are chosen.
#include <optional>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Blitter.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"

namespace win {
namespace {

using gdi::DeviceContext;

// A half-open pixel range on one axis; mirrored records that the signed size it came from was
// negative.
struct Extent {
    int32_t from; // first pixel
    int32_t to;   // one past the last pixel
    bool mirrored;
};

// A start and a signed size as a range of pixels. A negative size covers the
// pixels from start + size + 1 up to start, and mirrors.
Extent ToExtent(int32_t start, int32_t size) {
    if (size >= 0) return {start, start + size, false};
    return {start + size + 1, start + 1, true};
}

// Converts a device-space origin and signed sizes into a rectangle with left <= right and top <=
// bottom, reporting per axis whether it mirrors; for example x 10 with width -3 gives columns 8 to
// 10, mirrored.
Rect ToRect(Point origin, int32_t width, int32_t height, bool& mirrorX, bool& mirrorY) {
    Extent x = ToExtent(origin.x, width), y = ToExtent(origin.y, height);
    mirrorX = x.mirrored;
    mirrorY = y.mirrored;
    return {x.from, y.from, x.to, y.to};
}

struct BlitCall {
    HDC destination;
    int32_t x, y, width, height;
    HDC source = nullptr;
    int32_t sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    DWORD rop;
    HBITMAP mask = nullptr;
    int32_t maskX = 0, maskY = 0;
};

// Resolves the handles and fills a BlitJob for RunBlit. Returns FALSE when the destination DC, its
// target bitmap, the mask bitmap or a needed source cannot be resolved, and sets
// ERROR_INVALID_PARAMETER when the mask is not monochrome.
BOOL Blit(const BlitCall& call) {
    DeviceContext* dc = gdi::LookupDc(call.destination);
    if (!dc) return FALSE;
    gdi::Bitmap* target = dc->Target();
    if (!target) return FALSE;
    gdi::BlitJob job;
    job.target = target;
    job.rop = &gdi::Rop3Of(call.rop);
    bool masked = call.mask != nullptr;
    if (masked) {
        gdi::BitmapObject* mask = gdi::Lookup<gdi::BitmapObject>(call.mask);
        if (!mask) return FALSE;
        if (!mask->bitmap.IsMono()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        job.mask = &mask->bitmap;
        job.maskOrigin = {call.maskX, call.maskY};
        // In a MaskBlt code the background operation sits one byte above the foreground one, so
        // shifting right by 8 brings it into the foreground's place.
        job.background = &gdi::Rop3Of(call.rop >> 8);
    }
    // With a mask, either operation may need the source or the pattern, so both are asked.
    bool usesSource = job.rop->UsesSource() || (masked && job.background->UsesSource());
    bool usesPattern = job.rop->UsesPattern() || (masked && job.background->UsesPattern());

    bool mirrorDx = false, mirrorDy = false;
    job.destination =
        ToRect(dc->ToDevice(Point{call.x, call.y}), call.width, call.height, mirrorDx, mirrorDy);
    if (usesSource) {
        DeviceContext* sourceDc = gdi::LookupDc(call.source);
        gdi::Bitmap* source = sourceDc ? sourceDc->Target() : nullptr;
        if (!source) return FALSE;
        bool mirrorSx = false, mirrorSy = false;
        job.source = source;
        job.sourceRect = ToRect(sourceDc->ToDevice(Point{call.sourceX, call.sourceY}), call.sourceWidth,
                                call.sourceHeight, mirrorSx, mirrorSy);
        // Negative sizes on both sides cancel out; the blit mirrors only when exactly one of them
        // is negative.
        job.mirrorX = mirrorDx != mirrorSx;
        job.mirrorY = mirrorDy != mirrorSy;
        job.conversion = gdi::SourceConversion::Between(*sourceDc, *source, *dc, *target);
    }
    // Declared here because job.pattern points into it and must stay valid until RunBlit returns.
    std::optional<gdi::Pattern> pattern;
    if (usesPattern) {
        pattern = gdi::Pattern::FromDc(*dc, *target);
        // Nothing is drawn with the null brush.
        if (pattern->IsNull()) return TRUE;
        job.pattern = &*pattern;
    }
    job.clip = dc->ClipRects(job.destination);
    gdi::RunBlit(std::move(job));
    return TRUE;
}

} // namespace

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    // A StretchBlt whose source size equals the destination size, so nothing is scaled.
    return Blit({destination, x, y, width, height, source, sourceX, sourceY, width, height, rop});
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return Blit({destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop});
}

BOOL MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
             HBITMAP mask, int maskX, int maskY, DWORD rop) {
    // Without a mask only the foreground code applies, so the top byte that holds the background
    // code is cleared.
    if (!mask) return BitBlt(destination, x, y, width, height, source, sourceX, sourceY, rop & 0x00FFFFFF);
    return Blit(
        {destination, x, y, width, height, source, sourceX, sourceY, width, height, rop, mask, maskX, maskY});
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    // PatBlt has no source, so an operation that reads one is refused; the error code is set only
    // when the handle is a known DC.
    if (gdi::Rop3Of(rop).UsesSource()) {
        if (gdi::LookupDc(hdc)) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Blit({hdc, x, y, width, height, nullptr, 0, 0, 0, 0, rop});
}

} // namespace win
