#pragma once
// Real windows on the desktop through SDL2. Every top-level window of ours is
// a borderless SDL window whose pixels we draw (frame included) into its
// window surface; popups (menus, drop-down lists) are override-redirect popup
// windows that never take the focus; a window region turns the SDL window
// into a shaped one (under X11, the SHAPE extension).
#include <map>
#include <memory>

#include "platform/base/Result.h"
#include "platform/user/DisplayBackend.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace win::display {

class Sdl final : public user::DisplayBackend {
  public:
    // Starts SDL's video subsystem; fails when no display can be opened.
    static Result<std::unique_ptr<Sdl>> Open();
    ~Sdl() override;
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;

    std::string_view Name() const override { return "sdl"; }
    Size ScreenSize() const override;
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
    void SetCursor(user::CursorShape shape) override;

    // The pixels currently in a window's SDL surface (what SDL shows), for
    // comparing the real window with the headless one.
    std::optional<gdi::Bitmap> SurfacePixels(HWND window) const;

  private:
    struct Native;
    Sdl() = default;
    Native* Find(HWND window) const;
    Native* FindById(uint32_t sdlWindowId) const;
    bool MakeShaped(HWND window, Native& native);
    void Repaint(Native& native);
    void ApplyShape(Native& native);
    void Translate(const SDL_Event& event, user::InputSink& sink);

    std::map<HWND, std::unique_ptr<Native>> natives_;
    std::vector<HWND> zOrder_;
    std::map<int, SDL_Cursor*> cursors_;
    Point lastMouse_;
    bool textInput_ = false;
};

} // namespace win::display
