/*
 * Pulls the ends of edge curves onto their vertices for a loop, a face's first outer loop, a
 * single edge or a body; each way ends in st_Adjust, which reads the switches anew for every edge.
 * A fitting can collapse a curve and merge its vertices, so edges may vanish while a list of them
 * is being worked through. The loop entry therefore looks each edge up again before using it, and
 * the body entry leaves this to its table walks.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortEdgeAfterFittingEdgeToVtx.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

int st_Adjust(const double adTol[3], AX_ELEMENT* pzEdge)
{
    // One switch gives two flags: 0 passes 0 and 0, 1 or 2 passes 1 and 0, and 3 passes 1 and 1.
    const int iHeal = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr);
    return ax_AdjustCurveTerminalToVertex(adTol, iHeal != 0 ? 1 : 0, iHeal == 3 ? 1 : 0,
                                          ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr),
                                          ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), pzEdge);
}

}  // namespace

// The edges are listed by id before the first fitting: a curve that
// collapses merges its vertices, and that may change the loop.
int ax_FitEdgeTerminalInLoop(AX_ELEMENT* pzLoop)
{
    static const char* const acName = "ax_FitEdgeTerminalInLoop";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetLoopAllUVc");
    std::vector<std::pair<int32_t, AX_ELEMENT*>> vzEdge;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(i)];
        int bDegen = 0;
        // Degenerate uv-curves are dropped before their edge is asked for, so a missing edge is an
        // error only for the others.
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 4, "ax_CheckUvcDegen");
        if (bDegen != 0)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iId = -1;
        // This loop only collects, so a failure here returns before any curve of the loop has been
        // changed.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 4, "ax_GetUvcEdge");
        // Repeats are kept: an edge with two uv-curves in this loop, as at a seam, is listed twice
        // and comes up for fitting twice.
        vzEdge.emplace_back(iId, pzEdge);
    }
    for (const auto& z : vzEdge) {
        AX_ELEMENT* pzEdge = nullptr;
        // The id must still lead to the same pointer. If an earlier fitting deleted the edge, or
        // the id now names another one, the entry is passed over and the lookup's error cleared.
        // Until this test has passed, the stored pointer is only compared, since it may be stale.
        if (ax_ckegid(z.first, &pzEdge) != 0 || pzEdge != z.second) {
            erClear();
            continue;
        }
        // The first failure ends the loop, but edges fitted before it keep their new curve ends.
        if (st_Adjust(adTol, pzEdge) != 0)
            return ax_Fail(acName, 4, "ax_AdjustCurveTerminalToVertex");
    }
    return 0;
}

int ax_FitEdgeTerminalOfOuterLoop(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    // A failed lookup is treated like a face without an outer loop: the errors are cleared and the
    // result is 0.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClear();
        return 0;
    }
    if (ax_FitEdgeTerminalInLoop(pzLoop) != 0)
        return ax_Fail("ax_FitEdgeTerminalOfOuterLoop", 3, "ax_FitEdgeTerminalInLoop");
    return 0;
}

// Serves as the callback of the body walk too, which hands over nothing but the edge, so the
// tolerances are read again for each one.
int st_FitEdgeTerminalToVtx(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FitEdgeTerminalToVtx";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    if (st_Adjust(adTol, pzEdge) != 0)
        return ax_Fail(acName, 2, "ax_AdjustCurveTerminalToVertex");
    return 0;
}

int ax_FitEdgeToVtxInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_FitEdgeToVtxInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // Both walks find each edge again by id: a fitting whose curve collapses
    // merges vertices, and the second walk deletes edges.
    if (ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_FitEdgeTerminalToVtx, 0, 0, 100) != 0)
        return ax_Fail(acName, 11, "st_FitEdgeTerminalToVtx");
    // Has to follow the fitting, since an edge may become short only once its ends have been moved
    // onto the vertices.
    if (ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, ax_RemoveShortEdgeAfterFittingEdgeToVtx, 0) != 0)
        return ax_Fail(acName, 12, "ax_RemoveShortEdgeAfterFittingEdgeToVtx");
    return 0;
}
