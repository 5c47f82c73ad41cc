/*
 * Tests whether the 3D curve of an edge lies on the surface of a face that uses it, and stores the
 * result as a gap mark on the uv-curve. A mark already present ends the test early, so new
 * geometry is measured only after the old marks are cleared. A degenerate uv-curve on a pole is
 * judged by the distance from vertex to pole, the others by the curve-on-surface test. A gap also
 * takes away a positive continuity mark of the edge, which ties the two kinds of mark together.
 * Thin wrappers supply the model's tolerances and cover all uv-curves of an edge.
 */
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"

#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/nf/nf_eval.h"

#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// ax_CheckGapOfUvc and ax_MarkEdgeSurfGap pass these codes on unchanged, so renumbering one
// changes what their callers see.
enum : int {
    AX_GAP_RC_EDGE = 1,
    AX_GAP_RC_CURVE = 2,
    AX_GAP_RC_LOOP = 3,
    AX_GAP_RC_FACE = 4,
    AX_GAP_RC_SURFACE = 5,
    AX_GAP_RC_VERTEX = 6,
    AX_GAP_RC_VERTEX_GAP = 7,
    AX_GAP_RC_VERTEX_GAP_SET = 8,
    AX_GAP_RC_READ_MARK = 11,
    AX_GAP_RC_DEGEN = 21,
    AX_GAP_RC_2D = 22,
    AX_GAP_RC_ON_SURFACE_AFTER = 23,
    AX_GAP_RC_DEGEN_CHECK = 24,
    AX_GAP_RC_ON_SURFACE = 25,
    AX_GAP_RC_STORE = 26,
    AX_GAP_RC_CONT_EDGE = 31,
    AX_GAP_RC_CONT_READ = 32,
    AX_GAP_RC_CONT_SET = 33,
};

// Degenerate check: -1 does not apply, 0 applied, positive a failure.
enum : int {
    // The sign steers the caller: -1 sends the uv-curve on to the curve-on-surface test, 0 ends
    // the test, and the positive codes all become AX_GAP_RC_DEGEN_CHECK.
    AX_DEGEN_NOT_APPLIED = -1,
    AX_DEGEN_VERTEX = 11,
    AX_DEGEN_POINT = 12,
    AX_DEGEN_SURFACE = 21,
    AX_DEGEN_RANGE = 23,
    AX_DEGEN_POLE = 24,
    AX_DEGEN_EVALUATE = 25,
};

enum : int { AX_CLEAR_RC_NULL = 1, AX_CLEAR_RC_USES = 2, AX_CLEAR_RC_ATTR = 3, AX_CLEAR_RC_TYPE = 4 };
enum : int { AX_CLEAR_RC_DELETE = 5, AX_CLEAR_RC_WALK = 11 };

const char* const s_acName = "ax_CheckGapOfUvc2";
const int AX_UV_GEOMETRY_NURBS = 1;
// Bit masks for the pole flags of one parameter direction: 1 for the low end of the range, 2 for
// the high end, so a flag value of 3 has a pole at both.
enum : int { AX_POLE_START = 1, AX_POLE_END = 2 };

