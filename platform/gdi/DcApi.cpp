// Device context creation, object selection, attributes and the state stack.
#include <memory>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/Selection.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::LookupDc;

// Puts object into slot, keeping selection counts right; returns the object
// the slot held before.
template <typename H> HGDIOBJ Swap(H& slot, HGDIOBJ object) {
    // Selecting the handle that is already in the slot changes no counts. Otherwise the new object
    // is counted before the old one is released, and the old handle is returned so the caller can
    // reselect it.
    H previous = slot;
    if (previous == object) return previous;
    gdi::RetainSelected(object);
    slot = static_cast<H>(object);
    gdi::ReleaseSelected(previous);
    return previous;
}

HGDIOBJ SelectBitmap(DeviceContext& dc, HGDIOBJ handle, const gdi::BitmapObject& bitmap) {
    // Only memory DCs draw into a selected bitmap, and a bitmap is in one DC
    // at most (the stock bitmap excepted).
    if (dc.surface || (bitmap.selectCount > 0 && dc.state.bitmap != handle)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Swap(dc.state.bitmap, handle);
}

// Selects what a restored state names, skipping objects deleted meanwhile.
template <typename H> void Reselect(H& slot, H saved, gdi::ObjectKind kind) {
    gdi::GdiObject* object = gdi::ObjectTable::Instance().Find(saved);
    // A saved handle that is gone, now names another kind of object, or is pending deletion is
    // skipped, and the slot keeps its current object.
    if (object && object->Kind() == kind && !object->deletePending) Swap(slot, saved);
}

// Selections go through Swap first so that selection counts stay right. The restored state's
// handles are then overwritten with what the slots now hold, because a skipped object would
// otherwise come back uncounted.
void ApplySavedState(DeviceContext& dc, gdi::DcState restored) {
    Reselect(dc.state.bitmap, restored.bitmap, gdi::ObjectKind::Bitmap);
    Reselect(dc.state.brush, restored.brush, gdi::ObjectKind::Brush);
    Reselect(dc.state.pen, restored.pen, gdi::ObjectKind::Pen);
    Reselect(dc.state.font, restored.font, gdi::ObjectKind::Font);
    restored.bitmap = dc.state.bitmap;
    restored.brush = dc.state.brush;
    restored.pen = dc.state.pen;
    restored.font = dc.state.font;
    dc.state = std::move(restored);
}

// Works for any DcState field through a pointer to member. It returns the old value, or failure
// when the DC is unknown.
template <typename T> T SetField(HDC hdc, T gdi::DcState::*field, T value, T failure) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return failure;
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <typename T> T GetField(HDC hdc, T gdi::DcState::*field, T failure) {
    DeviceContext* dc = LookupDc(hdc);
    return dc ? dc->state.*field : failure;
}

BOOL SetPoint(HDC hdc, Point gdi::DcState::*field, Point value, POINT* previous) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return FALSE;
    // previous is optional; a null pointer just skips reporting the old value.
    if (previous) *previous = dc->state.*field;
    dc->state.*field = value;
    return TRUE;
}

BOOL GetPoint(HDC hdc, Point gdi::DcState::*field, POINT* value) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc || !value) {
        if (dc) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *value = dc->state.*field;
    return TRUE;
}

BOOL OffsetPoint(HDC hdc, Point gdi::DcState::*field, int dx, int dy, POINT* previous) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return FALSE;
    Point old = dc->state.*field;
    // Example: an origin of (10, 5) offset by (-3, 2) becomes (7, 7), and previous receives (10,
    // 5).
    return SetPoint(hdc, field, {old.x + dx, old.y + dy}, previous);
}

} // namespace

