/*
 * Passes geometry edits made inside the C library on to the model: the registered C function
 * forwards under an exception guard to OnGeomChange, which announces the change on the owning
 * object.
 */
#include "mox_model/archive/KxmUndoGeomChangeHook.h"

#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_context.h"

namespace mox {

namespace {

extern "C" void st_GeomChangeHook(ZB_CHANGE_HEADER* pzHeader)
{
    // The library calls from C: nothing may leave as an exception.
    KXU_GUARD_CLEAR("KxmUndoGeomChangeHook::OnGeomChange", "ignore unexpected exception",
                    [&] { KxmUndoGeomChangeHook::OnGeomChange(pzHeader); });
}

} // namespace

void KxmUndoGeomChangeHook::Update(bool bInstall)
{
    zbSetGeomChangeHook(bInstall ? &st_GeomChangeHook : nullptr);
}

void KxmUndoGeomChangeHook::OnGeomChange(ZB_CHANGE_HEADER* pzHeader)
{
    if (pzHeader == nullptr || pzHeader->owner == nullptr)
        return;
    // The cast is unchecked: the owner must have been stored as a KxmObject pointer, since a
    // derived class pointer may hold another address.
    KxmObject* pObject = static_cast<KxmObject*>(pzHeader->owner);
    pObject->PrepareChange();
    pObject->NotifyPreShapeChange();
}

} // namespace mox
