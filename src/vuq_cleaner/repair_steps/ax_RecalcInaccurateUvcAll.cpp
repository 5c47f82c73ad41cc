/*
 * Finds edges whose two UV curves lie too far apart in 3D and replaces the geometry of both.
 * Control narrows from the model's loaded bodies to a body's edges and then to one edge, where
 * read-only checks come first and removal starts only once they have all passed. The edge's stored
 * gap state and the marks on its UV curves and faces decide whether it is touched at all. Helpers
 * report a failing callee by throwing, and the per-edge entry turns that into a return code, so
 * nothing is thrown into the list walks.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "mox_utility/base/KxuGuard.h"

#include <string>

namespace {

const char* const NAME = "ax_RecalcInaccurateUvc";

// Round k works with tol3 x factor[k].
const double ST_ROUND_FACTOR[2] = {0.5, 1.0};

// A callee of the internal failure class: thrown with its name, caught at
// the boundary and answered with 99.
void st_Require(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg((std::string(acCallee) + " failed").c_str(), __FILE__, iLine);
}

// Owns the array that ax_GetEdgeAllUvc hands out and frees it on every early return and when
// st_Require throws. It must not be copied, as both copies would free the same array.
struct UvcList {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~UvcList()
    {
        // ax_free takes the address of a void pointer, so the typed pointer goes through a local
        // one.
        void* p = pp;
        if (p != nullptr)
            ax_free(&p);
    }
};

// Whether the edge's 3D curve lies on both faces' surfaces, from the start
// vertex's points on them.
bool st_CurveOnBothSurfaces(const double adTol[3], double dCoinc, AX_ELEMENT* pzEdge, AX_ELEMENT* const apzUvc[2])
{
    NW_CURVE* pzCurve = nullptr;
    st_Require(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr", __LINE__);
    AX_ELEMENT* pzStart = nullptr;
    st_Require(ax_GetEdgeStartVertex(pzEdge, &pzStart), "ax_GetEdgeStartVertex", __LINE__);
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    double aadUv[2][2] = {{0, 0}, {0, 0}};
    for (int i = 0; i < 2; ++i) {
        st_Require(ax_GetUvcSurfaceGeometryPtr(apzUvc[i], &apzSurface[i]), "ax_GetUvcSurfaceGeometryPtr", __LINE__);
        AX_ELEMENT* pzFace = nullptr;
        st_Require(ax_GetUvcFace(apzUvc[i], &pzFace), "ax_GetUvcFace", __LINE__);
        double dGap = 0.0;
        // Only the UV point is wanted here; the distance in dGap is not evaluated. Index i keeps
        // each point paired with its surface for the check below.
        st_Require(ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, aadUv[i]), "ax_GetVertexSurfGap2", __LINE__);
    }
    int bOnBoth = 0;
    st_Require(gm_CheckCurveOn2Surf2(adTol, dCoinc, pzCurve, apzSurface[0], apzSurface[1], aadUv[0], aadUv[1],
                                     &bOnBoth),
               "gm_CheckCurveOn2Surf2", __LINE__);
    return bOnBoth != 0;
}

// The UV curve's geometry removed and its face's UV curves computed again
// with the round's tolerance. Where that leaves it without geometry, the
// face's default calculation is tried: a UV curve is never left removed.
void st_RecomputeUvc(const double adTol[3], double dFit, AX_ELEMENT* pzUvc)
{
    // The face is fetched first because both calculations below work on the face, not on the
    // single UV curve.
    AX_ELEMENT* pzFace = nullptr;
    st_Require(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace", __LINE__);
    st_Require(ax_RemoveUvc2DGeometry(pzUvc), "ax_RemoveUvc2DGeometry", __LINE__);
    const int iRc = ax_CreateUVCurveOnFace(adTol, dFit, pzFace);
    // A zero return code is not enough: the curve must also have its geometry back. A failure here
    // is not raised, since the default calculation still follows.
    if (iRc == 0 && st_CheckUvcComplete(pzUvc) == 0)
        return;
    st_Require(ax_stfcpu(pzFace), "ax_stfcpu", __LINE__);
    st_Require(st_CheckUvcComplete(pzUvc), "ax_CreateUVCurveOnFace", __LINE__);
}

int st_RecalcInaccurateUvc(AX_ELEMENT* pzEdge)
{
    double adTol[3];
    st_Require(ax_GetTol(adTol), "ax_GetTol", __LINE__);
    double dCoinc = 0.0;
    st_Require(ax_GetTolByIndex(0, &dCoinc), "ax_GetTolByIndex", __LINE__);
    UvcList zUvc;
    st_Require(ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.pp), "ax_GetEdgeAllUvc", __LINE__);
    // The gap is measured between a pair, so one UV curve (an open border) or three give nothing
    // to compare.
    if (zUvc.n != 2 || zUvc.pp == nullptr)
        return 0;
    AX_ELEMENT* const apzUvc[2] = {zUvc.pp[0], zUvc.pp[1]};
    int bExist = 0;
    int iState = AX_GAP_NONE;
    st_Require(ax_GetGapUv3d(pzEdge, &bExist, &iState), "ax_GetGapUv3d", __LINE__);
    if (bExist && iState == AX_GAP_CHECKED)
        return 0;
    for (AX_ELEMENT* pzUvc : apzUvc) {
        int bMark = 0;
        int iMark = AX_GAP_NONE;
        st_Require(ax_GapIsMarkedToUvc(pzUvc, &bMark, &iMark), "ax_GapIsMarkedToUvc", __LINE__);
        // One marked curve out of the two is enough to leave the edge alone.
        if (bMark && iMark == AX_GAP_FOUND)
            return 0;
    }
    // Both UV curves are computed again: a face marked forbid-change keeps
    // its own, so the edge is left alone.
    for (AX_ELEMENT* pzUvc : apzUvc) {
        AX_ELEMENT* pzFace = nullptr;
        st_Require(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace", __LINE__);
        int bForbid = 0;
        st_Require(ax_FaceIsForbidChange(pzFace, &bForbid), "ax_FaceIsForbidChange", __LINE__);
        if (bForbid)
            return 0;
    }
    // With adTol[2] = 0.01 the rounds fit with 0.005 and then 0.01. Each round repeats the tests
    // before it removes anything, so a first round that closed the gap ends the loop at the start
    // of the second.
    for (double dFactor : ST_ROUND_FACTOR) {
        int bBad = 0;
        if (const int iRc = hl_IsBadEdge4(adTol, -1.0, 1, 1, pzEdge, &bBad))
            return st_StepFail(NAME, 11, iRc, "hl_IsBadEdge3");
        // The result has more than two values: an edge without two UV curves gives -1, which also
        // ends here.
        if (bBad != 1)
            return 0;
        double dGap = 0.0;
        if (const int iRc = ax_CheckUv3dGapBetweenUvc(adTol, dCoinc, 1, 1, apzUvc[0], apzUvc[1], &dGap, nullptr))
            return st_StepFail(NAME, 12, iRc, "ax_CheckUv3dGapBetweenUvc");
        // The comparison is strict: with dCoinc = 0.01 a gap of 0.009 is accepted, while a gap of
        // exactly 0.01 is computed again.
        if (dCoinc > dGap)
            return 0;
        // The same test with both flags 0 overwrites bBad. Only a result of 1 leads to the surface
        // check; with any other result the curves are computed again without it.
        if (const int iRc = hl_IsBadEdge4(adTol, -1.0, 0, 0, pzEdge, &bBad))
            return st_StepFail(NAME, 13, iRc, "hl_IsBadEdge4");
        // New UV curves would not help a 3D curve that is off a surface.
        if (bBad == 1 && !st_CurveOnBothSurfaces(adTol, dCoinc, pzEdge, apzUvc))
            return 0;
        // Both curves are replaced, as the gap does not tell which of them is wrong. If one cannot
        // be restored, the throw leaves the loop and the second round is not tried.
        for (AX_ELEMENT* pzUvc : apzUvc)
            st_RecomputeUvc(adTol, adTol[2] * dFactor, pzUvc);
        // The stored state described the replaced curves, so it is reset once both new ones are in
        // place.
        st_Require(ax_SetGapUv3d(pzEdge, AX_GAP_NONE), "ax_SetGapUv3d", __LINE__);
    }
    // After the second round the gap is not measured again, so 0 does not prove that it was
    // closed.
    return 0;
}

}  // namespace

int ax_RecalcInaccurateUvc(AX_ELEMENT* pzEdge)
{
    // The forbid-change test of the edge runs inside the guard and before any other access; its
    // non-zero code is returned unchanged.
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
            return iRc;
        return st_RecalcInaccurateUvc(pzEdge);
    });
}

int ax_RecalcInaccurateUvcInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, ax_RecalcInaccurateUvc, AX_WALK_GO_ON, 0, 100);
}

int ax_RecalcInaccurateUvcAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RecalcInaccurateUvcInBody, AX_WALK_GO_ON);
}

int Exec_RecalcInaccurateUvcAll(const HealStepTarget& zTarget)
{
    // The first switch must be exactly 3, so 2 or 4 does not run the step; the second only has to
    // be non-zero.
    const bool bRun = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) == 3 && st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) != 0;
    return st_RunHealStep(zTarget, bRun, "Recalculate UV curves which have large UV3D gaps unexpectedly!!",
                          ax_RecalcInaccurateUvcAll, ax_RecalcInaccurateUvcInBody);
}
