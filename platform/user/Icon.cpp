/*
 * Implements icons as IconObjects, each a 32-bit colour image, a 1-bit mask, a hotspot and a
 * shared flag, kept in a handle table apart from GDI objects. Icons come from CreateIconIndirect
 * and CopyImage, or from StockIcon, which draws six pictures on first use and caches their
 * handles. Drawing and GetIconInfo turn the stored pixels into new GDI bitmap objects; a drawn
 * bitmap is blitted through a memory DC and deleted afterwards.
 */
#include "platform/user/Icon.h"

#include <cmath>
#include <memory>

#include "platform/base/HandleTable.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/GdiObject.h"

namespace win {
namespace {

struct IconObject {
    gdi::Bitmap color{0, 0, 32};
    gdi::Bitmap mask{0, 0, 1};
    bool isIcon = true;
    Point hotspot;
    bool shared = false; // stock icons are never destroyed
};

// The icons live in a table of their own, so an HICON is never taken for
// a GDI object or a window.
HandleTable<IconObject>& Icons() {
    static HandleTable<IconObject> table(0x32);
    return table;
}

IconObject* FindIcon(HICON icon) {
    IconObject* object = Icons().Find(HandleValue(icon));
    // Each failed lookup sets ERROR_INVALID_HANDLE, so the callers below only return failure.
    if (!object) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

HICON AddIcon(std::unique_ptr<IconObject> icon) {
    return MakeHandle<HICON>(Icons().Add(std::move(icon)));
}

// Nearest-pixel scaling, as COLORONCOLOR does it.
gdi::Bitmap Scaled(const gdi::Bitmap& from, int width, int height) {
    gdi::Bitmap to(width, height, from.BitsPerPixel());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            to.Set(x, y, from.At(x * from.Width() / width, y * from.Height() / height));
    return to;
}

HBITMAP BitmapHandle(const gdi::Bitmap& bitmap) {
    // The caller owns the returned handle and must DeleteObject it.
    auto object = std::make_unique<gdi::BitmapObject>(bitmap.Width(), bitmap.Height(), bitmap.BitsPerPixel());
    object->bitmap = bitmap;
    return static_cast<HBITMAP>(gdi::ObjectTable::Instance().Add(std::move(object)));
}

// ---- The stock icons, drawn at 32 x 32 ----------------------------------

constexpr int kIconSize = 32;

struct Canvas {
    std::unique_ptr<IconObject> icon = std::make_unique<IconObject>();
    Canvas() {
        icon->color = gdi::Bitmap(kIconSize, kIconSize, 32);
        icon->mask = gdi::Bitmap(kIconSize, kIconSize, 1);
        // The mask starts all white, so any pixel that Put never touches is transparent when
        // drawn.
        std::fill(icon->mask.Pixels().begin(), icon->mask.Pixels().end(), gdi::kMonoWhite);
        // Shared, so DestroyIcon leaves stock icons in place behind their cached handles.
        icon->shared = true;
    }
    void Put(int x, int y, uint32_t pixel) {
        // Drawing is clipped to the 32 x 32 canvas, and each pixel drawn becomes opaque in the
        // mask.
        if (x < 0 || y < 0 || x >= kIconSize || y >= kIconSize) return;
        icon->color.Set(x, y, pixel);
        icon->mask.Set(x, y, gdi::kMonoBlack);
    }
    void Box(Rect r, uint32_t pixel) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                Put(x, y, pixel);
    }
    void Disc(double cx, double cy, double radius, uint32_t fill, uint32_t edge) {
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                // Distances are measured from pixel centres; pixels within 1.2 of the rim take the
                // edge colour.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= radius) Put(x, y, d > radius - 1.2 ? edge : fill);
            }
    }
};

std::unique_ptr<IconObject> DrawApplication() {
    Canvas c;
    c.Box({2, 4, 30, 28}, 0x000000);
    c.Box({3, 5, 29, 27}, 0xFFFFFF);
    c.Box({3, 5, 29, 10}, 0x000080);
    return std::move(c.icon);
}

std::unique_ptr<IconObject> DrawError() {
    Canvas c;
    c.Disc(16, 16, 14, 0xFF0000, 0x800000);
    // Two diagonals, 13 rows long and 3 pixels wide, crossing at (16, 16) inside the disc.
    for (int i = -6; i <= 6; ++i)
        for (int w = -1; w <= 1; ++w) {
            c.Put(16 + i + w, 16 + i, 0xFFFFFF);
            c.Put(16 + i + w, 16 - i, 0xFFFFFF);
        }
    return std::move(c.icon);
}

std::unique_ptr<IconObject> DrawWarning() {
    Canvas c;
    for (int y = 3; y < 30; ++y) {
        // Row y spans 16 ± (y - 3) / 2: one pixel at row 3 and x 3 to 29 at row 29; both slanted
        // sides and the bottom row take the outline colour.
        int half = (y - 3) / 2;
        for (int x = 16 - half; x <= 16 + half; ++x)
            c.Put(x, y, (x == 16 - half || x == 16 + half || y == 29) ? 0x000000 : 0xFFFF00);
    }
    c.Box({15, 11, 18, 22}, 0x000000);
    c.Box({15, 24, 18, 27}, 0x000000);
    return std::move(c.icon);
}

std::unique_ptr<IconObject> DrawBubble(bool question) {
    Canvas c;
    c.Disc(16, 16, 14, 0xFFFFFF, 0x000000);
    if (question) {
        c.Box({12, 8, 20, 10}, 0x0000FF);
        c.Box({18, 10, 20, 15}, 0x0000FF);
        c.Box({15, 15, 19, 17}, 0x0000FF);
        c.Box({15, 17, 17, 20}, 0x0000FF);
        c.Box({15, 22, 17, 24}, 0x0000FF);
    } else {
        c.Box({15, 8, 18, 11}, 0x0000FF);
        c.Box({15, 13, 18, 24}, 0x0000FF);
    }
    return std::move(c.icon);
}

HICON StockIcon(uintptr_t id) {
    static HICON icons[6] = {};
    // Ids 32512 to 32517 each own one slot, and both ends of that range fall to the default case;
    // any other id gives null with no error set.
    if (id < 32512 || id > 32517) return nullptr;
    HICON& slot = icons[id - 32512];
    // Each picture is drawn once; later calls return the same handle.
    if (slot) return slot;
    switch (id) {
    case 32513: slot = AddIcon(DrawError()); break;
    case 32514: slot = AddIcon(DrawBubble(true)); break;
    case 32515: slot = AddIcon(DrawWarning()); break;
    case 32516: slot = AddIcon(DrawBubble(false)); break;
    default: slot = AddIcon(DrawApplication()); break;
    }
    return slot;
}

// Draws one bitmap stretched onto the DC with a raster operation, through a
// memory DC, so that the DC's clipping and origin apply as for any blit.
void Blit(HDC hdc, int x, int y, int width, int height, const gdi::Bitmap& source, DWORD rop) {
    HBITMAP bitmap = BitmapHandle(source);
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
    // A mono source becomes black (0) and white (1) on a colour DC only when
    // the DC's text and background colours are black and white.
    COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
    COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
    StretchBlt(hdc, x, y, width, height, memory, 0, 0, source.Width(), source.Height(), rop);
    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBack);
    SetStretchBltMode(hdc, oldMode);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

} // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* mask = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(info->hbmMask);
    auto* color = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(info->hbmColor);
    // The colour bitmap may be absent, but the mask is required.
    if (!mask) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto icon = std::make_unique<IconObject>();
    icon->isIcon = info->fIcon != 0;
    icon->hotspot = {static_cast<int32_t>(info->xHotspot), static_cast<int32_t>(info->yHotspot)};
    if (color) {
        // With a colour bitmap, both images are copied as they are.
        icon->color = color->bitmap;
        icon->mask = mask->bitmap;
    } else {
        // A monochrome icon: the mask bitmap holds the AND mask above the
        // XOR image, each half the height.
        int h = mask->bitmap.Height() / 2, w = mask->bitmap.Width();
        icon->mask = gdi::Bitmap(w, h, 1);
        icon->color = gdi::Bitmap(w, h, 32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                icon->mask.Set(x, y, mask->bitmap.At(x, y));
                // The top byte of each XOR pixel is cleared; a 32 x 64 mask gives a 32 x 32 icon.
                icon->color.Set(x, y, mask->bitmap.At(x, y + h) & 0x00FFFFFF);
            }
    }
    return AddIcon(std::move(icon));
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
    // Only integer ids are accepted; the instance is not used.
    if (!IS_INTRESOURCE(name)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return StockIcon(reinterpret_cast<uintptr_t>(name));
}

