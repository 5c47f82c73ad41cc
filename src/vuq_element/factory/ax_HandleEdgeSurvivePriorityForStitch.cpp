#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acPriorityKey = "$EdgeSurvivePriorityForStitch";

mox::KxmSmartPtr<mox::KxmBrepEdge> st_EdgeOf(AX_ELEMENT* pzEdge)
{
    AX_CHECK(pzEdge != nullptr);
    return vuq::st_BrepOrRaise<mox::KxmBrepEdge>(pzEdge, "VuqQox2ToKxmBrep");
}

} // namespace

int ax_GetEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge, int* piPriority, int* pbExist)
{
    return KXU_GUARD_RC("ax_GetEdgeSurvivePriorityForStitch", 99, [&] {
        AX_CHECK(piPriority != nullptr);
        AX_CHECK(pbExist != nullptr);
        *pbExist = 0;
        int32_t iPriority = 0;
        if (st_EdgeOf(pzEdge)->GetIntegerProperty(mox::KxmPropertyKey(s_acPriorityKey), &iPriority)) {
            *pbExist = 1;
            *piPriority = iPriority;
        }
        return 0;
    });
}

int ax_SetEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge, int iPriority)
{
    return KXU_GUARD_RC("ax_SetEdgeSurvivePriorityForStitch", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_EdgeOf(pzEdge);
        const mox::KxmPropertyKey zKey(s_acPriorityKey);
        int32_t iOld = 0;
        if (pz->GetIntegerProperty(zKey, &iOld)) {
            if (iOld == iPriority)
                return 0;
            pz->OnRemovePropertyForVuqInternalUse(zKey);
        }
        pz->SetIntegerProperty(zKey, iPriority);
        return 0;
    });
}

int ax_RemoveEdgeSurvivePriorityForStitch(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_RemoveEdgeSurvivePriorityForStitch", 99, [&] {
        st_EdgeOf(pzEdge)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acPriorityKey));
        return 0;
    });
}
