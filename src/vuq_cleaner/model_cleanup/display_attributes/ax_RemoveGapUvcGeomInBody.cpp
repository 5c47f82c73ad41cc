/*
 * Strips geometry from the UV curves of a body's edges in two separate steps per edge. The
 * tolerances are read once per body into an StGap, whose address goes through the edge walk as an
 * integer. The gap test governs the first removal and the degeneracy test the second, so an edge
 * can undergo both, one or neither.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveGapUvcGeomInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_GapTolerance.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

namespace {

struct StGap {
    double adTol[3];
    double dTol;
};

int st_RemoveUvcGeomForUvGapEdge(AX_ELEMENT* pzEdge, int64_t lGap)
{
    static const char* const acName = "st_RemoveUvcGeomForUvGapEdge";
    const StGap* pz = reinterpret_cast<const StGap*>(lGap);
    int bExceeds = 0;
    if (const int iRc = ax_CheckEdgeUvcGap2(pz->adTol, pz->dTol, 0, pzEdge, 0, &bExceeds, nullptr, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_CheckEdgeUvcGap2");
    // An edge within tolerance skips only this removal and still goes on to the degeneracy test.
    if (bExceeds != 0) {
        if (const int iRc = ax_RemoveEdgeUvGeometry(pzEdge))
            return st_StepFail(acName, 12, iRc, "ax_RemoveEdgeUvGeometry");
    }
    int bDegen = 0;
    if (const int iRc = ax_IsEdgeDegenCurve(pzEdge, &bDegen))
        return st_StepFail(acName, 13, iRc, "ax_IsEdgeDegenCurve");
    // A degenerate curve ends the work here, with its UV-3D geometry kept; anything removed above
    // stays removed.
    if (bDegen != 0)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
        return st_StepFail(acName, 14, iRc, "ax_GetEdgeAllUvc");
    // Return codes are not looked at, so a failure on one UV curve neither stops the rest nor
    // fails the edge.
    for (int i = 0; i < nUvc; ++i)
        ax_RemoveUvcUV3DGeometry(zUvc[static_cast<size_t>(i)]);
    return 0;
}

}  // namespace

int ax_RemoveGapUvcGeomInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveGapUvcGeomInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StGap z{};
        // The code of st_GapTolerance is returned unchanged, so 1 and 2 can also mean a null body
        // or a failed walk; the logged text tells them apart.
        if (const int iRc = st_GapTolerance(z.adTol, &z.dTol))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
        if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_RemoveUvcGeomForUvGapEdge,
                                                  AX_WALK_GO_ON, reinterpret_cast<int64_t>(&z),
                                                  AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
            return st_StepFail(acName, 2, iRc, "ax_DoForAllWithDataPB");
        return 0;
    });
}

int ax_RemoveGapUvcGeomAll()
{
    return st_ForEachLoadedBody(ax_RemoveGapUvcGeomInBody);
}
