/*
 * Lays out DrawText text in steps. LayOutText strips mnemonics unless DT_NOPREFIX is set. Layouter
 * then cuts the text into paragraphs and, under DT_WORDBREAK, into wrapped lines, placing each
 * line's characters from x = 0 and shortening it under DT_END_ELLIPSIS. Offset moves each line to
 * its aligned left and its row. The widest line and the line count then give calcRect and the
 * DrawText result.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/LineBreak.h"
#include "platform/text/Mnemonic.h"
#include "platform/text/Text.h"

namespace win::text {
namespace {

constexpr int32_t kCharsPerTab = 8;
constexpr std::u32string_view kEllipsis = U"...";

bool IsLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

struct Layouter {
    std::u32string_view text;
    UINT format;
    Rect rect;
    const LayoutMetrics& metrics;
    size_t underline;

    int32_t AdvanceAt(int32_t x, char32_t c) const {
        if (c == U'\t' && (format & DT_EXPANDTABS)) {
            // Tab stops lie at fixed multiples of 8 average widths. With aveCharWidth 7 the stop
            // spacing is 56, so a tab at x = 30 advances 26 and a tab at x = 56 advances a full
            // 56. max(1, …) keeps a zero aveCharWidth from dividing by zero.
            int32_t tab = std::max(1, metrics.aveCharWidth * kCharsPerTab);
            return (x / tab + 1) * tab - x;
        }
        return metrics.advance(c);
    }

    // Paragraphs end at CR, LF or CR LF; a break at the very end starts no
    // further line.
    std::vector<LineRange> Paragraphs() const {
        // A single line keeps any CR or LF as an ordinary character.
        if (format & DT_SINGLELINE) return {{0, text.size()}};
        std::vector<LineRange> out;
        size_t begin = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (!IsLineBreak(text[i])) continue;
            out.push_back({begin, i});
            // CR LF is consumed as one break, so it ends only one paragraph.
            if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            begin = i + 1;
        }
        // "a\n" gives only {0,1}; "" gives one empty paragraph {0,0}, so the layout always has at
        // least one line.
        if (begin < text.size() || out.empty()) out.push_back({begin, text.size()});
        return out;
    }

    std::vector<LineRange> Lines() const {
        std::vector<LineRange> lines;
        bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
        for (LineRange paragraph : Paragraphs()) {
            if (!wrap) {
                lines.push_back(paragraph);
                continue;
            }
            auto part = text.substr(paragraph.begin, paragraph.end - paragraph.begin);
            // WrapParagraph's ranges are relative to part; they are shifted back by
            // paragraph.begin into the whole text.
            for (LineRange line :
                 WrapParagraph(part, rect.Width(), [this](int32_t x, char32_t c) { return AdvanceAt(x, c); }))
                lines.push_back({paragraph.begin + line.begin, paragraph.begin + line.end});
        }
        return lines;
    }

    LaidLine Place(LineRange range) const {
        LaidLine line;
        int32_t x = 0;
        for (size_t i = range.begin; i < range.end; ++i) {
            int32_t advance = AdvanceAt(x, text[i]);
            // underline indexes the shown text, so only the line whose range contains it records
            // the underline span.
            if (i == underline && !(format & DT_HIDEPREFIX)) {
                line.underlineLeft = x;
                line.underlineRight = x + advance;
            }
            line.chars.push_back({text[i], x});
            x += advance;
        }
        line.width = x;
        return line;
    }

    // Cuts characters off the end until what is left, followed by "...",
    // fits; the dots stay even when nothing else does.
    void AddEllipsis(LaidLine& line) const {
        int32_t dots = 0;
        for (char32_t c : kEllipsis)
            dots += metrics.advance(c);
        auto keptWidth = [&](size_t keep) {
            // keptWidth(keep) is where character keep starts, i.e. the width of the first keep
            // characters.
            return keep < line.chars.size() ? line.chars[keep].x : line.width;
        };
        size_t keep = line.chars.size();
        // With six 10-pixel characters, dots of 15 and a 50-pixel rect, keep falls from 6 to 3,
        // because 30 + 15 fits.
        while (keep > 0 && keptWidth(keep) + dots > rect.Width())
            --keep;
        int32_t x = keptWidth(keep);
        line.chars.resize(keep);
        // An underline starting at or past the cut belonged to a removed character, so it is
        // cleared.
        if (line.underlineLeft >= x) line.underlineLeft = line.underlineRight = 0;
        for (char32_t c : kEllipsis) {
            line.chars.push_back({c, x});
            x += metrics.advance(c);
        }
        line.width = x;
    }

    int32_t AlignedLeft(int32_t width) const {
        if (format & DT_RIGHT) return rect.right - width;
        // An odd leftover rounds toward zero. A line wider than the rect gets a negative offset
        // and overhangs both sides.
        if (format & DT_CENTER) return rect.left + (rect.Width() - width) / 2;
        return rect.left;
    }

    // DT_VCENTER and DT_BOTTOM apply to single lines only, as in Win32.
    int32_t FirstLineTop(int32_t textHeight) const {
        // DT_CALCRECT measures from the top, so the vertical flags do not move it.
        if (!(format & DT_SINGLELINE) || (format & DT_CALCRECT)) return rect.top;
        if (format & DT_BOTTOM) return rect.bottom - textHeight;
        if (format & DT_VCENTER) return rect.top + (rect.Height() - textHeight) / 2;
        return rect.top;
    }
};

void Offset(LaidLine& line, int32_t dx, int32_t dy) {
    line.x += dx;
    line.y += dy;
    for (PlacedChar& c : line.chars)
        c.x += dx;
    // Only a present underline is shifted, so an absent one stays at {0,0}.
    if (line.HasUnderline()) {
        line.underlineLeft += dx;
        line.underlineRight += dx;
    }
}

} // namespace

TextLayout LayOutText(std::u32string_view text, UINT format, const Rect& rect, const LayoutMetrics& metrics) {
    MnemonicText shown;
    if (format & DT_NOPREFIX)
        shown.text = text;
    else
        shown = StripMnemonics(text);
    Layouter layouter{shown.text, format, rect, metrics, shown.underline};

    TextLayout layout;
    layout.drawChars = !(format & DT_PREFIXONLY);
    std::vector<LineRange> ranges = layouter.Lines();
    // The total height is known before placing, so FirstLineTop can centre or bottom-align the
    // block.
    int32_t textHeight = metrics.lineHeight * static_cast<int32_t>(ranges.size());
    int32_t y = layouter.FirstLineTop(textHeight);
    int32_t widest = 0;
    for (LineRange range : ranges) {
        LaidLine line = layouter.Place(range);
        if ((format & DT_END_ELLIPSIS) && line.width > rect.Width()) layouter.AddEllipsis(line);
        // The widest value is taken after any ellipsis and before alignment, so calcRect gets the
        // drawn width.
        widest = std::max(widest, line.width);
        Offset(line, layouter.AlignedLeft(line.width), y);
        layout.lines.push_back(std::move(line));
        y += metrics.lineHeight;
    }
    // calcRect is anchored at the rect's top-left whatever the alignment.
    layout.calcRect = {rect.left, rect.top, rect.left + widest, rect.top + textHeight};
    // The result is the bottom of the last line relative to rect.top. For a DT_VCENTER line of
    // height 20 in a 100-high rect, the line starts at 40 and the result is 60.
    layout.result = y - rect.top;
    return layout;
}

} // namespace win::text
