#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/object/KxmObjectHeader.h"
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

// The header outlives the release of the argument only while the pin or the
// caller's own reference holds it, so the argument goes last.
int st_Unlock(KxmSmartPtr<KxmObject>& pzElement)
{
    KxmObjectHeader* pzHeader = st_HeaderOf(pzElement);
    if (pzHeader->IsLocked())
        pzHeader->Unlock();
    pzElement.Release();
    return 0;
}

} // namespace

int ax_LockElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_LockElement", 99, [&] {
        KxmObjectHeader* pzHeader = st_HeaderOf(pzElement);
        if (!pzHeader->IsLocked())
            pzHeader->Lock();
        pzElement.Release();
        return 0;
    });
}

int ax_UnlockElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_UnlockElement", 99, [&] { return st_Unlock(pzElement); });
}

int ax_UnlockAllElement(KxmSmartPtr<KxmObject> pzElement)
{
    return KXU_GUARD_RC("ax_UnlockAllElement", 99, [&] { return st_Unlock(pzElement); });
}
