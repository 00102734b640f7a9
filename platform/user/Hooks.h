#pragma once
// Hook chains (WH_CBT, WH_MSGFILTER, WH_SYSMSGFILTER, WH_GETMESSAGE,
// WH_CALLWNDPROC). The newest hook is called first; CallNextHookEx passes to
// the next one. A hook may be removed while a chain is running, its own call
// included: it is only marked and is skipped from then on, and the list is
// compacted when no chain is running.
#include <memory>
#include <vector>

#include "platform/base/HandleTable.h"
#include "platform/user/User.h"

namespace win::user {

struct Hook {
    HHOOK handle = nullptr;
    int idHook = 0;
    HOOKPROC proc = nullptr;
    bool removed = false;
};

class HookList {
  public:
    HookList() : table_(0x32) {}
    HHOOK Add(int idHook, HOOKPROC proc);
    bool Remove(HHOOK hook);
    bool Any(int idHook) const;
    // Runs the chain of idHook from the newest hook; 0 when there is none.
    LRESULT Call(int idHook, int code, WPARAM wParam, LPARAM lParam);
    // CallNextHookEx: the hook after the one running now.
    LRESULT CallNext(int code, WPARAM wParam, LPARAM lParam);
    void Clear();

  private:
    LRESULT CallFrom(size_t index, int idHook, int code, WPARAM wParam, LPARAM lParam);
    void Compact();

    struct Frame {
        int idHook;
        size_t index;
    };
    HandleTable<Hook> table_;
    std::vector<Hook*> chain_; // newest first
    std::vector<Frame> running_;
};

} // namespace win::user
