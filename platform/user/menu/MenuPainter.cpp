/*
 * Paints popup menus and menu bars from item rects that were laid out beforehand. An owner-drawn
 * item is handed to its owner through WM_DRAWITEM, with the DC colours already set. A separator is
 * drawn as an etched line. Any other popup item is filled with the highlight or menu colour, then
 * gets a check gutter, a left-aligned label, a right-aligned accelerator and, for a sub-menu, an
 * arrow. Glyphs are plotted pixel by pixel from rows of characters. The paint loops look the menu
 * up again on every pass, so a menu destroyed while an owner handles WM_DRAWITEM ends the loop.
 */
#include "platform/user/menu/MenuPainter.h"

#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"
#include "platform/user/menu/MenuLayout.h"

namespace win::user::menupaint {
namespace {

using namespace menulayout;

// Glyphs as rows of pixels ('#' is ink), drawn in the text colour.
constexpr const char* kCheckGlyph[] = {"......#", ".....##", "#...###", "##.###.",
                                       "#####..", ".###...", "..#...."};
constexpr const char* kRadioGlyph[] = {".####.", "######", "######", "######", "######", ".####."};
constexpr const char* kArrowGlyph[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

// Each row stops at its terminator, so rows may differ in length. The pixel at column x of row y
// lands at at + (x, y).
template <size_t N> void DrawGlyph(HDC hdc, const char* const (&rows)[N], Point at, COLORREF color) {
    for (size_t y = 0; y < N; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#') SetPixelV(hdc, at.x + x, at.y + static_cast<int>(y), color);
}

// The width comes from the first row only. For example, a 7-wide, 7-row glyph in a gutter 20 wide
// and 18 high is placed at left + 6, top + 5 (integer division).
template <size_t N> Point Centred(const char* const (&rows)[N], const Rect& box) {
    int width = static_cast<int>(std::char_traits<char>::length(rows[0]));
    return {box.left + (box.Width() - width) / 2, box.top + (box.Height() - static_cast<int>(N)) / 2};
}

void Fill(HDC hdc, const Rect& r, int colorIndex) {
    FillRect(hdc, &r, GetSysColorBrush(colorIndex));
}

// Text in the item's colour; a disabled item not under the highlight is
// embossed: a white copy one pixel down and right, then grey.
void DrawItemText(HDC hdc, const std::string& text, Rect r, UINT format, bool disabled, bool selected) {
    // Empty strings, such as a missing accelerator, draw nothing.
    if (text.empty()) return;
    format |= DT_SINGLELINE | DT_VCENTER;
    if (disabled && !selected) {
        Rect shifted = r.Offset(1, 1);
        SetTextColor(hdc, GetSysColor(COLOR_3DHILIGHT));
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &shifted, format);
        SetTextColor(hdc, GetSysColor(COLOR_3DSHADOW));
    } else if (disabled) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    }
    // In the embossed case this shadow-coloured copy lands over the white one drawn one pixel
    // lower and further right.
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

COLORREF GlyphColor(const MenuItem& item, bool selected) {
    if (item.IsDisabled()) return GetSysColor(COLOR_3DSHADOW);
    return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

void DrawBitmap(HDC hdc, HBITMAP bitmap, Point at) {
    BITMAP info{};
    // GetObject supplies bmWidth and bmHeight. A null bitmap, or one GetObject cannot read, draws
    // nothing.
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return;
    // The bitmap is selected into a compatible memory DC and copied at its own size, with no
    // scaling. The old object is put back before the DC is deleted.
    HDC source = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(hdc, at.x, at.y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// Turns the item's MF_/MFS_ bits into ODS_ bits; ODS_SELECTED comes from the caller, not from the
// item.
UINT OwnerDrawState(const MenuItem& item, bool selected) {
    UINT state = selected ? ODS_SELECTED : 0;
    if (item.state & MF_GRAYED) state |= ODS_GRAYED;
    if (item.state & MF_DISABLED) state |= ODS_DISABLED;
    if (item.state & MFS_CHECKED) state |= ODS_CHECKED;
    if (item.state & MFS_DEFAULT) state |= ODS_DEFAULT;
    return state;
}

void SendDrawItem(HDC hdc, HMENU menu, HWND owner, const MenuItem& item, bool selected) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_MENU;
    draw.itemID = item.id;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = OwnerDrawState(item, selected);
    // For menus, hwndItem carries the menu handle.
    draw.hwndItem = reinterpret_cast<HWND>(menu);
    draw.hDC = hdc;
    draw.rcItem = item.rect;
    draw.itemData = item.data;
    // The colours are preset so that an owner drawing with the DC's current colours matches the
    // selected or normal look.
    SetBkColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
}

void DrawSeparator(HDC hdc, const Rect& r) {
    Fill(hdc, r, COLOR_MENU);
    // A band two pixels high at the vertical middle: a 9-high separator with top 40 gives rows 43
    // to 45. BF_TOP draws only its top etched edge.
    RECT line{r.left, r.top + r.Height() / 2 - 1, r.right, r.top + r.Height() / 2 + 1};
    DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
}

void DrawCheck(HDC hdc, const MenuItem& item, bool selected) {
    Rect gutter{item.rect.left, item.rect.top, item.rect.left + kLeftGutter, item.rect.bottom};
    // Custom check bitmaps take the place of the glyphs and are centred in the gutter; the
    // unchecked one shows even when the item is not checked.
    HBITMAP custom = (item.state & MFS_CHECKED) ? item.checked : item.unchecked;
    if (custom) {
        BITMAP info{};
        GetObject(custom, sizeof info, &info);
        DrawBitmap(hdc, custom,
                   {gutter.left + (gutter.Width() - info.bmWidth) / 2,
                    gutter.top + (gutter.Height() - info.bmHeight) / 2});
        return;
    }
    // Without custom bitmaps, an unchecked item leaves its gutter empty.
    if (!(item.state & MFS_CHECKED)) return;
    COLORREF color = GlyphColor(item, selected);
    if (item.type & MFT_RADIOCHECK)
        DrawGlyph(hdc, kRadioGlyph, Centred(kRadioGlyph, gutter), color);
    else
        DrawGlyph(hdc, kCheckGlyph, Centred(kCheckGlyph, gutter), color);
}

} // namespace

// Without BF_ADJUST, DrawEdge leaves r as it was, so FrameRect repaints the outermost ring of the
// raised edge in the menu colour.
void PaintPopupFrame(HDC hdc, Size window) {
    RECT r{0, 0, window.cx, window.cy};
    DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT);
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_MENU));
}

void PaintPopupItem(HDC hdc, HMENU menu, HWND owner, size_t index, bool selected) {
    MenuObject* object = FindMenu(menu);
    if (!object || index >= object->items.size()) return;
    // The item is copied, so drawing works on a snapshot even if an owner's handler changes the
    // menu.
    MenuItem item = object->items[index];
    // Owner-drawn items get no background fill from here; the owner paints the whole rect.
    if (item.IsOwnerDraw()) return SendDrawItem(hdc, menu, owner, item, selected);
    if (item.IsSeparator()) return DrawSeparator(hdc, item.rect);
    Fill(hdc, item.rect, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    // RestoreDC undoes the background mode, text colour and font selection, so the bold font is no
    // longer selected when it is deleted at the end.
    int saved = SaveDC(hdc);
    SetBkMode(hdc, TRANSPARENT);
    // The default item gets a bold menu font, created and deleted for this one item.
    HFONT bold = (item.state & MFS_DEFAULT) ? CreateMenuFont(true) : nullptr;
    if (bold) SelectObject(hdc, bold);
    DrawCheck(hdc, item, selected);
    bool disabled = item.IsDisabled();
    if (item.type & MFT_BITMAP) {
        // A bitmap item shows only its bitmap, at the right edge of the check gutter and the
        // item's top; no label or accelerator is drawn.
        DrawBitmap(hdc, item.bitmap, {item.rect.left + kLeftGutter, item.rect.top});
    } else {
        // Label and accelerator share one rect between the two gutters: the label is aligned left,
        // the accelerator right.
        Rect text{item.rect.left + kLeftGutter, item.rect.top, item.rect.right - kRightGutter,
                  item.rect.bottom};
        DrawItemText(hdc, ItemLabel(item), text, DT_LEFT, disabled, selected);
        DrawItemText(hdc, ItemAccelerator(item), text, DT_RIGHT, disabled, selected);
    }
    if (item.subMenu) {
        Rect gutter{item.rect.right - kRightGutter, item.rect.top, item.rect.right, item.rect.bottom};
        DrawGlyph(hdc, kArrowGlyph, Centred(kArrowGlyph, gutter), GlyphColor(item, selected));
    }
    RestoreDC(hdc, saved);
    if (bold) DeleteObject(bold);
}

void PaintPopupItems(HDC hdc, HMENU menu, HWND owner, int selected) {
    MenuObject* object = FindMenu(menu);
    if (!object) return;
    // The whole client area is filled first, so any space not covered by an item shows the menu
    // colour.
    Rect client{0, 0, object->size.cx, object->size.cy};
    Fill(hdc, client, COLOR_MENU);
    // Held for the whole loop, so its font setup lasts until every item is drawn.
    MenuDc font(hdc);
    for (size_t i = 0; FindMenu(menu) && i < FindMenu(menu)->items.size(); ++i)
        PaintPopupItem(hdc, menu, owner, i, static_cast<int>(i) == selected);
}

void PaintMenuBar(HDC hdc, HMENU menu, HWND owner, const Rect& bar, int selected, BarLook look) {
    MenuObject* object = FindMenu(menu);
    // The bar is filled before the menu is checked, so an unknown handle leaves an empty bar.
    Fill(hdc, bar, COLOR_MENU);
    if (!object) return;
    MenuDc font(hdc);
    int saved = SaveDC(hdc);
    SetBkMode(hdc, TRANSPARENT);
    for (size_t i = 0; FindMenu(menu) && i < FindMenu(menu)->items.size(); ++i) {
        MenuItem item = FindMenu(menu)->items[i];
        // Only the Hot and Open looks highlight an item; Normal draws every item flat.
        bool chosen = static_cast<int>(i) == selected && look != BarLook::Normal;
        if (item.IsOwnerDraw()) {
            SendDrawItem(hdc, menu, owner, item, chosen);
            continue;
        }
        Rect r = item.rect;
        if (chosen) {
            RECT edge = r;
            // Open gives a sunken edge and text shifted one pixel, a pressed look; Hot gives a
            // raised edge with the text in place.
            DrawEdge(hdc, &edge, look == BarLook::Open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            if (look == BarLook::Open) r = r.Offset(1, 1);
        }
        if (item.type & MFT_BITMAP)
            DrawBitmap(hdc, item.bitmap, {r.left + kBarItemPadding, r.top});
        else
            DrawItemText(hdc, ItemLabel(item), r, DT_CENTER, item.IsDisabled(), false);
    }
    RestoreDC(hdc, saved);
}

} // namespace win::user::menupaint
