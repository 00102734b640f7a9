/*
 * Holds the installed DisplayBackend in a function-local static that starts as a NullDisplay on
 * first use. Display returns it by reference; InstallDisplay replaces it, destroying the old
 * backend, and a null argument installs a new NullDisplay, so Display never dereferences an empty
 * pointer.
 */
#include "platform/user/DisplayBackend.h"

namespace win::user {
namespace {

// Shows nothing and never has events: the display of a window layer that
// runs without any screen.
class NullDisplay final : public DisplayBackend {
  public:
    std::string_view Name() const override { return "null"; }
    Size ScreenSize() const override { return {1024, 768}; }
    bool CreateSurface(HWND, const SurfaceInfo&) override { return true; }
    void DestroySurface(HWND) override {}
    void MoveSurface(HWND, const Rect&) override {}
    void ShowSurface(HWND, bool, bool) override {}
    void SetZOrder(std::span<const HWND>) override {}
    void Present(HWND, const gdi::Bitmap&, std::span<const Rect>) override {}
    // Reports zero events delivered, so pumps find nothing to dispatch.
    int PumpEvents(InputSink&) override { return 0; }
};

std::unique_ptr<DisplayBackend>& Installed() {
    static std::unique_ptr<DisplayBackend> backend = std::make_unique<NullDisplay>();
    return backend;
}

} // namespace

DisplayBackend& Display() {
    return *Installed();
}

void InstallDisplay(std::unique_ptr<DisplayBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<NullDisplay>();
}

} // namespace win::user