// The degenerate uv-curve on a pole side: the vertex against the pole
// point. *piValue the mark when applied.
int st_CheckGapOfDegenUvc(const double adTol[3], AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface, int* piValue)
{
    static const char* const acName = "st_CheckGapOfDegenUvc";
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, AX_DEGEN_VERTEX, "ax_GetUvcInfoInLoop");
    KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzV.IsNull() ? nullptr : pzV->GetPoint();
    if (pzPoint.IsNull())
        return ax_Fail(acName, AX_DEGEN_POINT, "ax_GetVertexGeometry");
    if (pzSurface == nullptr)
        return ax_Fail(acName, AX_DEGEN_SURFACE, "ax_GetUvcSurfaceGeometryPtr");
    // Tells which side of the surface's parameter rectangle the uv-curve runs along.
    const int iBoundary = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc)->GetBoundaryForVuqInternalUse();
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, AX_DEGEN_RANGE, "gm_GetSurfParamRange");
    // The side, its pole bit and direction, and the corner point used.
    bool bV = true;
    int iBit = 0;
    double u = u0, v = v0;
    // Codes 1 to 4 stand for the sides v0, v1, u0 and u1, and 11 to 14 are treated the same. Code
    // 12, for example, selects the high v end, tests bit 2 of iVPole and evaluates at (u0, v1).
    // The other parameter can stay at its low end because a pole side collapses to a single point.
    switch (iBoundary) {
    case 1:
    case 11: iBit = AX_POLE_START; break;
    case 2:
    case 12: iBit = AX_POLE_END; v = v1; break;
    case 3:
    case 13: bV = false; iBit = AX_POLE_START; break;
    case 4:
    case 14: bV = false; iBit = AX_POLE_END; u = u1; break;
    default: return AX_DEGEN_NOT_APPLIED;
    }
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, AX_DEGEN_POLE, "gm_CheckNbfPole");
    // *piValue is left untouched here, so the caller keeps AX_GAP_NONE and stores no mark.
    if (((bV ? iVPole : iUPole) & iBit) == 0)
        return 0; // not a pole: applied, without a value
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adPole[3];
    if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adPole, nullptr, nullptr) != 0)
        return ax_Fail(acName, AX_DEGEN_EVALUATE, "nfGtPtVc");
    const double* ad = pzPoint->GetCoord();
    // A distance equal to the tolerance already counts as a gap: with adTol[0] = 1e-4, a distance
    // of 1e-4 gives AX_GAP_FOUND and 5e-5 gives AX_GAP_CHECKED.
    const double d = std::sqrt((ad[0] - adPole[0]) * (ad[0] - adPole[0]) + (ad[1] - adPole[1]) * (ad[1] - adPole[1]) +
                               (ad[2] - adPole[2]) * (ad[2] - adPole[2]));
    *piValue = d >= adTol[0] ? AX_GAP_FOUND : AX_GAP_CHECKED;
    return 0;
}

int st_CheckGapOfUvcInEdge(AX_ELEMENT* pzUvc, int64_t)
{
    return ax_CheckGapOfUvc(pzUvc);
}

// The mark is looked up first, so a uv-curve without one is a success and not an error. The unused
// second parameter gives both removal steps the signature that ax_ClearFaceGapAttr loops over.
int st_RemoveGapOfUvc(AX_ELEMENT* pzUvc, int64_t)
{
    int bExist = 0;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, nullptr) != 0)
        return 1;
    return bExist != 0 ? ax_RemoveGapUvcMark(pzUvc) : 0;
}

// This value is cleared by storing AX_GAP_NONE over it, whereas the gap mark above is removed
// outright.
int st_RemoveUv3dGapOfUvc(AX_ELEMENT* pzUvc, int64_t)
{
    int bExist = 0;
    if (ax_GetGapUv3dViaUvc(pzUvc, &bExist, nullptr) != 0)
        return 1;
    return bExist != 0 ? ax_SetGapUv3dViaUvc(pzUvc, AX_GAP_NONE) : 0;
}

} // namespace

