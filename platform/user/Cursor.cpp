// System cursors: LoadCursor hands out one handle per shape; SetCursor tells
// the display which shape to show.
#include <array>

#include "platform/user/DisplayBackend.h"
#include "platform/user/WindowManager.h"

namespace win {

namespace {

struct SystemCursor {
    uintptr_t id;
    user::CursorShape shape;
};

constexpr std::array<SystemCursor, 13> kCursors{{
    {32512, user::CursorShape::Arrow},
    {32513, user::CursorShape::IBeam},
    {32514, user::CursorShape::Wait},
    {32515, user::CursorShape::Cross},
    {32516, user::CursorShape::UpArrow},
    {32642, user::CursorShape::SizeNWSE},
    {32643, user::CursorShape::SizeNESW},
    {32644, user::CursorShape::SizeWE},
    {32645, user::CursorShape::SizeNS},
    {32646, user::CursorShape::SizeAll},
    {32648, user::CursorShape::No},
    {32649, user::CursorShape::Hand},
    {32650, user::CursorShape::Wait},
}};

// Cursor handles are tagged values of their own so that they can never be
// mistaken for a window or a GDI object.
constexpr uintptr_t kCursorTag = static_cast<uintptr_t>(0x33) << 40;

HCURSOR HandleOf(size_t index) {
    return MakeHandle<HCURSOR>(kCursorTag | ((index + 1) << 4));
}

const SystemCursor* CursorOf(HCURSOR cursor) {
    uintptr_t v = HandleValue(cursor);
    if ((v & ~static_cast<uintptr_t>(0xFFFF)) != kCursorTag) return nullptr;
    size_t index = (v >> 4) & 0xFFF;
    if (index == 0 || index > kCursors.size() || (v & 0xF)) return nullptr;
    return &kCursors[index - 1];
}

} // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) {
        SetLastError(ERROR_NOT_FOUND);
        return nullptr;
    }
    auto id = reinterpret_cast<uintptr_t>(name);
    for (size_t i = 0; i < kCursors.size(); ++i)
        if (kCursors[i].id == id) return HandleOf(i);
    SetLastError(ERROR_NOT_FOUND);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    auto& input = user::Manager().input;
    HCURSOR previous = input.cursorHandle;
    input.cursorHandle = cursor;
    // A cursor the display cannot show (an icon of ours) keeps the arrow.
    if (cursor && cursor != previous) {
        const SystemCursor* system = CursorOf(cursor);
        user::Display().SetCursor(system ? system->shape : user::CursorShape::Arrow);
    }
    return previous;
}

HCURSOR GetCursor() {
    return user::Manager().input.cursorHandle;
}

} // namespace win
