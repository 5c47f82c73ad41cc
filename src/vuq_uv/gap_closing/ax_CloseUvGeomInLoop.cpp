/*
 * Closes the gaps in UV between neighbouring UV curves of a loop, one joint at a time. The entry
 * point lists the loop's curves and hands them in order to st_CloseUvGeomAtFrontVertex, which
 * treats the joint between a curve and its predecessor. There st_DecidePriorUvc picks the curve to
 * move and its target, st_EvaluateFitting refits a copy of it, and st_CheckDisplacement measures
 * in 3D how far the refit strays. A refit that strays too far, or a jump in the boundary flags,
 * leads to the seam and degenerate-edge fall-back. A result of -1 travels up unchanged and ends
 * the walk.
 */
#include "vuq_uv/gap_closing/ax_CloseUvGeomInLoop.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/gap_closing/st_LoopVertexTests.h"
#include "vuq_uv/range_gap/ax_ModifyUvcIntoEffectiveRange.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using vuq_gap::Uv;

const char* const NAME = "ax_CloseUvGeomInLoop";
const char* const NAME_VERTEX = "st_CloseUvGeomAtFrontVertex";
const char* const NAME_FIT = "st_EvaluateFitting";
// Handed to the guard in ax_CloseUvGeomInLoop as the result for an exception; it differs from the
// -1, 0 and 2 returned there.
enum : int { AX_RC_EXCEPTION = 99 };
const int SEAM_TOLERANCE_INDEX = 5;
const int VERTEX_STATUS_REFERENCE = 2;

// Settings that stay the same for all joints of one call.
struct Options {
    // When false, the trial fit and its checks still run, because their outcome decides whether
    // the fall-back is needed; only attaching the refitted curve is skipped.
    bool bFit = true;
    // Passed on as it is to the flag, pole and seam tests; nothing in the fitting depends on it.
    int iMode = 0;
};

double Dist(const double* a, const double* b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

const NW_CURVE* Curve2D(AX_ELEMENT* p)
{
    return st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(p));
}

int StatusOf(AX_ELEMENT* p)
{
    const auto pz = st_uv::ObjectOf<mox::KxmBrepTEdge>(p);
    // A null object counts as status 0, so callers that ask for status 1 treat it like a curve
    // without usable 2D geometry.
    return pz.IsNull() ? 0 : pz->GetGeometryStatusForVuqInternalUse();
}

// The surface point of a UV point: whole periods outside the range of a
// closed direction are shifted back, the rest is clamped into the range.
int st_Get3DCodFromUv(const st_uv::SurfaceEval& zS, const Uv& zUv, double adXyz[3])
{
    return zS.Point(zUv, adXyz) ? 0 : 1;
}

// The point of the vertex in front of a UV curve.
bool st_GetReferenceVertexCod(AX_ELEMENT* pUvc, double adXyz[3])
{
    const auto pz = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
    // On false, adXyz is left unwritten, and st_DecidePriorUvc then compares each curve with its
    // own edge instead.
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz.IsNull() ? nullptr : pz->GetEdge();
    if (pzEdge.IsNull())
        return false;
    // The vertex in front is taken in loop order: a curve that runs against its edge (negative
    // direction) begins at the edge's end vertex.
    const mox::KxmSmartPtr<mox::KxmBrepVertex> pzV =
        pz->GetDirectionForVuqInternalUse() < 0 ? pzEdge->GetEndVertex() : pzEdge->GetStartVertex();
    // Only a vertex of status 2 gives its point as the reference.
    if (pzV.IsNull() || pzV->GetStatusForVuqInternalUse() != VERTEX_STATUS_REFERENCE)
        return false;
    const mox::KxmSmartPtr<mox::KxmBrepPoint> pzP = pzV->GetPoint();
    if (pzP.IsNull())
        return false;
    std::copy(pzP->GetCoord(), pzP->GetCoord() + 3, adXyz);
    return true;
}

