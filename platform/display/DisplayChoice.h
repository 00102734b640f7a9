#pragma once
// Which display the program runs on: SDL unless GRAVIMO_DISPLAY says
// "headless" (or SDL cannot open a display, in which case the program still
// runs, headless, and says so on the Display log channel).
#include <memory>

#include "platform/user/DisplayBackend.h"

namespace win::display {

std::unique_ptr<user::DisplayBackend> OpenDefaultDisplay();

} // namespace win::display
