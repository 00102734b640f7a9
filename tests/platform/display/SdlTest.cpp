// The SDL display against a real X server; skipped when there is none
// (the end-to-end runs start Xvfb and set DISPLAY).
#include "platform/display/Sdl.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/display/SdlKeys.h"

// The system's D-Bus library keeps one buffer for the life of the process
// after SDL has used it; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace win::display {
namespace {

HWND FakeWindow(uintptr_t n) {
    return MakeHandle<HWND>(n * 4);
}

TEST(SdlKeys, VirtualKeysAndText) {
    struct Case {
        SDL_Keycode key;
        UINT vk;
    } cases[] = {{SDLK_a, 'A'},       {SDLK_z, 'Z'},          {SDLK_7, '7'},       {SDLK_F12, 0x7B},
                 {SDLK_RETURN, 0x0D}, {SDLK_BACKSPACE, 0x08}, {SDLK_PERIOD, 0xBE}, {SDLK_KP_PERIOD, 0x6E},
                 {SDLK_LSHIFT, 0x10}, {SDLK_RALT, 0x12},      {SDLK_DELETE, 0x2E}, {SDLK_AUDIOPLAY, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromSdl(c.key), c.vk) << SDL_GetKeyName(c.key);
    EXPECT_TRUE(KeyMakesText(SDLK_a, KMOD_SHIFT));
    EXPECT_TRUE(KeyMakesText(SDLK_PERIOD, KMOD_NONE));
    EXPECT_FALSE(KeyMakesText(SDLK_c, KMOD_CTRL));
    EXPECT_FALSE(KeyMakesText(SDLK_LEFT, KMOD_NONE));
    EXPECT_FALSE(KeyMakesText(SDLK_BACKSPACE, KMOD_NONE));
}

class SdlDisplay : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        auto opened = Sdl::Open();
        if (!opened) GTEST_SKIP() << opened.ErrorMessage();
        sdl = std::move(opened.Value());
    }
    std::unique_ptr<Sdl> sdl;
};

TEST_F(SdlDisplay, PresentedPixelsReachTheWindowSurface) {
    HWND w = FakeWindow(1);
    ASSERT_TRUE(sdl->CreateSurface(w, {.screenRect = {10, 20, 50, 50}, .title = "test"}));
    sdl->ShowSurface(w, true, true);
    gdi::Bitmap pixels(40, 30, 32);
    std::fill(pixels.Pixels().begin(), pixels.Pixels().end(), 0x336699u);
    pixels.Set(3, 4, 0xFF0000u);
    Rect whole = pixels.Bounds();
    sdl->Present(w, pixels, {&whole, 1});
    std::optional<gdi::Bitmap> shown = sdl->SurfacePixels(w);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->At(0, 0) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(shown->At(3, 4) & 0xFFFFFF, 0xFF0000u);

    // Growing the window keeps what was presented until the next Present.
    sdl->MoveSurface(w, {0, 0, 60, 40});
    gdi::Bitmap bigger(60, 40, 32);
    Rect all = bigger.Bounds();
    sdl->Present(w, bigger, {&all, 1});
    EXPECT_EQ(sdl->SurfacePixels(w)->Width(), 60);

    Rect half{0, 0, 30, 40};
    EXPECT_TRUE(sdl->SetSurfaceShape(w, std::span<const Rect>(&half, 1)));
    EXPECT_EQ(sdl->SurfacePixels(w)->Width(), 60); // a shaped window keeps its pixels
    sdl->DestroySurface(w);
    EXPECT_FALSE(sdl->SurfacePixels(w));
}

TEST_F(SdlDisplay, ClipboardRoundTrip) {
    ASSERT_TRUE(sdl->SetClipboardText("单重 7.85"));
    EXPECT_EQ(sdl->GetClipboardText(), "单重 7.85");
}

} // namespace
} // namespace win::display
