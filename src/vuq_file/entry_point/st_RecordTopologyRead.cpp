/*
 * Turns the ids named in a record's topology group into elements and hands them to the modelling
 * calls that create a UV curve or delete a carrier edge. Both paths empty the carrier's slot in
 * the reading table while the edge still exists, and only then make the call that removes it.
 */
#include "vuq_file/entry_point/st_RecordTopologyRead.h"

#include "vuq_file/entry_point/ax_rednut.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace vuq {

const char* const ST_SIZES_DO_NOT_ADD_UP = "the sizes do not add up to the number of uses";

int st_AddReadUvc(const char* acName, int32_t iTSurId, int32_t iEdgeId, int32_t iGeomEdgeId, int32_t iDirection,
                  int32_t iBoundary, AX_ELEMENT** ppzUvc)
{
    *ppzUvc = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_ckegid");
    AX_ELEMENT* pzTSur = nullptr;
    // Only the edge is mandatory. A surface id of 0 or below, or one that is not found, is no
    // error here: ax_adduv2 then gets a null surface, and its return code decides.
    if (iTSurId <= 0 || ax_SearchTSurById(iTSurId, &pzTSur) != 0)
        pzTSur = nullptr;
    AX_ELEMENT* pzCarrier = nullptr;
    if (iGeomEdgeId <= 0 || ax_ckegid(iGeomEdgeId, &pzCarrier) != 0)
        pzCarrier = nullptr;
    if (pzCarrier != nullptr && pzCarrier == pzEdge)
        return ax_Fail(acName, 3, "the UV curve's own edge named as its curve");
    // The creation deletes the carrier: no later id may find it.
    if (pzCarrier != nullptr)
        ax_ForgetRednutElement(AX_REDNUT_TABLE_EDGE, pzCarrier, iGeomEdgeId);
    if (ax_adduv2(pzTSur, pzEdge, pzCarrier, iDirection, iBoundary, 0, 0, 0, nullptr, nullptr, ppzUvc) != 0) {
        *ppzUvc = nullptr;
        return ax_Fail(acName, 2, "ax_adduvc");
    }
    return 0;
}

int st_DeleteCarrierEdge(AX_ELEMENT* pzEdge)
{
    int32_t iId = 0;
    ax_getidx(pzEdge, &iId);
    ax_ForgetRednutElement(AX_REDNUT_TABLE_EDGE, pzEdge, iId);
    return ax_deledg(&pzEdge);
}

} // namespace vuq
