#pragma once
// The single-level undo of an edit control. It remembers one change: the
// range of text it inserted and the text it removed. Characters typed one
// after another, and Backspace or Delete run over adjacent text, extend that
// one change; any other change starts a new one. Undoing is itself a change,
// so a second undo redoes.
#include <cstddef>
#include <string>

namespace win::edit {

struct UndoRecord {
    size_t position = 0; // where the change starts
    size_t inserted = 0; // characters inserted at position
    std::u32string removed;
};

class EditUndo {
  public:
    bool CanUndo() const { return valid_; }
    const UndoRecord& Record() const { return record_; }
    void Clear() { valid_ = false; }

    // A change that replaced removed (at position) by inserted characters.
    // typing: it came from a typed character, Backspace or Delete, and may
    // extend the current record.
    void Add(size_t position, const std::u32string& removed, size_t inserted, bool typing);

  private:
    bool Extend(size_t position, const std::u32string& removed, size_t inserted);

    UndoRecord record_;
    bool valid_ = false;
    bool typing_ = false;
};

} // namespace win::edit
