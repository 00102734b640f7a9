// A window showing what the drawing layer can do: edges, shapes, lines, raster
// operations, stretching, key-colour transparency, regions and text. It runs
// until the window is closed; with --screenshot FILE it writes the picture as
// PNG and exits instead.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "demo/DemoScene.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PngFile.h"

namespace {

int WriteScreenshot(const win::gdi::Bitmap& picture, const char* path) {
    auto written = win::gdi::WritePngFile(picture, path);
    if (!written) {
        std::fprintf(stderr, "gravimo-demo: %s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}

void Present(SDL_Window* window, const win::gdi::Bitmap& picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(picture.Row(0)), picture.Width(), picture.Height(), 32, picture.Width() * 4,
        SDL_PIXELFORMAT_XRGB8888);
    SDL_BlitSurface(source, nullptr, surface, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

int RunWindow(const win::gdi::Bitmap& picture) {
    // Without this hint SDL makes a hidden OpenGL context just to read the
    // driver's vendor string, which costs start-up time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gravimo-demo: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Gravimo drawing demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          picture.Width(), picture.Height(), 0);
    if (!window) {
        std::fprintf(stderr, "gravimo-demo: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    Present(window, picture);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Present(window, picture);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    win::gdi::Bitmap picture = demo::DrawScene();
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return WriteScreenshot(picture, argv[2]);
    return RunWindow(picture);
}
