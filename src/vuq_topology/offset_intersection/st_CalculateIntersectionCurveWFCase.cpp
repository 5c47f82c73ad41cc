/*
 * Makes a curve for a try position that has no second face to intersect, in one of two ways. The
 * first maps the tangent of a neighbouring boundary edge at the start vertex into the face's (u,
 * v) plane, runs a straight line there to the domain border and turns it back into a 3D curve. The
 * second joins the two ends of a run by a straight line and projects it onto the related face.
 * Both store the result in the current item, and a failing step leaves the item's old curve in
 * place.
 */
#include "vuq_topology/offset_intersection/st_CalculateIntersectionCurveWFCase.h"

#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"

#include "nurbs/analysis/nfUVStep.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

namespace {

using grh::CurveHolder;

// A curve already in the field belongs to the holder of the record.
void st_SetCurve(AX_INT_TRY_POS* pzItem, NW_CURVE* pzCurve)
{
    // Freeing the old curve first keeps a repeated calculation for the same item from leaking it.
    // The new curve is taken over, not copied, so the caller must not free it.
    if (pzItem->pzIntCurve != nullptr)
        nwFreNbs(&pzItem->pzIntCurve);
    pzItem->pzIntCurve = pzCurve;
}

} // namespace

// Each side is crossed as an endless line, and the nearest crossing ahead is the border as long as
// the start lies in the rectangle. In [0, 1] x [0, 1] from (0.5, 0.25) along (-0.707, 0.707), u =
// 0 is met at 0.707 and v = 1 at 1.061, while u = 1 and v = 0 lie behind; the line ends at (0,
// 0.75).
int st_CalculateUVLine4NewEdge(const double adTole[3], const double adUvStart[2], const double adUvDir[2],
                               NF_SURFACE* pzSurf, NW_CURVE** ppzUvLine)
{
    static const char* const acName = "st_CalculateUVLine4NewEdge";
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 11, "gm_GetSurfParamRange");
    const double adStart[3] = {adUvStart[0], adUvStart[1], 0};
    const double adDir[3] = {adUvDir[0], adUvDir[1], 0};
    const double aadSide[4][2][3] = {{{u0, v0, 0}, {0, 1, 0}},
                                     {{u1, v0, 0}, {0, 1, 0}},
                                     {{u0, v0, 0}, {1, 0, 0}},
                                     {{u0, v1, 0}, {1, 0, 0}}};
    bool bFound = false;
    double tBest = 0;
    for (const auto& aSide : aadSide) {
        double dDist = 0, adParam[2] = {0, 0}, adPoints[6];
        const int iRc = gm_IntersectLineLine(adTole, adStart, adDir, aSide[0], aSide[1], &dDist, adParam, adPoints);
        if (iRc < 0) {
            erClear(); // parallel to this side
            continue;
        }
        if (iRc > 0)
            return ax_Fail(acName, 12, "gm_IntersectLineLine");
        // The threshold drops sides behind the start and a side the start lies on, whose parameter
        // is about 0. From (1, 1) along (0, 1) in the unit square no side is left, which gives 21.
        if (adParam[0] > adTole[1] && (!bFound || adParam[0] < tBest)) {
            bFound = true;
            tBest = adParam[0];
        }
    }
    if (!bFound)
        return ax_Fail(acName, 21, "internal error");
    const double adEnd[3] = {adStart[0] + tBest * adDir[0], adStart[1] + tBest * adDir[1], 0};
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    NW_CURVE* pzLine = nullptr;
    if (nwCvLnNb(&zTol, 0, adStart, adEnd, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(acName, 22, "nwCvLnNb");
    *ppzUvLine = pzLine;
    return 0;
}

// Only the edge's direction at the vertex counts, so the new curve need not follow a curved edge
// further on. It starts at the vertex's (u, v) on the surface, which can be a gap away from the
// vertex itself. The caller owns the curve, and *ppzCurve is written only on success.
int st_CalculateNewEdge4Modification(const double adTole[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, int bAlongKey,
                                     AX_ELEMENT* pzFace, NW_CURVE** ppzCurve)
{
    static const char* const acName = "st_CalculateNewEdge4Modification";
    double adUv[2] = {0, 0}, dGap = 0;
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 13, "ax_getdir");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvc3DCurveGeometryPtr");
    // The tangent points away from the vertex along the edge.
    double adP0[3], adP1[3], adD0[3] = {0, 0, 0}, adD1[3] = {0, 0, 0}, adTangent[3];
    // The vertex is at the 3D curve's end when it ends a uv-curve running with that curve (iDir 1,
    // bAlongKey 0) or starts one running against it (bAlongKey 1). The end tangent points towards
    // the vertex, so it is negated there.
    const bool bAtEnd = (iDir == 1) == (bAlongKey == 0);
    if (gm_GetNbcTerminals(adTole, pzCurve, 1, adP0, adP1, adD0, adD1) != 0)
        return ax_Fail(acName, bAtEnd ? 22 : 23, "gm_GetNbcTerminals");
    for (int k = 0; k < 3; ++k)
        adTangent[k] = bAtEnd ? -adD1[k] : adD0[k];
    double adS[3], adSu[3], adSv[3];
    if (nfSfVect(pzSurf, adUv[0], adUv[1], 3, adS, adSu, adSv) != 0)
        return ax_Fail(acName, 31, "nfSfVect");
    double adStep[3] = {0, 0, 0};
    // Expresses the tangent in the two surface derivatives. With adSu = (2, 0, 0), adSv = (0, 0,
    // 1) and tangent (0, 0, -1) the step is (0, -1); the third component stays 0.
    if (nfUVStep2(adTangent, adSu, adSv, &adStep[0], &adStep[1]) != 0)
        return ax_Fail(acName, 32, "nfUVStep2");
    double adUvDir[3];
    // Unit length makes the line parameter a distance in (u, v), which is what the border search
    // compares with adTole[1].
    if (hxVecUnt(adTole[1], adStep, adUvDir) != 0)
        return ax_Fail(acName, 33, "hxVecUnt");
    CurveHolder zUvLine;
    if (st_CalculateUVLine4NewEdge(adTole, adUv, adUvDir, pzSurf, &zUvLine.p) != 0)
        return ax_Fail(acName, 41, "st_CalculateUVLine4NewEdge");
    NW_CURVE* pz3D = nullptr;
    if (ax_CalculateCurveFromUV(adTole, adTole[2], pzSurf, zUvLine.p, &pz3D, nullptr, nullptr) != 0 ||
        pz3D == nullptr)
        return ax_Fail(acName, 42, "ax_CalculateCurveFromUV");
    *ppzCurve = pz3D;
    return 0;
}

// The item's start vertex must be set before the call, as it is only read here.
int st_CalculateIntersectionCurveWFCase(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur)
{
    static const char* const acName = "st_CalculateIntersectionCurveWFCase";
    if (apzItem == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_INT_TRY_POS& Q = apzItem[iCur];
    const AX_INT_TRY_POS& P = apzItem[iPrev];
    AX_ELEMENT* pzDirUvc = nullptr;
    AX_ELEMENT* pzFaceUvc = nullptr;
    int bAlongKey = 0;
    if (Q.fTrimType != 0) {
        if (P.fTrimType != 0)
            return ax_Fail(acName, 1, "Doesn't support this case");
        // The item starts where the previous run ends, so the run's last uv-curve gives the
        // direction, or its key if no last one is set. bAlongKey stays 0 because the vertex ends
        // that uv-curve.
        pzDirUvc = P.pzLastUvc != nullptr ? P.pzLastUvc : P.pzKeyUvc;
        pzFaceUvc = Q.pzKeyUvc;
    } else {
        // The item's own key starts at the vertex, hence bAlongKey 1. Two items with fTrimType 0
        // also come this way.
        pzDirUvc = Q.pzKeyUvc;
        bAlongKey = 1;
        pzFaceUvc = P.pzKeyUvc;
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetRelatedFaceFromWorkUvc(pzFaceUvc, &pzFace, nullptr) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
    NW_CURVE* pzCurve = nullptr;
    if (st_CalculateNewEdge4Modification(adTole, Q.pzStartVertex, pzDirUvc, bAlongKey, pzFace, &pzCurve) != 0)
        return ax_Fail(acName, 12, "st_CalculateNewEdge4Modification");
    st_SetCurve(&Q, pzCurve);
    return 0;
}

int st_CalculateIntersectionCurveWFCase2(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur)
{
    static const char* const acName = "st_CalculateIntersectionCurveWFCase2";
    if (apzItem == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_INT_TRY_POS& Q = apzItem[iCur];
    AX_INT_TRY_POS& P = apzItem[iPrev];
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetUvcInfoInLoop(Q.pzKeyUvc, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
    // Stored before the remaining steps, so the start vertex stays changed even if one of them
    // fails.
    Q.pzStartVertex = pzStart;

    AX_ELEMENT* pzFace = nullptr;
    bool bFromPrev = true;
    // A positive code stops the call. A negative one, or no face, only means that the previous
    // item offers none: the error is cleared and the item's own key is tried, where failure is
    // final.
    const int iRc = ax_GetRelatedFaceFromWorkUvc(P.pzKeyUvc, &pzFace, nullptr);
    if (iRc > 0)
        return ax_Fail(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
    if (iRc < 0 || pzFace == nullptr) {
        erClear();
        bFromPrev = false;
        if (ax_GetRelatedFaceFromWorkUvc(Q.pzKeyUvc, &pzFace, nullptr) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
    }
    // The run of the other item spans the line.
    const AX_INT_TRY_POS& Base = bFromPrev ? Q : P;
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(Base.pzKeyUvc, nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr) != 0 ||
        ax_GetUvcInfoInLoop(Base.pzLastUvc, nullptr, nullptr, nullptr, &pzLast, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcInfoInLoop");
    // When iPrev directly precedes iCur, the previous run ends where the current item starts, so
    // the swap makes the line begin at the current item's side.
    if (!bFromPrev)
        std::swap(pzFirst, pzLast);
    double adP0[3], adP1[3];
    if (ax_GetVertexGeometry(pzFirst, adP0) != 0 || ax_GetVertexGeometry(pzLast, adP1) != 0)
        return ax_Fail(acName, 13, "ax_GetVertexGeometry");
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    CurveHolder zLine;
    if (nwCvLnNb(&zTol, 0, adP0, adP1, &zLine.p) != 0 || zLine.p == nullptr)
        return ax_Fail(acName, 14, "nwCvLnNb");
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceSurfGeometryPtr");
    NW_CURVE* pzProjected = nullptr;
    // A failed projection is only a warning. Release takes the line out of its holder, so that the
    // item can keep it after the return.
    if (gm_ProjectCrvOntoSrf(adTole, zLine.p, pzSurf, nullptr, &pzProjected) != 0 || pzProjected == nullptr) {
        ax_Warn(acName, 0, "gm_ProjectCrvOntoSrf");
        st_SetCurve(&Q, zLine.Release());
        return 0;
    }
    st_SetCurve(&Q, pzProjected);
    return 0;
}
