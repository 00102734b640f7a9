#pragma once
// A display in memory: a virtual screen of fixed size on which the presented
// windows are composited in z-order, with synthetic input that tests (and the
// scripted driver) queue and the window core's event pump delivers. Nothing
// here uses threads, sleeps or the wall clock, so runs are repeatable.
//
// Set GRAVIMO_HEADLESS_FRAMES to a folder to have every presented frame
// written there as frame-NNNNNN.png (the whole screen after the Present).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Result.h"
#include "platform/user/DisplayBackend.h"

namespace win::display {

class Headless final : public user::DisplayBackend {
  public:
    explicit Headless(Size screen = {1024, 768});

    // DisplayBackend
    std::string_view Name() const override { return "headless"; }
    Size ScreenSize() const override { return screen_; }
    bool CreateSurface(HWND window, const user::SurfaceInfo& info) override;
    void DestroySurface(HWND window) override;
    void MoveSurface(HWND window, const Rect& screenRect) override;
    void ShowSurface(HWND window, bool show, bool activate) override;
    void SetZOrder(std::span<const HWND> topFirst) override;
    bool SetSurfaceShape(HWND window, std::optional<std::span<const Rect>> rects) override;
    void Present(HWND window, const gdi::Bitmap& pixels, std::span<const Rect> dirty) override;
    void SetSurfaceTitle(HWND window, std::string_view title) override;
    int PumpEvents(user::InputSink& sink) override;
    bool WaitEvents(int timeoutMs) override;
    std::optional<std::string> GetClipboardText() override;
    bool SetClipboardText(std::string_view utf8) override;
    void StartTextInput(HWND window, const Rect& caretScreen) override;
    void StopTextInput() override;
    void SetCursor(user::CursorShape shape) override { cursor_ = shape; }

    // Synthetic input, queued in order; each PumpEvents delivers the next one.
    void MoveMouse(Point screen);
    void MouseDown(Point screen, user::MouseButton button = user::MouseButton::Left);
    void MouseUp(Point screen, user::MouseButton button = user::MouseButton::Left);
    // Move there, press, release.
    void Click(Point screen, user::MouseButton button = user::MouseButton::Left);
    // Press at from, move in `steps` equal steps to to, release there.
    void Drag(Point from, Point to, int steps = 4, user::MouseButton button = user::MouseButton::Left);
    void Wheel(Point screen, int delta);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    // Key down then up.
    void PressKey(UINT vk);
    // Committed text, as if typed through the input method.
    void TypeText(std::string_view utf8);
    void FocusSurface(HWND window, bool gained);
    void RequestClose(HWND window);
    // As a termination signal does on the desktop.
    void RequestQuit();
    bool HasPendingInput() const { return !events_.empty(); }

    // What the screen shows: the desktop colour with the visible surfaces
    // composited bottom to top, each limited to its shape.
    gdi::Bitmap Screen() const;
    // The last presented pixels of one window (its whole rectangle), or
    // nullopt when the window has no surface.
    std::optional<gdi::Bitmap> WindowPixels(HWND window) const;
    Result<void> SaveScreenPng(const std::string& path) const;
    Result<void> SaveWindowPng(HWND window, const std::string& path) const;

    // State a test may look at.
    struct SurfaceState {
        Rect screenRect;
        bool visible = false;
        bool popup = false;
        bool shaped = false;
        std::vector<Rect> shape; // window coordinates
        std::string title;
        int presents = 0;
    };
    const SurfaceState* Surface(HWND window) const;
    HWND FocusedSurface() const { return focused_; }
    user::CursorShape Cursor() const { return cursor_; }
    bool TextInputActive() const { return textInput_; }
    Rect TextInputCaret() const { return textCaret_; }
    int PresentCount() const { return presentCount_; }

    static constexpr uint32_t kDesktopPixel = 0x00008080; // the classic teal desktop

  private:
    struct Native {
        SurfaceState state;
        gdi::Bitmap pixels{0, 0, 32};
    };
    using Event = std::function<void(user::InputSink&)>;

    void Queue(Event event) { events_.push_back(std::move(event)); }
    void CompositeInto(gdi::Bitmap& screen, const Native& surface) const;
    void DumpFrame();

    Size screen_;
    std::map<HWND, Native> surfaces_;
    std::vector<HWND> zOrder_; // topmost first
    std::deque<Event> events_;
    HWND focused_ = nullptr;
    std::optional<std::string> clipboard_;
    user::CursorShape cursor_ = user::CursorShape::Arrow;
    bool textInput_ = false;
    Rect textCaret_;
    int presentCount_ = 0;
    std::string frameFolder_;
};

} // namespace win::display
