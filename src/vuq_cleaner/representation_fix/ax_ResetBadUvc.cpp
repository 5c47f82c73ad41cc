/*
 * Finds UV curves whose 2D geometry disagrees with their surface, their loop neighbour or their 3D
 * curves, and removes that geometry or, where the evidence favours it, replaces the edge's curve
 * instead. A scan goes from body to faces, loops and UV curves, carrying a set of flags that
 * selects the tests. Edge curves are corrected in a first pass, so the later tests measure against
 * the corrected ones. Most comparisons use the 3D image of the 2D curve on its surface, with
 * limits that are multiples of model tolerance 0. Marked elements are skipped one by one.
 */
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int ST_TOL_COINCIDENCE = 0;
const int ST_TOL_UV3D_LIMIT = 8;
// Multiples of model tolerance 0. If that is 0.001, near means within 0.01 and far within 0.1.
const double ST_NEAR = 10.0;
const double ST_FAR = 100.0;

double st_Distance(const double a[3], const double b[3])
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

int st_Tol0(double* pdTol0)
{
    return ax_GetModelTolerance(ax_GetModel(), ST_TOL_COINCIDENCE, pdTol0);
}

// The surface of the UV curve's trimmed surface.
int st_SurfaceOf(AX_ELEMENT* pzUvc, NF_SURFACE** ppz)
{
    // Returns 1 without a trimmed surface and 2 without surface geometry; the callers here only
    // test for non-zero. They use the surface through the returned pointer and do not free it.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr)
        return 1;
    if (ax_GetTSurGeometryPtr(pzTSur, ppz) != 0 || *ppz == nullptr)
        return 2;
    return 0;
}

// The 3D image of the 2D curve on the UV curve's surface.
int st_CalcUvc3DTest(const double adTol[3], AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, NW_CURVE** ppzTest)
{
    static const char* const NAME = "st_CalcUvc3DTest";
    NF_SURFACE* pzSurface = nullptr;
    if (st_SurfaceOf(pzUvc, &pzSurface) != 0)
        return ax_Fail(NAME, 1, "ax_GetTSurGeometryPtr");
    // A zero return code with no curve is still a failure and becomes code 2, so callers can use
    // the curve without testing for null. The curve belongs to the caller, which receives it in a
    // CurveHolder.
    if (const int iRc = ax_CalculateUV3DGeometryFromUV(adTol, pz2D, pzSurface, ppzTest); iRc != 0 || *ppzTest == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 2, "ax_CalculateUV3DGeometryFromUV");
    return 0;
}

