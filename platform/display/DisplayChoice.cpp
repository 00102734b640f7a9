/*
 * Picks the display backend: headless when GRAVIMO_DISPLAY is exactly "headless". Otherwise it
 * uses SDL, falling back to headless with a Display log line when SDL fails to open.
 */
#include "platform/display/DisplayChoice.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/display/Headless.h"
#include "platform/display/Sdl.h"

namespace win::display {

std::unique_ptr<user::DisplayBackend> OpenDefaultDisplay() {
    const char* choice = std::getenv("GRAVIMO_DISPLAY");
    if (choice && std::string_view(choice) == "headless") return std::make_unique<Headless>();
    auto sdl = Sdl::Open();
    if (sdl) return std::move(sdl.Value());
    log::Write(log::Channel::Display, sdl.ErrorMessage() + "; running headless");
    return std::make_unique<Headless>();
}

} // namespace win::display