BOOL DestroyIcon(HICON icon) {
    IconObject* object = FindIcon(icon);
    if (!object) return FALSE;
    // A stock icon reports success but stays in the table.
    if (!object->shared) Icons().Remove(HandleValue(icon));
    return TRUE;
}

HICON CopyIcon(HICON icon) {
    // A zero width and height keep the icon's own size.
    return static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 0, 0, 0));
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
    IconObject* object = FindIcon(icon);
    if (!object || !info) return FALSE;
    info->fIcon = object->isIcon;
    info->xHotspot = static_cast<DWORD>(object->hotspot.x);
    info->yHotspot = static_cast<DWORD>(object->hotspot.y);
    // New bitmaps are made on each call, and the caller must delete both.
    info->hbmMask = BitmapHandle(object->mask);
    info->hbmColor = BitmapHandle(object->color);
    return TRUE;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH background,
                UINT flags) {
    IconObject* object = FindIcon(icon);
    if (!object) return FALSE;
    // A zero size becomes 32 with DI_DEFAULTSIZE and the icon's own size otherwise; DrawIcon
    // passes zero without that flag.
    if (width == 0) width = (flags & DI_DEFAULTSIZE) ? kIconSize : object->color.Width();
    if (height == 0) height = (flags & DI_DEFAULTSIZE) ? kIconSize : object->color.Height();
    if (background) {
        Rect r{x, y, x + width, y + height};
        FillRect(hdc, &r, background);
    }
    bool mask = flags & DI_MASK, image = flags & DI_IMAGE;
    // AND with the mask clears the pixels where the mask is black and keeps the rest; XOR then
    // puts the colour image into them. With neither flag nothing is drawn, and the result is still
    // TRUE.
    if (mask && image) {
        Blit(hdc, x, y, width, height, object->mask, SRCAND);
        Blit(hdc, x, y, width, height, object->color, SRCINVERT);
    } else if (mask) {
        Blit(hdc, x, y, width, height, object->mask, SRCCOPY);
    } else if (image) {
        Blit(hdc, x, y, width, height, object->color, SRCCOPY);
    }
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
    if (type == IMAGE_BITMAP) {
        auto* source = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(image);
        if (!source) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        int w = width ? width : source->bitmap.Width(), h = height ? height : source->bitmap.Height();
        HBITMAP copy = BitmapHandle(Scaled(source->bitmap, w, h));
        // The original is deleted only once the copy exists.
        if (flags & LR_COPYDELETEORG) DeleteObject(image);
        return copy;
    }
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconObject* source = FindIcon(static_cast<HICON>(image));
    if (!source) return nullptr;
    int w = width ? width : source->color.Width(), h = height ? height : source->color.Height();
    auto copy = std::make_unique<IconObject>();
    copy->color = Scaled(source->color, w, h);
    copy->mask = Scaled(source->mask, w, h);
    // The shared flag is not copied, so a copy of a stock icon can be destroyed, while DestroyIcon
    // below leaves a stock original in place.
    copy->isIcon = source->isIcon;
    copy->hotspot = source->hotspot;
    if (flags & LR_COPYDELETEORG) DestroyIcon(static_cast<HICON>(image));
    return AddIcon(std::move(copy));
}

} // namespace win
