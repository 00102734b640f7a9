#include "platform/controls/Controls.h"

namespace win {

// Not built yet: the class is not registered.
void RegisterScrollBarClass() {}

} // namespace win
