/*
 * Measures menu items and assigns each its rectangle. Popup menus are split into columns at break
 * flags and their total size is stored in the menu object; bar menus go in a single row inside a
 * given rectangle. MenuDc supplies a device context with the menu font for text measurement.
 * Owner-drawn items are measured by sending WM_MEASUREITEM to the owner, and because the owner may
 * change the menu meanwhile, the menu is looked up again before rectangles are written.
 */
#include "platform/user/menu/MenuLayout.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"
#include "platform/user/NonClientMetrics.h"

namespace win::user::menulayout {
namespace {

Size BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    // A null or unreadable bitmap measures 0 by 0.
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return {};
    return {info.bmWidth, info.bmHeight};
}

Size OwnerMeasure(HWND owner, const MenuItem& item) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = item.id;
    measure.itemData = item.data;
    // The height is preset to kItemHeight, so an owner that does not set it gets the standard item
    // height.
    measure.itemHeight = kItemHeight;
    SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return {static_cast<int>(measure.itemWidth), static_cast<int>(measure.itemHeight)};
}

struct PopupItemSize {
    int label = 0;       // text width (or the whole width of owner-drawn and bitmap items)
    int accelerator = 0; // accelerator text width
    int height = 0;
    bool whole = false; // label is the whole item width, without gutters
};

PopupItemSize MeasurePopupItem(HDC dc, HWND owner, const MenuItem& item) {
    if (item.IsOwnerDraw()) {
        Size s = OwnerMeasure(owner, item);
        // Owner-drawn items take the owner's width as the whole item width, with no gutters.
        return {s.cx, 0, s.cy, true};
    }
    if (item.IsSeparator()) return {0, 0, kSeparatorHeight, false};
    if (item.type & MFT_BITMAP) {
        Size s = BitmapSize(item.bitmap);
        // A bitmap item is at least 1 pixel high.
        return {s.cx, 0, std::max(s.cy, 1), false};
    }
    // The default item is measured in bold.
    bool bold = (item.state & MFS_DEFAULT) != 0;
    Size label = TextSize(dc, ItemLabel(item), bold);
    Size accel = TextSize(dc, ItemAccelerator(item), bold);
    // A text item is kItemHeight high or its text height plus 4, whichever is larger.
    return {label.cx, accel.cx, std::max(kItemHeight, label.cy + 4), false};
}

} // namespace

HFONT CreateMenuFont(bool bold) {
    NONCLIENTMETRICS metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    if (bold) metrics.lfMenuFont.lfWeight = FW_BOLD;
    // The font comes from the non-client metrics' menu font; the caller owns it and must delete
    // it.
    return CreateFontIndirect(&metrics.lfMenuFont);
}

MenuDc::MenuDc(HDC target) {
    dc_ = target;
    // With no target, a memory DC is created and deleted again in the destructor.
    if (!dc_) {
        dc_ = CreateCompatibleDC(nullptr);
        own_ = true;
    }
    font_ = CreateMenuFont(false);
    old_ = SelectObject(dc_, font_);
}

MenuDc::~MenuDc() {
    // Restores the previous font before deleting the menu font, since a font still selected into a
    // DC must not be deleted.
    SelectObject(dc_, old_);
    DeleteObject(font_);
    if (own_) DeleteDC(dc_);
}

Size TextSize(HDC dc, const std::string& text, bool bold) {
    // Bold text uses a temporary font created and deleted on each call.
    HFONT font = bold ? CreateMenuFont(true) : nullptr;
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT r{0, 0, 0, 0};
    // Empty text measures 0 by 0.
    if (!text.empty())
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    if (font) {
        SelectObject(dc, old);
        DeleteObject(font);
    }
    return {r.Width(), r.Height()};
}

Size LayOutPopup(HMENU menu, HWND owner) {
    MenuObject* object = FindMenu(menu);
    if (!object) return {};
    MenuDc measure;
    std::vector<PopupItemSize> sizes;
    for (const MenuItem& item : object->items)
        sizes.push_back(MeasurePopupItem(measure.dc(), owner, item));
    // Items are re-found after the owner's WM_MEASUREITEM, which may change the menu.
    if (!(object = FindMenu(menu)) || sizes.size() != object->items.size()) return {};

    Size total{0, 0};
    size_t start = 0;
    int x = 0;
    while (start < object->items.size()) {
        // A new column starts at each item with a break flag; the first item of a column never
        // ends it. For example, items A, B (MFT_MENUBREAK), C give the columns [A] and [B, C].
        size_t end = start + 1;
        while (end < object->items.size() && !(object->items[end].type & (MFT_MENUBREAK | MFT_MENUBARBREAK)))
            ++end;
        int label = 0, accel = 0, whole = 0;
        for (size_t i = start; i < end; ++i) {
            if (sizes[i].whole) {
                whole = std::max(whole, sizes[i].label);
                continue;
            }
            label = std::max(label, sizes[i].label);
            accel = std::max(accel, sizes[i].accelerator);
        }
        // Every item in a column gets the same width. With label 60 and accelerator 30, that is
        // kLeftGutter + 60 + kAcceleratorGap + 30 + kRightGutter, unless a whole-width item is
        // wider.
        int width =
            std::max(whole, kLeftGutter + label + (accel ? kAcceleratorGap + accel : 0) + kRightGutter);
        int y = 0;
        for (size_t i = start; i < end; ++i) {
            object->items[i].rect = Rect::FromSize(x, y, width, sizes[i].height);
            y += sizes[i].height;
        }
        // The popup is as tall as its tallest column and as wide as all columns together.
        total.cy = std::max(total.cy, y);
        x += width;
        start = end;
    }
    total.cx = x;
    object->size = total;
    return total;
}

void LayOutBar(HMENU menu, HWND owner, const Rect& bar) {
    MenuObject* object = FindMenu(menu);
    if (!object) return;
    MenuDc measure;
    std::vector<int> widths;
    for (const MenuItem& item : object->items) {
        // Owner-drawn bar items use the owner's width unpadded; bitmap and text items get
        // kBarItemPadding on both sides.
        if (item.IsOwnerDraw())
            widths.push_back(OwnerMeasure(owner, item).cx);
        else if (item.type & MFT_BITMAP)
            widths.push_back(BitmapSize(item.bitmap).cx + 2 * kBarItemPadding);
        else
            widths.push_back(TextSize(measure.dc(), ItemLabel(item), false).cx + 2 * kBarItemPadding);
    }
    if (!(object = FindMenu(menu)) || widths.size() != object->items.size()) return;
    // SHORTCUT: a bar that is too narrow is not wrapped onto more rows; the
    // items past its right end are cut off.
    int x = bar.left;
    for (size_t i = 0; i < object->items.size(); ++i) {
        // Items are placed left to right from bar.left, and each rect's bottom is bar.top +
        // kBarHeight - 1.
        object->items[i].rect = {x, bar.top, x + widths[i], bar.top + kBarHeight - 1};
        x += widths[i];
    }
}

// Returns the index of the first item whose rect, from the last layout, contains p, or -1 if none
// does.
int ItemAt(const MenuObject& menu, Point p) {
    for (size_t i = 0; i < menu.items.size(); ++i)
        if (menu.items[i].rect.Contains(p)) return static_cast<int>(i);
    return -1;
}

} // namespace win::user::menulayout
