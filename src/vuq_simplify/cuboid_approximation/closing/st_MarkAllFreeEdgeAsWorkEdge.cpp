/*
 * Finds the edges of a body that border exactly one face and marks them as work edges for a later
 * filling. The edges to be left open come from an optional attribute, whose elements are sorted
 * once and then looked up for the edges in turn. Reading a list is essential and ends the run,
 * while a failed mark costs just that edge.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_MarkAllFreeEdgeAsWorkEdge.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include <algorithm>

int st_MarkAllFreeEdgeAsWorkEdge(_AX_BODY* pzBody, AX_ELEMENT* pzKeepFree)
{
    static const char* const acName = "st_MarkAllFreeEdgeAsWorkEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        using vuq::closing::Take;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iRcEdge = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &nEdge,
                                             &apzEdge);
        const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
        if (iRcEdge != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<AX_ELEMENT*> vKeep;
        if (pzKeepFree != nullptr) {
            int nKeep = 0;
            AX_ELEMENT** apzKeep = nullptr;
            const int iRcKeep = ax_GetAttrAllElements(pzKeepFree, &nKeep, &apzKeep);
            vKeep = Take(nKeep, apzKeep);
            if (iRcKeep != 0)
                AX_RAISE("ax_GetAttrAllElements");
            // binary_search below needs this order of pointer values. Without pzKeepFree the
            // vector stays empty and the search excludes nothing.
            std::sort(vKeep.begin(), vKeep.end());
        }
        for (AX_ELEMENT* pzEdge : vEdge) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            const int iRcFace = ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace);
            Take(nFace, apzFace);
            // Leaves the loop midway; marks set on earlier edges are not taken back here.
            if (iRcFace != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // An edge with 0 faces is isolated, with 2 it is shared and with 3 or more
            // non-manifold; all of these are passed over.
            if (nFace != 1 || std::binary_search(vKeep.begin(), vKeep.end(), pzEdge))
                continue;
            vuq::closing::Logged(acName, sp_MarkFilletWorkEdge(pzEdge, 1), "sp_MarkFilletWorkEdge", __LINE__);
        }
        return 0;
    });
}
