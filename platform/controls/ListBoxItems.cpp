/*
 * Keeps list box items in a vector in display order and implements the inserts and searches
 * declared in the header. Text comparison folds only ASCII A to Z to lowercase, compares bytes as
 * unsigned values, and orders a shorter prefix first. Sorted insertion, prefix search and exact
 * search all use that comparison. The three searches share one wrapping loop that starts just
 * after a given item.
 */
#include "platform/controls/ListBoxItems.h"

#include <algorithm>

#include "platform/base/Utf8.h"

namespace win::controls {

namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char32_t FoldChar(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

} // namespace

// For example, "ab" against "ABC" matches on two folded bytes, then the shorter string gives -1.
// UTF-8 bytes from 0x80 up order after all ASCII.
int CompareNoCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(FoldAscii(a[i]));
        auto cb = static_cast<unsigned char>(FoldAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

int ListBoxItems::Insert(int index, std::string text) {
    if (index < 0 || index > Count()) index = Count();
    items_.insert(items_.begin() + index, ListItem{std::move(text), 0});
    return index;
}

int ListBoxItems::InsertSorted(std::string text) {
    auto it =
        std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const ListItem& item) {
            return CompareNoCase(t, item.text) < 0;
        });
    return Insert(static_cast<int>(it - items_.begin()), std::move(text));
}

template <typename Match> int ListBoxItems::FindFrom(int start, Match match) const {
    int count = Count();
    if (count == 0) return -1;
    // For example, with 4 items and start 2, the loop visits 3, 0, 1, then 2 last. An out-of-range
    // start becomes -1, giving 0 through 3.
    if (start < 0 || start >= count) start = -1;
    for (int step = 1; step <= count; ++step) {
        int index = (start + step) % count;
        if (match(At(index).text)) return index;
    }
    return -1;
}

int ListBoxItems::FindPrefix(int start, std::string_view prefix) const {
    return FindFrom(start, [&](const std::string& t) { return StartsWithNoCase(t, prefix); });
}

int ListBoxItems::FindExact(int start, std::string_view text) const {
    return FindFrom(start, [&](const std::string& t) { return CompareNoCase(t, text) == 0; });
}

int ListBoxItems::FindFirstChar(int start, char32_t ch) const {
    char32_t wanted = FoldChar(ch);
    return FindFrom(start, [&](const std::string& t) {
        if (t.empty()) return false;
        // Only the first decoded code point is compared, and its case is folded only for ASCII
        // letters.
        return FoldChar(utf8::DecodeAt(t, 0).codePoint) == wanted;
    });
}

} // namespace win::controls
