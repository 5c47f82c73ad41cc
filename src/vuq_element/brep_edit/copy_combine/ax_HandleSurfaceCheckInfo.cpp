#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTSurface;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_SRFCHECK_RC_EXCEPTION = 99 };

const char* const s_acCheckedKey = "$CheckedSelfIntSurf";

KxmSmartPtr<KxmBrepTSurface> st_TSur(AX_ELEMENT* pzTSur)
{
    return vuq::st_BrepOrRaise<KxmBrepTSurface>(pzTSur, "pzTSur != 0");
}

void st_Remove(const KxmSmartPtr<KxmBrepTSurface>& pzTSur)
{
    pzTSur->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acCheckedKey));
}

} // namespace

int ax_CheckedInfoOfSelfIntSurfaceIsMarked(AX_ELEMENT* pzTSur, int* pbExist, int* peStatus)
{
    return KXU_GUARD_RC("ax_CheckedInfoOfSelfIntSurfaceIsMarked", static_cast<int>(AX_SRFCHECK_RC_EXCEPTION), [&] {
        AX_CHECK(pzTSur != 0);
        AX_CHECK(pbExist != 0);
        AX_CHECK(peStatus != 0);
        *pbExist = 0;
        *peStatus = 0;
        int32_t iValue = 0;
        if (st_TSur(pzTSur)->GetIntegerProperty(mox::KxmPropertyKey(s_acCheckedKey), &iValue)) {
            *pbExist = 1;
            *peStatus = iValue;
        }
        return 0;
    });
}

int ax_SetCheckedInfoOfSelfIntSurface(AX_ELEMENT* pzTSur, int eStatus)
{
    return KXU_GUARD_RC("ax_SetCheckedInfoOfSelfIntSurface", static_cast<int>(AX_SRFCHECK_RC_EXCEPTION), [&] {
        KxmSmartPtr<KxmBrepTSurface> pz = st_TSur(pzTSur);
        if (eStatus == 0)
            st_Remove(pz);
        else
            pz->SetIntegerProperty(mox::KxmPropertyKey(s_acCheckedKey), eStatus);
        return 0;
    });
}

int ax_RemoveCheckedInfoOfSelfIntSurface(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("ax_RemoveCheckedInfoOfSelfIntSurface", static_cast<int>(AX_SRFCHECK_RC_EXCEPTION), [&] {
        st_Remove(st_TSur(pzTSur));
        return 0;
    });
}
