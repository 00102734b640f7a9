// The status bar: a strip docked at the bottom of its parent, split into
// parts (SB_SETPARTS) that each carry a text, or in simple mode one part
// over the whole width. Tabs in a text centre (after the first tab) or
// right-align (after the second) what follows. With SBARS_SIZEGRIP it draws
// the grip at its right end and lets the parent be sized from there.
//
// Not done yet: owner-drawn parts (SBT_OWNERDRAW), icons in parts,
// tool tips, and the SBN_SIMPLEMODECHANGE notification.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/ControlData.h"
#include "platform/controls/Controls.h"
#include "platform/controls/StatusBarApi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

// SB_SETPARTS rejects more parts than this.
constexpr int kMaxParts = 256;
constexpr int kPartGap = 2;   // between two parts
constexpr int kTopBorder = 2; // above the parts
constexpr int kTextIndent = 3;
constexpr int kGripSize = 12;

struct Part {
    int right = -1; // client x of the right edge; -1: the bar's right end
    std::string text;
    WPARAM type = 0; // SBT_* bits
};

struct StatusBarData {
    // A new bar has one part that reaches the bar's right end.
    std::vector<Part> parts{Part{}};
    // Simple mode keeps its own text, so the parts keep theirs while it is on.
    Part simplePart;
    bool simple = false;
    HFONT font = nullptr;
    // Set by SB_SETMINHEIGHT and read by BarHeight.
    int minHeight = 0;
};

StatusBarData* DataOf(HWND hwnd) {
    return controls::ControlData<StatusBarData>(hwnd);
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

bool HasGrip(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & SBARS_SIZEGRIP) != 0;
}