// The surface points at the 2D curve's end parameters.
int st_CalcUvc3DTestTerminal(const double adTol[3], AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, double adStart[3],
                             double adEnd[3])
{
    static const char* const NAME = "st_CalcUvc3DTestTerminal";
    NF_SURFACE* pzSurface = nullptr;
    if (st_SurfaceOf(pzUvc, &pzSurface) != 0)
        return ax_Fail(NAME, 1, "ax_GetTSurGeometryPtr");
    const double* q0 = pz2D->cpnt;
    // Control points lie packed in one array, and their width depends on the curve: 2 numbers for
    // a plain 2D curve, 3 for a rational 2D curve with the weight third, 4 otherwise with the
    // weight last. With 5 points of width 3 the last one starts at index 12.
    const int nStride = pz2D->ratflg == 0 && pz2D->dim == 2 ? 2 : (pz2D->dim == 2 ? 3 : 4);
    const double* q1 = pz2D->cpnt + static_cast<std::size_t>(pz2D->ncpnt - 1) * nStride;
    // Clamped end knots: the curve's ends are its end control points.
    const double w0 = nStride == 3 ? q0[2] : (nStride == 4 ? q0[3] : 1.0);
    // Coordinates are stored multiplied by the weight, so they are divided before use: a stored
    // point (2, 4) with weight 2 is the UV point (1, 2).
    const double w1 = nStride == 3 ? q1[2] : (nStride == 4 ? q1[3] : 1.0);
    const double adPair[2] = {adTol[0], adTol[1]};
    if (ax_sfvect(adPair, 0, q0[0] / w0, q0[1] / w0, pzSurface, adStart, nullptr, nullptr) != 0 ||
        ax_sfvect(adPair, 0, q1[0] / w1, q1[1] / w1, pzSurface, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 2, "ax_sfvect");
    return 0;
}

// The UV point at the start (bStart) or end of the 2D curve.
void st_UvEnd(const NW_CURVE* pz2D, bool bStart, double adUv[2])
{
    // The end is picked along the curve's own parameter, not along the loop. A caller that thinks
    // in loop order has to translate with the direction flag first. The point layout is the one
    // st_CalcUvc3DTestTerminal reads.
    const int nStride = pz2D->ratflg == 0 && pz2D->dim == 2 ? 2 : (pz2D->dim == 2 ? 3 : 4);
    const double* q = pz2D->cpnt + (bStart ? 0 : static_cast<std::size_t>(pz2D->ncpnt - 1) * nStride);
    const double w = nStride == 3 ? q[2] : (nStride == 4 ? q[3] : 1.0);
    adUv[0] = q[0] / w, adUv[1] = q[1] / w;
}

int st_CurveEnds(const NW_CURVE* pz, double adStart[3], double adEnd[3])
{
    const int nStride = pz->dim == 2 && pz->ratflg == 0 ? 2 : (pz->dim == 2 ? 3 : 4);
    // Only the layout with four numbers per point is accepted, because the weight is read at index
    // 3; in a narrower layout that would already belong to the next point.
    if (nStride != 4)
        return 1;
    const double* q0 = pz->cpnt;
    const double* q1 = pz->cpnt + static_cast<std::size_t>(pz->ncpnt - 1) * 4;
    for (int k = 0; k < 3; ++k)
        adStart[k] = q0[k] / q0[3], adEnd[k] = q1[k] / q1[3];
    return 0;
}

// A UV gap at the joint with the previous UV curve of the loop that is no
// gap in 3D and whose surface midpoint strays: the UV curves there are bad.
int st_IsExistIllegalGapBetween2UVCrvs(const double adTol[3], const double adUvTol[2], double dTol0, double dLimit,
                                       AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, int* pbFound)
{
    static const char* const NAME = "st_IsExistIllegalGapBetween2UVCrvs";
    *pbFound = 0;
    AX_ELEMENT* pzPrev = nullptr;
    // A missing neighbour, or one that cannot be read, means there is no joint to judge and is
    // reported as no gap, not as an error.
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return 0;
    int iDir = 0, iPrevDir = 0, iPrevStatus = 0;
    NW_CURVE* pzPrev2D = nullptr;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ax_GetUvcDirectionFlag(pzPrev, &iPrevDir) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcDirectionFlag");
    if (ax_GetUvc2DCurveGeometryPtr(pzPrev, &iPrevStatus, &pzPrev2D) != 0)
        return ax_Fail(NAME, 12, "ax_GetUvc2DCurveGeometryPtr");
    // Without both directions it is unknown which ends meet, and without the neighbour's 2D curve
    // there is nothing to measure, so the joint passes.
    if (iDir == 0 || iPrevDir == 0 || iPrevStatus == 0 || pzPrev2D == nullptr)
        return 0;
    double adUvHere[2], adUvPrev[2];
    // In loop order this curve begins at its start when its direction is 1 and at its end
    // otherwise. The previous curve leaves the joint at the opposite choice: its end for direction
    // 1, its start otherwise.
    st_UvEnd(pz2D, iDir == 1, adUvHere);
    st_UvEnd(pzPrev2D, iPrevDir != 1, adUvPrev);
    if (std::hypot(adUvHere[0] - adUvPrev[0], adUvHere[1] - adUvPrev[1]) < adUvTol[0])
        return 0;
    double s0[3], e0[3], s1[3], e1[3];
    if (const int iRc = st_CalcUvc3DTestTerminal(adTol, pzUvc, pz2D, s0, e0))
        return iRc;
    if (const int iRc = st_CalcUvc3DTestTerminal(adTol, pzPrev, pzPrev2D, s1, e1))
        return iRc;
    // The 3D ends must follow the same choice as the UV ends above, or the two distances would
    // describe different joints.
    const double* pdHere = iDir == 1 ? s0 : e0;
    const double* pdPrev = iPrevDir == 1 ? e1 : s1;
    if (st_Distance(pdHere, pdPrev) > dTol0)
        return 0;  // the gap is real in 3D as well
    NF_SURFACE* pzSurface = nullptr;
    if (st_SurfaceOf(pzUvc, &pzSurface) != 0)
        return ax_Fail(NAME, 13, "ax_GetTSurGeometryPtr");
    const double adPair[2] = {adTol[0], adTol[1]};
    // The midpoint tells a jump from a collapsed side. On a full cylinder with u from 0 to 1, UV
    // points at u = 0 and u = 1 share one 3D point, but u = 0.5 lies a whole diameter away, so the
    // gap is illegal. At a pole, where a whole side shrinks to one point, the midpoint stays there
    // and the gap is accepted.
    double adMid[3];
    if (ax_sfvect(adPair, 0, 0.5 * (adUvHere[0] + adUvPrev[0]), 0.5 * (adUvHere[1] + adUvPrev[1]), pzSurface, adMid,
                  nullptr, nullptr) != 0)
        return ax_Fail(NAME, 14, "ax_sfvect");
    *pbFound = st_Distance(adMid, pdPrev) > dLimit || st_Distance(adMid, pdHere) > dLimit ? 1 : 0;
    return 0;
}

// Both directed distances between two curves, the first stopping the
// second when it already exceeds the limit.
int st_TwoWayDistance(const double adTol[3], double dLimit, NW_CURVE* pzA, NW_CURVE* pzB, double* pdAB, double* pdBA)
{
    *pdAB = *pdBA = 0.0;
    // One direction is not enough. If A covers 0 to 1 of a line and B covers 0 to 5, A is nowhere
    // away from B, but B runs 4 beyond A. When the first distance exceeds the limit, the second
    // stays 0, so callers must test both values.
    if (gm_CalcDistBetweenTwoNbc2(adTol, dLimit, pzA, pzB, GM_DIST_MAXIMUM, pdAB, nullptr, nullptr, nullptr) != 0)
        return 1;
    if (*pdAB <= dLimit &&
        gm_CalcDistBetweenTwoNbc2(adTol, dLimit, pzB, pzA, GM_DIST_MAXIMUM, pdBA, nullptr, nullptr, nullptr) != 0)
        return 2;
    return 0;
}

// The test curve is better than the edge's curve when the other UV curve's
// test curve agrees with it and it meets the edge's vertices.
int st_IsUV3DBetter(const double adTol[3], double dTol0, double dLimit, AX_ELEMENT* pzUvc, NW_CURVE* pzTest,
                    int* pbBetter)
{
    static const char* const NAME = "st_IsUV3DBetter";
    *pbBetter = 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 1, "ax_GetUvcEdge");
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(NAME, 2, "ax_EdgeIsForbidChange");
    // The curve of a marked edge may not be replaced, so the answer is no, and st_ResetBadUvc then
    // removes the 2D curve instead.
    if (bForbid)
        return 0;
    AX_ELEMENT* pzOther = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0)
        return ax_Fail(NAME, 3, "ax_GetUvcNextInEdge");
    int iStatus = 0;
    NW_CURVE* pzOther2D = nullptr;
    // A second opinion needs another UV curve on the edge. When the next one is missing, is this
    // curve itself or has no 2D geometry, nothing confirms the test curve and it is not called
    // better.
    if (pzOther == nullptr || pzOther == pzUvc || ax_GetUvc2DCurveGeometryPtr(pzOther, &iStatus, &pzOther2D) != 0 ||
        iStatus == 0 || pzOther2D == nullptr)
        return 0;
    na::CurveHolder zOtherTest;
    if (const int iRc = st_CalcUvc3DTest(adTol, pzOther, pzOther2D, zOtherTest.Out()))
        return iRc;
    double dAB = 0.0, dBA = 0.0;
    if (st_TwoWayDistance(adTol, dLimit, pzTest, zOtherTest.Get(), &dAB, &dBA) != 0)
        return ax_Fail(NAME, 4, "gm_CalcDistBetweenTwoNbc2");
    // Agreement is asked to within dTol0, tighter than dLimit, which the caller sets to ten times
    // that. A first distance beyond dLimit leaves the second at 0 but is itself large enough to
    // fail here.
    if (dAB >= dTol0 || dBA >= dTol0)
        return 0;
    AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1) != 0 || pzV0 == nullptr || pzV1 == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeVertices");
    double p0[3], p1[3], s[3], e[3];
    if (ax_GetVertexGeometry(pzV0, p0) != 0 || ax_GetVertexGeometry(pzV1, p1) != 0)
        return ax_Fail(NAME, 6, "ax_GetVertexGeometry");
    // The start is held against the edge's first vertex and the end against its second, each with
    // twice dTol0 of room. An open test curve that runs the other way is therefore not accepted,
    // since it would turn the edge round.
    if (st_CurveEnds(pzTest, s, e) != 0)
        return ax_Fail(NAME, 7, "curve ends");
    *pbBetter = st_Distance(s, p0) < 2.0 * dTol0 && st_Distance(e, p1) < 2.0 * dTol0 ? 1 : 0;
    return 0;
}

