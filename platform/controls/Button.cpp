// The "button" class: push buttons, default push buttons, check boxes (two
// and three states, manual and automatic), radio buttons (manual and
// automatic, exclusive within their group) and group boxes.
//
// Every state change goes through the button's own messages, so that a
// subclass sees each step: a press sends BM_SETSTATE(TRUE) to the button, a
// release inside sends BM_SETSTATE(FALSE), the automatic check change
// (BM_SETCHECK) and then WM_COMMAND(BN_CLICKED) to the parent.
//
// An owner-drawn button (BS_OWNERDRAW) fills its background with the
// parent's brush and leaves the rest to the parent's WM_DRAWITEM.
//
// Not done yet: BS_ICON images, BS_FLAT, hot tracking, and the '+' / '-'
// keys of check boxes.
#include <memory>

#include "platform/controls/ButtonApi.h"
#include "platform/controls/ButtonPaint.h"
#include "platform/controls/ControlData.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ParentBrush.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/user/CtlColor.h"
#include "platform/user/Painting.h"
#include "platform/user/menu/OwnerDraw.h"

namespace win {
namespace {

using controls::ButtonKind;

struct ButtonData {
    LRESULT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    bool mouseDown = false; // pressed with the mouse; capture is ours
    bool spaceDown = false; // pressed with the Space key
    HFONT font = nullptr;
    HANDLE image = nullptr;
};

ButtonData* DataOf(HWND hwnd) {
    return controls::ControlData<ButtonData>(hwnd);
}

DWORD TypeOf(HWND hwnd) {
    return GetWindowStyle(hwnd) & BS_TYPEMASK;
}

bool HasCheck(DWORD type) {
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return true;
    default: return false;
    }
}

bool IsRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

bool PointInside(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    return client.Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// ---- Painting ---------------------------------------------------------------

void AskOwnerToDraw(HWND hwnd, HDC hdc, const RECT& client, const controls::ButtonDrawState& state) {
    FillRect(hdc, &client, state.background);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (state.pushed ? ODS_SELECTED : 0) | (state.focused ? ODS_FOCUS : 0) |
                     (state.disabled ? ODS_DISABLED : 0);
    item.hwndItem = hwnd;
    item.hDC = hdc;
    item.rcItem = client;
    SendMessage(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void PaintWindow(HWND hwnd, HDC hdc) {
    ButtonData* data = DataOf(hwnd);
    DWORD style = GetWindowStyle(hwnd);
    controls::ButtonDrawState state;
    state.kind = controls::KindOfButton(style);
    state.isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    state.pushed = data->pushed;
    state.focused = data->focused;
    state.disabled = (style & WS_DISABLED) != 0;
    state.check = data->check;
    state.style = style;
    state.text = GetWindowTextString(hwnd);
    state.font = data->font;
    if (style & BS_BITMAP) state.bitmap = reinterpret_cast<HBITMAP>(data->image);
    RECT client;
    GetClientRect(hwnd, &client);
    // The parent sees the DC with the control's font selected, as it will be drawn.
    HGDIOBJ oldFont = data->font ? SelectObject(hdc, data->font) : nullptr;
    bool pushLike = state.kind == ButtonKind::Push || state.kind == ButtonKind::OwnerDraw;
    UINT ctlColor = pushLike ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    state.background = controls::AskParentBrush(hwnd, hdc, ctlColor);
    state.textColour = GetTextColor(hdc);
    if (!IsWindow(hwnd)) return;
    if (state.kind == ButtonKind::OwnerDraw)
        AskOwnerToDraw(hwnd, hdc, client, state);
    else
        controls::PaintButton(hdc, client, state);
    if (oldFont) SelectObject(hdc, oldFont);
}

LRESULT OnPaint(HWND hwnd, WPARAM wParam) {
    // A DC in wParam: paint into it (what subclasses and WM_PRINTCLIENT use).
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

// ---- Clicks -------------------------------------------------------------------

// Automatic radio buttons of the same group (from the previous WS_GROUP
// sibling up to the next one) lose their check when one of them is clicked;
// disabled and hidden ones included.
void UncheckGroupSiblings(HWND hwnd) {
    HWND first = hwnd;
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != first && (GetWindowLong(sibling, GWL_STYLE) & WS_GROUP)) break;
        if (sibling == hwnd) continue;
        bool radio = SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON;
        if (radio && TypeOf(sibling) == BS_AUTORADIOBUTTON)
            SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void Click(HWND hwnd) {
    ButtonData* data = DataOf(hwnd);
    if (!data) return;
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessage(hwnd, BM_SETCHECK, data->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE: SendMessage(hwnd, BM_SETCHECK, (data->check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
        SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        UncheckGroupSiblings(hwnd);
        break;
    default: break;
    }
    if (IsWindow(hwnd)) controls::NotifyParent(hwnd, BN_CLICKED);
}

// Ends a press by mouse or key: the face comes up, and a press that was
// still down (the pointer inside, the key not cancelled) clicks.
void Release(HWND hwnd, bool click) {
    ButtonData* data = DataOf(hwnd);
    if (!data) return;
    bool wasPushed = data->pushed;
    if (wasPushed) SendMessage(hwnd, BM_SETSTATE, FALSE, 0);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (wasPushed && click && IsWindow(hwnd)) Click(hwnd);
}

// ---- Mouse and keyboard ------------------------------------------------------

LRESULT OnLButtonDown(HWND hwnd) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    ButtonData* data = DataOf(hwnd);
    if (!data) return 0;
    data->mouseDown = true;
    SetCapture(hwnd);
    SendMessage(hwnd, BM_SETSTATE, TRUE, 0);
    return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd) {
    DWORD style = GetWindowStyle(hwnd);
    // Radio buttons and BS_NOTIFY buttons report the double click; others
    // take it as a second press.
    if ((style & BS_NOTIFY) || IsRadio(style & BS_TYPEMASK)) {
        controls::NotifyParent(hwnd, BN_DOUBLECLICKED);
        return 0;
    }
    return OnLButtonDown(hwnd);
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam) {
    ButtonData* data = DataOf(hwnd);
    if (!data->mouseDown) return 0;
    bool inside = PointInside(hwnd, lParam);
    if (inside != data->pushed) SendMessage(hwnd, BM_SETSTATE, inside, 0);
    return 0;
}

LRESULT OnLButtonUp(HWND hwnd) {
    ButtonData* data = DataOf(hwnd);
    if (!data->mouseDown) return 0;
    data->mouseDown = false;
    Release(hwnd, true);
    return 0;
}

LRESULT OnCaptureChanged(HWND hwnd) {
    ButtonData* data = DataOf(hwnd);
    if (!data->mouseDown) return 0;
    data->mouseDown = false;
    Release(hwnd, false);
    return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
    ButtonData* data = DataOf(hwnd);
    bool repeat = (lParam & (1 << 30)) != 0;
    if (key != VK_SPACE || repeat || data->spaceDown || data->mouseDown) return 0;
    data->spaceDown = true;
    SendMessage(hwnd, BM_SETSTATE, TRUE, 0);
    return 0;
}

LRESULT OnKeyUp(HWND hwnd, WPARAM key) {
    ButtonData* data = DataOf(hwnd);
    if (key != VK_SPACE || !data->spaceDown) return 0;
    data->spaceDown = false;
    Release(hwnd, true);
    return 0;
}

LRESULT OnSetFocus(HWND hwnd) {
    DataOf(hwnd)->focused = true;
    Redraw(hwnd);
    if (GetWindowStyle(hwnd) & BS_NOTIFY) controls::NotifyParent(hwnd, BN_SETFOCUS);
    return 0;
}

// Losing the focus cancels a press in progress without a click.
LRESULT OnKillFocus(HWND hwnd) {
    ButtonData* data = DataOf(hwnd);
    data->focused = false;
    bool pressing = data->mouseDown || data->spaceDown;
    data->mouseDown = data->spaceDown = false;
    if (pressing) Release(hwnd, false);
    if (!IsWindow(hwnd)) return 0;
    Redraw(hwnd);
    if (GetWindowStyle(hwnd) & BS_NOTIFY) controls::NotifyParent(hwnd, BN_KILLFOCUS);
    return 0;
}

// ---- Button messages --------------------------------------------------------

LRESULT OnBmSetCheck(HWND hwnd, WPARAM wParam) {
    DWORD type = TypeOf(hwnd);
    if (!HasCheck(type)) return 0;
    bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
    LRESULT check = static_cast<LRESULT>(wParam);
    if (check > (threeState ? BST_INDETERMINATE : BST_CHECKED))
        check = threeState ? BST_INDETERMINATE : BST_CHECKED;
    ButtonData* data = DataOf(hwnd);
    if (data->check != check) {
        data->check = check;
        Redraw(hwnd);
    }
    // The checked radio button of a group is the one Tab stops at.
    if (IsRadio(type)) {
        DWORD style = GetWindowStyle(hwnd);
        DWORD wanted = check ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style) SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    }
    return 0;
}

LRESULT OnBmGetCheck(HWND hwnd) {
    return HasCheck(TypeOf(hwnd)) ? DataOf(hwnd)->check : BST_UNCHECKED;
}

LRESULT OnBmGetState(HWND hwnd) {
    ButtonData* data = DataOf(hwnd);
    return data->check | (data->pushed ? BST_PUSHED : 0) | (data->focused ? BST_FOCUS : 0);
}

LRESULT OnBmSetState(HWND hwnd, WPARAM wParam) {
    ButtonData* data = DataOf(hwnd);
    bool pushed = wParam != 0;
    if (pushed == data->pushed) return 0;
    data->pushed = pushed;
    Redraw(hwnd);
    if (GetWindowStyle(hwnd) & BS_NOTIFY) controls::NotifyParent(hwnd, pushed ? BN_HILITE : BN_UNHILITE);
    return 0;
}

LRESULT OnBmSetStyle(HWND hwnd, WPARAM wParam, LPARAM redraw) {
    DWORD style = (GetWindowStyle(hwnd) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
    if (redraw) Redraw(hwnd);
    return 0;
}

// A click as the mouse would make it, through the button's own mouse
// messages, so that subclasses see it the same way.
LRESULT OnBmClick(HWND hwnd) {
    if (!IsWindowEnabled(hwnd)) return 0;
    SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
    return 0;
}

LRESULT OnBmSetImage(HWND hwnd, LPARAM image) {
    ButtonData* data = DataOf(hwnd);
    HANDLE old = data->image;
    data->image = reinterpret_cast<HANDLE>(image);
    Redraw(hwnd);
    return reinterpret_cast<LRESULT>(old);
}

// ---- Window messages ---------------------------------------------------------

LRESULT OnGetDlgCode(HWND hwnd) {
    switch (TypeOf(hwnd)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

LRESULT OnSetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    // A group box leaves its inside to the parent, so the old caption can
    // only go when the parent paints there again.
    if (TypeOf(hwnd) == BS_GROUPBOX) {
        RECT area;
        GetClientRect(hwnd, &area);
        MapWindowPoints(hwnd, GetParent(hwnd), reinterpret_cast<POINT*>(&area), 2);
        InvalidateRect(GetParent(hwnd), &area, TRUE);
    }
    Redraw(hwnd);
    return result;
}

LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw) {
    DataOf(hwnd)->font = reinterpret_cast<HFONT>(font);
    if (redraw) Redraw(hwnd);
    return 0;
}

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    controls::AttachControlData<ButtonData>(hwnd);
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd) {
    controls::FreeControlData<ButtonData>(hwnd);
    return 0;
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // Clicks on a group box belong to whatever lies behind it.
    if (TypeOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
    return DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    if (!DataOf(hwnd)) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wParam, lParam);
    case WM_GETDLGCODE: return OnGetDlgCode(hwnd);
    case WM_PAINT:
    case WM_PRINTCLIENT: return OnPaint(hwnd, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: return OnSetText(hwnd, wParam, lParam);
    case WM_SETFONT: return OnSetFont(hwnd, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(DataOf(hwnd)->font);
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFOCUS: return OnSetFocus(hwnd);
    case WM_KILLFOCUS: return OnKillFocus(hwnd);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case BM_GETCHECK: return OnBmGetCheck(hwnd);
    case BM_SETCHECK: return OnBmSetCheck(hwnd, wParam);
    case BM_GETSTATE: return OnBmGetState(hwnd);
    case BM_SETSTATE: return OnBmSetState(hwnd, wParam);
    case BM_SETSTYLE: return OnBmSetStyle(hwnd, wParam, lParam);
    case BM_CLICK: return OnBmClick(hwnd);
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(DataOf(hwnd)->image);
    case BM_SETIMAGE: return OnBmSetImage(hwnd, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterButtonClass() {
    user::InstallControlColourDefaults();
    WNDCLASSEX wc = controls::ControlClass("button", ButtonProc);
    RegisterClassEx(&wc);
}

} // namespace win