// A degenerate curve gives way when the other's end lies on its line.
bool st_CheckDegenUvcModifiable(const double r[4], double dTol1, int iFlag, const Uv& zUv)
{
    // The range r is u-min, u-max, v-min, v-max, so flags 1 and 2 (also 11 and 12) compare v with
    // r[2] and r[3], while 3 and 4 (13 and 14) compare u with r[0] and r[1]. With v from 0 to 1, a
    // tolerance of 1e-4 and flag 2, an end at v = 0.99995 passes and one at 0.999 does not. Flags
    // 0 and -1 name no side and give false.
    switch (iFlag) {
    case 1: case 11: return std::fabs(zUv[1] - r[2]) <= dTol1;
    case 2: case 12: return std::fabs(zUv[1] - r[3]) <= dTol1;
    case 3: case 13: return std::fabs(zUv[0] - r[0]) <= dTol1;
    case 4: case 14: return std::fabs(zUv[0] - r[1]) <= dTol1;
    default: return false;
    }
}

// Result of st_DecidePriorUvc: which of the two curves gives way, at which of its ends, and where
// that end has to go. Both UV ends are kept as well, because the bridging degenerate edge needs
// them when no refit is accepted.
struct Decision {
    int iMoved = 1;           // 0 prev, 1 uvc
    bool bMovedIsStart = true;  // the moved end is the 2D geometry's start
    // The UV end of the curve that stays, which makes it one of the two entries of azUv.
    Uv zTarget{};
    Uv azUv[2]{};             // prev's loop-end, uvc's loop-start
};

int st_DecidePriorUvc(AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, const NF_SURFACE* s, Decision* pz)
{
    static const char* const NAME_DECIDE = "st_DecidePriorUvc";
    double r[4];
    st_uv::SurfaceEval zS;
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0 || !zS.Init(s, 1e-9))
        return ax_Fail(NAME_DECIDE, 11, "gm_GetSurfParamRange");
    AX_ELEMENT* ap[2] = {pPrev, pUvc};
    int aiDir[2], aiFlag[2], aiDegen[2];
    bool abFree[2];
    double aadXyz[2][3], aadEdge[2][3];
    for (int i = 0; i < 2; ++i) {
        if (StatusOf(ap[i]) != 1 || Curve2D(ap[i]) == nullptr)
            return ax_Fail(NAME_DECIDE, 12, "internal error");
        // A direction of 0 is refused because the choice between the start and the end of the 2D
        // geometry below rests on it.
        if (ax_getdir(ap[i], &aiDir[i]) != 0 || aiDir[i] == 0)
            return ax_Fail(NAME_DECIDE, 13, "ax_getdir");
        if (ax_GetUvcBndFlag(ap[i], &aiFlag[i]) != 0 || ax_CheckUvcDegen(ap[i], &aiDegen[i]) != 0)
            return ax_Fail(NAME_DECIDE, 14, "ax_GetUvcBndFlag");
        // A degenerate curve whose boundary flag is still undecided (-1) is the first candidate to
        // move.
        abFree[i] = aiDegen[i] == 1 && aiFlag[i] == -1;
        // prev at its loop-end, uvc at its loop-start.
        if (vuq_gap::st_GetTerminalInfo(ap[i], i == 0 ? 2 : 1, &pz->azUv[i], aadEdge[i]) != 0)
            return ax_Fail(NAME_DECIDE, 15, "st_GetTerminalCodUvTo3D");
        // The terminals stay where the curves run (a curve may lie whole
        // periods outside the range); only their surface points are taken
        // in the range.
        if (st_Get3DCodFromUv(zS, pz->azUv[i], aadXyz[i]) != 0)
            return ax_Fail(NAME_DECIDE, 16, "st_Get3DCodFromUv");
    }
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(NAME_DECIDE, 17, "ax_GetTolByIndex");
    // The rules run from strongest to weakest and the first that tells the curves apart wins: one
    // free curve, one degenerate curve, one curve with a decided side, the reference vertex, then
    // the distance to the own edge.
    int m = 1;
    // Both -1 and 0 count as not decided, so a pair of -1 and 0 matches neither flag rule and
    // falls through to the distances.
    auto Decided = [](int f) { return f != -1 && f != 0; };
    double adV[3];
    if (abFree[0] != abFree[1]) {
        m = abFree[0] ? 0 : 1;
    } else if ((aiDegen[0] == 1) != (aiDegen[1] == 1)) {
        // Exactly one curve is degenerate here. It moves if the other's end lies on its side of
        // the range, since it can then slide along that side; otherwise the ordinary curve has to
        // come to it.
        const int d = aiDegen[0] == 1 ? 0 : 1;
        m = st_CheckDegenUvcModifiable(r, dTol1, aiFlag[d], pz->azUv[1 - d]) ? d : 1 - d;
    } else if (Decided(aiFlag[0]) && aiFlag[1] == 0) {
        m = 1;
    } else if (aiFlag[0] == 0 && Decided(aiFlag[1])) {
        m = 0;
    } else if (st_GetReferenceVertexCod(pUvc, adV)) {
        // The end farther from the vertex moves. With prev 0.02 and uvc 0.005 away, prev moves; on
        // a tie uvc does.
        m = Dist(aadXyz[0], adV) > Dist(aadXyz[1], adV) ? 0 : 1;
    } else {
        // Without a reference vertex each end is measured against the 3D point that
        // st_GetTerminalInfo returned with it, and the worse one moves; a tie again moves uvc.
        m = Dist(aadXyz[0], aadEdge[0]) > Dist(aadXyz[1], aadEdge[1]) ? 0 : 1;
    }
    pz->iMoved = m;
    // uvc's loop-start is its start for direction 1; prev's loop-end is its
    // start for direction -1.
    pz->bMovedIsStart = m == 1 ? aiDir[1] == 1 : aiDir[0] != 1;
    pz->zTarget = pz->azUv[1 - m];
    return 0;
}