int st_RemoveAndDone(const char* acName, int iCode, AX_ELEMENT* pzUvc)
{
    // The code is reported only when the removal itself fails; a successful removal returns 0 like
    // a good curve. Each caller passes its own number, so a failure shows which test asked for the
    // removal.
    if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
        return ax_Fail(acName, iCode, "ax_RemoveUvc2DGeometry");
    return 0;
}

int st_BadUvcOfLoop(AX_ELEMENT* pzLoop, int64_t lFlags)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ResetBadUvc, 0, lFlags);
}

int st_BadUvcOfFace(AX_ELEMENT* pzFace, int64_t lFlags)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_BadUvcOfLoop, 0, lFlags);
}

int st_BadEdgeOfLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_ResetBadEdge, 0);
}

int st_BadEdgeOfFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_BadEdgeOfLoop, 0);
}

// A marked face of the trimmed surface keeps its UV geometry.
int st_RemoveFaceUvGeometry(AX_ELEMENT* pzFace)
{
    if (const int iRc = ax_StepFaceForbidden("st_RemoveFaceUvGeometry", AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    return ax_RemoveFaceUvGeometry(pzFace);
}

int st_FacesOfTSur(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzTSur = nullptr;
    // The joint test does not tell which of the two UV curves is wrong, so the UV geometry goes
    // for the faces of the whole trimmed surface, not for one curve.
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr)
        return 1;
    return ax_DoForAll(pzTSur, AX_LIST_TSUR_FACE, st_RemoveFaceUvGeometry, 0);
}

int st_VisitBody(AX_ELEMENT* pzBody, int64_t lFlags)
{
    return st_ScanBody(pzBody, static_cast<int>(lFlags));
}

// Whether the curve lies on the surface once cut at the surface boundaries
// it crosses: the part of an edge that runs beyond its face's surface.
int st_IsCurveOnSurfPartly(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                           int* pbPartly)
{
    static const char* const NAME = "st_IsCurveOnSurfPartly";
    *pbPartly = 0;
    std::vector<double> vdCut;
    // Gathers the curve parameters at which it comes within dTol of a side of the surface. A side
    // shrunk to a point gives no usable boundary curve and is passed over. Each side adds at most
    // one parameter, that of the closest approach.
    for (int iSide = 1; iSide <= 4; ++iSide) {
        NW_CURVE* pzBoundary = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iSide, &pzBoundary, &bDegen) != 0)
            return ax_Fail(NAME, 11, "ac_GetNbfBndCrv");
        if (bDegen || pzBoundary == nullptr)
            continue;
        double dDist = 0.0, dParam = 0.0;
        if (gm_CalcDistBetweenTwoNbc(adTol, pzCurve, pzBoundary, GM_DIST_MINIMUM, &dDist, &dParam, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 12, "gm_CalcDistBetweenTwoNbc");
        if (dDist < dTol) {
            vdCut.push_back(dParam);
            // Two cuts are the most that can bound a single middle piece. With a third, the
            // function gives up and leaves the answer at no.
            if (vdCut.size() > 2)
                return 0;
        }
    }
    if (vdCut.empty())
        return 0;
    double s[3], e[3];
    if (st_CurveEnds(pzCurve, s, e) != 0)
        return ax_Fail(NAME, 21, "curve ends");
    double adFoot[3], u = 0, v = 0, ds = 0, de = 0;
    int iStatus = 0;
    if (nfSfPrp0(pzSurface, s, adFoot, &u, &v, &ds, &iStatus) != 0 ||
        nfSfPrp0(pzSurface, e, adFoot, &u, &v, &de, &iStatus) != 0)
        return ax_Fail(NAME, 22, "nfSfPrp0");
    const bool bStartOn = ds <= dTol, bEndOn = de <= dTol;
    // With both ends on the surface there is no overhanging end to cut off. The only caller has
    // already tested the uncut curve, so the answer stays no.
    if (bStartOn && bEndOn)
        return 0;
    // A negative value means no cut at that end, and the loop below skips it. The piece kept runs
    // from dLow to dHigh.
    double dLow = -1.0, dHigh = -1.0;
    if (vdCut.size() == 1) {
        // A curve that touches only one side should have one end on the surface; with neither end
        // there, it is undecided which part to keep. If the start is on and the cut is at 0.6 of a
        // 0 to 1 curve, 0 to 0.6 is kept; if the end is on, 0.6 to 1.
        if (!bStartOn && !bEndOn)
            return ax_Fail(NAME, 24, "unexpected result");
        (bStartOn ? dHigh : dLow) = vdCut[0];
    } else {
        // Sorting puts the cut nearer the start first, since the sides were visited in surface
        // order. An end that already lies on the surface gets no cut, even though a side was
        // touched near it.
        std::sort(vdCut.begin(), vdCut.end());
        if (!bStartOn)
            dLow = vdCut[0];
        if (!bEndOn)
            dHigh = vdCut[1];
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zPiece;
    if (nwCpyNbs(pzCurve, zPiece.Out()) != 0)
        return ax_Fail(NAME, 31, "nwCpyNbs");
    // The low cut comes first and keeps the second part, then the high cut keeps the first part of
    // what is left. The high parameter is used unchanged on the shortened piece, so breaking a
    // curve must preserve its parameters.
    for (int iCut = 0; iCut < 2; ++iCut) {
        const double t = iCut == 0 ? dLow : dHigh;
        if (t < 0.0)
            continue;
        int bOk = 0;
        // A cut that cannot be made cleanly, for instance too close to an end, leaves the answer
        // at no for an end that needed cutting, rather than failing the step.
        if (gm_CheckResultOfBreakingNbc(adTol, adTol[0], zPiece.Get(), t, &bOk) != 0 || !bOk)
            return (iCut == 0 ? !bStartOn : !bEndOn) ? 0 : ax_Fail(NAME, 33, "unexpected result");
        na::CurveHolder zFirst, zSecond;
        if (nwBrkNb3(&zTol, t, zPiece.Get(), zFirst.Out(), zSecond.Out()) != 0)
            return (iCut == 0 ? !bStartOn : !bEndOn) ? 0 : ax_Fail(NAME, 33, "unexpected result");
        // The kept half is released from its own holder before zPiece takes it, so it is freed
        // once; the other half goes with its holder.
        zPiece.Reset(iCut == 0 ? zSecond.Release() : zFirst.Release());
    }
    if (gm_CheckCurveOnSurf3(adTol, dTol, zPiece.Get(), pzSurface, nullptr, nullptr, pbPartly, nullptr) != 0)
        return ax_Fail(NAME, 34, "gm_CheckCurveOnSurf3");
    return 0;
}

bool st_OnSurface(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface)
{
    int bOn = 0;
    // A check that fails counts as not on the surface, so an error here can never be the reason to
    // accept a curve.
    return gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, nullptr, &bOn, nullptr) == 0 && bOn;
}

