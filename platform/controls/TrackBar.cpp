#include "platform/controls/Controls.h"

namespace win {

// Not built yet: the class is not registered.
void RegisterTrackBarClass() {}

} // namespace win