// The distance from P to the image of the 2D curve near parameter t (one
// step h to either side, within the curve's range): samples, then the best
// bracket narrowed by ternary search. Parameters whole periods outside the
// range of a closed direction are evaluated in it.
bool st_NearestOnImage(const st_uv::SurfaceEval& zS, const NW_CURVE* pz, const double adP[3], double t, double h,
                       double* pdDist)
{
    // The window is cut to the curve's effective knot range, so near an end it is narrower than 2h
    // and the curve is not evaluated outside its range.
    const double a = std::max(pz->knot[pz->mord - 1], t - h), b = std::min(pz->knot[pz->ncpnt], t + h);
    auto Dist3 = [&](double x, double* pd) {
        Uv zUv{};
        double ad[3];
        if (!st_uv::CurvePoint(pz, x, &zUv) || !zS.Point(zUv, ad))
            return false;
        *pd = Dist(adP, ad);
        return true;
    };
    // The distance may have several minima in the window, and ternary search alone could settle in
    // the wrong one. The 33 samples first pick the region of the smallest value.
    const int nSample = 32;
    int kBest = 0;
    double dBest = 0.0;
    for (int k = 0; k <= nSample; ++k) {
        double d = 0.0;
        if (!Dist3(a + (b - a) * k / nSample, &d))
            return false;
        if (k == 0 || d < dBest)
            dBest = d, kBest = k;
    }
    // The bracket is the best sample's two neighbours, cut at the window's ends: for kBest = 5 it
    // runs from 4/32 to 6/32 of the window, for kBest = 0 from 0 to 1/32.
    double lo = a + (b - a) * std::max(0, kBest - 1) / nSample, hi = a + (b - a) * std::min(nSample, kBest + 1) / nSample;
    // Each pass keeps two thirds of the bracket, so 60 passes shrink it to about 3e-11 of its
    // width. dBest starts from the best sample and can only fall, so the result is never worse
    // than the sampling.
    for (int it = 0; it < 60; ++it) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        double d1 = 0.0, d2 = 0.0;
        if (!Dist3(m1, &d1) || !Dist3(m2, &d2))
            return false;
        if (d1 < d2)
            hi = m2;
        else
            lo = m1;
        dBest = std::min(dBest, std::min(d1, d2));
    }
    *pdDist = dBest;
    return true;
}