// The rectangles of the parts shown now, in client coordinates.
std::vector<RECT> PlaceParts(HWND hwnd) {
    StatusBarData* data = DataOf(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    std::vector<RECT> rects;
    if (data->simple) {
        rects.push_back({client.left, client.top + kTopBorder, client.right, client.bottom});
        return rects;
    }
    int left = client.left;
    for (const Part& part : data->parts) {
        // A right edge past the client is clipped there, and -1 means the client's right edge.
        int right = part.right < 0 ? client.right : std::min<int>(part.right, client.right);
        // std::max keeps a rectangle from turning inside out. With rights {100, 50}, the second
        // part becomes the empty span 102-102.
        rects.push_back({left, client.top + kTopBorder, std::max(left, right), client.bottom});
        left = std::max(left, right) + kPartGap;
    }
    return rects;
}

int BarHeight(HWND hwnd) {
    StatusBarData* data = DataOf(hwnd);
    // A memory DC is used only to measure the font.
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, data->font ? data->font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    // The height is the larger of the font height plus 7 and minHeight plus kTopBorder plus 2. A
    // 13-pixel font gives 20; with minHeight 30 the bar is 34.
    return std::max<int>(metrics.tmHeight + 7, data->minHeight + kTopBorder + 2);
}

// The bar keeps itself along the bottom (CCS_TOP: the top) of its parent's
// client area, as wide as it, unless CCS_NORESIZE; parents forward WM_SIZE
// to it after they change size.
void Dock(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!parent || (style & CCS_NORESIZE)) return;
    RECT area;
    GetClientRect(parent, &area);
    int height = BarHeight(hwnd);
    // CCS_BOTTOM's bits include CCS_TOP's, so masking with CCS_BOTTOM and comparing with CCS_TOP
    // finds CCS_TOP set alone.
    bool top = (style & CCS_BOTTOM) == CCS_TOP;
    RECT wanted{area.left, top ? area.top : area.bottom - height, area.right,
                top ? area.top + height : area.bottom};
    RECT now;
    GetWindowRect(hwnd, &now);
    // GetWindowRect gives screen coordinates; this converts them to the parent's client
    // coordinates, the ones SetWindowPos takes for a child.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&now), 2);
    // SetWindowPos sends WM_SIZE, which calls Dock again; this early return ends that round.
    if (now == wanted) return;
    SetWindowPos(hwnd, nullptr, wanted.left, wanted.top, wanted.Width(), wanted.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Painting ---------------------------------------------------------------

void PaintPartText(HDC hdc, const Part& part, RECT rect) {
    // The text is inset on both sides from the part's border.
    rect.left += kTextIndent;
    rect.right -= kTextIndent;
    std::array<UINT, 3> alignment{DT_LEFT, DT_CENTER, DT_RIGHT};
    size_t start = 0;
    // Each tab-separated piece is drawn over the whole part with its own alignment: "a\tb\tc" puts
    // a on the left, b in the centre and c on the right. Anything after a third tab stays in the
    // right-aligned piece.
    for (size_t column = 0; column < alignment.size() && start <= part.text.size(); ++column) {
        // With SBT_NOTABPARSING, the first piece is already the last, so the whole text, tabs
        // included, is drawn left-aligned.
        bool last = column + 1 == alignment.size() || (part.type & SBT_NOTABPARSING);
        size_t tab = last ? std::string::npos : part.text.find('\t', start);
        std::string piece =
            part.text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        RECT area = rect;
        DrawText(hdc, piece.c_str(), -1, &area, alignment[column] | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
}

void PaintPart(HDC hdc, const Part& part, RECT rect) {
    if (!(part.type & SBT_NOBORDERS)) {
        RECT edge = rect;
        // SBT_POPOUT raises the part; otherwise it is sunken.
        DrawEdge(hdc, &edge, (part.type & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    }
    PaintPartText(hdc, part, rect);
}

// Three diagonal ridges in the bottom-right corner.
void PaintGrip(HDC hdc, const RECT& client) {
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // The loop covers the triangle with u + v < 12 in the bottom-right corner. Pixels where (u +
    // v) % 4 is 0 are skipped, 1 is highlight, and 2 and 3 are shadow. The corner pixel is
    // skipped, the one left of it is light, and the next is shadow.
    for (int v = 0; v < kGripSize; ++v) {
        for (int u = 0; u + v < kGripSize; ++u) {
            int ridge = (u + v) % 4;
            if (ridge == 0) continue;
            SetPixelV(hdc, client.right - 1 - u, client.bottom - 1 - v, ridge == 1 ? light : shadow);
        }
    }
}

void PaintWindow(HWND hwnd, HDC hdc) {
    StatusBarData* data = DataOf(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    // The fill replaces the background erase, which WM_ERASEBKGND skips.
    FillRect(hdc, &client, GetSysColorBrush(COLOR_3DFACE));
    int saved = SaveDC(hdc);
    SelectObject(hdc, data->font ? data->font : GetStockObject(DEFAULT_GUI_FONT));
    // Text is drawn transparently over the face fill.
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    std::vector<RECT> rects = PlaceParts(hwnd);
    for (size_t i = 0; i < rects.size(); ++i)
        PaintPart(hdc, data->simple ? data->simplePart : data->parts[i], rects[i]);
    if (HasGrip(hwnd)) PaintGrip(hdc, client);
    RestoreDC(hdc, saved);
}

LRESULT OnPaint(HWND hwnd, WPARAM wParam) {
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

// ---- Messages ---------------------------------------------------------------

Part* PartOf(HWND hwnd, WPARAM index) {
    StatusBarData* data = DataOf(hwnd);
    // Only the low byte of wParam is the index; in SB_SETTEXT the high byte carries the SBT_*
    // type. SB_SIMPLEID names the simple part, and an index past the parts gives null, so the
    // caller fails.
    if ((index & 0xFF) == SB_SIMPLEID) return &data->simplePart;
    size_t i = index & 0xFF;
    return i < data->parts.size() ? &data->parts[i] : nullptr;
}

LRESULT OnSetParts(HWND hwnd, WPARAM count, LPARAM lParam) {
    const auto* rights = reinterpret_cast<const int*>(lParam);
    // A count of zero, a count above kMaxParts or a missing array is refused and changes nothing.
    if (count == 0 || count > kMaxParts || !rights) return FALSE;
    std::vector<Part>& parts = DataOf(hwnd)->parts;
    // resize keeps the texts of parts that stay and gives new parts empty text.
    parts.resize(count);
    for (size_t i = 0; i < count; ++i)
        parts[i].right = rights[i];
    Redraw(hwnd);
    return TRUE;
}

LRESULT OnGetParts(HWND hwnd, WPARAM count, LPARAM lParam) {
    const std::vector<Part>& parts = DataOf(hwnd)->parts;
    // At most `count` edges are copied, but the total number of parts is always returned.
    if (auto* rights = reinterpret_cast<int*>(lParam))
        for (size_t i = 0; i < std::min<size_t>(count, parts.size()); ++i)
            rights[i] = parts[i].right;
    return static_cast<LRESULT>(parts.size());
}

LRESULT OnSetTextOfPart(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Part* part = PartOf(hwnd, wParam);
    if (!part) return FALSE;
    auto text = reinterpret_cast<LPCSTR>(lParam);
    part->text = text ? text : "";
    // The high byte of wParam holds the SBT_* drawing type.
    part->type = wParam & 0xFF00;
    Redraw(hwnd);
    return TRUE;
}

// Both answer the length in the low word and the drawing type in the high one.
LRESULT OnGetTextOfPart(HWND hwnd, WPARAM index, LPARAM lParam) {
    Part* part = PartOf(hwnd, index);
    if (!part) return 0;
    if (auto* buffer = reinterpret_cast<char*>(lParam))
        buffer[part->text.copy(buffer, part->text.size())] = '\0';
    // For example, "Ready" gives 5 in the low word and the part's SBT_* bits in the high word.
    return MAKELPARAM(static_cast<WORD>(part->text.size()), static_cast<WORD>(part->type));
}

LRESULT OnGetRect(HWND hwnd, WPARAM index, LPARAM lParam) {
    auto* rect = reinterpret_cast<RECT*>(lParam);
    std::vector<RECT> rects = PlaceParts(hwnd);
    // In simple mode the one rectangle is returned for any index.
    size_t i = DataOf(hwnd)->simple ? 0 : index;
    if (!rect || i >= rects.size()) return FALSE;
    *rect = rects[i];
    return TRUE;
}

LRESULT OnSimple(HWND hwnd, WPARAM simple) {
    DataOf(hwnd)->simple = simple != 0;
    Redraw(hwnd);
    return 0;
}

LRESULT OnGetBorders(LPARAM lParam) {
    if (auto* borders = reinterpret_cast<int*>(lParam)) {
        borders[0] = 0;
        // The borders are 0 horizontally, kTopBorder vertically and kPartGap between parts.
        borders[1] = kTopBorder;
        borders[2] = kPartGap;
    }
    return TRUE;
}

// The window text is the text of the first part.
LRESULT OnSetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // wParam 0 addresses part 0 with type 0, so WM_SETTEXT also clears that part's drawing type
    // before DefWindowProc stores the window text.
    OnSetTextOfPart(hwnd, 0, lParam);
    return DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The grip does not size a maximized top-level window.
    if (HasGrip(hwnd) && !IsZoomed(GetAncestor(hwnd, GA_ROOT))) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd, &point);
        RECT client;
        GetClientRect(hwnd, &client);
        // The grip zone is kGripSize + 2 pixels wide at the right end and the bar's full height.
        RECT grip{client.right - kGripSize - 2, client.top, client.right, client.bottom};
        if (grip.Contains(point)) return HTBOTTOMRIGHT;
    }
    return DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam);
}

// A press on the grip sizes the top-level window from its corner.
LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    if (hit == HTBOTTOMRIGHT)
        return SendMessage(GetAncestor(hwnd, GA_ROOT), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, lParam);
    return DefWindowProc(hwnd, WM_NCLBUTTONDOWN, hit, lParam);
}

LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw) {
    DataOf(hwnd)->font = reinterpret_cast<HFONT>(font);
    // Docking runs again because the bar's height depends on the font.
    Dock(hwnd);
    if (redraw) Redraw(hwnd);
    return 0;
}

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    auto* data = controls::AttachControlData<StatusBarData>(hwnd);
    // The window name given at creation becomes the first part's text; resource ids are skipped.
    if (auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
        data->parts[0].text = cs->lpszName;
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd) {
    controls::FreeControlData<StatusBarData>(hwnd);
    return 0;
}

LRESULT StatusBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    StatusBarData* data = DataOf(hwnd);
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    // Docking on creation and on each WM_SIZE the parent forwards keeps the bar at its edge.
    case WM_CREATE: Dock(hwnd); return 0;
    case WM_SIZE: Dock(hwnd); return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: return OnPaint(hwnd, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(hwnd, wParam, lParam);
    case WM_SETTEXT: return OnSetText(hwnd, wParam, lParam);
    case WM_SETFONT: return OnSetFont(hwnd, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data->font);
    case SB_SETPARTS: return OnSetParts(hwnd, wParam, lParam);
    case SB_GETPARTS: return OnGetParts(hwnd, wParam, lParam);
    case SB_SETTEXT: return OnSetTextOfPart(hwnd, wParam, lParam);
    case SB_GETTEXT: return OnGetTextOfPart(hwnd, wParam, lParam);
    case SB_GETTEXTLENGTH: return OnGetTextOfPart(hwnd, wParam, 0);
    case SB_GETRECT: return OnGetRect(hwnd, wParam, lParam);
    case SB_SIMPLE: return OnSimple(hwnd, wParam);
    case SB_ISSIMPLE: return data->simple;
    case SB_GETBORDERS: return OnGetBorders(lParam);
    // The height is only stored here; it takes effect at the next Dock, after WM_SIZE or
    // WM_SETFONT.
    case SB_SETMINHEIGHT: data->minHeight = static_cast<int>(wParam); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterStatusBarClass() {
    WNDCLASSEX wc = controls::ControlClass(STATUSCLASSNAME, StatusBarProc);
    RegisterClassEx(&wc);
}

} // namespace win
