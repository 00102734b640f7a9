#pragma once
// Where the edit control meets the screen: font measures, the system caret
// and repainting.
#include "platform/controls/EditState.h"

namespace win::edit {

// The font the control draws with: the one set by WM_SETFONT, else the
// system font.
HFONT EffectiveFont(const EditState& s);
int MeasureChar(HFONT font, char32_t c);
// Reads the line height and average character width of the current font.
void MeasureFont(EditState& s);

// The system caret follows the focus: created on WM_SETFOCUS, destroyed on
// WM_KILLFOCUS, moved to s.caretPos in between.
void CreateEditCaret(EditState& s);
void DestroyEditCaret(EditState& s);
void PlaceCaret(EditState& s);

} // namespace win::edit
