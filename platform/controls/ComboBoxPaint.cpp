// The classic look of a combo box: a sunken border, the drop-down button
// with its arrow (pushed while pressed, grey when disabled) and, without an
// edit child, the selection field with the selected item's text, shown in
// the highlight colours with a focus rectangle while the box has the focus.
#include <string>

#include "platform/controls/ComboBoxState.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListControlsCommon.h"
#include "platform/gdi/GdiDraw.h"

namespace win::controls {

namespace {

struct ComboLook {
    bool disabled = false;
    bool focused = false;
    bool pressed = false;
    bool hasEdit = false;
    std::string text;
};

// The focus highlight is suppressed on a disabled box, even if s.focused is set.
ComboLook LookOf(ComboBoxState& s) {
    ComboLook look;
    look.disabled = !IsWindowEnabled(s.hwnd);
    look.focused = s.focused && !look.disabled;
    look.pressed = s.buttonPressed;
    look.hasEdit = s.edit != nullptr;
    int sel = static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
    if (!look.hasEdit && sel >= 0) {
        // The buffer is sized by LB_GETTEXTLEN and then filled by LB_GETTEXT. This happens only
        // without an edit child, since the edit shows its own text.
        look.text.resize(
            static_cast<size_t>(SendMessage(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0)));
        SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(look.text.data()));
    }
    return look;
}

void PaintField(HDC dc, const Rect& field, const ComboLook& look) {
    RECT r = field;
    if (look.focused) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    // The text is inset one pixel from the field's left edge.
    RECT textRect{r.left + 1, r.top, r.right, r.bottom};
    DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &textRect,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (look.focused) DrawFocusRect(dc, &r);
}

void PaintButton(HDC dc, const Rect& button, const ComboLook& look) {
    RECT b = button;
    UINT state = DFCS_SCROLLCOMBOBOX;
    // A pressed button is drawn both pushed and flat.
    if (look.pressed) state |= DFCS_PUSHED | DFCS_FLAT;
    if (look.disabled) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &b, DFC_SCROLL, state);
}

} // namespace

void PaintComboBox(HWND hwnd, HDC dc) {
    ComboBoxState* s = ComboBoxFrom(hwnd);
    if (!s) return;
    ComboLook look = LookOf(*s);
    // SaveDC and RestoreDC undo the font, background mode and text colour set while painting,
    // leaving the caller's DC as it was.
    int saved = SaveDC(dc);
    SelectObject(dc, s->font ? s->font : DefaultControlFont());
    SetBkMode(dc, TRANSPARENT);
    // A disabled box always takes the static colours. An enabled one asks with the edit or list
    // box colour message, depending on whether there is an edit child.
    HBRUSH background = look.disabled
                            ? ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_GRAYTEXT)
                            : ControlColor(hwnd, dc, look.hasEdit ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX,
                                           COLOR_WINDOW, COLOR_WINDOWTEXT);
    RECT client;
    GetClientRect(hwnd, &client);
    ComboParts parts = ComboPlacement(client);
    RECT inner = client;
    // BF_ADJUST shrinks inner to the area inside the sunken edge, so the fill does not cover the
    // border.
    DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &inner, background);
    PaintButton(dc, parts.button, look);
    if (!look.hasEdit) PaintField(dc, parts.item, look);
    RestoreDC(dc, saved);
}

} // namespace win::controls
