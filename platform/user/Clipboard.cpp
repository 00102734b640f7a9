/*
 * Keeps a simulated global-memory heap in a handle table, plus a text-only clipboard. The
 * clipboard text lives as UTF-8 in the manager's state and is mirrored to the display backend.
 * SetClipboardData converts the caller's block to that string and frees the block.
 * GetClipboardData builds a fresh block per format and remembers it in handedOut; that block is
 * freed by the next Get of the same format, by Set, by Empty or by ResetClipboard. Data calls need
 * OpenClipboard first; availability and owner queries do not.
 */
#include "platform/user/Clipboard.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/HandleTable.h"
#include "platform/base/Utf8.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/WindowManager.h"

namespace win {

namespace {

struct GlobalBlock {
    // A block's bytes never move; locks only counts GlobalLock calls against GlobalUnlock calls.
    std::vector<BYTE> bytes;
    int locks = 0;
};

HandleTable<GlobalBlock>& Blocks() {
    static HandleTable<GlobalBlock> table(0x34);
    return table;
}

GlobalBlock* FindBlock(HGLOBAL memory) {
    return Blocks().Find(reinterpret_cast<uintptr_t>(memory));
}

HGLOBAL BlockWith(const void* data, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    // GlobalAlloc zero-fills the block, then the data is copied over it.
    std::memcpy(FindBlock(memory)->bytes.data(), data, size);
    return memory;
}

std::string Utf16ToUtf8(const char16_t* text, size_t count) {
    std::string out;
    // Conversion stops at count units or at the first NUL unit.
    for (size_t i = 0; i < count && text[i]; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // A surrogate without its partner becomes U+FFFD.
            c = 0xFFFD;
        }
        utf8::Append(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (char32_t c : utf8::Decode(text)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            // 0x1F600 minus 0x10000 is 0xF600; its top ten bits (0x3D) give D83D and its low ten
            // bits (0x200) give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

bool IsText(UINT format) {
    return format == CF_TEXT || format == CF_UNICODETEXT;
}

// The current text: the desktop's when the display shares one, else ours.
std::optional<std::string> CurrentText() {
    auto& state = user::Manager().clipboard;
    if (std::optional<std::string> desktop = user::Display().GetClipboardText()) {
        // Empty desktop text means no text and leaves our state untouched. Non-empty desktop text
        // replaces ours.
        if (desktop->empty()) return std::nullopt;
        state.text = desktop;
    }
    return state.text;
}

bool RequireOpen() {
    if (user::Manager().clipboard.open) return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

void FreeHandedOut() {
    auto& state = user::Manager().clipboard;
    for (auto& [format, memory] : state.handedOut)
        GlobalFree(memory);
    state.handedOut.clear();
}

} // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes) {
    auto block = std::make_unique<GlobalBlock>();
    block->bytes.assign(bytes, 0);
    return reinterpret_cast<HGLOBAL>(Blocks().Add(std::move(block)));
}

void* GlobalLock(HGLOBAL memory) {
    GlobalBlock* block = FindBlock(memory);
    if (!block) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    GlobalBlock* block = FindBlock(memory);
    if (!block) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The lock count never goes below 0. TRUE means the block is still locked.
    if (block->locks > 0) --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

size_t GlobalSize(HGLOBAL memory) {
    GlobalBlock* block = FindBlock(memory);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    // On failure the handle is returned unchanged; success returns null.
    if (!Blocks().Remove(reinterpret_cast<uintptr_t>(memory))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    auto& state = user::Manager().clipboard;
    // A null owner is allowed; a non-null owner must be a known window.
    if (owner && !user::Manager().Get(owner)) return FALSE;
    // Only one open is allowed at a time, even by the same window.
    if (state.open) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    state.open = true;
    state.openWindow = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!RequireOpen()) return FALSE;
    auto& state = user::Manager().clipboard;
    state.open = false;
    state.openWindow = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!RequireOpen()) return FALSE;
    auto& state = user::Manager().clipboard;
    FreeHandedOut();
    state.text.reset();
    // Emptying makes the window that opened the clipboard its owner.
    state.owner = state.openWindow;
    user::Display().SetClipboardText("");
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!RequireOpen()) return nullptr;
    GlobalBlock* block = FindBlock(data);
    if (!IsText(format) || !block) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string text;
    if (format == CF_UNICODETEXT)
        text = Utf16ToUtf8(reinterpret_cast<const char16_t*>(block->bytes.data()), block->bytes.size() / 2);
    else
        text.assign(reinterpret_cast<const char*>(block->bytes.data()),
                    strnlen(reinterpret_cast<const char*>(block->bytes.data()), block->bytes.size()));
    // The clipboard owns the block from now on; it keeps the text instead.
    GlobalFree(data);
    auto& state = user::Manager().clipboard;
    // Blocks handed out earlier hold the old text, so they are freed.
    FreeHandedOut();
    state.text = text;
    user::Display().SetClipboardText(text);
    // The same handle value signals success, though its block has already been freed.
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!RequireOpen()) return nullptr;
    std::optional<std::string> text = IsText(format) ? CurrentText() : std::nullopt;
    if (!text) return nullptr;
    auto& state = user::Manager().clipboard;
    // Each format has at most one handed-out block; asking again frees the earlier one.
    if (auto it = state.handedOut.find(format); it != state.handedOut.end()) {
        GlobalFree(it->second);
        state.handedOut.erase(it);
    }
    HGLOBAL memory;
    if (format == CF_UNICODETEXT) {
        std::u16string wide = Utf8ToUtf16(*text);
        // The size counts the terminating NUL in both formats.
        memory = BlockWith(wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    } else {
        memory = BlockWith(text->c_str(), text->size() + 1);
    }
    state.handedOut[format] = memory;
    return memory;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    // It goes through CurrentText, so non-empty desktop text counts as available.
    return IsText(format) && CurrentText() ? TRUE : FALSE;
}

HWND GetClipboardOwner() {
    return user::Manager().clipboard.owner;
}

} // namespace win

namespace win::user {

void ResetClipboard() {
    // Handed-out blocks are freed before the state holding their handles is replaced.
    FreeHandedOut();
    Manager().clipboard = ClipboardState{};
}

} // namespace win::user
