/*
 * Gives B-rep elements their shared archive rules, scope lookups and access to counters and user
 * values. An element asks MogIsBackNetArchived before it puts its back-net link through an
 * archive, and passes the scope it has found to MogGetCompRepOfScope to reach the representation.
 * The helpers keep no state of their own; what they change belongs to the caller.
 */
#include "mox_model/brep/KxmBrepElementFrame.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_context.h"

#include <cstdint>

namespace mox {

bool MogIsBackNetArchived(const KxmArchive& ar, const KxmRuntimeClass* pClass)
{
    if (ar.IsMementoMode())
        return true;
    // Bit 31 of a schema is a flag, not part of the number.
    const int32_t iSchema = ar.GetObjectSchema(pClass) & 0x7FFFFFFF;
    // A raw schema of 0x80000032 is masked to 50 and passes; 0x80000031 is masked to 49 and fails.
    return iSchema >= 50;
}

KxmSmartPtr<KxmCompRep> MogGetCompRepOfScope(const KxmSmartPtr<KxmCompRepScope>& pzScope)
{
    if (pzScope.IsNull())
        return KxmSmartPtr<KxmCompRep>();
    const KxmSmartPtr<KxmElementOwner> pzOwner = pzScope->OnGetOwnerElement();
    // The comp-rep link may pair the scope with another kind of owner.
    return KxmSmartPtr<KxmCompRep>(MogDynamicCastImpl<KxmCompRep>(pzOwner.Get()));
}

KxmSmartPtr<KxmCompRepScope> MogGetBackNetScope(const KxmCompRepBackNetRUH& zBackNetRUH)
{
    return zBackNetRUH.GetPair();
}

void MogSerializeModifyCounters(KxmArchive& ar, int32_t& iModify, int32_t& iOverallModify)
{
    if (!ar.IsMementoMode())
        return;
    // Storing and loading both run these two lines, so the order of the counters is the same in
    // both directions.
    MogSerializeCompactInt32(ar, iModify);
    MogSerializeCompactInt32(ar, iOverallModify);
}

void MogPrepareGeometryChange(KxmObject* pHolder, bool bShape)
{
    KXU_ASSERT(pHolder != NULL);
    if (zbHasGeomChangeHook() != 0)
        return;
    // The holder is prepared first, then the shape event goes out, both before the caller touches
    // the record.
    pHolder->PrepareChange();
    if (bShape)
        pHolder->NotifyPreShapeChange();
}

int32_t& MogUserValueAt(int32_t (&aiUserValue)[2], int iIndex)
{
    KXU_ASSERT(0 <= iIndex && iIndex < 2);
    return aiUserValue[iIndex];
}

int32_t MogUserValueAt(const int32_t (&aiUserValue)[2], int iIndex)
{
    KXU_ASSERT(0 <= iIndex && iIndex < 2);
    return aiUserValue[iIndex];
}

void MogSerializeCompactInt32(KxmArchive& ar, int32_t& iValue)
{
    if (ar.IsStoring())
        ar.WriteCompactUInt32(static_cast<uint32_t>(iValue));
    else
        iValue = static_cast<int32_t>(ar.ReadCompactUInt32());
}

} // namespace mox