// Whether the fitted curve's 3D image stays within gapTol of the
// unfitted one's over the knot span next to the moved end; -1 when the
// nearest-point search gives up.
int st_CheckDisplacement(const double adTol[3], double dGapTol, double dUvTol0, const NW_CURVE* pzOld,
                         bool bStart, const NW_CURVE* pzNew, const NF_SURFACE* s, bool* pbBad)
{
    *pbBad = false;
    double d0 = 0.0, d1 = 0.0;
    if (gm_CalcTerminalMovement(pzOld, pzNew, &d0, &d1) != 0)
        return ax_Fail("st_CheckDisplacement", 11, "gm_CalcTerminalMovement");
    // If both ends moved less than the UV tolerance, the refit counts as good without any sampling
    // and *pbBad stays false.
    if (dUvTol0 > d0 && dUvTol0 > d1)
        return 0;
    std::vector<double> vKnot;
    // Collects the distinct knots of the effective range, dropping repeats closer than adTol[1].
    // For order 2 and knots 0, 0, 0.4, 0.5, 1, 1 this gives 0, 0.4, 0.5, 1: the span checked is 0
    // to 0.4 for a moved start and 0.5 to 1 for a moved end.
    for (int32_t i = pzOld->mord - 1; i <= pzOld->ncpnt; ++i)
        if (vKnot.empty() || pzOld->knot[i] - vKnot.back() >= adTol[1])
            vKnot.push_back(pzOld->knot[i]);
    if (vKnot.size() < 2)
        return ax_Fail("st_CheckDisplacement", 12, "knot spans");
    const double t0 = bStart ? vKnot[0] : vKnot[vKnot.size() - 2];
    const double t1 = bStart ? vKnot[1] : vKnot.back();
    // The order of the curve sets the number of steps, except for order 2 or less: a straight UV
    // line can still have a curved image, so the surface's orders and spans count too. A surface
    // of order 2 with 4 by 2 control points gives 2 * 3 = 6 in u and 2 in v, hence 6 steps and 7
    // samples.
    int n = pzNew->mord;
    if (n < 3)
        n = std::max({n, s->uord * (s->ucpnt - s->uord + 1), s->vord * (s->vcpnt - s->vord + 1)});
    st_uv::SurfaceEval zS;
    if (!zS.Init(s, adTol[0]))
        return ax_Fail("st_CheckDisplacement", 13, "uvGetSurfaceShape");
    const na::ThreadTolScope zScope;
    na::SetTolerances(adTol);
    const double h = (t1 - t0) / n;
    for (int i = 0; i <= n; ++i) {
        // The clamp keeps rounding in t0 + i * h from carrying the last sample past t1.
        const double t = std::min(t1, std::max(t0, t0 + i * h));
        Uv zUv{};
        double adP[3];
        if (!st_uv::CurvePoint(pzNew, t, &zUv) || st_Get3DCodFromUv(zS, zUv, adP) != 0)
            return ax_Fail("st_Check3DDisplacementInRange", 11, "st_Get3DCodFromUv");
        // The old curve is searched only one step to either side of the same parameter. This
        // relies on both curves having standardised knots, which the caller sees to.
        double dDist = 0.0;
        if (!st_NearestOnImage(zS, pzOld, adP, t, h, &dDist))
            return -1;
        // One sample beyond the tolerance settles the matter, so the rest of the span is not
        // looked at.
        if (dDist > dGapTol) {
            *pbBad = true;
            return 0;
        }
    }
    return 0;
}

