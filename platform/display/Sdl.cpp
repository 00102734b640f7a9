/*
 * Puts each window of the window core on the desktop as its own SDL window, keyed by HWND in
 * natives_, where Native keeps the SDL handle, the stored screen rectangle, an optional region and
 * a copy of the last presented pixels. Present writes new pixels into both that copy and the SDL
 * window surface. Repaint puts the copy back on expose and after MakeShaped has replaced the SDL
 * window. SetSurfaceShape, ApplyShape and MoveSurface keep a shaped window's mask in step with its
 * size. PumpEvents drains SDL's queue through Translate, which turns window-relative positions
 * into screen points using the stored rectangles and reports input, focus and close requests to
 * the InputSink.
 */
#include "platform/display/Sdl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_shape.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/display/SdlKeys.h"

namespace win::display {

using user::CursorShape;
using user::InputSink;
using user::MouseButton;

// One per window, owned through unique_ptr in natives_, so a pointer from Find stays valid until
// DestroySurface erases the entry.
struct Sdl::Native {
    // Kept so that event translation, which finds a Native by SDL window id, can report the owning
    // HWND.
    HWND hwnd = nullptr;
    SDL_Window* window = nullptr;
    // The screen rectangle last asked for; event positions and the text caret are converted with
    // its left and top, not with SDL's idea of where the window is.
    Rect rect;
    bool popup = false;
    bool visible = false;
    bool shapedNative = false; // made by SDL_CreateShapedWindow
    // With shapedNative set, nullopt keeps the SDL window shaped, and ApplyShape then shows all of
    // it.
    std::optional<std::vector<Rect>> shape;
    // Stored so that MakeShaped can give the replacement window the same title.
    std::string title;
    // The last presented pixels: put back on expose and after the SDL window
    // had to be made again to become shaped.
    gdi::Bitmap pixels{0, 0, 32};
};

namespace {

// Sent in place of a key's own code while text input is active and the key types a character (see
// Translate).
constexpr int kVkProcessKey = 0xE5;
// Units per wheel notch passed to OnMouseWheel; two notches give 240.
constexpr int kWheelDelta = 120;

// Every window starts hidden, so nothing appears until ShowSurface; popups also skip the taskbar
// and stay above other windows.
Uint32 WindowFlags(bool popup) {
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    return flags;
}

// SDL counts the sides of a window from 1 for the first pixel width, so a
// window of zero width or height cannot exist: keep at least one pixel.
int AtLeastOne(int v) {
    return std::max(1, v);
}

// Shapes with no SDL system cursor of their own, such as UpArrow, fall back to the arrow, as does
// any value outside the enumeration.
SDL_SystemCursor SdlCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case CursorShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::UpArrow: return SDL_SYSTEM_CURSOR_ARROW;
    case CursorShape::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::No: return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::Hand: return SDL_SYSTEM_CURSOR_HAND;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// Other SDL button numbers give nullopt, and Translate drops their events.
std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::X1;
    case SDL_BUTTON_X2: return MouseButton::X2;
    default: return std::nullopt;
    }
}

// Our pixels are 0x00RRGGBB per uint32_t, which SDL calls RGB888.
void CopyRect(const gdi::Bitmap& from, SDL_Surface* to, const Rect& r) {
    // Clip to both the source bitmap and the destination surface, which need not match in size.
    Rect part = r.Intersect(from.Bounds()).Intersect(Rect{0, 0, to->w, to->h});
    if (part.IsEmpty()) return;
    const uint32_t* src = from.Row(part.top) + part.left;
    auto* dst =
        static_cast<Uint8*>(to->pixels) + part.top * to->pitch + part.left * to->format->BytesPerPixel;
    int srcPitch = static_cast<int>(sizeof(uint32_t)) * from.Width();
    // A bottom-up bitmap's rows are not in top-to-bottom order in memory, so each row is found
    // through Row(y) and converted alone.
    if (from.IsBottomUp()) {
        for (int32_t y = part.top; y < part.bottom; ++y)
            SDL_ConvertPixels(part.Width(), 1, SDL_PIXELFORMAT_RGB888, from.Row(y) + part.left, srcPitch,
                              to->format->format, dst + (y - part.top) * to->pitch, to->pitch);
        return;
    }
    // Top-down rows are contiguous with a pitch of four bytes per pixel, so one call converts the
    // whole rectangle.
    SDL_ConvertPixels(part.Width(), part.Height(), SDL_PIXELFORMAT_RGB888, src, srcPitch, to->format->format,
                      dst, to->pitch);
}

} // namespace

