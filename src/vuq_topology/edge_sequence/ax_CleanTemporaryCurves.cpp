/*
 * Deletes edges of a body that have no faces, telling new from old by id. It gathers the isolated
 * edges once and walks that list: a new edge is deleted outright, an old one only after passing
 * three tests that could keep it. The first failing call ends the walk, with earlier deletions
 * left in place.
 */
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdint>

namespace {

// The attribute type that keeps an old construction edge.
enum : int { AX_KEEP_EDGE_ATTR_TYPE = 102 };

} // namespace

int ax_CleanTemporaryCurves(AX_ELEMENT* pzBody, int nKeep, AX_ELEMENT* const apzKeep[], int iLastOldId)
{
    static const char* const acName = "ax_CleanTemporaryCurves";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectIsolateEdgeInBody(pzBody, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
    // Frees the collected array, not the edges in it, on each return below.
    struct Owner {
        AX_ELEMENT** p;
        ~Owner()
        {
            void* pv = p;
            ax_free(&pv);
        }
    } zOwner{apzEdge};
    // A negative nKeep counts as zero, which leaves an empty range to search.
    AX_ELEMENT* const* pKeepEnd = apzKeep != nullptr ? apzKeep + std::max(nKeep, 0) : nullptr;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = apzEdge[i];
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // The keep list is consulted for old edges only: with iLastOldId 8, edge 10 goes even when
        // listed, while a listed edge 6 stays.
        if (iId <= iLastOldId) {
            int bBorder = 0;
            if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0)
                return ax_Fail(acName, 30, "ax_GetElmRelatedAttribute");
            if (bBorder != 0)
                continue;
            int nAttr = 0;
            if (ax_GetElmRelatedAttribute(pzEdge, AX_KEEP_EDGE_ATTR_TYPE, &nAttr, nullptr) != 0)
                return ax_Fail(acName, 31, "ax_GetElmRelatedAttribute");
            if (nAttr > 0)
                continue;
            if (apzKeep != nullptr && std::find(apzKeep, pKeepEnd, pzEdge) != pKeepEnd)
                continue;
        }
        if (ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 13, "ax_dlegal");
    }
    return 0;
}
