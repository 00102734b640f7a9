#include "platform/base/WinTypes.h"

namespace win {
namespace {
// There is one user-interface thread; the last error belongs to it.
thread_local DWORD lastError = ERROR_SUCCESS;
} // namespace

DWORD GetLastError() {
    return lastError;
}
void SetLastError(DWORD error) {
    lastError = error;
}

} // namespace win
