#pragma once
// The classic look of the "button" class. The control reduces its state to a
// ButtonDrawState and hands it to PaintButton, which picks the painter of the
// button's kind; nothing here reads the window.
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace win::controls {

enum class ButtonKind { Push, Check, Radio, GroupBox, OwnerDraw };

ButtonKind KindOfButton(DWORD style);

struct ButtonDrawState {
    ButtonKind kind = ButtonKind::Push;
    bool isDefault = false; // BS_DEFPUSHBUTTON
    bool pushed = false;    // BST_PUSHED: held down by mouse or Space
    bool focused = false;
    bool disabled = false;
    LRESULT check = 0; // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    DWORD style = 0;   // the alignment, BS_LEFTTEXT, BS_MULTILINE and BS_PUSHLIKE bits
    std::string text;
    HFONT font = nullptr;     // null: the DC's font
    HBITMAP bitmap = nullptr; // BS_BITMAP image drawn in place of the text
    HBRUSH background = nullptr;
    COLORREF textColour = 0;
};

// Paints the whole client rectangle of a button into hdc.
void PaintButton(HDC hdc, const RECT& client, const ButtonDrawState& state);

// The classic radio circle, 12 x 12 pixels, with its top-left corner at x, y.
void PaintRadioMark(HDC hdc, int x, int y, bool checked, bool pushed, bool disabled);

// Caption text the way every control draws it: the mnemonic underlined,
// embossed when disabled. format takes DrawText flags.
void PaintCaption(HDC hdc, const std::string& text, RECT rect, UINT format, bool disabled, COLORREF colour);

} // namespace win::controls