// A copy of the curve with its points in another dimension (2 or 3), z
// dropped or 0.
st_uv::CurvePtr st_WithDimension(const NW_CURVE* pz, int iDim)
{
    std::vector<double> vd(static_cast<size_t>(4 * pz->ncpnt));
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double* ad = &vd[static_cast<size_t>(4 * i)];
        // The weight is preset to 1 and stands if nwGetXYZW leaves it unwritten.
        ad[3] = 1.0;
        if (nwGetXYZW(pz, i, ad) != 0)
            return nullptr;
        ad[2] = 0.0;
    }
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB2(pz->mord, pz->ncpnt, vd.data(), pz->knot, iDim, pz->ratflg, &pzNew) != 0)
        return nullptr;
    return st_uv::CurvePtr(pzNew);
}

// The moved curve refitted with its end on the target; its own knots are
// standardised whatever the outcome. -1 removes its 2D geometry.
int st_EvaluateFitting(const double adTol[3], double dGapTol, AX_ELEMENT* pMoved, bool bStart, const Uv& zTarget,
                       bool* pbBad, st_uv::CurvePtr* ppzFitted)
{
    *pbBad = true;
    // The outputs start as bad and empty, so an early return never looks like an accepted fit.
    // *ppzFitted holds a curve only when the result is 0 and *pbBad is false.
    ppzFitted->reset();
    _AX_MODEL* pzModel = ax_GetModel();
    double dUv0 = 0.0, dUv1 = 0.0;
    ax_GetModelUVTolerance(pzModel, 0, &dUv0);
    ax_GetModelUVTolerance(pzModel, 1, &dUv1);
    // The fit refuses point tolerances below the fine tolerance's floor.
    const double dPnt = std::max(dUv0, adTol[0]);
    // An end that did not move (below the parameter tolerance when the
    // model's UV tolerance is 0) needs no check.
    dUv0 = std::max(dUv0, adTol[1]);
    // The second tolerance is at most the square of the point tolerance: with a model UV tolerance
    // of 0 and adTol[0] = 1e-4, the point tolerance is 1e-4 and the second no more than 1e-8.
    const double adFitTol[3] = {dPnt, std::min(dUv1, dPnt * dPnt), dPnt};
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pMoved, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_FIT, 11, "ax_GetUvcSurfaceGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pMoved, &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr)
        return ax_Fail(NAME_FIT, 13, "internal error");
    const double adTarget[3] = {zTarget[0], zTarget[1], 0.0};
    // The end fit works on space curves: the 2D curve goes in the plane
    // z = 0 and comes back.
    st_uv::CurvePtr zSpace = st_WithDimension(pz2D, 3);
    // Only the end to be moved gets a target; the argument for the other end is null.
    NW_CURVE* pzNew = nullptr;
    if (zSpace == nullptr ||
        ax_ftcvvx3(adFitTol, zSpace.get(), bStart ? adTarget : nullptr, bStart ? nullptr : adTarget, 1, 0, 0, 0,
                   &pzNew) != 0 ||
        pzNew == nullptr)
        return ax_Fail(NAME_FIT, 21, "ax_ftcvvx3");
    const st_uv::CurvePtr zNew3(pzNew);
    st_uv::CurvePtr zNew = st_WithDimension(zNew3.get(), 2);
    if (zNew == nullptr)
        return ax_Fail(NAME_FIT, 21, "nwStNURB2");
    // Both curves are standardised before the comparison because st_CheckDisplacement takes its
    // span from the old curve and evaluates the new one at the same parameters. For pz2D this
    // changes the element's own curve in place.
    if (ax_NormalizeCurve(zNew.get()) != 0 || ax_NormalizeCurve(pz2D) != 0)
        return ax_Fail(NAME_FIT, 22, "ax_NormalizeCurve");
    bool bBad = false;
    const int iRc = st_CheckDisplacement(adTol, dGapTol, dUv0, pz2D, bStart, zNew.get(), s, &bBad);
    if (iRc == -1) {
        if (ax_RemoveUvc2DGeometry(pMoved) != 0)
            return ax_Fail(NAME_FIT, 24, "ax_RemoveUvc2DGeometry");
        return -1;
    }
    if (iRc != 0)
        return ax_Fail(NAME_FIT, 23, "st_CheckDisplacement");
    *pbBad = bBad;
    if (!bBad)
        *ppzFitted = std::move(zNew);
    return 0;
}