// Hints are set before the video subsystem starts so that window creation sees them; on failure
// the SDL error text is returned and no Sdl exists.
Result<std::unique_ptr<Sdl>> Sdl::Open() {
    // Without this SDL makes a hidden OpenGL context only to learn the
    // driver's vendor before it hands out the first window surface, which
    // costs several times the start-up time and tens of MiB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click on an inactive window is a real click, as on Win32.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Error{std::string("SDL video: ") + SDL_GetError()};
    // SDL starts with text input on; ours is on only while the window layer asks.
    SDL_StopTextInput();
    // The constructor is private, so Open is the only way to get an Sdl, and always after the
    // video subsystem is up.
    return std::unique_ptr<Sdl>(new Sdl());
}

// Windows and cursors are released before the video subsystem they belong to quits.
Sdl::~Sdl() {
    for (auto& [hwnd, native] : natives_)
        if (native->window) SDL_DestroyWindow(native->window);
    for (auto& [shape, cursor] : cursors_)
        SDL_FreeCursor(cursor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL shuts it down whole, which also closes its
    // D-Bus connection (else left for the leak checker to find).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Desktop mode of display 0; if SDL cannot report it, 1024 by 768 is assumed, the same default
// size as the headless display.
Size Sdl::ScreenSize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1024, 768};
    return {mode.w, mode.h};
}

Sdl::Native* Sdl::Find(HWND window) const {
    auto it = natives_.find(window);
    return it == natives_.end() ? nullptr : it->second.get();
}

// SDL reports events by window id; the id is turned into an SDL_Window and matched by a linear
// scan of our windows, so an id that is not ours gives nullptr.
Sdl::Native* Sdl::FindById(uint32_t id) const {
    SDL_Window* window = SDL_GetWindowFromID(id);
    for (const auto& [hwnd, native] : natives_)
        if (native->window == window) return native.get();
    return nullptr;
}

// Refuses a null handle or one that already has a surface. The new SDL window is hidden and goes
// to the top of zOrder_. AtLeastOne keeps its size at one pixel or more, while rect keeps the
// real, possibly empty, size.
bool Sdl::CreateSurface(HWND window, const user::SurfaceInfo& info) {
    if (!window || Find(window)) return false;
    auto native = std::make_unique<Native>();
    native->hwnd = window;
    native->rect = info.screenRect;
    native->popup = info.popup;
    native->title = info.title;
    native->window = SDL_CreateWindow(info.title.c_str(), info.screenRect.left, info.screenRect.top,
                                      AtLeastOne(info.screenRect.Width()),
                                      AtLeastOne(info.screenRect.Height()), WindowFlags(info.popup));
    // On failure the error is logged and nothing is recorded, so Find still gives nullptr for this
    // handle.
    if (!native->window) {
        log::Write(log::Channel::Display, std::string("SDL_CreateWindow: ") + SDL_GetError());
        return false;
    }
    natives_[window] = std::move(native);
    zOrder_.insert(zOrder_.begin(), window);
    return true;
}

void Sdl::DestroySurface(HWND window) {
    Native* native = Find(window);
    if (!native) return;
    // The SDL window goes first, because erasing the map entry frees the Native that holds its
    // handle.
    SDL_DestroyWindow(native->window);
    natives_.erase(window);
    std::erase(zOrder_, window);
}

// Size changes go to SDL only when width or height differ; the position is always set. A shaped
// window's mask is sized to the rectangle, so a resize from 200x100 to 300x100 rebuilds it from
// the stored region.
void Sdl::MoveSurface(HWND window, const Rect& screenRect) {
    Native* native = Find(window);
    if (!native) return;
    bool resized = native->rect.Width() != screenRect.Width() || native->rect.Height() != screenRect.Height();
    native->rect = screenRect;
    if (resized)
        SDL_SetWindowSize(native->window, AtLeastOne(screenRect.Width()), AtLeastOne(screenRect.Height()));
    SDL_SetWindowPosition(native->window, screenRect.left, screenRect.top);
    if (resized && native->shape) ApplyShape(*native);
}

