#include "vuq_cleaner/face_surface_repair/ax_HealUvGapAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const NAME_EDGE = "ax_HealUvGapInEdge";

// Model tolerance 11: the UV gap an edge may have.
const int ST_TOL_UV_GAP = 11;
// The bad-edge test and the measure look at the UV-3D curves.
const int ST_UV3D = 1;
// The measure stops at the first pair above the tolerance, and computes the
// UV curves again where the faces' surfaces meet along the edge.
const int ST_STOP_AT_FIRST = 1;
const int ST_RECALC = 1;

int st_HealUvGapInEdge(AX_ELEMENT* pzEdge)
{
    if (const int iRc = ax_StepEdgeForbidden(NAME_EDGE, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME_EDGE, 1, iRc, "ax_GetTol");
    double dGapTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(ST_TOL_UV_GAP, &dGapTol))
        return st_StepFail(NAME_EDGE, 2, iRc, "ax_GetTolByIndex");
    // A tolerance at the underflow level would call every edge bad.
    if (!(dGapTol > adTol[1]))
        dGapTol = adTol[2];
    int bBad = 0;
    if (const int iRc = hl_IsBadEdge3(adTol, dGapTol, ST_UV3D, pzEdge, &bBad))
        return st_StepFail(NAME_EDGE, 11, iRc, "hl_IsBadEdge3");
    if (bBad != 1)
        return 0;
    int bExceeds = 0;
    if (const int iRc =
            ax_CheckEdgeUvcGap2(adTol, dGapTol, ST_STOP_AT_FIRST, pzEdge, ST_RECALC, &bExceeds, nullptr, nullptr))
        return st_StepFail(NAME_EDGE, 11, iRc, "ax_CheckEdgeUvcGap");
    if (bExceeds == 0)
        return 0;
    if (const int iRc = hl_Heal1Edge(adTol, pzEdge))
        return st_StepFail(NAME_EDGE, 32, iRc, "hl_Heal1Edge");
    return 0;
}

}  // namespace

int ax_HealUvGapInEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC(NAME_EDGE, static_cast<int>(AX_RC_INTERNAL), [&] { return st_HealUvGapInEdge(pzEdge); });
}

int ax_HealUvGapInBody(AX_ELEMENT* pzBody)
{
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_EDGE, ax_HealUvGapInEdge, AX_WALK_GO_ON))
        return st_StepFail("ax_HealUvGapInBody", 1, iRc, "ax_DoForAllByTable");
    return 0;
}

int ax_HealUvGapAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_HealUvGapInBody, AX_WALK_GO_ON);
}
