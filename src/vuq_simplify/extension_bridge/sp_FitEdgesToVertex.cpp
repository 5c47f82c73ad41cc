/*
 * Moves the curve ends of the edges around a set of vertices onto those vertices and then lets
 * edges that became short be removed. The vertices are collected from the given edges, and the
 * edges around each vertex are collected only when its turn comes, so the work reaches beyond the
 * edges passed in. Between steps only ids are carried, because each step may delete elements that
 * a later one would visit.
 */
#include "vuq_simplify/extension_bridge/sp_FitEdgesToVertex.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortEdgeAfterFittingEdgeToVtx.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <vector>

namespace {

// Null entries are dropped, and the order of the rest is kept.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pz : v)
        if (pz != nullptr)
            vId.push_back(KelCompareIdElementPtr::IdOf(pz));
    return vId;
}

} // namespace

int sp_FitEdgesToVertex(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "sp_FitEdgesToVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        // This test comes before the pointer checks, so a call with no edges may pass null arrays.
        if (nEdge <= 0)
            return 0;
        KXU_ASSERT(adTol != 0 && apzEdge != 0);
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        if (ax_CollectVerticesRelatedToEdges(nEdge, apzEdge, &nVertex, &apzVertex) != 0) {
            st_Take(0, apzVertex);
            AX_RAISE("ax_CollectVerticesRelatedToEdges");
        }
        // The switches are read once, so all edges of one call are fitted under the same settings.
        const int iHeal = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr);
        const int bAvoidSelfInt = ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr);
        const int bUseUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr);
        // The fitting merges vertices and deletes edges: both are found
        // again by id before each use.
        for (int32_t iVertexId : st_IdsOf(st_Take(nVertex, apzVertex))) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_ckvxid(iVertexId, &pzVertex) != 0 || pzVertex == nullptr) {
                // An id that is gone is an expected outcome here, so its error is cleared and does
                // not stay behind as a failure of this call.
                erClear();
                continue;
            }
            int nAround = 0;
            AX_ELEMENT** apzAround = nullptr;
            if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nAround, &apzAround) != 0) {
                st_Take(0, apzAround);
                AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
            }
            // An edge between two collected vertices comes up twice, once from each of them, if it
            // survives the first visit.
            for (int32_t iEdgeId : st_IdsOf(st_Take(nAround, apzAround))) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    continue;
                }
                // The heal switch feeds two arguments: 0 sets neither, 3 sets both, and another
                // value such as 1 sets just the first.
                if (ax_AdjustCurveTerminalToVertex(adTol, iHeal != 0, iHeal == 3, bAvoidSelfInt, bUseUv3d, pzEdge) != 0)
                    ax_Warn(acName, 99, "ax_AdjustCurveTerminalToVertex");
                // A collapsing curve may have taken the edge with it.
                if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    continue;
                }
                if (ax_RemoveShortEdgeAfterFittingEdgeToVtx(pzEdge) != 0)
                    ax_Warn(acName, 99, "ax_RemoveShortEdgeAfterFittingEdgeToVtx");
            }
        }
        return 0;
    });
}
