#pragma once
// Mouse and keyboard input. The display backend reports raw events to the
// InputRouter (its InputSink); the router turns them into Win32 input
// messages in the queue: it hit-tests the window under the cursor (or sends
// to the capture), generates double clicks, mouse activation, WM_SETCURSOR,
// mouse-leave and hover notices, and keeps the key state that GetKeyState
// reports.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"

namespace win::user {

struct InputState {
    std::array<BYTE, 256> keys{};     // now (GetAsyncKeyState): 0x80 down, 0x01 toggled
    std::array<BYTE, 256> syncKeys{}; // as of the last input message retrieved (GetKeyState)
    Point cursor;
    HCURSOR cursorHandle = nullptr;

    // The last button press, for double clicks.
    HWND lastClickWindow = nullptr;
    UINT lastClickMessage = 0;
    DWORD lastClickTime = 0;
    Point lastClickPos;
    bool lastClickWasDouble = false;

    // The window the mouse was last over, and whether over its client area.
    HWND mouseWindow = nullptr;
    LRESULT mouseHit = HTNOWHERE;

    // TrackMouseEvent.
    HWND trackWindow = nullptr;
    DWORD trackFlags = 0;
    DWORD hoverTime = 400;
    uint64_t hoverDue = 0;
    Point hoverAnchor;

    // When the display reports typed text separately (OnText), key presses
    // of printable characters yield no WM_CHAR from TranslateMessage.
    bool textArrivesSeparately = false;
};

class InputRouter final : public InputSink {
  public:
    void OnMouseMove(Point screen) override;
    void OnMouseButton(MouseButton button, bool down, Point screen) override;
    void OnMouseWheel(int delta, Point screen) override;
    void OnKey(UINT vk, bool down, bool repeat) override;
    void OnText(std::string_view utf8) override;
    void OnFocusChanged(HWND window, bool gained) override;
    void OnCloseRequested(HWND window) override;
    void OnQuitRequested() override;
    void OnExpose(HWND window, const Rect& windowRect) override;
};

// The sink the display's PumpEvents delivers to.
InputRouter& Router();
// Delivers pending display events; called by PeekMessage and the idle wait.
void PumpDisplayEvents();
// Posts WM_MOUSEHOVER when the hover time of TrackMouseEvent has passed.
void CheckHover(uint64_t now);
// The MK_* flags of the current key and button state.
WPARAM MouseKeyFlags();
// Where the hover check is due next, if tracking hover.
bool HoverPending(uint64_t* due);

// The display reports typed text through InputSink::OnText (SDL does): then
// TranslateMessage makes WM_CHAR only for control characters (Backspace, Tab,
// Enter, Escape, Ctrl+letter), so that no character arrives twice.
void SetTextArrivesSeparately(bool separately);

} // namespace win::user
