#include "mox_model/brep/KxmBrepElementFrame.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <cstdint>

namespace mox {

bool MogIsBackNetArchived(const KxmArchive& ar, const KxmRuntimeClass* pClass)
{
    if (ar.IsMementoMode())
        return true;
    // Bit 31 of a schema is a flag, not part of the number.
    const int32_t iSchema = ar.GetObjectSchema(pClass) & 0x7FFFFFFF;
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
    for (int32_t* piValue : {&iModify, &iOverallModify}) {
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(*piValue));
        else
            *piValue = static_cast<int32_t>(ar.ReadCompactUInt32());
    }
}

} // namespace mox