bool st_OnSurfaceOrPartly(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface)
{
    if (st_OnSurface(adTol, dTol, pzCurve, pzSurface))
        return true;
    int bPartly = 0;
    // A failure of the partial test is only a warning and counts as off the surface, which lets
    // st_ResetBadEdge go on to its wider limit.
    if (st_IsCurveOnSurfPartly(adTol, dTol, pzCurve, pzSurface, &bPartly) != 0) {
        ax_Warn("st_ResetBadEdge", 26, "st_IsCurveOnSurfPartly");
        return false;
    }
    return bPartly != 0;
}

}  // namespace

int st_CheckUvGeometryOutOfRange(double dUvTol, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int* pbOut)
{
    static const char* const NAME = "st_CheckUvGeometryOutOfRange";
    if (pz2D == nullptr || pzSurface == nullptr || pbOut == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbOut = 0;
    // These fixed tolerances serve the box computation alone; the comparison below uses dUvTol.
    const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax) != 0)
        return ax_Fail(NAME, 2, "nwBoxNbs2");
    // The range runs from the first to the last knot, whose index is points plus order minus 1: 4
    // points of order 4 have 8 knots, the last at index 7. The curve may pass the range by dUvTol,
    // so with a range of 0 to 1 and 0.001 a curve reaching 1.0005 is in and one reaching 1.002 is
    // out.
    const double u0 = pzSurface->uknot[0], u1 = pzSurface->uknot[pzSurface->ucpnt + pzSurface->uord - 1];
    const double v0 = pzSurface->vknot[0], v1 = pzSurface->vknot[pzSurface->vcpnt + pzSurface->vord - 1];
    *pbOut = u0 - dUvTol > adMin[0] || v0 - dUvTol > adMin[1] || adMax[0] > u1 + dUvTol || adMax[1] > v1 + dUvTol;
    return 0;
}

