/*
 * Registers every standard control class once per process, on the first call.
 */
#include "platform/controls/Controls.h"

namespace win {

void InitCommonControls() {
    // The flag is set before any class is registered, so every later call returns at once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterEditClass();
    RegisterListBoxClass();
    RegisterComboBoxClass();
    RegisterScrollBarClass();
    RegisterTabControlClass();
    RegisterHeaderClass();
    RegisterUpDownClass();
    RegisterProgressClass();
    RegisterTrackBarClass();
    RegisterStatusBarClass();
}

} // namespace win
