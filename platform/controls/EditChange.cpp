// Changing the text of an edit control: replacing the selection under the
// text limit, the clipboard and undo.
#include <algorithm>
#include <cstring>

#include "platform/controls/EditState.h"

namespace win::edit {

namespace {

// Whether a single-line edit without ES_AUTOHSCROLL (or a multi-line one
// without ES_AUTOVSCROLL) still shows all of text after the change: such an
// edit takes no more than it can show.
bool FitsView(EditState& s, const std::u32string& text) {
    if (s.MultiLine()) {
        if (s.style & (ES_AUTOVSCROLL | WS_VSCROLL)) return true;
        EditLayout layout;
        int wrap = (s.style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? 0 : std::max(1, s.formatRect.Width());
        layout.Build(
            text, [&s](char32_t c) { return CharWidth(s, c); }, true, wrap);
        return layout.LineCount() <= s.VisibleLines();
    }
    if (s.style & ES_AUTOHSCROLL) return true;
    int width = 0;
    for (char32_t c : text)
        width += CharWidth(s, c);
    return width <= s.formatRect.Width();
}

// Cuts insert down to what the limits allow; returns whether it was cut.
bool ApplyLimits(EditState& s, std::u32string& insert) {
    size_t kept = s.text.Length() - (s.SelEnd() - s.SelStart());
    size_t room = s.limit > kept ? s.limit - kept : 0;
    bool cut = false;
    if (insert.size() > room) {
        insert.resize(room);
        cut = true;
    }
    auto result = [&] {
        std::u32string t = s.text.Chars();
        t.replace(s.SelStart(), s.SelEnd() - s.SelStart(), insert);
        return t;
    };
    while (!insert.empty() && !FitsView(s, result())) {
        insert.pop_back();
        cut = true;
    }
    return cut;
}

std::u16string ToUtf16(std::u32string_view text) {
    std::u16string out;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::u32string FromUtf16(const char16_t* text, size_t count) {
    std::u32string out;
    for (size_t i = 0; i < count && text[i]; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

std::u32string ClipboardText(HWND owner) {
    std::u32string text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* chars = static_cast<const char16_t*>(GlobalLock(data))) {
            text = FromUtf16(chars, GlobalSize(data) / sizeof(char16_t));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

bool ReplaceSelection(EditState& s, std::u32string_view text, ReplaceOptions options) {
    std::u32string insert(text);
    bool cut = options.applyLimit && ApplyLimits(s, insert);
    size_t start = s.SelStart();
    if (insert.empty() && !s.HasSelection()) {
        if (cut) Notify(s, EN_MAXTEXT);
        return false;
    }
    std::u32string removed = s.text.Replace(start, s.SelEnd(), insert);
    if (options.canUndo)
        s.undo.Add(start, removed, insert.size(), options.typing);
    else
        s.undo.Clear();
    s.anchor = s.caret = start + insert.size();
    s.modified = true;
    Relayout(s);
    HWND hwnd = s.hwnd;
    if (cut) Notify(s, EN_MAXTEXT);
    if (!options.notify || !IsWindow(hwnd)) return true;
    Notify(s, EN_UPDATE);
    if (IsWindow(hwnd)) Notify(s, EN_CHANGE);
    return true;
}

void CopySelection(EditState& s) {
    if (!s.HasSelection()) return;
    std::u16string wide = ToUtf16(s.text.Slice(s.SelStart(), s.SelEnd()));
    size_t bytes = (wide.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return;
    if (void* p = GlobalLock(memory)) {
        std::memcpy(p, wide.c_str(), bytes);
        GlobalUnlock(memory);
    }
    if (!OpenClipboard(s.hwnd)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    CloseClipboard();
}

void PasteClipboard(EditState& s) {
    std::u32string text = ClipboardText(s.hwnd);
    // A single-line edit takes the pasted text up to its first line break.
    if (!s.MultiLine()) text = FirstLine(text);
    if (text.empty()) return;
    ReplaceSelection(s, text, {});
}

bool UndoLast(EditState& s) {
    if (!s.undo.CanUndo()) return false;
    UndoRecord record = s.undo.Record();
    s.anchor = record.position;
    s.caret = record.position + record.inserted;
    HWND hwnd = s.hwnd;
    // Putting the old text back is a change of its own, which the next undo
    // takes back again. The restored text ends up selected.
    s.undo.Clear();
    if (!ReplaceSelection(s, record.removed, {.canUndo = true, .notify = false, .applyLimit = false})) {
        SetSelection(s, record.position, record.position);
        return true;
    }
    SetSelection(s, record.position, record.position + record.removed.size());
    Notify(s, EN_UPDATE);
    if (IsWindow(hwnd)) Notify(s, EN_CHANGE);
    return true;
}

} // namespace win::edit
