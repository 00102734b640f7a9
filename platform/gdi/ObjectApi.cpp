// Creating, describing and deleting bitmaps, brushes and pens.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/StockObjects.h"

namespace win {
namespace {

using gdi::Bitmap;
using gdi::BitmapObject;
using gdi::ObjectTable;

// Larger bitmaps are refused rather than allocated.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Rejects negative sizes with ERROR_INVALID_PARAMETER and more than 2^26 pixels with
// ERROR_NOT_ENOUGH_MEMORY; the product is taken in 64 bits, so 70000 x 70000 is refused rather
// than overflowing int. A zero width or height passes, and callers handle it themselves.
bool SizeAllowed(int width, int height) {
    if (width < 0 || height < 0 || int64_t{width} * height > kMaxPixels) {
        SetLastError(width < 0 || height < 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    return true;
}

// The table takes ownership of the object, and its handle is cast to the handle type the caller
// asks for.
template <typename H> H AddObject(std::unique_ptr<gdi::GdiObject> object) {
    return static_cast<H>(ObjectTable::Instance().Add(std::move(object)));
}

// Device-dependent rows are padded to 16 bits.
size_t DdbStride(int width, int bitsPerPixel) {
    // Rounds bits up to whole 16-bit words: width 10 at 1 bpp gives (10+15)/16*2 = 2 bytes; at 24
    // bpp, (240+15)/16*2 = 30 bytes.
    return (static_cast<size_t>(width) * bitsPerPixel + 15) / 16 * 2;
}
size_t DibStride(int width, int bitsPerPixel) {
    // Rounds up to 32-bit words: width 10 at 24 bpp gives (240+31)/32*4 = 32 bytes, where the DDB
    // stride is 30.
    return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// At 1 bpp the most significant bit is the leftmost pixel, and a set bit becomes white. At 24 or
// 32 bpp it reads the first three bytes of each 3- or 4-byte pixel as the low, middle and high
// bytes, so the fourth byte of a 32-bit pixel is dropped.
void LoadDdbRow(uint32_t* out, const uint8_t* row, int width, int bitsPerPixel) {
    for (int x = 0; x < width; ++x) {
        if (bitsPerPixel == 1) {
            out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? gdi::kMonoWhite : gdi::kMonoBlack;
        } else {
            const uint8_t* p = row + static_cast<size_t>(x) * (bitsPerPixel / 8);
            out[x] = p[0] | (p[1] << 8) | (p[2] << 16);
        }
    }
}

// A null buffer asks for the size: DIBSECTION for DIB sections, BITMAP otherwise. A buffer smaller
// than BITMAP gets nothing and 0; a DIB section with a buffer too small for DIBSECTION gets only
// the BITMAP part.
int BitmapInfo(const BitmapObject& object, int size, void* buffer) {
    const Bitmap& bitmap = object.bitmap;
    int needed = object.dibSection ? static_cast<int>(sizeof(DIBSECTION)) : static_cast<int>(sizeof(BITMAP));
    if (!buffer) return needed;
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    int bits = bitmap.BitsPerPixel();
    BITMAP info{};
    info.bmWidth = bitmap.Width();
    info.bmHeight = bitmap.Height();
    info.bmWidthBytes =
        static_cast<LONG>(object.dibSection ? DibStride(info.bmWidth, bits) : DdbStride(info.bmWidth, bits));
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(bits);
    // Only DIB sections expose a pointer to their pixel storage; device-dependent bitmaps report
    // null.
    info.bmBits = object.dibSection ? const_cast<uint32_t*>(bitmap.Pixels().data()) : nullptr;
    if (!object.dibSection || size < static_cast<int>(sizeof(DIBSECTION))) {
        std::memcpy(buffer, &info, sizeof(info));
        return sizeof(BITMAP);
    }
    DIBSECTION section{};
    section.dsBm = info;
    section.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
    section.dsBmih.biWidth = info.bmWidth;
    section.dsBmih.biHeight = info.bmHeight;
    section.dsBmih.biPlanes = 1;
    section.dsBmih.biBitCount = static_cast<WORD>(bits);
    section.dsBmih.biCompression = BI_RGB;
    // Stride times height: width 10 at 32 bpp gives 40 bytes a row, so 5 rows make 200.
    section.dsBmih.biSizeImage = static_cast<DWORD>(info.bmWidthBytes) * static_cast<DWORD>(info.bmHeight);
    std::memcpy(buffer, &section, sizeof(section));
    return sizeof(DIBSECTION);
}

// Unlike BitmapInfo, a short buffer still gets the leading bytes: size is clamped to 0..sizeof(S),
// so a negative size copies nothing, and the count copied is returned.
template <typename S> int CopyInfo(const S& info, int size, void* buffer) {
    if (!buffer) return sizeof(S);
    int count = std::clamp(size, 0, static_cast<int>(sizeof(S)));
    std::memcpy(buffer, &info, static_cast<size_t>(count));
    return count;
}

int BrushInfo(const gdi::Brush& brush, int size, void* buffer) {
    LOGBRUSH info{};
    switch (brush.kind) {
    case gdi::BrushKind::Solid: info.lbStyle = BS_SOLID; break;
    case gdi::BrushKind::Null: info.lbStyle = BS_NULL; break;
    case gdi::BrushKind::Pattern: info.lbStyle = BS_PATTERN; break;
    case gdi::BrushKind::Hatched:
        info.lbStyle = BS_HATCHED;
        info.lbHatch = static_cast<uintptr_t>(brush.hatchStyle);
        break;
    }
    // Pattern brushes report colour 0, and their bitmap is not reported in lbHatch.
    info.lbColor = brush.kind == gdi::BrushKind::Pattern ? 0 : brush.color;
    return CopyInfo(info, size, buffer);
}

int PenInfo(const gdi::Pen& pen, int size, void* buffer) {
    // The pen width goes in lopnWidth.x; y is always 0.
    LOGPEN info{static_cast<UINT>(pen.style), {pen.width, 0}, pen.color};
    return CopyInfo(info, size, buffer);
}

HBRUSH NewBrush(gdi::BrushKind kind, COLORREF color, int hatch = 0) {
    auto brush = std::make_unique<gdi::Brush>();
    brush->kind = kind;
    brush->color = color;
    brush->hatchStyle = hatch;
    return AddObject<HBRUSH>(std::move(brush));
}

} // namespace

// Zero width or height gives the shared default bitmap rather than a new object.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc || !SizeAllowed(width, height)) return nullptr;
    if (width == 0 || height == 0) return gdi::DefaultBitmap();
    // A memory DC holding a monochrome bitmap makes monochrome bitmaps.
    Bitmap* target = dc->Target();
    // One bit per pixel only for a DC without a surface whose selected bitmap is monochrome; every
    // other DC gets 32-bit bitmaps.
    int bits = !dc->surface && target && target->IsMono() ? 1 : 32;
    return AddObject<HBITMAP>(std::make_unique<BitmapObject>(width, height, bits));
}

// Any depth from 1 to 32 is accepted without initial bits, but initial bits can be read only at 1,
// 24 or 32 bpp.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    bool loadable = bitsPerPixel == 1 || bitsPerPixel == 24 || bitsPerPixel == 32;
    if (planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32 || (bits && !loadable)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!SizeAllowed(width, height)) return nullptr;
    if (width == 0 || height == 0) return gdi::DefaultBitmap();
    // Storage is either 1 or 32 bits per pixel, so a 24-bit source is widened to 32 on load.
    int depth = bitsPerPixel == 1 ? 1 : 32;
    auto object = std::make_unique<BitmapObject>(width, height, depth);
    if (bits) {
        const auto* rows = static_cast<const uint8_t*>(bits);
        // The source rows use the stride of the caller's depth, not of the storage depth.
        size_t stride = DdbStride(width, static_cast<int>(bitsPerPixel));
        for (int y = 0; y < height; ++y)
            LoadDdbRow(object->bitmap.Row(y), rows + stride * y, width, static_cast<int>(bitsPerPixel));
    }
    return AddObject<HBITMAP>(std::move(object));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
    if (!bitmap) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel,
                        bitmap->bmBits);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return NewBrush(gdi::BrushKind::Solid, color);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return NewBrush(gdi::BrushKind::Hatched, color, hatch);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    BitmapObject* source = gdi::Lookup<BitmapObject>(bitmap);
    if (!source) return nullptr;
    auto brush = std::make_unique<gdi::Brush>();
    brush->kind = gdi::BrushKind::Pattern;
    const Bitmap& from = source->bitmap;
    // The brush keeps its own copy of the pixels, copied row by row, so later changes to the
    // source bitmap do not reach the brush.
    brush->pattern = std::make_unique<Bitmap>(from.Width(), from.Height(), from.BitsPerPixel());
    for (int y = 0; y < from.Height(); ++y)
        std::copy_n(from.Row(y), from.Width(), brush->pattern->Row(y));
    return AddObject<HBRUSH>(std::move(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    // BS_NULL returns the stock null brush instead of creating an object.
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    // For BS_PATTERN, lbHatch carries the bitmap handle.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Only the style bits under PS_STYLE_MASK are checked; width and colour are taken as given.
    if ((style & PS_STYLE_MASK) > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pen = std::make_unique<gdi::Pen>();
    pen->style = style;
    pen->width = width;
    pen->color = color;
    return AddObject<HPEN>(std::move(pen));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Only lopnWidth.x is used.
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

// DC handles are refused here. Stock objects and objects already marked for deletion report
// success and change nothing.
BOOL DeleteObject(HGDIOBJ object) {
    gdi::GdiObject* found = ObjectTable::Instance().Find(object);
    if (!found || found->Kind() == gdi::ObjectKind::DC) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (found->IsStock() || found->deletePending) return TRUE;
    if (found->selectCount > 0) {
        // A selected bitmap cannot be deleted and fails without setting an error; any other
        // selected kind is marked and goes when the last DC releases it.
        if (found->Kind() == gdi::ObjectKind::Bitmap) return FALSE;
        found->deletePending = true;
        return TRUE;
    }
    // The unique_ptr returned by Remove is discarded, which destroys the object.
    ObjectTable::Instance().Remove(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    gdi::GdiObject* found = ObjectTable::Instance().Find(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->Kind()) {
    case gdi::ObjectKind::Bitmap: return BitmapInfo(static_cast<BitmapObject&>(*found), size, buffer);
    case gdi::ObjectKind::Brush: return BrushInfo(static_cast<gdi::Brush&>(*found), size, buffer);
    case gdi::ObjectKind::Pen: return PenInfo(static_cast<gdi::Pen&>(*found), size, buffer);
    // Regions, fonts and DCs are answered by the object's own GetObjectInfo, which returns 0
    // unless the kind overrides it.
    default: return found->GetObjectInfo(size, buffer);
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    gdi::GdiObject* found = ObjectTable::Instance().Find(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->Kind()) {
    case gdi::ObjectKind::Bitmap: return OBJ_BITMAP;
    case gdi::ObjectKind::Brush: return OBJ_BRUSH;
    case gdi::ObjectKind::Pen: return OBJ_PEN;
    case gdi::ObjectKind::Region: return OBJ_REGION;
    case gdi::ObjectKind::Font: return OBJ_FONT;
    // A DC with a surface reports OBJ_DC; one without a surface reports OBJ_MEMDC.
    case gdi::ObjectKind::DC: return static_cast<gdi::DeviceContext&>(*found).surface ? OBJ_DC : OBJ_MEMDC;
    }
    // Reached only if Kind holds a value outside the enumerators.
    return 0;
}

HGDIOBJ GetStockObject(int index) {
    return gdi::StockObject(index);
}

} // namespace win