int st_CloseUvGeomAtFrontVertex(AX_ELEMENT* pUvc, const Options& zOpt)
{
    double adTol[3], dCoinc = 0.0, dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_VERTEX, 1, "ax_GetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetModelTolCoincOrg(pzModel, &dCoinc) != 0)
        return ax_Fail(NAME_VERTEX, 2, "ax_GetModelTolCoincOrg");
    if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
        return ax_Fail(NAME_VERTEX, 3, "ax_GetModelTolerance");
    // The larger of the two model tolerances is the 3D distance a refit may stray, so a tighter
    // value of one never overrides the other.
    const double dGapTol = std::max(dCoinc, dTol0);
    AX_ELEMENT* pPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pUvc, &pPrev) != 0 || pPrev == nullptr)
        return ax_Fail(NAME_VERTEX, 11, "ax_GetUvcPrevInLoop");
    // A joint needs 2D geometry on both sides; otherwise there is no gap to measure and it is
    // passed over with 0.
    if (StatusOf(pUvc) != 1 || StatusOf(pPrev) != 1)
        return 0;
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_VERTEX, 41, "ax_GetUvcSurfaceGeometryPtr");
    Decision zD;
    // The decision is taken before the flags are looked at, because its UV ends are also needed by
    // the fall-back, which both branches below can reach.
    if (st_DecidePriorUvc(pPrev, pUvc, s, &zD) != 0)
        return ax_Fail(NAME_VERTEX, 21, "st_DecidePriorUvc");
    int bJump = 0;
    if (vuq_gap::st_CheckBoundaryFlagJump(pPrev, pUvc, &bJump) != 0)
        return ax_Fail(NAME_VERTEX, 22, "st_CheckBoundaryFlagJump");
    const int iMode = zOpt.iMode;
    // With a jump between the boundary flags no refit is tried. Either the joint is given up here
    // with -1, or control goes on to the seam fall-back.
    if (bJump == 1) {
        int bValidC = 1, bValidP = 1;
        if (vuq_gap::st_ValidateBoundaryFlag(adTol, iMode, pUvc, &bValidC) != 0) {
            ax_Warn(NAME_VERTEX, 0, "st_ValidateBoundaryFlag");
            // A validation that fails counts as a valid flag, so a failed test alone does not end
            // the walk.
            bValidC = 1;
        }
        if (vuq_gap::st_ValidateBoundaryFlag(adTol, iMode, pPrev, &bValidP) != 0) {
            ax_Warn(NAME_VERTEX, 0, "st_ValidateBoundaryFlag");
            bValidP = 1;
        }
        if (bValidC == 0 || bValidP == 0)
            return -1;
        int bPole = 0, bDegJump = 0, bAdjacent = 0;
        if (vuq_gap::st_IsRelatedToDegenWithGoodAccuracy(adTol, iMode, pUvc, pPrev, &bPole, &bDegJump) != 0) {
            ax_Warn(NAME_VERTEX, 0, "st_IsRelatedToDegenWithGoodAccuracy");
            // Here failure counts the other way: it is taken as a pole, which leads to both flags
            // being reset and both 2D geometries removed.
            bPole = 1;
        }
        // The seam-like test runs only when the pole and degenerate tests found nothing, since its
        // answer could not change the outcome otherwise.
        if (bPole == 0 && bDegJump == 0 &&
            vuq_gap::st_IsAdjacentToSeamlikeBoundary(adTol, iMode, pUvc, pPrev, &bAdjacent) != 0) {
            ax_Warn(NAME_VERTEX, 0, "st_IsAdjacentToSeamlikeBoundary");
            bAdjacent = 1;
        }
        if (bPole != 0 || bDegJump != 0 || bAdjacent != 0) {
            // Both curves lose flag and geometry together, so that neither keeps an end chosen to
            // suit the other.
            if (ax_SetUvcBndFlag(pUvc, 0) != 0 || ax_SetUvcBndFlag(pPrev, 0) != 0)
                return ax_Fail(NAME_VERTEX, 23, "ax_SetUvcBndFlag");
            if (ax_RemoveUvc2DGeometry(pUvc) != 0 || ax_RemoveUvc2DGeometry(pPrev) != 0)
                return ax_Fail(NAME_VERTEX, 25, "ax_RemoveUvc2DGeometry");
            return -1;
        }
    } else {
        AX_ELEMENT* pMoved = zD.iMoved == 1 ? pUvc : pPrev;
        AX_ELEMENT* pOther = zD.iMoved == 1 ? pPrev : pUvc;
        bool bBad = true;
        st_uv::CurvePtr zFitted;
        int iRc = st_EvaluateFitting(adTol, dGapTol, pMoved, zD.bMovedIsStart, zD.zTarget, &bBad, &zFitted);
        if (iRc == -1)
            return -1;
        if (iRc != 0)
            return ax_Fail(NAME_VERTEX, 31, NAME_FIT);
        // The first trial used the ordinary gap tolerance. If the staying curve is related to a
        // seam, a second trial may use the tolerance of index 5, provided it is larger: with 1e-4
        // and 1e-3, a refit straying 5e-4 fails the first and passes the second.
        if (bBad) {
            int bSeam = 0;
            double dTol5 = 0.0;
            if (vuq_gap::st_IsRelatedToSeam(iMode, nullptr, pOther, &bSeam) != 0)
                return ax_Fail(NAME_VERTEX, 32, "st_IsRelatedToSeam");
            if (bSeam != 0 && ax_GetTolByIndex(SEAM_TOLERANCE_INDEX, &dTol5) != 0)
                return ax_Fail(NAME_VERTEX, 33, "ax_GetTolByIndex");
            if (bSeam != 0 && dGapTol < dTol5) {
                iRc = st_EvaluateFitting(adTol, dTol5, pMoved, zD.bMovedIsStart, zD.zTarget, &bBad, &zFitted);
                if (iRc == -1)
                    return -1;
                if (iRc != 0)
                    return ax_Fail(NAME_VERTEX, 34, NAME_FIT);
            }
        }
        if (!bBad) {
            // With fitting suppressed, an acceptable refit is enough to leave the joint as it is;
            // the fall-back is not entered.
            if (!zOpt.bFit)
                return 0;
            // A refit that left the surface's range is brought back into
            // it; without that correction the refit itself is used.
            NF_SURFACE* pzMovedSurf = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(pMoved, &pzMovedSurf) != 0 || pzMovedSurf == nullptr)
                return ax_Fail(NAME_VERTEX, 42, "ax_GetUvcSurfaceGeometryPtr");
            int bModified = 0;
            NW_CURVE* pzInRange = nullptr;
            if (ax_ModifyUvcIntoEffectiveRange(adTol, zFitted.get(), pzMovedSurf, 0, &bModified, &pzInRange) != 0) {
                ax_Warn(NAME_VERTEX, 0, "ax_ModifyUvcIntoEffectiveRange");
                nwFreNbs(&pzInRange);
            } else if (bModified != 0 && pzInRange != nullptr) {
                // zFitted takes over the corrected curve and releases the earlier refit, so this
                // branch must not call nwFreNbs on pzInRange.
                zFitted.reset(pzInRange);
            } else {
                nwFreNbs(&pzInRange);
            }
            if (ax_AttachUvcGeometry(pMoved, zFitted.get(), 1) != 0)
                return ax_Fail(NAME_VERTEX, 43, "ax_AttachUvcGeometry");
            return 0;
        }
    }

    // Fall-back: seam flags, the seam line, a bridging degenerate edge.
    int bRelated = 0;
    // Reached after a flag jump that was not given up above, or after a refit that strayed too
    // far. The remedies exclude one another and are tried in this order.
    if (vuq_gap::st_IsRelatedToSeam(iMode, pPrev, pUvc, &bRelated) != 0)
        return ax_Fail(NAME_VERTEX, 51, "st_IsRelatedToSeam");
    if (bRelated != 0) {
        if (vuq_gap::st_ClearSeamBndFlag(iMode, pUvc) != 0)
            return ax_Fail(NAME_VERTEX, 52, "st_ClearSeamBndFlag");
        // The flags have just been cleared, so the walk ends here and the caller learns of it
        // through -1.
        return -1;
    }
    int bCrossing = 0, iSide = 0;
    if (vuq_gap::st_IsCrossingSeam(iMode, pPrev, pUvc, &bCrossing, &iSide) != 0)
        return ax_Fail(NAME_VERTEX, 53, "st_IsCrossingSeam");
    if (bCrossing != 0) {
        // Only uvc is adjusted, on the side reported by the crossing test; prev stays as it is.
        if (vuq_gap::st_AdjustThisUvc(pUvc, iSide) != 0)
            return ax_Fail(NAME_VERTEX, 54, "st_AdjustThisUvc");
        return 0;
    }
    int bConsistent = 0;
    if (vuq_gap::st_IsUvcOfConsistentTopology(pPrev, pUvc, &bConsistent) != 0)
        return ax_Fail(NAME_VERTEX, 55, "st_IsUvcOfConsistentTopology");
    // The bridge runs between the two ends recorded before any fitting, prev's first. They still
    // hold, as no refit has been attached on this path. If the topology is not consistent, the
    // joint is left open and the result is still 0.
    if (bConsistent != 0 && vuq_gap::st_InsertDegenerateEdge(pUvc, zD.azUv) != 0)
        return ax_Fail(NAME_VERTEX, 56, "st_InsertDegenerateEdge");
    return 0;
}

} // namespace

