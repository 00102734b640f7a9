/*
 * Links the edit control to the screen: it measures text with the control's font through a
 * short-lived memory DC, and places the system caret and asks for repaints. MeasureFont stores the
 * line height and average width and empties the cached widths. CreateEditCaret sizes the caret
 * from lineHeight, so the font is measured first.
 */
#include "platform/controls/EditView.h"

#include "platform/base/Utf8.h"
#include "platform/text/Text.h"
#include "platform/user/Painting.h"

namespace win::edit {

namespace {

// A memory DC with the font selected, for measuring.
class MeasureDc {
  public:
    explicit MeasureDc(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
        // The font is selected only when the DC was created; it is not restored, because the DC is
        // deleted with it.
        if (dc_ && font) SelectObject(dc_, font);
    }
    ~MeasureDc() {
        if (dc_) DeleteDC(dc_);
    }
    MeasureDc(const MeasureDc&) = delete;
    MeasureDc& operator=(const MeasureDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

} // namespace

HFONT EffectiveFont(const EditState& s) {
    return s.font ? s.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int MeasureChar(HFONT font, char32_t c) {
    MeasureDc dc(font);
    std::string bytes;
    // Tabs are drawn as a gap of four spaces.
    utf8::Append(bytes, c == U'\t' ? U' ' : c);
    SIZE size{};
    if (!GetTextExtentPoint32(dc.Get(), bytes.data(), static_cast<int>(bytes.size()), &size)) return 0;
    // A tab is four times the width of a space: with a 4-pixel space it measures 16.
    return c == U'\t' ? size.cx * 4 : size.cx;
}

void MeasureFont(EditState& s) {
    MeasureDc dc(EffectiveFont(s));
    TEXTMETRIC metrics;
    if (GetTextMetrics(dc.Get(), &metrics)) {
        // Both measures are kept at least 1; if GetTextMetrics fails, the previous values stay.
        s.lineHeight = std::max<int>(1, metrics.tmHeight);
        s.averageWidth = std::max<int>(1, metrics.tmAveCharWidth);
    }
    s.widths.clear();
}

void CreateEditCaret(EditState& s) {
    CreateCaret(s.hwnd, nullptr, 1, s.lineHeight);
    PlaceCaret(s);
    ShowCaret(s.hwnd);
}

void DestroyEditCaret(EditState&) {
    DestroyCaret();
}

void PlaceCaret(EditState& s) {
    // The caret exists only while focused, so it is moved only then.
    if (s.focused) SetCaretPos(s.caretPos.x, s.caretPos.y);
}

void Redraw(EditState& s) {
    InvalidateRect(s.hwnd, nullptr, FALSE);
}

} // namespace win::edit
