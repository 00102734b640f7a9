#pragma once
// Where the edit control meets the screen: font measures, the system caret,
// the window's scroll bars and repainting.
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

// Starts the display's text input while the control has the focus and is
// writable, telling it where the caret is on the screen so the input method
// can place its window there; stops it otherwise.
void UpdateTextInput(EditState& s);

// A multi-line edit with WS_VSCROLL / WS_HSCROLL shows its lines and its
// first visible line (its widest line and its left offset) on the window's
// scroll bars; a bar stays shown, disabled, while everything fits.
void UpdateScrollBars(EditState& s);

} // namespace win::edit