int st_ResetBadUvc(AX_ELEMENT* pzUvc, int64_t lFlags)
{
    static const char* const NAME = "st_ResetBadUvc";
    if (const int iRc = ax_StepUvcForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    const int iFlags = static_cast<int>(lFlags);
    // Needs neither tolerances nor a readable 2D curve, so it comes before both and makes all
    // other flags irrelevant. ax_RecalcUvcInBody relies on it to clear a whole body.
    if (iFlags & AX_BAD_UVC_REMOVE_ALL)
        return st_RemoveAndDone(NAME, 1, pzUvc);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 2, "ax_GetUvc2DCurveGeometryPtr");
    // From here on only a curve with status 1 is tested. Each test returns as soon as it has
    // removed the geometry, so pz2D is not used afterwards.
    if (iStatus != 1 || pz2D == nullptr)
        return 0;
    double adTol[3], adUvTol[2], dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0 || st_Tol0(&dTol0) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    // The first UV tolerance decides when two curve ends meet at a joint, the second how far a
    // curve may leave the surface's range.
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]) != 0)
        return ax_Fail(NAME, 4, "ax_GetModelUVTolerance");

    if (iFlags & AX_BAD_UVC_TINY_SPANS) {
        // A multiple knot is no span at all (a Bezier form doubles its
        // interior knots, a C0 joint triples them): only a span that is
        // there and shorter than the parameter tolerance is tiny.
        for (int j = pz2D->mord; j <= pz2D->ncpnt; ++j) {
            // The loop covers just the spans the curve is defined on, from knot order - 1 to knot
            // ncpnt. For order 4 and 5 points, j runs over 4 and 5 and measures knots 3 to 4 and 4
            // to 5.
            const double dSpan = pz2D->knot[j] - pz2D->knot[j - 1];
            if (dSpan > 0.0 && dSpan < adTol[1])
                return st_RemoveAndDone(NAME, 11, pzUvc);
        }
    }
    NF_SURFACE* pzSurface = nullptr;
    if (st_SurfaceOf(pzUvc, &pzSurface) != 0)
        return ax_Fail(NAME, 12, "ax_GetTSurGeometryPtr");
    auto OutOfRange = [&](int* pbOut) { return st_CheckUvGeometryOutOfRange(adUvTol[1], pz2D, pzSurface, pbOut); };
    if (iFlags & AX_BAD_UVC_OUT_OF_RANGE) {
        int bOut = 0;
        if (OutOfRange(&bOut) != 0)
            return ax_Fail(NAME, 13, "st_CheckUvGeometryOutOfRange");
        if (bOut)
            return st_RemoveAndDone(NAME, 14, pzUvc);
    }
    const double dNear = ST_NEAR * dTol0;
    if (iFlags & AX_BAD_UVC_TERMINALS) {
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(NAME, 21, "ax_GetUvc3DCurveGeometryPtr");
        int iDir = 1;
        ax_GetUvcDirectionFlag(pzUvc, &iDir);
        double s[3], e[3], cs[3], ce[3];
        if (const int iRc = st_CalcUvc3DTestTerminal(adTol, pzUvc, pz2D, s, e))
            return iRc;
        if (st_CurveEnds(pz3D, cs, ce) != 0)
            return ax_Fail(NAME, 22, "curve ends");
        // Start is compared with start and end with end, so the 2D curve has to run the same way
        // as the 3D curve. Only the ends are looked at; a curve that bulges in between is left to
        // the later tests.
        if (st_Distance(s, cs) > dNear || st_Distance(e, ce) > dNear)
            return st_RemoveAndDone(NAME, 31, pzUvc);
        int bFound = 0;
        if (const int iRc = st_IsExistIllegalGapBetween2UVCrvs(adTol, adUvTol, dTol0, dNear, pzUvc, pz2D, &bFound))
            return ax_Fail(NAME, 32, "st_IsExistIllegalGapBetween2UVCrvs");
        // Removal here takes in this curve's faces, so the function ends without running further
        // tests on pz2D.
        if (bFound) {
            if (st_FacesOfTSur(pzUvc) != 0)
                return ax_Fail(NAME, 33, "ax_RemoveFaceUvGeometry");
            return 0;
        }
    }
    if ((iFlags & (AX_BAD_UVC_AGAINST_UV3D | AX_BAD_UVC_AGAINST_3D)) == 0)
        return 0;
    na::CurveHolder zTest;
    // No image can mean bad UV geometry or merely a failed computation. The curve is removed only
    // if it also leaves the surface's range; otherwise it is kept with a warning.
    if (st_CalcUvc3DTest(adTol, pzUvc, pz2D, zTest.Out()) != 0) {
        ax_Warn(NAME, 41, "st_CalcUvc3DTest");
        int bOut = 0;
        if (OutOfRange(&bOut) != 0)
            return ax_Fail(NAME, 42, "st_CheckUvGeometryOutOfRange");
        return bOut ? st_RemoveAndDone(NAME, 43, pzUvc) : 0;
    }
    // When both comparison flags are set, this one wins: the branch always returns, and the stored
    // UV-3D curve is not examined.
    if (iFlags & AX_BAD_UVC_AGAINST_3D) {
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(NAME, 44, "ax_GetUvc3DCurveGeometryPtr");
        double dAB = 0.0, dBA = 0.0;
        if (st_TwoWayDistance(adTol, dNear, zTest.Get(), pz3D, &dAB, &dBA) != 0)
            return ax_Fail(NAME, 45, "gm_CalcDistBetweenTwoNbc2");
        // One of the two curves must give way. With dTol0 at 0.001, an edge curve 0.02 from the
        // image is beyond 0.01. If the neighbour's image is 0.0005 away and the ends are within
        // 0.002 of the vertices, the edge takes the image as its curve; otherwise the 2D curve is
        // removed.
        if (dAB > dNear || dBA > dNear) {
            int bBetter = 0;
            if (const int iRc = st_IsUV3DBetter(adTol, dTol0, dNear, pzUvc, zTest.Get(), &bBetter))
                return ax_Fail(NAME, 46, "st_IsUV3DBetter");
            if (!bBetter)
                return st_RemoveAndDone(NAME, 47, pzUvc);
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_ReplaceEdgeGeometry(pzEdge, zTest.Get()) != 0)
                return ax_Fail(NAME, 51, "ax_ReplaceEdgeGeometry");
        }
        return 0;
    }
    // Tolerance 8 replaces the default when it can be read and exceeds adTol[1] + dTol0, even if
    // that makes the limit tighter. With dTol0 at 0.001 the default is 0.01, and a tolerance 8 of
    // 0.004 lowers it to 0.004.
    double dLimit = ST_NEAR * dTol0, dTol8 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), ST_TOL_UV3D_LIMIT, &dTol8) == 0 && dTol8 > adTol[1] + dTol0)
        dLimit = dTol8;
    int iGeomStatus = 0;
    NW_CURVE *pzUv2D = nullptr, *pzUv3D = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iGeomStatus, &pzUv2D, &pzUv3D) != 0)
        return ax_Fail(NAME, 52, "ax_GetUvcUVGeomDataPtr");
    // Without a stored UV-3D curve there is nothing to hold the image against, and the 2D curve
    // stays.
    if (pzUv3D == nullptr)
        return 0;
    double dAB = 0.0, dBA = 0.0;
    if (gm_CalcDistBetweenTwoNbc2(adTol, dLimit, pzUv3D, zTest.Get(), GM_DIST_MAXIMUM, &dAB, nullptr, nullptr, nullptr) != 0 ||
        gm_CalcDistBetweenTwoNbc2(adTol, dLimit, zTest.Get(), pzUv3D, GM_DIST_MAXIMUM, &dBA, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 53, "gm_CalcDistBetweenTwoNbc2");
    if (dAB > dLimit || dBA > dLimit)
        return st_RemoveAndDone(NAME, 54, pzUvc);
    return 0;
}