int ax_CloseUvGeomInLoop(AX_ELEMENT* pLoop, int iMode)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        Options zOpt;
        // The model's flag suppresses fitting, so its sense is turned round here.
        zOpt.bFit = ax_GetFlagToSuppressUvcFitting(ax_GetModel()) == 0;
        zOpt.iMode = iMode;
        // The curves are listed before the walk starts, so a degenerate edge inserted at one joint
        // does not disturb the iteration and is not itself visited.
        std::vector<AX_ELEMENT*> v;
        if (pLoop == nullptr || !st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v)) {
            ax_ErrorPushHere(NAME, 2, "ax_DoForAllWithDataByTable");
            return 2;
        }
        for (AX_ELEMENT* p : v) {
            const int iRc = st_CloseUvGeomAtFrontVertex(p, zOpt);
            // The remaining joints are not visited, while changes made at earlier ones stay in
            // place.
            if (iRc == -1)
                return -1;
            // Any other failure concerns this joint alone: it is reported as a warning and the
            // walk goes on. A final 0 therefore does not prove that every gap was closed.
            if (iRc != 0)
                ax_Warn(NAME, iRc, NAME_VERTEX);
        }
        return 0;
    });
}

int ax_CloseUvGeomInLoop(AX_ELEMENT* pLoop)
{
    return ax_CloseUvGeomInLoop(pLoop, 0);
}
