#pragma once
// Painting of the edit control's client area in the classic look: the face
// (white, or grey when read-only or disabled, as the parent's
// WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC answer says), the visible lines, and
// the selection in the highlight colours while the control has the focus.
// The sunken border is the non-client code's (WS_EX_CLIENTEDGE); the caret
// is the system caret.
#include "platform/controls/EditState.h"

namespace win::edit {

enum class EditLook { Normal, ReadOnly, Disabled };

struct EditColors {
    HBRUSH face = nullptr;
    COLORREF text = 0;
    COLORREF selectionText = 0;
    COLORREF selectionFace = 0;
};

EditLook LookOf(const EditState& s);
// Asks the parent for the face brush and text colours (setting them on dc),
// falling back on the system colours when it gives none.
EditColors ColorsFor(EditState& s, HDC dc);
// Paints the client area into dc.
void PaintEdit(EditState& s, HDC dc);

} // namespace win::edit
