/*
 * Paints the classic look of push buttons, check boxes, radio buttons and group boxes into a DC
 * from a ButtonDrawState snapshot. PaintButton selects the state's font for the whole paint, then
 * finds the row of kPainters whose kind matches and calls its painter. Push faces go through
 * PaintFaceContent. Check and radio buttons share LayOutMark and PaintMarkCaption. All text is
 * placed by PlaceText and drawn by PaintCaption, which restores the DC's text colour and
 * background mode afterwards.
 */
#include "platform/controls/ButtonPaint.h"

#include <array>

#include "platform/controls/ButtonApi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"

namespace win::controls {
namespace {

constexpr int kBoxSize = 13;   // check box square, as SM_CXMENUCHECK
constexpr int kRadioSize = 12; // radio circle
constexpr int kTextGap = 4;    // between the box and the caption

// Selects a font for the lifetime of one painter.
class FontScope {
  public:
    // With a null font nothing is selected and old_ stays null, so the destructor restores nothing
    // and the DC keeps its current font.
    FontScope(HDC hdc, HFONT font) : hdc_(hdc), old_(font ? SelectObject(hdc, font) : nullptr) {}
    ~FontScope() {
        if (old_) SelectObject(hdc_, old_);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

  private:
    HDC hdc_;
    HGDIOBJ old_;
};

// BS_CENTER is both BS_LEFT and BS_RIGHT, so masking with it yields one of the three alignments or
// zero; zero means no alignment bits and falls back to the caller's default.
UINT HorizontalFormat(DWORD style, UINT otherwise) {
    switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
    default: return otherwise;
    }
}

// BS_VCENTER is BS_TOP and BS_BOTTOM together; neither bit set and both bits set both give
// DT_VCENTER.
UINT VerticalFormat(DWORD style) {
    switch (style & BS_VCENTER) {
    case BS_TOP: return DT_TOP;
    case BS_BOTTOM: return DT_BOTTOM;
    default: return DT_VCENTER;
    }
}

// DrawText centres vertically only single lines; multi-line captions are
// measured first and placed by hand.
RECT PlaceText(HDC hdc, const std::string& text, RECT area, UINT format) {
    RECT measured = area;
    // The vertical flags are cleared and DT_CALCRECT added so DrawText only measures: it sets the
    // text's own height and width, wrapping to the area's width when DT_WORDBREAK is present.
    DrawText(hdc, text.c_str(), -1, &measured, (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
    int height = measured.bottom - measured.top;
    int width = measured.right - measured.left;
    RECT placed = area;
    // Example: area top 0, bottom 40, text height 16 with DT_VCENTER gives top 12 and bottom 28;
    // with DT_BOTTOM top is 24. With neither flag the text stays at the area's top.
    if (format & DT_VCENTER)
        placed.top = area.top + (area.bottom - area.top - height) / 2;
    else if (format & DT_BOTTOM)
        placed.top = area.bottom - height;
    placed.bottom = placed.top + height;
    // Horizontal placement works the same way; with neither DT_CENTER nor DT_RIGHT the text stays
    // at the area's left edge.
    if (format & DT_CENTER)
        placed.left = area.left + (area.right - area.left - width) / 2;
    else if (format & DT_RIGHT)
        placed.left = area.right - width;
    placed.right = placed.left + width;
    return placed;
}

UINT TextFormat(const ButtonDrawState& state, UINT horizontalDefault) {
    UINT format = HorizontalFormat(state.style, horizontalDefault) | VerticalFormat(state.style);
    // Without BS_MULTILINE the caption is forced to one line.
    return format | ((state.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
}

void PaintBitmapCentred(HDC hdc, HBITMAP bitmap, const RECT& area) {
    BITMAP info{};
    // If the handle does not describe a bitmap, nothing is drawn.
    if (!GetObject(bitmap, sizeof info, &info)) return;
    HDC source = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(source, bitmap);
    // A bitmap larger than the area gets a negative offset and overhangs both sides equally.
    int x = area.left + (area.right - area.left - info.bmWidth) / 2;
    int y = area.top + (area.bottom - area.top - info.bmHeight) / 2;
    BitBlt(hdc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    // The original bitmap of the memory DC is selected back before the DC is deleted.
    SelectObject(source, old);
    DeleteDC(source);
}

// Caption or image of a push-like face inside `face`; returns where the text went.
RECT PaintFaceContent(HDC hdc, const ButtonDrawState& state, RECT face) {
    // A pushed face, or a checked push-like check or radio button, is drawn sunken, so the content
    // moves one pixel right and down with it.
    if (state.pushed || (state.check == BST_CHECKED && (state.style & BS_PUSHLIKE))) {
        face.left += 1;
        face.top += 1;
        face.right += 1;
        face.bottom += 1;
    }
    // A bitmap replaces the caption entirely; the returned rectangle is then the whole shifted
    // face.
    if (state.bitmap) {
        PaintBitmapCentred(hdc, state.bitmap, face);
        return face;
    }
    UINT format = TextFormat(state, DT_CENTER);
    RECT placed = PlaceText(hdc, state.text, face, format);
    // The rectangle already has the text's own size, so the vertical and single-line flags are
    // dropped and only horizontal alignment and word wrap reach DrawText.
    PaintCaption(hdc, state.text, placed, format & ~(DT_VCENTER | DT_BOTTOM | DT_SINGLELINE), state.disabled,
                 GetSysColor(COLOR_BTNTEXT));
    return placed;
}

void PaintPush(HDC hdc, const RECT& client, const ButtonDrawState& state) {
    RECT face = client;
    // A default button (or a focused one, which the dialog code makes default)
    // wears a black outline.
    if (state.isDefault) {
        // The outline takes the outermost pixel; everything after it, including the content and
        // focus insets, is measured from the shrunken face.
        FrameRect(hdc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        face = face.Inflate(-1, -1);
    }
    // A default button held down gets a flat look: a shadow frame and a plain face fill in place
    // of the sunken frame control.
    if (state.isDefault && state.pushed) {
        FrameRect(hdc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
        RECT inner = face.Inflate(-1, -1);
        FillRect(hdc, &inner, GetSysColorBrush(COLOR_BTNFACE));
    } else {
        UINT frame = DFCS_BUTTONPUSH;
        if (state.pushed) frame |= DFCS_PUSHED;
        if (state.check == BST_CHECKED && (state.style & BS_PUSHLIKE)) frame |= DFCS_CHECKED;
        RECT edge = face;
        DrawFrameControl(hdc, &edge, DFC_BUTTON, frame);
    }
    // The caption sits two pixels in from the face and the focus rectangle three, so the focus
    // rectangle never covers the frame.
    PaintFaceContent(hdc, state, face.Inflate(-2, -2));
    if (state.focused) {
        RECT focus = face.Inflate(-3, -3);
        DrawFocusRect(hdc, &focus);
    }
}

// Box (check or radio) beside the caption: where each goes.
struct MarkLayout {
    // Rectangle of the box or circle, centred vertically in the client.
    RECT mark;
    // Rectangle left for the caption, separated from the mark by kTextGap.
    RECT text;
};

MarkLayout LayOutMark(const RECT& client, const ButtonDrawState& state, int markSize) {
    MarkLayout layout;
    // Example: client height 20 and markSize 13 give a mark top of client.top + 3.
    int top = client.top + (client.bottom - client.top - markSize) / 2;
    // BS_LEFTTEXT puts the mark at the right edge and the caption to its left.
    if (state.style & BS_LEFTTEXT) {
        layout.mark = {client.right - markSize, top, client.right, top + markSize};
        layout.text = {client.left, client.top, client.right - markSize - kTextGap, client.bottom};
    } else {
        layout.mark = {client.left, top, client.left + markSize, top + markSize};
        layout.text = {client.left + kBoxSize + kTextGap, client.top, client.right, client.bottom};
    }
    return layout;
}

void PaintMarkCaption(HDC hdc, const ButtonDrawState& state, const RECT& area, const RECT& client) {
    // An empty caption draws neither text nor a focus rectangle.
    if (state.text.empty()) return;
    UINT format = TextFormat(state, DT_LEFT);
    RECT placed = PlaceText(hdc, state.text, area, format);
    PaintCaption(hdc, state.text, placed, format & ~(DT_VCENTER | DT_BOTTOM | DT_SINGLELINE), state.disabled,
                 state.textColour);
    if (state.focused) {
        // The focus rectangle is one pixel outside the text but clipped to the client, so it never
        // extends past the control.
        RECT focus = placed.Inflate(1, 1).Intersect(client);
        DrawFocusRect(hdc, &focus);
    }
}

void PaintCheck(HDC hdc, const RECT& client, const ButtonDrawState& state) {
    // The whole client is filled first because the mark and caption cover only part of it.
    FillRect(hdc, &client, state.background);
    MarkLayout layout = LayOutMark(client, state, kBoxSize);
    UINT frame = DFCS_BUTTONCHECK;
    if (state.check == BST_CHECKED) frame |= DFCS_CHECKED;
    // The indeterminate state adds both DFCS_BUTTON3STATE and DFCS_CHECKED to the frame flags.
    if (state.check == BST_INDETERMINATE) frame |= DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (state.pushed) frame |= DFCS_PUSHED;
    if (state.disabled) frame |= DFCS_INACTIVE;
    DrawFrameControl(hdc, &layout.mark, DFC_BUTTON, frame);
    PaintMarkCaption(hdc, state, layout.text, client);
}

void PaintRadio(HDC hdc, const RECT& client, const ButtonDrawState& state) {
    FillRect(hdc, &client, state.background);
    MarkLayout layout = LayOutMark(client, state, kRadioSize);
    // The radio circle is drawn pixel by pixel by PaintRadioMark instead of through
    // DrawFrameControl.
    PaintRadioMark(hdc, layout.mark.left, layout.mark.top, state.check == BST_CHECKED, state.pushed,
                   state.disabled);
    PaintMarkCaption(hdc, state, layout.text, client);
}

// The group box draws only its frame and its caption: the inside stays as
// the parent painted it.
void PaintGroupBox(HDC hdc, const RECT& client, const ButtonDrawState& state) {
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    // The frame starts half a text line down so its top edge runs through the middle of the
    // caption; with tmHeight 16 it starts 8 pixels below the client's top.
    RECT frame = {client.left, client.top + metrics.tmHeight / 2, client.right, client.bottom};
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    if (state.text.empty()) return;
    // The caption is indented 9 pixels from each side and occupies one text line.
    RECT text = {client.left + 9, client.top, client.right - 9, client.top + metrics.tmHeight};
    RECT placed = PlaceText(hdc, state.text, text, DT_LEFT | DT_SINGLELINE);
    // Filling two pixels either side of the caption with the background erases the frame line
    // there, leaving a gap for the text.
    RECT gap = {placed.left - 2, placed.top, placed.right + 2, placed.bottom};
    FillRect(hdc, &gap, state.background);
    PaintCaption(hdc, state.text, placed, DT_LEFT | DT_SINGLELINE, state.disabled, state.textColour);
}

// Owner-drawn buttons are painted by their owner, so this painter draws nothing.
void PaintNothing(HDC, const RECT&, const ButtonDrawState&) {}

using Painter = void (*)(HDC, const RECT&, const ButtonDrawState&);

struct PainterRow {
    ButtonKind kind;
    Painter paint;
};

// Each kind appears in exactly one row, so PaintButton calls at most one painter.
constexpr std::array<PainterRow, 5> kPainters{{
    {ButtonKind::Push, PaintPush},
    {ButtonKind::Check, PaintCheck},
    {ButtonKind::Radio, PaintRadio},
    {ButtonKind::GroupBox, PaintGroupBox},
    {ButtonKind::OwnerDraw, PaintNothing},
}};

// The radio circle: outer ring shadow / highlight, inner ring dark shadow /
// light, the inside in the window colour, the dot in the text colour.
constexpr std::array<const char*, kRadioSize> kRadioPicture{{
    "....ssss....",
    "..ssddddss..",
    ".sddiiiiddh.",
    ".sdiiiiiilh.",
    "sdiiiiiiiilh",
    "sdiiiiiiiilh",
    "sdiiiiiiiilh",
    "sdiiiiiiiilh",
    ".sdiiiiiilh.",
    ".slliiiilhh.",
    "..hhllllhh..",
    "....hhhh....",
}};

// The dot is a 4 x 4 block at rows and columns 4 to 7 with its four corner pixels left out.
bool InRadioDot(int x, int y) {
    bool middleRows = y >= 5 && y <= 6 && x >= 4 && x <= 7;
    bool edgeRows = (y == 4 || y == 7) && x >= 5 && x <= 6;
    return middleRows || edgeRows;
}

} // namespace

// Push-like check and radio styles are painted as push buttons; any type not listed, including the
// plain and default push styles, is painted as a push button too.
ButtonKind KindOfButton(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return (style & BS_PUSHLIKE) ? ButtonKind::Push : ButtonKind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return (style & BS_PUSHLIKE) ? ButtonKind::Push : ButtonKind::Radio;
    case BS_GROUPBOX: return ButtonKind::GroupBox;
    case BS_OWNERDRAW: return ButtonKind::OwnerDraw;
    default: return ButtonKind::Push;
    }
}

void PaintRadioMark(HDC hdc, int x, int y, bool checked, bool pushed, bool disabled) {
    // A pushed or disabled button shows a face-coloured inside, and a disabled dot uses the shadow
    // colour.
    COLORREF inside = GetSysColor((pushed || disabled) ? COLOR_BTNFACE : COLOR_WINDOW);
    COLORREF dot = GetSysColor(disabled ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
    for (int row = 0; row < kRadioSize; ++row) {
        for (int column = 0; column < kRadioSize; ++column) {
            COLORREF colour;
            switch (kRadioPicture[row][column]) {
            case 's': colour = GetSysColor(COLOR_BTNSHADOW); break;
            case 'h': colour = GetSysColor(COLOR_BTNHIGHLIGHT); break;
            case 'd': colour = GetSysColor(COLOR_3DDKSHADOW); break;
            case 'l': colour = GetSysColor(COLOR_3DLIGHT); break;
            // Inside pixels become the dot colour only when checked and within the dot shape.
            case 'i': colour = (checked && InRadioDot(column, row)) ? dot : inside; break;
            // Pixels marked '.' are skipped, so the corners keep whatever was painted beneath
            // them.
            default: continue;
            }
            SetPixelV(hdc, x + column, y + row, colour);
        }
    }
}

void PaintCaption(HDC hdc, const std::string& text, RECT rect, UINT format, bool disabled, COLORREF colour) {
    // The caption is drawn transparently over the existing background; the old mode and text
    // colour are saved so they can be restored at the end.
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColour = GetTextColor(hdc);
    // A disabled caption is embossed: a highlight copy one pixel right and down, then the
    // shadow-coloured text at the original position.
    if (disabled) {
        RECT raised = rect.Offset(1, 1);
        SetTextColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(hdc, text.c_str(), -1, &raised, format | DT_NOCLIP);
        colour = GetSysColor(COLOR_BTNSHADOW);
    }
    SetTextColor(hdc, colour);
    DrawText(hdc, text.c_str(), -1, &rect, format | DT_NOCLIP);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
}

void PaintButton(HDC hdc, const RECT& client, const ButtonDrawState& state) {
    // The font stays selected until this function returns, so every painter measures and draws
    // with it.
    FontScope font(hdc, state.font);
    for (const PainterRow& row : kPainters)
        if (row.kind == state.kind) row.paint(hdc, client, state);
}

} // namespace win::controls
