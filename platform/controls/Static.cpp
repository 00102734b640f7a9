// The "static" class: text (left, centred, right, without prefix
// processing, with ellipses), icons, bitmaps, filled and framed rectangles,
// etched lines and frames, and the sunken edge of SS_SUNKEN.
//
// SS_OWNERDRAW leaves the drawing to the parent's WM_DRAWITEM.
//
// Not done yet: SS_ENHMETAFILE, SS_USERITEM.
#include <array>
#include <memory>

#include "platform/controls/ControlData.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ParentBrush.h"
#include "platform/controls/StaticApi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"
#include "platform/user/CtlColor.h"
#include "platform/user/Icon.h"
#include "platform/user/Painting.h"
#include "platform/user/dialog/Dialog.h"
#include "platform/user/menu/OwnerDraw.h"

namespace win {
namespace {

// Per-window data, attached in WM_NCCREATE and freed in WM_NCDESTROY. This file only stores the
// font, icon and bitmap handles and never deletes them.
struct StaticData {
    HFONT font = nullptr;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
};

StaticData* DataOf(HWND hwnd) {
    return controls::ControlData<StaticData>(hwnd);
}

// The type is a value under SS_TYPEMASK, not a set of flags, so it is compared with == everywhere.
DWORD TypeOf(HWND hwnd) {
    return GetWindowStyle(hwnd) & SS_TYPEMASK;
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

// What one painter needs: the window, its style, the area inside any
// sunken edge, and the DC with font and parent colours in place.
struct StaticPaint {
    HWND hwnd;
    HDC hdc;
    DWORD style;
    RECT area;
    HBRUSH background;
    StaticData* data;
};

// Builds the DrawText flags from the style. For example, SS_CENTER | SS_CENTERIMAGE gives
// DT_EXPANDTABS | DT_CENTER | DT_VCENTER | DT_SINGLELINE.
UINT TextFormat(DWORD style) {
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFT: format |= DT_WORDBREAK; break;
    default: break; // SS_SIMPLE, SS_LEFTNOWORDWRAP: one line each, clipped
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    // DT_VCENTER only works with DT_SINGLELINE, so centring the text vertically drops word
    // breaking.
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: format |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: format |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: format |= DT_WORD_ELLIPSIS; break;
    default: break;
    }
    return format;
}

// The area is filled first so old text disappears even when the new text is empty.
void PaintText(const StaticPaint& p) {
    FillRect(p.hdc, &p.area, p.background);
    std::string text = GetWindowTextString(p.hwnd);
    if (text.empty()) return;
    RECT area = p.area;
    // The grey text colour is undone by RestoreDC in PaintWindow.
    if (p.style & WS_DISABLED) SetTextColor(p.hdc, GetSysColor(COLOR_GRAYTEXT));
    // The area is copied because DrawText takes a non-const rectangle.
    DrawText(p.hdc, text.c_str(), -1, &area, TextFormat(p.style));
}

// Images sit at the top left, or in the middle with SS_CENTERIMAGE.
Point ImageOrigin(const StaticPaint& p, Size image) {
    if (!(p.style & SS_CENTERIMAGE)) return {p.area.left, p.area.top};
    // An image larger than the area gets a negative offset and overhangs equally on both sides. An
    // area 40 wide with an image 32 wide puts the image at left + 4.
    return {p.area.left + (p.area.Width() - image.cx) / 2, p.area.top + (p.area.Height() - image.cy) / 2};
}

Size BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    // A null or unreadable bitmap yields 0 x 0, which callers treat as nothing to draw or fit.
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return {};
    return {info.bmWidth, info.bmHeight};
}

Size IconSize(HICON icon) {
    ICONINFO info;
    // GetIconInfo creates the mask and colour bitmaps for the caller, which is why both are
    // deleted below.
    if (!icon || !GetIconInfo(icon, &info)) return {};
    Size size = BitmapSize(info.hbmColor ? info.hbmColor : info.hbmMask);
    // For example, a 32 x 64 mask gives a 32 x 32 icon.
    if (!info.hbmColor) size.cy /= 2; // a monochrome icon stacks AND and XOR masks
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

void PaintIcon(const StaticPaint& p) {
    FillRect(p.hdc, &p.area, p.background);
    HICON icon = p.data->icon;
    if (!icon) return;
    Point at = ImageOrigin(p, IconSize(icon));
    // Width and height 0 without DI_DEFAULTSIZE draw the icon at its own size.
    DrawIconEx(p.hdc, at.x, at.y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

void PaintBitmap(const StaticPaint& p) {
    FillRect(p.hdc, &p.area, p.background);
    HBITMAP bitmap = p.data->bitmap;
    Size size = BitmapSize(bitmap);
    if (size.cx <= 0) return;
    Point at = ImageOrigin(p, size);
    // The bitmap has to be selected into a memory DC to be copied with BitBlt. The DC's old
    // selection is restored before the DC is deleted.
    HDC source = CreateCompatibleDC(p.hdc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(p.hdc, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// Each rectangle and frame type picks a system colour; the white types fall to the default.
int RectColour(DWORD type) {
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BTNSHADOW;
    default: return COLOR_BTNHIGHLIGHT;
    }
}

void PaintFilled(const StaticPaint& p) {
    // No background is filled: the colour covers the whole area.
    FillRect(p.hdc, &p.area, GetSysColorBrush(RectColour(p.style & SS_TYPEMASK)));
}

void PaintFramed(const StaticPaint& p) {
    // Only the border is drawn. The interior gets no fill, since WM_ERASEBKGND is not erased
    // either.
    FrameRect(p.hdc, &p.area, GetSysColorBrush(RectColour(p.style & SS_TYPEMASK)));
}

void PaintEtched(const StaticPaint& p) {
    RECT area = p.area;
    switch (p.style & SS_TYPEMASK) {
    // A horizontal line is drawn along the top of the area and a vertical one along its left side.
    case SS_ETCHEDHORZ: DrawEdge(p.hdc, &area, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(p.hdc, &area, EDGE_ETCHED, BF_LEFT); break;
    default: DrawEdge(p.hdc, &area, EDGE_ETCHED, BF_RECT); break;
    }
}

// The parent draws into the same DC, with rcItem already inside any SS_SUNKEN edge.
void PaintOwnerDrawn(const StaticPaint& p) {
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(p.hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (p.style & WS_DISABLED) ? ODS_DISABLED : 0;
    item.hwndItem = p.hwnd;
    item.hDC = p.hdc;
    item.rcItem = p.area;
    SendMessage(GetParent(p.hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

struct PainterRow {
    DWORD type;
    void (*paint)(const StaticPaint&);
};

// Each type has one row, so at most one painter runs for a window. A type with no row gets only
// the optional sunken edge.
constexpr std::array<PainterRow, 17> kPainters{{
    {SS_LEFT, PaintText},
    {SS_CENTER, PaintText},
    {SS_RIGHT, PaintText},
    {SS_SIMPLE, PaintText},
    {SS_LEFTNOWORDWRAP, PaintText},
    {SS_ICON, PaintIcon},
    {SS_BITMAP, PaintBitmap},
    {SS_BLACKRECT, PaintFilled},
    {SS_GRAYRECT, PaintFilled},
    {SS_WHITERECT, PaintFilled},
    {SS_BLACKFRAME, PaintFramed},
    {SS_GRAYFRAME, PaintFramed},
    {SS_WHITEFRAME, PaintFramed},
    {SS_ETCHEDHORZ, PaintEtched},
    {SS_ETCHEDVERT, PaintEtched},
    {SS_ETCHEDFRAME, PaintEtched},
    {SS_OWNERDRAW, PaintOwnerDrawn},
}};

void PaintWindow(HWND hwnd, HDC hdc) {
    StaticData* data = DataOf(hwnd);
    StaticPaint p{hwnd, hdc, GetWindowStyle(hwnd), {}, nullptr, data};
    GetClientRect(hwnd, &p.area);
    // SaveDC and RestoreDC undo the font, the grey text colour and whatever the parent set in the
    // DC while answering WM_CTLCOLORSTATIC.
    int saved = SaveDC(hdc);
    if (data->font) SelectObject(hdc, data->font);
    // The parent answers WM_CTLCOLORSTATIC with the background brush and may set colours in hdc.
    p.background = controls::AskParentBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    // The window is tested again because the parent's colour handler may have destroyed it.
    if (IsWindow(hwnd)) {
        // BF_ADJUST shrinks p.area to inside the edge, so every painter draws within it.
        if (p.style & SS_SUNKEN) DrawEdge(hdc, &p.area, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        for (const PainterRow& row : kPainters)
            if (row.type == (p.style & SS_TYPEMASK)) row.paint(p);
    }
    RestoreDC(hdc, saved);
}

LRESULT OnPaint(HWND hwnd, WPARAM wParam) {
    // WM_PRINTCLIENT, or WM_PAINT with a DC in wParam, paints into that DC without BeginPaint.
    if (wParam) {
        PaintWindow(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    PAINTSTRUCT paint;
    if (HDC hdc = BeginPaint(hwnd, &paint)) {
        PaintWindow(hwnd, hdc);
        EndPaint(hwnd, &paint);
    }
    return 0;
}

// An icon or bitmap static takes the size of its image unless told not to.
void FitToImage(HWND hwnd, Size size) {
    DWORD style = GetWindowStyle(hwnd);
    // SS_CENTERIMAGE or SS_REALSIZECONTROL keep the window's size, and so does an image with no
    // width.
    if ((style & (SS_CENTERIMAGE | SS_REALSIZECONTROL)) || size.cx <= 0) return;
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT OnStmSetIcon(HWND hwnd, WPARAM icon) {
    StaticData* data = DataOf(hwnd);
    HICON old = data->icon;
    data->icon = reinterpret_cast<HICON>(icon);
    // The handle is stored whatever the type, but the window is resized only when it is an icon
    // static.
    if (TypeOf(hwnd) == SS_ICON) FitToImage(hwnd, IconSize(data->icon));
    Redraw(hwnd);
    // The previous handle goes back to the caller.
    return reinterpret_cast<LRESULT>(old);
}

LRESULT OnStmSetImage(HWND hwnd, WPARAM type, LPARAM image) {
    // IMAGE_ICON is handled as STM_SETICON; other types apart from IMAGE_BITMAP return 0 and
    // change nothing.
    if (type == IMAGE_ICON) return OnStmSetIcon(hwnd, static_cast<WPARAM>(image));
    if (type != IMAGE_BITMAP) return 0;
    StaticData* data = DataOf(hwnd);
    HBITMAP old = data->bitmap;
    data->bitmap = reinterpret_cast<HBITMAP>(image);
    if (TypeOf(hwnd) == SS_BITMAP) FitToImage(hwnd, BitmapSize(data->bitmap));
    Redraw(hwnd);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT OnStmGetImage(HWND hwnd, WPARAM type) {
    StaticData* data = DataOf(hwnd);
    if (type == IMAGE_ICON) return reinterpret_cast<LRESULT>(data->icon);
    if (type == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(data->bitmap);
    return 0;
}

LRESULT OnSetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // DefWindowProc stores the text first, so the repaint reads the new text.
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    Redraw(hwnd);
    return result;
}

LRESULT OnEnable(HWND hwnd, WPARAM enabled) {
    Redraw(hwnd);
    // wParam is nonzero when the window was enabled.
    if (GetWindowStyle(hwnd) & SS_NOTIFY) controls::NotifyParent(hwnd, enabled ? STN_ENABLE : STN_DISABLE);
    return 0;
}

LRESULT OnNotifyClick(HWND hwnd, WORD code) {
    if (GetWindowStyle(hwnd) & SS_NOTIFY) controls::NotifyParent(hwnd, code);
    return 0;
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // Without SS_NOTIFY a static is see-through for the mouse.
    if (!(GetWindowStyle(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
    return DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam);
}

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The data is attached before DefWindowProc so that later messages find it.
    controls::AttachControlData<StaticData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd) {
    controls::FreeControlData<StaticData>(hwnd);
    return 0;
}

LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw) {
    DataOf(hwnd)->font = reinterpret_cast<HFONT>(font);
    if (redraw) Redraw(hwnd);
    return 0;
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    // Messages that come without the data, for example after WM_NCDESTROY freed it, get default
    // handling.
    if (!DataOf(hwnd)) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT:
    case WM_PRINTCLIENT: return OnPaint(hwnd, wParam);
    // Returning 1 skips erasing; each painter fills its own background.
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: return OnSetText(hwnd, wParam, lParam);
    case WM_SETFONT: return OnSetFont(hwnd, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(DataOf(hwnd)->font);
    case WM_ENABLE: return OnEnable(hwnd, wParam);
    case WM_LBUTTONDOWN: return OnNotifyClick(hwnd, STN_CLICKED);
    case WM_LBUTTONDBLCLK: return OnNotifyClick(hwnd, STN_DBLCLK);
    case STM_SETICON: return OnStmSetIcon(hwnd, wParam);
    case STM_GETICON: return reinterpret_cast<LRESULT>(DataOf(hwnd)->icon);
    case STM_SETIMAGE: return OnStmSetImage(hwnd, wParam, lParam);
    case STM_GETIMAGE: return OnStmGetImage(hwnd, wParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterStaticClass() {
    // The colour defaults are installed before the class is registered.
    user::InstallControlColourDefaults();
    WNDCLASSEX wc = controls::ControlClass("static", StaticProc);
    RegisterClassEx(&wc);
}

} // namespace win
