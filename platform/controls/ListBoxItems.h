#pragma once
// The items of a list box: texts with their data values, in display order,
// and the searches the list box and combo box messages need. Text compares
// ignore the case of ASCII letters, as the classic controls do for Latin
// text; other characters compare by their UTF-8 bytes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/User.h"

namespace win::controls {

struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
};

class ListBoxItems {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    const ListItem& At(int index) const { return items_[static_cast<size_t>(index)]; }
    ListItem& At(int index) { return items_[static_cast<size_t>(index)]; }

    // Inserts before index (-1: at the end); returns where the item went.
    int Insert(int index, std::string text);
    // Inserts at its place in sorted order, after any equal items.
    int InsertSorted(std::string text);
    void Delete(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }

    // The first item after `start` (wrapping round; -1 searches from the
    // top) whose text begins with `prefix`, or equals `text`; -1 if none.
    int FindPrefix(int start, std::string_view prefix) const;
    int FindExact(int start, std::string_view text) const;
    // The first item after `start` (wrapping round) whose first character is
    // `ch`, ignoring case: type-ahead by first letter.
    int FindFirstChar(int start, char32_t ch) const;

  private:
    template <typename Match> int FindFrom(int start, Match match) const;
    std::vector<ListItem> items_;
};

// Ordering and equality that ignore the case of ASCII letters.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

} // namespace win::controls
