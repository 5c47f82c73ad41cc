/*
 * Detaches faces from each other along edges with too large a gap. The tolerances are read once
 * per body into an StGap on the stack, and one walk takes its address to either the edge or the
 * face callback, depending on bPerEdge. Each callback only unpacks the tolerances and records a
 * failure.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_UnstitchAllGapEdgeInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_GapTolerance.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"

namespace {

struct StGap {
    double adTol[3];
    double dTol;
};

int st_UnstitchEdge(AX_ELEMENT* pzEdge, int64_t lGap)
{
    const StGap* pz = reinterpret_cast<const StGap*>(lGap);
    // The failure is recorded under st_UnstitchUvGapEdge, not under the callback's own name, which
    // matters when searching the log; the face callback does likewise.
    if (const int iRc = ax_UnstitchUvGapEdge(pz->adTol, pz->dTol, pzEdge))
        return st_StepFail("st_UnstitchUvGapEdge", 11, iRc, "ax_UnstitchUvGapEdge");
    return 0;
}

int st_UnstitchFace(AX_ELEMENT* pzFace, int64_t lGap)
{
    const StGap* pz = reinterpret_cast<const StGap*>(lGap);
    if (const int iRc = ax_UnstitchGapEdgeInFace2(pz->adTol, pz->dTol, 0, pzFace))
        return st_StepFail("st_UnstitchGapEdgeInFace", 11, iRc, "ax_UnstitchGapEdgeInFace2");
    return 0;
}

}  // namespace

int ax_UnstitchAllGapEdgeInBody(AX_ELEMENT* pzBody, int bPerEdge)
{
    static const char* const acName = "ax_UnstitchAllGapEdgeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StGap z{};
        if (const int iRc = st_GapTolerance(z.adTol, &z.dTol))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
        // Unstitching changes the body's edges during the walk, so both branches use the table
        // variant rather than the plain one. Exactly one branch runs: a bPerEdge of 1 visits
        // edges, 0 visits faces.
        const int iWalk = bPerEdge != 0
                              ? ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_EDGE, st_UnstitchEdge, AX_WALK_GO_ON,
                                                             reinterpret_cast<int64_t>(&z), AX_STEP_PROGRESS_FROM,
                                                             AX_STEP_PROGRESS_TO)
                              : ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_FACE, st_UnstitchFace, AX_WALK_GO_ON,
                                                             reinterpret_cast<int64_t>(&z), AX_STEP_PROGRESS_FROM,
                                                             AX_STEP_PROGRESS_TO);
        // Both kinds of walk report the same code 2, so the code alone does not tell which was
        // run.
        if (iWalk != 0)
            return st_StepFail(acName, 2, iWalk, "ax_DoForAllWithDataByTablePB");
        return 0;
    });
}

int ax_UnstitchAllGapEdge(int bPerEdge)
{
    return st_ForEachLoadedBodyWith<ax_UnstitchAllGapEdgeInBody>(bPerEdge);
}
