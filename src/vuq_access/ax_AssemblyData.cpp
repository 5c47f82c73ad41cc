/*
 * Keeps an assembly record and its KxmAssembly linked in both directions and finds the format-3
 * objects that hang from that link. The record holds a smart pointer and the KxmAssembly points
 * back, so the setter changes both sides in one call. The component lookup builds on the
 * occurrence lookup, which itself starts from the held KxmAssembly. The attribute table is part of
 * the record and is reached by address, both for use and for termination.
 */
#include "vuq_access/ax_AssemblyData.h"

#include "vuq_access/ax_IndexTable.h"
#include "vuq_access/ax_Qox2BackLink.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_access/st_RecordAccessHelpers.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetAssemblyKxmAssembly(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmAssembly>* ppzKxmAssembly)
{
    return KXU_GUARD_RC("ax_GetAssemblyKxmAssembly", 99, [&] {
        KXU_ASSERT(pzAssembly != 0);
        KXU_ASSERT(ppzKxmAssembly != 0);
        *ppzKxmAssembly = pzAssembly->pzKxmAssembly;
        return 0;
    });
}

int ax_SetAssemblyKxmAssembly(_AX_ASSEMBLY* pzAssembly, const mox::KxmSmartPtr<mox::KxmAssembly>& pzKxmAssembly)
{
    return KXU_GUARD_RC("ax_SetAssemblyKxmAssembly", 99, [&] {
        KXU_ASSERT(pzAssembly != 0);
        mox::KxmSmartPtr<mox::KxmAssembly>& pzHeld = pzAssembly->pzKxmAssembly;
        // The old back link must go while pzHeld still names the old assembly; after the
        // assignment Get() would return the new one. Setting the same assembly again unties it and
        // then ties it afresh.
        ax_UntieKxmAssemblyQox2Assembly(pzHeld.Get(), pzAssembly);
        pzHeld = pzKxmAssembly;
        if (pzKxmAssembly.Get() != nullptr)
            ax_SetKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzAssembly);
        return 0;
    });
}

int ax_GetAssemblyQox3Occurrence(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc)
{
    return KXU_GUARD_RC("ax_GetAssemblyQox3Occurrence", 99, [&] {
        KXU_ASSERT(pzAssembly != 0);
        KXU_ASSERT(ppzOcc != 0);
        *ppzOcc = nullptr;
        const mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = pzAssembly->pzKxmAssembly;
        if (pzKxmAssembly.IsNull())
            return 0;
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzKxmAssembly->GetPairOccurrence();
        // A pair deleted from the format-3 model is repaired, not reported.
        if (!pzOcc.IsNull() && pzOcc->IsDeletedObject()) {
            // The record is const but its KxmAssembly is not, so this getter changes the model:
            // the next call finds no pair and returns null directly.
            pzKxmAssembly->SetPairOccurrence(mox::KxmSmartPtr<mox::KxmOccurrence>());
            pzOcc = nullptr;
        }
        *ppzOcc = pzOcc;
        return 0;
    });
}

int ax_GetAssemblyQox3Component(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmComponent>* ppzComp)
{
    return KXU_GUARD_RC("ax_GetAssemblyQox3Component", 99, [&] {
        KXU_ASSERT(pzAssembly != 0);
        KXU_ASSERT(ppzComp != 0);
        *ppzComp = nullptr;
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        if (ax_GetAssemblyQox3Occurrence(pzAssembly, &pzOcc) != 0)
            AX_RAISE("ax_GetAssemblyQox3Occurrence");
        if (!pzOcc.IsNull())
            *ppzComp = pzOcc->GetOriginalComponent();
        // A missing assembly, pair occurrence or original component reaches this point as the same
        // null output with no earlier error, so this one check gives 99 for all three.
        KXU_ASSERT(!(*ppzComp).IsNull());
        return 0;
    });
}

_AX_ASSEMBLY* ax_GetKxmAssemblyRecord(const mox::KxmAssembly* pzKxmAssembly)
{
    return ax_GetKxmAssemblyQox2Assembly(pzKxmAssembly);
}

int ax_GetAssemblyAttrIndex(_AX_ASSEMBLY* pzAssembly, AX_INDEX_TABLE** ppzTable)
{
    return st_access::GetFieldAddress("ax_GetAssemblyAttrIndex", pzAssembly, ppzTable, &_AX_ASSEMBLY::zAttrIndex);
}

int ax_FreeIndexInAssembly(_AX_ASSEMBLY* pzAssembly)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    // A null assembly ends here with the accessor's code 1, before any table is touched.
    const int iRc = ax_GetAssemblyAttrIndex(pzAssembly, &pzTable);
    if (iRc != 0)
        return iRc;
    return ax_TerminateIndexTable(pzTable);
}
