#include "platform/controls/Controls.h"

namespace win {

// Not built yet: the class is not registered.
void RegisterProgressClass() {}

} // namespace win
