#pragma once
// The state of one edit control window, created at WM_NCCREATE and freed at
// WM_NCDESTROY, and the operations on it that several message handlers share.
#include <string>
#include <unordered_map>

#include "platform/base/Geometry.h"
#include "platform/controls/EditApi.h"
#include "platform/controls/EditLayout.h"
#include "platform/controls/EditText.h"
#include "platform/controls/EditUndo.h"

namespace win::edit {

struct EditState {
    HWND hwnd = nullptr;
    HWND parent = nullptr;
    DWORD style = 0; // the ES_* and WS_* bits as of the last look

    EditText text;
    // The selection runs between anchor and caret; the caret is the end that
    // moves with Shift+arrows and drags.
    size_t anchor = 0;
    size_t caret = 0;
    size_t limit = EDIT_DEFAULT_LIMIT;
    bool modified = false;
    EditUndo undo;

    // Font and measures.
    HFONT font = nullptr;
    int lineHeight = 13;
    int averageWidth = 5;
    std::unordered_map<char32_t, int> widths;
    int leftMargin = 1;
    int rightMargin = 1;

    // Layout and view: the format rectangle (client coordinates) is where text
    // is drawn; xOffset scrolls it left in pixels, firstLine up in lines.
    EditLayout layout;
    Rect formatRect;
    int xOffset = 0;
    size_t firstLine = 0;

    // Focus, caret and mouse.
    bool focused = false;
    Point caretPos;             // client coordinates of the caret's top left corner
    bool selecting = false;     // the left button went down here and is held
    bool wordSelecting = false; // the selection grows by words (after a double click)
    size_t wordAnchorStart = 0; // the word double-clicked
    size_t wordAnchorEnd = 0;
    Point lastMouse;

    size_t SelStart() const { return std::min(anchor, caret); }
    size_t SelEnd() const { return std::max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    bool MultiLine() const { return (style & ES_MULTILINE) != 0; }
    bool ReadOnly() const { return (style & ES_READONLY) != 0; }
    // Lines of the format rectangle (at least one).
    size_t VisibleLines() const;
};

EditState* StateOf(HWND hwnd);

// Notifies the parent by WM_COMMAND with the control's id.
void Notify(EditState& s, WORD code);

// Re-reads the style and lays the text out again for the current format
// rectangle and font; keeps the caret in view.
void Relayout(EditState& s);
void UpdateFormatRect(EditState& s);
int CharWidth(EditState& s, char32_t c);

// Geometry, in client coordinates.
Point PosFromChar(const EditState& s, size_t index);
size_t CharFromPos(const EditState& s, Point client);

// Moves the selection; the caret end is where the caret shows. Scrolls the
// caret into view and repaints.
void SetSelection(EditState& s, size_t anchor, size_t caret);
// Scrolls so that the caret is visible; returns whether the view moved.
bool ScrollCaretIntoView(EditState& s);
// Scrolls by lines and pixels, clamped; returns whether the view moved.
bool ScrollView(EditState& s, long lines, int pixels);
void UpdateCaret(EditState& s);
void Redraw(EditState& s);

// Replaces the selection by insert, honouring the text limit (EN_MAXTEXT
// when cut short) and recording the change for undo. Sends EN_UPDATE and
// EN_CHANGE when notify is set. Returns whether the text changed.
struct ReplaceOptions {
    bool canUndo = true;
    bool typing = false; // a typed character, Backspace or Delete
    bool notify = true;
    bool applyLimit = true;
};
bool ReplaceSelection(EditState& s, std::u32string_view insert, ReplaceOptions options);

// Clipboard and undo, as WM_COPY, WM_CUT, WM_PASTE, WM_CLEAR and WM_UNDO do.
void CopySelection(EditState& s);
void PasteClipboard(EditState& s);
bool UndoLast(EditState& s);

} // namespace win::edit
