/*
 * Runs a fixed sequence of repairs on the one edge behind a uv curve and stops at the first step
 * that settles the matter. The general edge healing comes first, then the refinement of the end
 * vertices. Only if a switch asks for it and the edge still tests bad is the edge fitted to its
 * vertices. Two switches read midway steer the later steps.
 */
#include "vuq_heal/primitives/surface_fit/hl_HealEdgeAfterFittingSurfToBndEdge.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

// Both are values of the same switch, so one run either passes the extra flag to the refinement
// (3) or goes on to the vertex fit (2), not both.
constexpr int HEAL_ON_FACE_FIT_TO_VERTEX = 2;
constexpr int HEAL_ON_FACE_REFINE = 3;

} // namespace

int hl_HealEdgeAfterFittingSurfToBndEdge(const double adTol[3], AX_ELEMENT* pzUvc)
{
    static const char* const acName = "hl_HealEdgeAfterFittingSurfToBndEdge";
    if (adTol == nullptr || pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    const int iHeal = hl_Heal1Edge(adTol, pzEdge);
    // A negative result means the healing declined: its error stack is cleared and the vertices
    // are left unrefined.
    if (iHeal < 0) {
        erClear();
        return 0;
    }
    if (iHeal > 0)
        return ax_Fail(acName, 12, "hl_Heal1Edge");
    int iUv3d = 0, iOnFace = 0;
    ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, &iUv3d);
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iOnFace);
    if (hl_RefineEdgeStartEndVertex(adTol, pzEdge, 0, iUv3d == 1, iOnFace == HEAL_ON_FACE_REFINE) != 0)
        return ax_Fail(acName, 13, "hl_RefineEdgeStartEndVertex");
    if (iOnFace != HEAL_ON_FACE_FIT_TO_VERTEX)
        return 0;
    double dTol0 = 0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 21, "ax_GetTolByIndex");
    int bBad = 0;
    if (hl_IsBadEdge4(adTol, dTol0, iUv3d == 1, 0, pzEdge, &bBad) != 0)
        return ax_Fail(acName, 22, "hl_IsBadEdge4");
    if (bBad != 1)
        return 0;
    if (ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr) != 0) {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
            return ax_Fail(acName, 23, "no vertex");
    }
    // The outcome of this last step does not reach the caller: a positive code becomes a warning,
    // a negative one is cleared, and both return 0.
    const int iFit = hl_HealEdgeWithGapByFittingToVertex(adTol, 1, pzEdge);
    if (iFit > 0)
        ax_Warn(acName, iFit, "hl_HealEdgeWithGapByFittingToVertex");
    else if (iFit < 0)
        erClear();
    return 0;
}
