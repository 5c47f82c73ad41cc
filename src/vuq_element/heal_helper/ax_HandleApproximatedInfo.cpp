/*
 * Stores, reads and removes one integer property on the edge object behind an element handle. All
 * three operations first resolve the handle to that object, and a failure on the way leaves
 * through the guard as code 99.
 */
#include "vuq_element/heal_helper/ax_HandleApproximatedInfo.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Reading, writing and removing share this key; changing it would leave values stored under the
// old name unseen.
const char* const s_acApproximatedKey = "$ApproximatedInfo";

mox::KxmSmartPtr<mox::KxmBrepEdge> st_EdgeOf(AX_ELEMENT* pzEdge)
{
    AX_CHECK(pzEdge != 0);
    return vuq::st_BrepOrRaise<mox::KxmBrepEdge>(pzEdge, "VuqQox2ToKxmBrep");
}

} // namespace

int ax_ApproximatedInfoOfEdgeIsMarked(AX_ELEMENT* pzEdge, int* pbExist, int* piStatus)
{
    return KXU_GUARD_RC("ax_ApproximatedInfoOfEdgeIsMarked", 99, [&] {
        AX_CHECK(pbExist != 0);
        AX_CHECK(piStatus != 0);
        *pbExist = 0;
        *piStatus = 0;
        int32_t iValue = 0;
        // The outputs change only when the property exists, so a stored 3 gives 1 and 3, while an
        // unmarked edge gives 0 and 0.
        if (st_EdgeOf(pzEdge)->GetIntegerProperty(mox::KxmPropertyKey(s_acApproximatedKey), &iValue)) {
            *pbExist = 1;
            *piStatus = iValue;
        }
        return 0;
    });
}

int ax_SetApproximatedInfoOfEdge(AX_ELEMENT* pzEdge, int iStatus)
{
    return KXU_GUARD_RC("ax_SetApproximatedInfoOfEdge", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_EdgeOf(pzEdge);
        // Zero removes the property instead of storing it, so this setter cannot leave an edge
        // marked with status 0.
        if (iStatus == 0)
            pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acApproximatedKey));
        else
            pz->SetIntegerProperty(mox::KxmPropertyKey(s_acApproximatedKey), iStatus);
        return 0;
    });
}

int ax_RemoveApproximatedInfoOfEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_RemoveApproximatedInfoOfEdge", 99, [&] {
        st_EdgeOf(pzEdge)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acApproximatedKey));
        return 0;
    });
}