// Hiding only hides. Showing sets the stored position again once the window is up, and activate
// raises and focuses it unless it is a popup, which never takes the focus here.
void Sdl::ShowSurface(HWND window, bool show, bool activate) {
    Native* native = Find(window);
    if (!native) return;
    native->visible = show;
    if (!show) {
        SDL_HideWindow(native->window);
        return;
    }
    SDL_ShowWindow(native->window);
    SDL_SetWindowPosition(native->window, native->rect.left, native->rect.top);
    if (activate && !native->popup) {
        SDL_RaiseWindow(native->window);
        SDL_SetWindowInputFocus(native->window);
    }
}

// Handles without a surface are dropped first; an unchanged order costs no SDL calls.
void Sdl::SetZOrder(std::span<const HWND> topFirst) {
    std::vector<HWND> order(topFirst.begin(), topFirst.end());
    std::erase_if(order, [&](HWND w) { return !Find(w); });
    if (order == zOrder_) return;
    zOrder_ = order;
    // Raising from the bottom up leaves the stack in the asked order.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Native* native = Find(*it);
        // Hidden windows keep their place in zOrder_ but are not raised.
        if (native->visible) SDL_RaiseWindow(native->window);
    }
}

// Swaps the plain SDL window for a shaped one with the same title, rectangle and flags. The new
// window starts hidden and with an empty surface, so SetSurfaceShape shows it again and repaints
// it; on failure the old window stays in place.
bool Sdl::MakeShaped(HWND window, Native& native) {
    SDL_Window* shaped = SDL_CreateShapedWindow(
        native.title.c_str(), static_cast<unsigned>(native.rect.left), static_cast<unsigned>(native.rect.top),
        static_cast<unsigned>(AtLeastOne(native.rect.Width())),
        static_cast<unsigned>(AtLeastOne(native.rect.Height())), WindowFlags(native.popup));
    if (!shaped) {
        log::Write(log::Channel::Display, std::string("SDL_CreateShapedWindow: ") + SDL_GetError());
        return false;
    }
    SDL_DestroyWindow(native.window);
    native.window = shaped;
    native.shapedNative = true;
    (void)window;
    return true;
}

// Builds a mask the size of the window: alpha 0 everywhere, then alpha 0xFF over each region rect
// in window coordinates; with no region the whole mask is opaque. The cutoff of 128 makes each
// mask pixel either shown or hidden: for a 100x50 window with the one rect {0,0,100,20}, only the
// top 20 rows stay visible.
void Sdl::ApplyShape(Native& native) {
    int w = AtLeastOne(native.rect.Width());
    int h = AtLeastOne(native.rect.Height());
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // If no mask can be made, the previous shape stays and nothing is logged.
    if (!mask) return;
    SDL_FillRect(mask, nullptr, native.shape ? 0x00000000 : 0xFF000000);
    if (native.shape) {
        for (const Rect& r : *native.shape) {
            SDL_Rect part{r.left, r.top, r.Width(), r.Height()};
            SDL_FillRect(mask, &part, 0xFF000000);
        }
    }
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    if (SDL_SetWindowShape(native.window, mask, &mode) != 0)
        log::Write(log::Channel::Display, std::string("SDL_SetWindowShape: ") + SDL_GetError());
    SDL_FreeSurface(mask);
    // SDL keeps a shaped window off screen until its first shape is set.
    SDL_SetWindowPosition(native.window, native.rect.left, native.rect.top);
}

// Clearing the region of a window never made shaped does nothing. Otherwise the region is stored,
// the window is made shaped the first time (and shown again if it was visible), the mask is
// rebuilt and the last pixels are put back. A shaped window stays shaped; a later nullopt gives it
// a mask that shows all of it.
bool Sdl::SetSurfaceShape(HWND window, std::optional<std::span<const Rect>> rects) {
    Native* native = Find(window);
    if (!native) return false;
    if (!rects && !native->shapedNative) return true;
    native->shape.reset();
    if (rects) native->shape.emplace(rects->begin(), rects->end());
    if (!native->shapedNative) {
        if (!MakeShaped(window, *native)) return false;
        if (native->visible) SDL_ShowWindow(native->window);
    }
    ApplyShape(*native);
    Repaint(*native);
    return true;
}

