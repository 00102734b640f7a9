/*
 * A display backend with no real screen: each surface is an in-memory bitmap plus recorded state,
 * and zOrder_ lists surfaces top first. Input is scripted: MoveMouse, Click, KeyDown and the
 * others queue closures that PumpEvents hands to the sink one per call. Present copies pixels into
 * a surface's bitmap, and Screen composites visible surfaces bottom to top over a desktop fill.
 * When GRAVIMO_HEADLESS_FRAMES names a folder, each Present also writes that composite as a
 * numbered PNG.
 */
#include "platform/display/Headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/PngFile.h"

namespace win::display {

using user::InputSink;
using user::MouseButton;

Headless::Headless(Size screen) : screen_(screen) {
    // Left empty when the variable is unset, and Present then never calls DumpFrame.
    if (const char* folder = std::getenv("GRAVIMO_HEADLESS_FRAMES")) frameFolder_ = folder;
}

bool Headless::CreateSurface(HWND window, const user::SurfaceInfo& info) {
    // A null or already-created window is refused; a new surface starts at the top of the z-order.
    if (!window || surfaces_.count(window)) return false;
    Native& native = surfaces_[window];
    native.state.screenRect = info.screenRect;
    native.state.popup = info.popup;
    native.state.title = info.title;
    zOrder_.insert(zOrder_.begin(), window);
    return true;
}

void Headless::DestroySurface(HWND window) {
    surfaces_.erase(window);
    std::erase(zOrder_, window);
    if (focused_ == window) focused_ = nullptr;
}

void Headless::MoveSurface(HWND window, const Rect& screenRect) {
    auto it = surfaces_.find(window);
    if (it == surfaces_.end()) return;
    it->second.state.screenRect = screenRect;
    // The bitmap is reallocated only on a size change, with negative sizes clamped to zero.
    if (it->second.pixels.Width() != screenRect.Width() || it->second.pixels.Height() != screenRect.Height())
        it->second.pixels.Resize(std::max(0, screenRect.Width()), std::max(0, screenRect.Height()));
}

void Headless::ShowSurface(HWND window, bool show, bool activate) {
    auto it = surfaces_.find(window);
    if (it == surfaces_.end()) return;
    it->second.state.visible = show;
    // Popups never take focus, and hiding the focused surface leaves no focus.
    if (show && activate && !it->second.state.popup) focused_ = window;
    if (!show && focused_ == window) focused_ = nullptr;
}

void Headless::SetZOrder(std::span<const HWND> topFirst) {
    std::vector<HWND> order;
    // Unknown handles are dropped. Example: zOrder_ [A,B,C] and topFirst [C,X] with X unknown
    // gives [C,A,B].
    for (HWND window : topFirst)
        if (surfaces_.count(window)) order.push_back(window);
    // Surfaces the caller did not name keep their place at the bottom.
    for (HWND window : zOrder_)
        if (std::find(order.begin(), order.end(), window) == order.end()) order.push_back(window);
    zOrder_ = std::move(order);
}

bool Headless::SetSurfaceShape(HWND window, std::optional<std::span<const Rect>> rects) {
    auto it = surfaces_.find(window);
    if (it == surfaces_.end()) return false;
    // nullopt means unshaped and the whole bitmap is composited; an empty span means shaped with
    // no rectangles, so nothing shows.
    it->second.state.shaped = rects.has_value();
    it->second.state.shape.clear();
    if (rects) it->second.state.shape.assign(rects->begin(), rects->end());
    return true;
}

void Headless::Present(HWND window, const gdi::Bitmap& pixels, std::span<const Rect> dirty) {
    auto it = surfaces_.find(window);
    if (it == surfaces_.end()) return;
    gdi::Bitmap& own = it->second.pixels;
    bool resized = own.Width() != pixels.Width() || own.Height() != pixels.Height();
    if (resized) own.Resize(pixels.Width(), pixels.Height());
    Rect whole = own.Bounds();
    auto copy = [&](const Rect& r) {
        Rect part = r.Intersect(whole);
        for (int32_t y = part.top; y < part.bottom; ++y)
            std::memcpy(own.Row(y) + part.left, pixels.Row(y) + part.left, sizeof(uint32_t) * part.Width());
    };
    // After a resize, the whole bitmap is copied and the dirty list is ignored. Each copy is
    // clipped to the surface bounds, which match the source's size from here on.
    if (resized) {
        copy(whole);
    } else {
        for (const Rect& r : dirty)
            copy(r);
    }
    // The global count numbers the dumped frames.
    ++it->second.state.presents;
    ++presentCount_;
    if (!frameFolder_.empty()) DumpFrame();
}

void Headless::SetSurfaceTitle(HWND window, std::string_view title) {
    auto it = surfaces_.find(window);
    if (it != surfaces_.end()) it->second.state.title = title;
}

int Headless::PumpEvents(InputSink& sink) {
    // One event per pump: a click that starts a drag loop must be seen (and
    // the mouse captured) before the moves that follow it are routed.
    if (events_.empty()) return 0;
    Event event = std::move(events_.front());
    events_.pop_front();
    event(sink);
    return 1;
}

// Never blocks; the timeout is ignored and the answer is whether events are queued.
bool Headless::WaitEvents(int) {
    return !events_.empty();
}

std::optional<std::string> Headless::GetClipboardText() {
    return clipboard_;
}

bool Headless::SetClipboardText(std::string_view utf8) {
    clipboard_ = std::string(utf8);
    return true;
}

void Headless::StartTextInput(HWND, const Rect& caretScreen) {
    textInput_ = true;
    textCaret_ = caretScreen;
}

void Headless::StopTextInput() {
    textInput_ = false;
}

void Headless::MoveMouse(Point p) {
    Queue([p](InputSink& sink) { sink.OnMouseMove(p); });
}

void Headless::MouseDown(Point p, MouseButton button) {
    Queue([p, button](InputSink& sink) { sink.OnMouseButton(button, true, p); });
}

void Headless::MouseUp(Point p, MouseButton button) {
    Queue([p, button](InputSink& sink) { sink.OnMouseButton(button, false, p); });
}

void Headless::Click(Point p, MouseButton button) {
    MoveMouse(p);
    MouseDown(p, button);
    MouseUp(p, button);
}

void Headless::Drag(Point from, Point to, int steps, MouseButton button) {
    MoveMouse(from);
    MouseDown(from, button);
    steps = std::max(1, steps);
    // Integer interpolation ending exactly on to. Example: (0,0) to (10,0) in 3 steps moves to x
    // 3, 6 and 10.
    for (int i = 1; i <= steps; ++i)
        MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    MouseUp(to, button);
}

void Headless::Wheel(Point p, int delta) {
    Queue([p, delta](InputSink& sink) { sink.OnMouseWheel(delta, p); });
}

void Headless::KeyDown(UINT vk) {
    Queue([vk](InputSink& sink) { sink.OnKey(vk, true, false); });
}

void Headless::KeyUp(UINT vk) {
    Queue([vk](InputSink& sink) { sink.OnKey(vk, false, false); });
}

void Headless::PressKey(UINT vk) {
    KeyDown(vk);
    KeyUp(vk);
}

void Headless::TypeText(std::string_view utf8) {
    Queue([text = std::string(utf8)](InputSink& sink) { sink.OnText(text); });
}

void Headless::FocusSurface(HWND window, bool gained) {
    Queue([window, gained](InputSink& sink) { sink.OnFocusChanged(window, gained); });
}

void Headless::RequestClose(HWND window) {
    Queue([window](InputSink& sink) { sink.OnCloseRequested(window); });
}

void Headless::RequestQuit() {
    Queue([](InputSink& sink) { sink.OnQuitRequested(); });
}

void Headless::CompositeInto(gdi::Bitmap& screen, const Native& native) const {
    const Rect& at = native.state.screenRect;
    auto copy = [&](const Rect& windowPart) {
        // windowPart is clipped to the surface bitmap and then, shifted by the surface origin, to
        // the screen; the source column is derived back. Example: at.left -5 and part 0..20 give
        // screen 0..15 read from column 5.
        Rect part = windowPart.Intersect(native.pixels.Bounds());
        Rect onScreen = part.Offset(at.left, at.top).Intersect(screen.Bounds());
        for (int32_t y = onScreen.top; y < onScreen.bottom; ++y)
            std::memcpy(screen.Row(y) + onScreen.left,
                        native.pixels.Row(y - at.top) + (onScreen.left - at.left),
                        sizeof(uint32_t) * onScreen.Width());
    };
    if (!native.state.shaped) {
        copy(native.pixels.Bounds());
        return;
    }
    for (const Rect& r : native.state.shape)
        copy(r);
}

gdi::Bitmap Headless::Screen() const {
    gdi::Bitmap screen(screen_.cx, screen_.cy, 32);
    std::fill(screen.Pixels().begin(), screen.Pixels().end(), kDesktopPixel);
    // zOrder_ is top first, so walking it backwards draws the bottom surface first and lets upper
    // ones overwrite it.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        // at() holds because CreateSurface and DestroySurface add and remove both containers
        // together.
        const Native& native = surfaces_.at(*it);
        if (native.state.visible) CompositeInto(screen, native);
    }
    return screen;
}

std::optional<gdi::Bitmap> Headless::WindowPixels(HWND window) const {
    auto it = surfaces_.find(window);
    if (it == surfaces_.end()) return std::nullopt;
    return it->second.pixels;
}

Result<void> Headless::SaveScreenPng(const std::string& path) const {
    return gdi::WritePngFile(Screen(), path);
}

Result<void> Headless::SaveWindowPng(HWND window, const std::string& path) const {
    std::optional<gdi::Bitmap> pixels = WindowPixels(window);
    if (!pixels) return Error{"the window has no surface"};
    return gdi::WritePngFile(*pixels, path);
}

const Headless::SurfaceState* Headless::Surface(HWND window) const {
    auto it = surfaces_.find(window);
    return it == surfaces_.end() ? nullptr : &it->second.state;
}

void Headless::DumpFrame() {
    char name[32];
    // presentCount_ 42 gives "/frame-000042.png", appended to the folder; the whole screen is
    // written, not just the presenting surface.
    std::snprintf(name, sizeof name, "/frame-%06d.png", presentCount_);
    // A frame that cannot be written is not worth stopping the run for.
    (void)SaveScreenPng(frameFolder_ + name);
}

} // namespace win::display
