/*
 * Keeps the hook chains. HookList owns each Hook through a handle table and lists them newest
 * first in chain_, while running_ holds one frame (kind and index) for each hook call in progress,
 * so CallNextHookEx can continue from the innermost one. The public Win32 entry points check their
 * arguments and forward to the window manager's list.
 */
#include "platform/user/Hooks.h"

#include <algorithm>

#include "platform/user/WindowManager.h"

namespace win::user {

HHOOK HookList::Add(int idHook, HOOKPROC proc) {
    auto hook = std::make_unique<Hook>();
    Hook* raw = hook.get();
    raw->idHook = idHook;
    raw->proc = proc;
    raw->handle = MakeHandle<HHOOK>(table_.Add(std::move(hook)));
    chain_.insert(chain_.begin(), raw);
    return raw->handle;
}

bool HookList::Remove(HHOOK handle) {
    Hook* hook = table_.Find(HandleValue(handle));
    if (!hook || hook->removed) return false;
    hook->removed = true;
    Compact();
    return true;
}

bool HookList::Any(int idHook) const {
    return std::any_of(chain_.begin(), chain_.end(),
                       [&](Hook* h) { return h->idHook == idHook && !h->removed; });
}

LRESULT HookList::Call(int idHook, int code, WPARAM wParam, LPARAM lParam) {
    return CallFrom(0, idHook, code, wParam, lParam);
}

LRESULT HookList::CallNext(int code, WPARAM wParam, LPARAM lParam) {
    if (running_.empty()) return 0;
    // For example, with chain_ = [B, A] of one kind, B runs at index 0, and its CallNextHookEx
    // reaches A at index 1; outside any hook call there is nothing to continue, hence 0.
    Frame frame = running_.back();
    return CallFrom(frame.index + 1, frame.idHook, code, wParam, lParam);
}

LRESULT HookList::CallFrom(size_t index, int idHook, int code, WPARAM wParam, LPARAM lParam) {
    for (; index < chain_.size(); ++index) {
        Hook* hook = chain_[index];
        // A marked hook is skipped before compaction too, so a hook removed during the chain is
        // never entered again.
        if (hook->idHook != idHook || hook->removed) continue;
        running_.push_back({idHook, index});
        LRESULT result = hook->proc(code, wParam, lParam);
        running_.pop_back();
        // Only the return of the outermost call compacts; while calls are nested, their frames
        // still hold indexes into chain_.
        Compact();
        return result;
    }
    return 0;
}

void HookList::Compact() {
    // While a chain runs, frames hold indexes into chain_: leave it alone.
    if (!running_.empty()) return;
    std::vector<HHOOK> gone;
    for (Hook* hook : chain_)
        if (hook->removed) gone.push_back(hook->handle);
    std::erase_if(chain_, [](Hook* h) { return h->removed; });
    // Handles are collected first and freed after the erase, so chain_ never points at a hook the
    // table has freed.
    for (HHOOK handle : gone)
        table_.Remove(HandleValue(handle));
}

void HookList::Clear() {
    for (Hook* hook : chain_)
        hook->removed = true;
    running_.clear();
    Compact();
}

} // namespace win::user

namespace win {

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
    switch (idHook) {
    case WH_CBT:
    case WH_MSGFILTER:
    case WH_SYSMSGFILTER:
    case WH_GETMESSAGE:
    case WH_CALLWNDPROC: break;
    default: SetLastError(ERROR_INVALID_HOOK_FILTER); return nullptr;
    }
    if (!proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Every hook lives in one list, so only threadId 0 or the caller's own thread is accepted.
    if (threadId != 0 && threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return nullptr;
    }
    return user::Manager().hooks.Add(idHook, proc);
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    if (!user::Manager().hooks.Remove(hook)) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// The handle is ignored: the next hook is found from the running frame alone.
LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
    return user::Manager().hooks.CallNext(code, wParam, lParam);
}

} // namespace win