// dTol reaches only the curve-on-surface test; the pole test measures against adTol[0]. Success
// means that the test ran or was not needed, so the caller has to read the mark to learn whether
// there is a gap.
int ax_CheckGapOfUvc2(const double adTol[3], double dTol, AX_ELEMENT* pzUvc)
{
    int bExist = 0, iMark = AX_GAP_NONE;
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull() || adTol == nullptr)
        return ax_Fail(s_acName, AX_GAP_RC_EDGE, "ax_GetUvcEdge");
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iMark) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_READ_MARK, "ax_GapIsMarkedToUvc");
    // A stored AX_GAP_NONE counts as no mark, and the uv-curve is tested again.
    if (bExist != 0 && iMark != AX_GAP_NONE)
        return 0;

    KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
    if (pzEdge.IsNull())
        return ax_Fail(s_acName, AX_GAP_RC_EDGE, "ax_GetUvcEdge");
    const NW_CURVE* pz3D = pzEdge->GetCurve().IsNull() ? nullptr : pzEdge->GetCurve()->GetCurveForVuqInternalUse();
    if (pz3D == nullptr)
        return ax_Fail(s_acName, AX_GAP_RC_CURVE, "ax_GetEdgeGeometryPtr");
    KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pz->GetLoop();
    if (pzLoop.IsNull())
        return ax_Fail(s_acName, AX_GAP_RC_LOOP, "ax_GetUvcLoop");
    KxmSmartPtr<mox::KxmBrepFace> pzFace = pzLoop->GetFace();
    if (pzFace.IsNull())
        return ax_Fail(s_acName, AX_GAP_RC_FACE, "ax_GetLoopFace");
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace->GetTSurface();
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    if (pzSurface.IsNull() || pzSurface->GetSurfaceForVuqInternalUse() == nullptr)
        return ax_Fail(s_acName, AX_GAP_RC_SURFACE, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzStart = vuq::st_HandleOf(pzEdge->GetStartVertex());
    if (pzStart == nullptr)
        return ax_Fail(s_acName, AX_GAP_RC_VERTEX, "ax_GetEdgeStartVertex");

    // The start vertex's place on the surface starts the test.
    AX_ELEMENT* pzFaceHandle = vuq::st_HandleOf(pzFace);
    int bFound = 0;
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    // An existing record of vertex and face is reused, otherwise one is made. It stays on the face
    // even if a later step fails, until ax_ClearFaceGapAttr deletes it.
    if (ax_GetVertexSurfGap(pzStart, pzFaceHandle, &bFound, &dGap, adUv) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_VERTEX_GAP, "ax_GetVertexSurfGap");
    if (bFound == 0 && ax_SetVertexSurfGap(pzStart, pzFaceHandle, &dGap, adUv) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_VERTEX_GAP_SET, "ax_SetVertexSurfGap");

    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_DEGEN, "ax_CheckUvcDegen");
    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
    // Stays null unless the status says NURBS and a uv geometry exists; the curve-on-surface test
    // is then called without a 2D curve.
    const NW_CURVE* pz2D = nullptr;
    if (pz->GetGeometryStatusForVuqInternalUse() == AX_UV_GEOMETRY_NURBS && !pzUVGeom.IsNull())
        pz2D = pzUVGeom->GetUVCurveForVuqInternalUse();

    NF_SURFACE* pzNurbs = const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
    int iNew = AX_GAP_NONE;
    // The failure code records the way to the test: 25 for an ordinary uv-curve, 23 for a
    // degenerate one that lies on none of the known sides.
    int iOnSurfaceCode = AX_GAP_RC_ON_SURFACE;
    bool bTest = true;
    if (bDegen != 0) {
        const int iRc = st_CheckGapOfDegenUvc(adTol, pzUvc, pzNurbs, &iNew);
        if (iRc > 0)
            return ax_Fail(s_acName, AX_GAP_RC_DEGEN_CHECK, "st_CheckGapOfDegenUvc");
        // A result of 0 skips the curve-on-surface test even when no mark came out of it, as on a
        // side that is not a pole.
        bTest = iRc == AX_DEGEN_NOT_APPLIED;
        if (bTest)
            iOnSurfaceCode = AX_GAP_RC_ON_SURFACE_AFTER;
    }
    if (bTest) {
        int bOnSurf = 0;
        if (gm_CheckCurveOnSurf3(adTol, dTol, pz3D, pzNurbs, pz2D, adUv, &bOnSurf, nullptr) != 0)
            return ax_Fail(s_acName, iOnSurfaceCode, "gm_CheckCurveOnSurf3");
        iNew = bOnSurf != 0 ? AX_GAP_CHECKED : AX_GAP_FOUND;
    }
    // Reached by a degenerate uv-curve on a side without a pole. Nothing is stored, so the next
    // call goes through the test again.
    if (iNew == AX_GAP_NONE)
        return 0;
    if (ax_SetGapUvc(pzUvc, iNew, nullptr) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_STORE, "ax_SetGapUvc");
    if (iNew != AX_GAP_FOUND)
        return 0;
    // An edge with a gap does not join its faces continuously.
    AX_ELEMENT* pzEdgeHandle = vuq::st_HandleOf(pzEdge);
    int iContinuity = AX_CONTINUITY_UNKNOWN;
    if (ax_GetEdgeOfGXContinuousFaces(pzEdgeHandle, &iContinuity) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_CONT_READ, "ax_GetEdgeOfGXContinuousFaces");
    // Only a positive mark is lowered. An edge already at no continuity, or whose continuity is
    // still unknown, is left as it is.
    if (iContinuity > 0 && ax_MarkEdgeOfGXContinuousFaces(pzEdgeHandle, AX_CONTINUITY_NONE) != 0)
        return ax_Fail(s_acName, AX_GAP_RC_CONT_SET, "ax_MarkEdgeOfGXContinuousFaces");
    return 0;
}