HDC CreateCompatibleDC(HDC hdc) {
    // The given DC is only checked for validity; the new DC is always a memory DC, and a null hdc
    // is allowed.
    if (hdc && !LookupDc(hdc)) return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->InitState();
    return static_cast<HDC>(gdi::ObjectTable::Instance().Add(std::move(dc)));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return FALSE;
    gdi::DcState& s = dc->state;
    // Slots are cleared before any release, so no release sees the DC still holding the object.
    // Handles kept only in saved states were copied by SaveDC without a count, so nothing is
    // released for them.
    HGDIOBJ selected[] = {s.bitmap, s.brush, s.pen, s.font};
    s.bitmap = nullptr;
    s.brush = nullptr;
    s.pen = nullptr;
    s.font = nullptr;
    for (HGDIOBJ object : selected)
        gdi::ReleaseSelected(object);
    gdi::ObjectTable::Instance().Remove(hdc);
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return 0;
    Rect bounds = dc->DcBounds();
    switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES: return bounds.Width();
    case VERTRES: return bounds.Height();
    // Millimetres at 96 dpi, 25.4 mm per inch, so a 1920-pixel width gives 1920 * 254 / 960 = 508.
    case HORZSIZE: return bounds.Width() * 254 / 960;
    case VERTSIZE: return bounds.Height() * 254 / 960;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case COLORRES: return 24;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return 0;
    }
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return nullptr;
    gdi::GdiObject* found = gdi::ObjectTable::Instance().Find(object);
    // Objects pending deletion cannot be selected again.
    if (!found || found->deletePending) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    switch (found->Kind()) {
    case gdi::ObjectKind::Bitmap: return SelectBitmap(*dc, object, static_cast<gdi::BitmapObject&>(*found));
    case gdi::ObjectKind::Brush: return Swap(dc->state.brush, object);
    case gdi::ObjectKind::Pen: return Swap(dc->state.pen, object);
    case gdi::ObjectKind::Font: return Swap(dc->state.font, object);
    case gdi::ObjectKind::Region:
        // For a region, the clip complexity is returned inside the handle value.
        return reinterpret_cast<HGDIOBJ>(
            static_cast<intptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    case gdi::ObjectKind::DC: break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_BITMAP: return dc->state.bitmap;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_PEN: return dc->state.pen;
    case OBJ_FONT: return dc->state.font;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return SetField(hdc, &gdi::DcState::bkColor, color, CLR_INVALID);
}
COLORREF GetBkColor(HDC hdc) {
    return GetField(hdc, &gdi::DcState::bkColor, CLR_INVALID);
}
COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return SetField(hdc, &gdi::DcState::textColor, color, CLR_INVALID);
}
COLORREF GetTextColor(HDC hdc) {
    return GetField(hdc, &gdi::DcState::textColor, CLR_INVALID);
}

int SetBkMode(HDC hdc, int mode) {
    // An invalid mode returns 0, the same value as an unknown DC, and sets the error only for a
    // valid DC.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        if (LookupDc(hdc)) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SetField(hdc, &gdi::DcState::bkMode, mode, 0);
}
int GetBkMode(HDC hdc) {
    return GetField(hdc, &gdi::DcState::bkMode, 0);
}

int SetStretchBltMode(HDC hdc, int mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        if (LookupDc(hdc)) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SetField(hdc, &gdi::DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC hdc) {
    return GetField(hdc, &gdi::DcState::stretchMode, 0);
}

UINT SetTextAlign(HDC hdc, UINT align) {
    return SetField(hdc, &gdi::DcState::textAlign, align, GDI_ERROR);
}
UINT GetTextAlign(HDC hdc) {
    return GetField(hdc, &gdi::DcState::textAlign, GDI_ERROR);
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return 0;
    // The copy includes the clip region, and the selected handles are copied without a selection
    // count. The return value is the new depth, 1 after the first save.
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int savedDc) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // A negative value counts back from the top. At depth 3, -1 gives level 3, -3 gives 1, and -4
    // gives 0, which is refused.
    int level = savedDc < 0 ? depth + savedDc + 1 : savedDc;
    if (savedDc == 0 || level <= 0 || level > depth) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The state is moved out before resize destroys its slot. Restoring level 2 also drops every
    // state saved after it.
    gdi::DcState restored = std::move(dc->saved[static_cast<size_t>(level - 1)]);
    dc->saved.resize(static_cast<size_t>(level - 1));
    ApplySavedState(*dc, std::move(restored));
    return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetPoint(hdc, &gdi::DcState::viewportOrigin, {x, y}, previous);
}
BOOL GetViewportOrgEx(HDC hdc, POINT* origin) {
    return GetPoint(hdc, &gdi::DcState::viewportOrigin, origin);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
    return OffsetPoint(hdc, &gdi::DcState::viewportOrigin, dx, dy, previous);
}
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetPoint(hdc, &gdi::DcState::windowOrigin, {x, y}, previous);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* origin) {
    return GetPoint(hdc, &gdi::DcState::windowOrigin, origin);
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
    return OffsetPoint(hdc, &gdi::DcState::windowOrigin, dx, dy, previous);
}
BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetPoint(hdc, &gdi::DcState::brushOrigin, {x, y}, previous);
}
BOOL GetBrushOrgEx(HDC hdc, POINT* origin) {
    return GetPoint(hdc, &gdi::DcState::brushOrigin, origin);
}

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = LookupDc(hdc);
    // A null array is accepted only when count is 0 or less; the loop then does nothing and TRUE
    // is returned.
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->ToDc(points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->FromDc(points[i]);
    return TRUE;
}

} // namespace win
