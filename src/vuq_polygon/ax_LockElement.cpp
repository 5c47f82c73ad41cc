#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmObjectPins.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmObject;
using mox::KxmObjectHeader;
using mox::KxmSmartPtr;

namespace {

KxmObjectHeader* st_HeaderOf(const KxmSmartPtr<KxmObject>& pzElement)
{
    KxmObjectHeader* pzHeader = pzElement.GetObjectHeader();
    if (pzHeader == nullptr)
        throw KxuRuntimeErrorWithMsg("doesn't have ObjectHeader", __FILE__, __LINE__);
    return pzHeader;
}

// A pin is a change of the model's state that an undo of the step gives
// back: a pin the step made would keep what the step made beyond the undo,
// and a wire edge whose pin went while the step gave it a use would be held
// by nothing once the use is undone. The caller holds the object.
void st_TellUndo(KxmObjectHeader* pzHeader)
{
    KxmObject* pzObject = pzHeader->GetObject();
    if (pzObject == nullptr)
        return;
    if (mox::KxmModelSession* pzSession = pzObject->GetModelSessionPointer())
        if (mox::KxmUndoManager* pzUndo = pzSession->GetUndoManager())
            // The count is looked up only where undo records.
            if (pzUndo->IsEnable() && pzUndo->IsRecording() && !pzUndo->IsBusy())
                pzUndo->OnObjectPinCountChanging(pzObject, mox::KxmPinCount(pzHeader));
}

void st_Lock(KxmObjectHeader* pzHeader)
{
    st_TellUndo(pzHeader);
    if (!pzHeader->IsLocked())
        pzHeader->Lock();
    else
        mox::KxmAddNestedPin(pzHeader);
}

// One nested lock less; false when only the first lock (or none) is left.
bool st_DropNested(KxmObjectHeader* pzHeader)
{
    if (mox::KxmNestedPinCount(pzHeader) == 0)
        return false;
    st_TellUndo(pzHeader);
    // The argument still holds a reference, so this never ends the object.
    return mox::KxmDropNestedPin(pzHeader);
}

// Nested pins are dropped even after the lock bit went (an element deleted
// while locked loses only its first pin there), so that every lock is
// matched by exactly one release.
void st_UnlockOnce(KxmObjectHeader* pzHeader)
{
    if (!st_DropNested(pzHeader) && pzHeader->IsLocked()) {
        st_TellUndo(pzHeader);
        pzHeader->Unlock();
    }
}

// The header outlives the release of the argument only while a pin or the
// caller's own reference holds it, so the argument goes last.
int st_Unlock(KxmSmartPtr<KxmObject>& pzElement, bool bAll)
{
    KxmObjectHeader* pzHeader = st_HeaderOf(pzElement);
    if (bAll) {
        while (st_DropNested(pzHeader)) {
        }
    }
    st_UnlockOnce(pzHeader);
    pzElement.Release();
    return 0;
}

} // namespace

int ax_LockElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_LockElement", 99, [&] {
        st_Lock(st_HeaderOf(pzElement));
        pzElement.Release();
        return 0;
    });
}

int ax_UnlockElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_UnlockElement", 99, [&] { return st_Unlock(pzElement, false); });
}

int ax_UnlockAllElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_UnlockAllElement", 99, [&] { return st_Unlock(pzElement, true); });
}