int ax_CheckGapOfUvc(AX_ELEMENT* pzUvc)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail("ax_CheckGapOfUvc", 2, "ax_GetTol");
    // The third calculation tolerance, the one for fitting, doubles as the distance allowed
    // between curve and surface.
    const int iRc = ax_CheckGapOfUvc2(adTol, adTol[2], pzUvc);
    if (iRc != 0)
        return ax_Fail("ax_CheckGapOfUvc", iRc, "ax_CheckGapOfUvc2");
    return 0;
}

// Tests the edge against each face use in turn and stops at the first failure; marks set on
// earlier uv-curves remain. An edge without uv-curves gives 0.
int ax_MarkEdgeSurfGap(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_MarkEdgeSurfGap";
    std::vector<AX_ELEMENT*> vUvc;
    if (vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull() || !vuq::st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(acName, 11, "ax_DoForAll");
    for (AX_ELEMENT* pzUvc : vUvc)
        if (const int iRc = st_CheckGapOfUvcInEdge(pzUvc, 0))
            return ax_Fail(acName, iRc, "ax_CheckGapOfUvc");
    return 0;
}

// Clears in three passes: the vertex gap records attached to the face, the gap marks of its
// uv-curves, then their uv3d values. A failure ends it at once and what was removed by then is not
// restored, but a repeated call copes with that because the uv-curve steps skip what is absent.
int ax_ClearFaceGapAttr(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_ClearFaceGapAttr";
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
        return ax_Fail(acName, AX_CLEAR_RC_NULL, "NULL pointer");
    std::vector<AX_ELEMENT*> vUse, vGapAttr;
    if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_ATU, &vUse))
        return ax_Fail(acName, AX_CLEAR_RC_USES, "ax_DoForAll");
    for (AX_ELEMENT* pzUse : vUse) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = 0;
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, AX_CLEAR_RC_ATTR, "ax_GetAtuAttribute");
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, AX_CLEAR_RC_TYPE, "ax_GetAttrType");
        // The face's other attributes are passed over and survive the clearing.
        if (iType == AX_ATTR_TYPE_VERTEX_SURF_GAP)
            vGapAttr.push_back(pzAttr);
    }
    // Deleting a mark removes its uses: collected first, deleted after.
    for (AX_ELEMENT* pzAttr : vGapAttr)
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, AX_CLEAR_RC_DELETE, "ax_delatr");
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, AX_CLEAR_RC_WALK, "ax_DoForAll");
    // The step is the outer loop, so the gap marks are gone from all loops of the face before the
    // first uv3d value is reset.
    for (int (*pfStep)(AX_ELEMENT*, int64_t) : {st_RemoveGapOfUvc, st_RemoveUv3dGapOfUvc})
        for (AX_ELEMENT* pzLoop : vLoop) {
            if (!vuq::st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(acName, AX_CLEAR_RC_WALK, "ax_DoForAll");
            for (AX_ELEMENT* pzUvc : vUvc)
                if (pfStep(pzUvc, 0) != 0)
                    return ax_Fail(acName, AX_CLEAR_RC_WALK, "ax_DoForAll");
        }
    return 0;
}
