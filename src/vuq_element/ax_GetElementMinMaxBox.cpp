#include "vuq_element/ax_GetElementMinMaxBox.h"

#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_RC_NONE = -1, AX_RC_INTERNAL = 99 };

mox::KxmSmartPtr<mox::KxmCompRep> st_CompRepOf(AX_ELEMENT* pzBody)
{
    KXU_ASSERT(pzBody != 0);
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzBody), &pzRep) != 0 || pzRep.IsNull())
        throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
    return pzRep;
}

mox::KxmPropertyKey st_Key(const char* acCorner)
{
    return mox::KxmPropertyKey("$MinMaxBox").GetChildKey(acCorner);
}

} // namespace

int ax_SetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, const double adMinMaxBox[6])
{
    return KXU_GUARD_RC("ax_SetBodyMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(adMinMaxBox != 0);
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_3D_COORD);
        pzRep->SetFloatingPoint3Property(st_Key("Min"), adMinMaxBox, eType);
        pzRep->SetFloatingPoint3Property(st_Key("Max"), adMinMaxBox + 3, eType);
        return 0;
    });
}

int ax_GetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, double adMinMaxBox[6])
{
    return KXU_GUARD_RC("ax_GetBodyMinMaxBoxProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(adMinMaxBox != 0);
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        if (!pzRep->GetFloatingPoint3Property(st_Key("Min"), adMinMaxBox))
            return static_cast<int>(AX_RC_NONE);
        if (!pzRep->GetFloatingPoint3Property(st_Key("Max"), adMinMaxBox + 3))
            return static_cast<int>(AX_RC_NONE);
        return 0;
    });
}