// The stored copy is updated first, then the SDL window surface. When the bitmap size differs from
// the copy, the copy is resized, which clears it, and the whole bitmap counts as dirty, so no part
// of the copy is left black.
void Sdl::Present(HWND window, const gdi::Bitmap& pixels, std::span<const Rect> dirty) {
    Native* native = Find(window);
    if (!native) return;
    bool resized = native->pixels.Width() != pixels.Width() || native->pixels.Height() != pixels.Height();
    if (resized) native->pixels.Resize(pixels.Width(), pixels.Height());
    std::vector<Rect> parts(dirty.begin(), dirty.end());
    if (resized) parts.assign(1, pixels.Bounds());
    for (const Rect& r : parts) {
        // Dirty rects are clipped to the bitmap; a rect wholly outside it copies no rows.
        Rect part = r.Intersect(pixels.Bounds());
        for (int32_t y = part.top; y < part.bottom; ++y)
            std::memcpy(native->pixels.Row(y) + part.left, pixels.Row(y) + part.left,
                        sizeof(uint32_t) * part.Width());
    }
    SDL_Surface* surface = SDL_GetWindowSurface(native->window);
    // Without a window surface the stored copy is still current for the next Repaint.
    if (!surface) return;
    std::vector<SDL_Rect> sdlRects;
    for (const Rect& r : parts) {
        CopyRect(pixels, surface, r);
        // Only the part inside the surface goes to SDL; rects wholly outside it are left out of
        // the update list.
        Rect part = r.Intersect(Rect{0, 0, surface->w, surface->h});
        if (!part.IsEmpty()) sdlRects.push_back({part.left, part.top, part.Width(), part.Height()});
    }
    if (!sdlRects.empty())
        SDL_UpdateWindowSurfaceRects(native->window, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

// Copies the whole stored bitmap to the window surface and shows it; before the first Present the
// copy is 0x0 and nothing is copied.
void Sdl::Repaint(Native& native) {
    SDL_Surface* surface = SDL_GetWindowSurface(native.window);
    if (!surface) return;
    CopyRect(native.pixels, surface, native.pixels.Bounds());
    SDL_UpdateWindowSurface(native.window);
}

// Reads the surface back in its own format and converts it to 0x00RRGGBB in a top-down bitmap with
// a pitch of four bytes per pixel.
std::optional<gdi::Bitmap> Sdl::SurfacePixels(HWND window) const {
    Native* native = Find(window);
    if (!native) return std::nullopt;
    SDL_Surface* surface = SDL_GetWindowSurface(native->window);
    if (!surface) return std::nullopt;
    gdi::Bitmap copy(surface->w, surface->h, 32);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGB888, copy.Data(), surface->w * 4);
    return copy;
}

// The title is stored too, so a window remade by MakeShaped keeps it.
void Sdl::SetSurfaceTitle(HWND window, std::string_view title) {
    Native* native = Find(window);
    if (!native) return;
    native->title = title;
    SDL_SetWindowTitle(native->window, native->title.c_str());
}

void Sdl::Translate(const SDL_Event& event, InputSink& sink) {
    // Turns a window-relative position into a screen point with the stored rectangle: an event at
    // (10,20) in a window at (100,50) gives (110,70); an unknown window leaves the point as it
    // came.
    auto toScreen = [this](uint32_t windowId, int x, int y) {
        Native* native = FindById(windowId);
        return native ? Point{native->rect.left + x, native->rect.top + y} : Point{x, y};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        lastMouse_ = toScreen(event.motion.windowID, event.motion.x, event.motion.y);
        sink.OnMouseMove(lastMouse_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (auto button = ButtonFromSdl(event.button.button)) {
            lastMouse_ = toScreen(event.button.windowID, event.button.x, event.button.y);
            sink.OnMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN, lastMouse_);
        }
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so it is undone: y of -1 flipped becomes one
        // notch, or 120. Wheel events carry no pointer position here, so the last mouse position
        // is used.
        int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) sink.OnMouseWheel(notches * kWheelDelta, lastMouse_);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        UINT vk = VirtualKeyFromSdl(event.key.keysym.sym);
        // While text input is on, a key press that types a character is reported as kVkProcessKey,
        // so the key is not seen as itself while its character comes as SDL_TEXTINPUT; key-up
        // keeps its own code.
        if (down && textInput_ && KeyMakesText(event.key.keysym.sym, event.key.keysym.mod))
            vk = kVkProcessKey;
        // Keys without a virtual-key code (0) are not reported.
        if (vk != 0) sink.OnKey(vk, down, event.key.repeat != 0);
        break;
    }
    case SDL_TEXTINPUT: sink.OnText(event.text.text); break;
    // SDL turns SIGTERM and SIGINT into this; without it `kill` would leave
    // the program running.
    case SDL_QUIT: sink.OnQuitRequested(); break;
    case SDL_WINDOWEVENT: {
        Native* native = FindById(event.window.windowID);
        if (!native) break;
        switch (event.window.event) {
        // Expose is answered from the stored pixels, without asking the window core to draw again.
        case SDL_WINDOWEVENT_EXPOSED: Repaint(*native); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A popup (menu, drop-down list) never takes the activation from
            // its owner, even when the X server hands it the keyboard focus.
            // A gain that a later focus change has already overtaken (windows
            // shown one after another at start-up) is stale and dropped too.
            if (!native->popup && SDL_GetKeyboardFocus() == native->window)
                sink.OnFocusChanged(native->hwnd, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // Focus that moves to another of our own surfaces (a popup menu,
            // a drop-down list) stays in the program: the window keeps its
            // activation, as on Win32. Only focus leaving the program counts.
            SDL_Window* now = SDL_GetKeyboardFocus();
            if (now && FindById(SDL_GetWindowID(now))) break;
            sink.OnFocusChanged(native->hwnd, false);
            break;
        }
        case SDL_WINDOWEVENT_CLOSE: sink.OnCloseRequested(native->hwnd); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

// Drains every queued SDL event; the count includes events that Translate ignores.
int Sdl::PumpEvents(InputSink& sink) {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Translate(event, sink);
        ++count;
    }
    return count;
}

// A negative timeout waits with no limit. Events are only waited for, not removed, so the next
// PumpEvents still sees them.
bool Sdl::WaitEvents(int timeoutMs) {
    return timeoutMs < 0 ? SDL_WaitEvent(nullptr) != 0 : SDL_WaitEventTimeout(nullptr, timeoutMs) != 0;
}

// SDL hands back its own allocation, which is copied and then released with SDL_free.
std::optional<std::string> Sdl::GetClipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy(text);
    SDL_free(text);
    return copy;
}

// The view is copied into a std::string to get a terminating null; true only when SDL reports
// success.
bool Sdl::SetClipboardText(std::string_view utf8) {
    return SDL_SetClipboardText(std::string(utf8).c_str()) == 0;
}

// The caret is moved from screen to window coordinates for SDL: a caret at (130,80) in a window at
// (100,50) becomes (30,30). An unknown window leaves it in screen coordinates. The rectangle is
// updated on every call, but SDL text input is started only on the first call after a stop.
void Sdl::StartTextInput(HWND window, const Rect& caretScreen) {
    Native* native = Find(window);
    Point origin = native ? Point{native->rect.left, native->rect.top} : Point{};
    SDL_Rect caret{caretScreen.left - origin.x, caretScreen.top - origin.y, caretScreen.Width(),
                   caretScreen.Height()};
    SDL_SetTextInputRect(&caret);
    if (!textInput_) SDL_StartTextInput();
    textInput_ = true;
}

void Sdl::StopTextInput() {
    if (textInput_) SDL_StopTextInput();
    textInput_ = false;
}

// Each system cursor is made once and cached in cursors_ until the destructor frees it. If SDL
// cannot make one, the entry stays null, creation is tried again on the next call, and the current
// cursor is left as it is.
void Sdl::SetCursor(CursorShape shape) {
    SDL_Cursor*& cursor = cursors_[static_cast<int>(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(SdlCursor(shape));
    if (cursor) SDL_SetCursor(cursor);
}

} // namespace win::display
