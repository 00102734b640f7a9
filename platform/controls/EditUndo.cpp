#include "platform/controls/EditUndo.h"

namespace win::edit {

void EditUndo::Add(size_t position, const std::u32string& removed, size_t inserted, bool typing) {
    if (removed.empty() && inserted == 0) return;
    if (typing && typing_ && valid_ && Extend(position, removed, inserted)) return;
    record_ = UndoRecord{position, inserted, removed};
    valid_ = true;
    typing_ = typing;
}

bool EditUndo::Extend(size_t position, const std::u32string& removed, size_t inserted) {
    size_t insertEnd = record_.position + record_.inserted;
    // Typing on at the end of what was typed.
    if (removed.empty() && position == insertEnd) {
        record_.inserted += inserted;
        return true;
    }
    if (inserted != 0 || removed.size() != 1) return false;
    // Backspace over characters typed in this run.
    if (record_.inserted > 0 && position + 1 == insertEnd) {
        --record_.inserted;
        return true;
    }
    if (record_.inserted != 0) return false;
    // Backspace over older text, just before the change.
    if (position + 1 == record_.position) {
        record_.removed.insert(0, removed);
        record_.position = position;
        return true;
    }
    // Delete over older text, just after it.
    if (position == record_.position) {
        record_.removed += removed;
        return true;
    }
    return false;
}

} // namespace win::edit
