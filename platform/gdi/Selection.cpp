/*
 * Counts how many device contexts hold each non-stock object, and removes an object marked for
 * deletion from the table once its last selection is released.
 */
#include "platform/gdi/Selection.h"

#include "platform/gdi/GdiObject.h"

namespace win::gdi {

void RetainSelected(HGDIOBJ object) {
    GdiObject* found = ObjectTable::Instance().Find(object);
    if (found && !found->IsStock()) ++found->selectCount;
}

void ReleaseSelected(HGDIOBJ object) {
    GdiObject* found = ObjectTable::Instance().Find(object);
    if (!found || found->IsStock() || found->selectCount == 0) return;
    if (--found->selectCount == 0 && found->deletePending) ObjectTable::Instance().Remove(object);
}

} // namespace win::gdi