int st_ResetBadEdge(AX_ELEMENT* pzUvc)
{
    static const char* const NAME = "st_ResetBadEdge";
    if (const int iRc = ax_StepUvcForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 1, "ax_GetUvcEdge");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(NAME, 2, "ax_GetEdgeNumUvc");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 3, "ax_GetUvc2DCurveGeometryPtr");
    // The decision weighs one face against the other, so it needs exactly two UV curves on the
    // edge and 2D geometry on this one. Free edges and edges shared by more faces are left alone.
    if (nUvc != 2 || iStatus == 0 || pz2D == nullptr)
        return 0;
    double adTol[3], dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0 || st_Tol0(&dTol0) != 0)
        return ax_Fail(NAME, 4, "ax_GetTol");
    na::CurveHolder zTest;
    if (const int iRc = st_CalcUvc3DTest(adTol, pzUvc, pz2D, zTest.Out()))
        return ax_Fail(NAME, 5, "st_CalcUvc3DTest");
    double dLength = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, zTest.Get(), &dLength) != 0)
        return ax_Fail(NAME, 6, "ax_CalculateCurveLengthByPassPoints");
    // An image that shrinks to a point, as along a collapsed side, cannot serve as an edge curve.
    if (dLength < adTol[1])
        return 0;
    NW_CURVE* pz3D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr || st_SurfaceOf(pzUvc, &pzSurface) != 0)
        return ax_Fail(NAME, 7, "ax_GetUvc3DCurveGeometryPtr");
    AX_ELEMENT* pzOther = nullptr;
    // With two UV curves on the edge a different partner must exist, so its absence is an error
    // here, unlike in st_IsUV3DBetter.
    if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0 || pzOther == nullptr || pzOther == pzUvc)
        return ax_Fail(NAME, 11, "ax_GetUvcNextInEdge");
    int iOtherStatus = 0;
    NW_CURVE* pzOther2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzOther, &iOtherStatus, &pzOther2D) != 0)
        return ax_Fail(NAME, 12, "ax_GetUvc2DCurveGeometryPtr");
    if (iOtherStatus == 0 || pzOther2D == nullptr)
        return 0;
    NF_SURFACE* pzOtherSurface = nullptr;
    if (st_SurfaceOf(pzOther, &pzOtherSurface) != 0)
        return ax_Fail(NAME, 13, "ax_GetTSurGeometryPtr");
    // The narrow limit is tried fully before the wide one. With dTol0 at 0.001 and an edge curve
    // 0.05 off its surface, the first round fails it at 0.01 and takes the image if that lies
    // within 0.01 of the other surface. If not, the second round accepts the edge curve at 0.1 and
    // nothing changes. If neither fits, the edge also stays.
    for (const double dFactor : {ST_NEAR, ST_FAR}) {
        const double dLimit = dFactor * dTol0;
        if (st_OnSurface(adTol, dLimit, pz3D, pzSurface))
            return 0;
        // The image comes from this face's surface, so only the neighbour's can disagree. It may
        // lie there in part, because the edge can run beyond the end of that surface.
        if (st_OnSurfaceOrPartly(adTol, dLimit, zTest.Get(), pzOtherSurface)) {
            if (ax_ReplaceEdgeGeometry(pzEdge, zTest.Get()) != 0)
                return ax_Fail(NAME, 31, "ax_ReplaceEdgeGeometry");
            return 0;
        }
    }
    return 0;
}

int st_ScanBody(AX_ELEMENT* pzBody, int iFlags)
{
    static const char* const NAME = "st_ScanBody";
    if (iFlags & AX_BAD_UVC_BAD_EDGES) {
        // This pass must come first, since it may replace edge curves that the tests below compare
        // with. In the other order, a good 2D curve could be removed for disagreeing with a bad
        // edge curve.
        if (ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_BadEdgeOfFace, 0, 0, 100) != 0)
            return ax_Fail(NAME, 11, "ax_ResetBadEdgeGapInBody");
    }
    // Bits already handled or without effect are masked out, so a call that asks for bad edges
    // alone does not walk the faces a second time.
    const int iRest = iFlags & ~(AX_BAD_UVC_BAD_EDGES | AX_BAD_UVC_UNUSED);
    if (iRest == 0)
        return 0;
    if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_BadUvcOfFace, 0, iRest, 0, 100) != 0)
        return ax_Fail(NAME, 12, "st_ResetBadUvc");
    return 0;
}

int ax_ResetBadUvcAll(int iFlags)
{
    // The flags travel by value in the 64-bit argument, and st_VisitBody narrows them back to int;
    // no storage has to outlive the call.
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, iFlags);
}
