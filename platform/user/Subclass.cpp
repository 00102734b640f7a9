/*
 * Keeps, per window, a list of subclass procedures that run before the window's own procedure. The
 * first SetWindowSubclass call creates a SubclassChain, saves the window's procedure in it and
 * puts SubclassDispatch in its place. Each message then goes through CallFrom to the first live
 * entry. DefSubclassProc looks up the caller's entry on the process-wide Frames stack and
 * continues with the entry after it. Removal only marks an entry. Compact erases marked entries
 * once no call is running through the list, and gives the window its saved procedure back when the
 * list is empty and SubclassDispatch is still installed.
 */
#include "platform/user/Subclass.h"

#include <memory>
#include <vector>

#include "platform/user/Messages.h"
#include "platform/user/WindowManager.h"

namespace win::user {

struct SubclassEntry {
    SUBCLASSPROC proc = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR refData = 0;
    bool removed = false;
};

class SubclassChain {
  public:
    WNDPROC original = nullptr;
    // Newest first. Removed entries stay (marked) while messages run through
    // the list, so a running call always finds its place.
    std::vector<std::unique_ptr<SubclassEntry>> entries;
    // Number of calls currently inside a subclass procedure of this window, nested calls included;
    // Compact erases nothing while it is above zero.
    int running = 0;

    SubclassEntry* Find(SUBCLASSPROC proc, UINT_PTR id) {
        for (auto& e : entries)
            if (!e->removed && e->proc == proc && e->id == id) return e.get();
        return nullptr;
    }
    // The first live entry after `after` (from the start when null).
    SubclassEntry* Next(const SubclassEntry* after) {
        size_t i = 0;
        if (after) {
            while (i < entries.size() && entries[i].get() != after)
                ++i;
            ++i;
        }
        for (; i < entries.size(); ++i)
            if (!entries[i]->removed) return entries[i].get();
        return nullptr;
    }
    bool Empty() const {
        for (auto& e : entries)
            if (!e->removed) return false;
        return true;
    }
};

Window::Window() = default;
Window::~Window() = default;

namespace {

// One per subclass procedure call in progress, innermost last; DefSubclassProc uses it to learn
// which entry of a window is running.
struct Frame {
    HWND hwnd;
    SubclassEntry* entry;
};

std::vector<Frame>& Frames() {
    static std::vector<Frame> frames;
    return frames;
}

LRESULT SubclassDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Removes marked entries once no message runs through the list, and gives
// the window its own procedure back when the list is empty.
void Compact(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w || !w->subclasses || w->subclasses->running > 0) return;
    std::erase_if(w->subclasses->entries, [](const auto& e) { return e->removed; });
    // If the window's procedure is no longer SubclassDispatch, the emptied chain stays and the
    // procedure is left as it is.
    if (!w->subclasses->entries.empty() || w->proc != SubclassDispatch) return;
    w->proc = w->subclasses->original;
    w->subclasses.reset();
}

// Calls the entry after `after`, or the window's own procedure at the end.
LRESULT CallFrom(HWND hwnd, const SubclassEntry* after, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    // Without a chain the window's current procedure gets the message directly; an unknown window
    // gets 0.
    if (!w || !w->subclasses) return w ? CallProc(w->proc, hwnd, message, wParam, lParam) : 0;
    SubclassChain& chain = *w->subclasses;
    SubclassEntry* next = chain.Next(after);
    if (!next) return CallProc(chain.original, hwnd, message, wParam, lParam);
    CallGuard guard(w);
    ++chain.running;
    Frames().push_back({hwnd, next});
    // next stays valid even if it is removed during the call, because marked entries are not
    // erased while running is above zero.
    LRESULT result = next->proc(hwnd, message, wParam, lParam, next->id, next->refData);
    Frames().pop_back();
    // The window (and with it the list) stays alive while its call runs.
    --chain.running;
    // Compacting after the decrement lets removals made during the call take effect once the
    // outermost call through the list has returned.
    Compact(hwnd);
    return result;
}

LRESULT SubclassDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallFrom(hwnd, nullptr, message, wParam, lParam);
}

} // namespace

} // namespace win::user

namespace win {

using user::Manager;

BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData) {
    user::Window* w = Manager().Get(hwnd);
    if (!w || !proc) return FALSE;
    if (!w->subclasses) {
        w->subclasses = std::make_unique<user::SubclassChain>();
        w->subclasses->original = w->proc;
        w->proc = user::SubclassDispatch;
    }
    // The same procedure and id keep their place in the list; only the data changes.
    if (user::SubclassEntry* e = w->subclasses->Find(proc, id)) {
        e->refData = refData;
        return TRUE;
    }
    auto entry = std::make_unique<user::SubclassEntry>();
    entry->proc = proc;
    entry->id = id;
    entry->refData = refData;
    // Inserted at the front, so the newest subclass sees messages first.
    w->subclasses->entries.insert(w->subclasses->entries.begin(), std::move(entry));
    return TRUE;
}

BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData) {
    user::Window* w = Manager().Get(hwnd);
    if (!w || !w->subclasses) return FALSE;
    user::SubclassEntry* e = w->subclasses->Find(proc, id);
    if (!e) return FALSE;
    if (refData) *refData = e->refData;
    return TRUE;
}

BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id) {
    user::Window* w = Manager().Get(hwnd);
    if (!w || !w->subclasses) return FALSE;
    user::SubclassEntry* e = w->subclasses->Find(proc, id);
    if (!e) return FALSE;
    // Marking instead of erasing keeps the list intact for calls in progress; Compact erases the
    // entry at once when none is running.
    e->removed = true;
    user::Compact(hwnd);
    return TRUE;
}

LRESULT DefSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& frames = user::Frames();
    // Searching from the innermost frame continues after the entry that is currently running for
    // this window. Called outside any subclass call, DefSubclassProc starts again at the first
    // entry.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->hwnd == hwnd) return user::CallFrom(hwnd, it->entry, message, wParam, lParam);
    return user::CallFrom(hwnd, nullptr, message, wParam, lParam);
}

} // namespace win
