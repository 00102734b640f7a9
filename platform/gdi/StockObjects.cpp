/*
 * Creates the stock brushes, pens and default bitmap on first use, marks them stock and registers
 * them in the process-wide object table, keeping each handle in a function-local static.
 * StockObject sends font indices to a registered provider function, and every other index to a
 * per-index cache. That cache is filled again whenever the table no longer finds the cached
 * handle. The provider starts null, so stock fonts come back as NULL until SetStockFontProvider is
 * called.
 */
#include "platform/gdi/StockObjects.h"

#include <array>
#include <memory>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"

namespace win::gdi {
namespace {

StockFontProvider& FontProvider() {
    // As a function-local static it is set up on first call, and the setter and StockObject share
    // this one slot.
    static StockFontProvider provider = nullptr;
    return provider;
}

HGDIOBJ AddStock(std::unique_ptr<GdiObject> object) {
    object->MarkStock();
    return ObjectTable::Instance().Add(std::move(object));
}

HGDIOBJ MakeBrush(BrushKind kind, COLORREF color) {
    auto brush = std::make_unique<Brush>();
    brush->kind = kind;
    brush->color = color;
    return AddStock(std::move(brush));
}

HGDIOBJ MakePen(int style, COLORREF color) {
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    pen->color = color;
    return AddStock(std::move(pen));
}

HGDIOBJ MakeStock(int index) {
    switch (index) {
    case WHITE_BRUSH: return MakeBrush(BrushKind::Solid, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return MakeBrush(BrushKind::Solid, RGB(192, 192, 192));
    case GRAY_BRUSH: return MakeBrush(BrushKind::Solid, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return MakeBrush(BrushKind::Solid, RGB(64, 64, 64));
    case BLACK_BRUSH: return MakeBrush(BrushKind::Solid, RGB(0, 0, 0));
    case NULL_BRUSH: return MakeBrush(BrushKind::Null, 0);
    case WHITE_PEN: return MakePen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return MakePen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return MakePen(PS_NULL, 0);
    default: return nullptr;
    }
}

bool IsFontIndex(int index) {
    return (index >= OEM_FIXED_FONT && index <= DEVICE_DEFAULT_FONT) || index == SYSTEM_FIXED_FONT ||
           index == DEFAULT_GUI_FONT;
}

} // namespace

void SetStockFontProvider(StockFontProvider provider) {
    FontProvider() = provider;
}

HGDIOBJ StockObject(int index) {
    if (IsFontIndex(index)) return FontProvider() ? FontProvider()(index) : nullptr;
    // One slot for each index from 0 to NULL_PEN; font indices are answered above, so they never
    // reach this array.
    static std::array<HGDIOBJ, NULL_PEN + 1> objects{};
    if (index < 0 || index > NULL_PEN) return nullptr;
    // Objects stay in the table for the life of the process; a handle found
    // stale here would mean someone removed a stock object by hand.
    if (!ObjectTable::Instance().Find(objects[index])) objects[index] = MakeStock(index);
    return objects[index];
}

HBITMAP DefaultBitmap() {
    static HGDIOBJ bitmap = nullptr;
    // Made again as a 1 x 1 one-bit bitmap whenever the table no longer holds the cached handle.
    if (!ObjectTable::Instance().Find(bitmap)) bitmap = AddStock(std::make_unique<BitmapObject>(1, 1, 1));
    return static_cast<HBITMAP>(bitmap);
}

} // namespace win::gdi
