/*
 * Finds a point from which the intersection of two surfaces can be started, given one uv curve on
 * each side of a feature face or of a bridge. A side that starts here takes its point from the end
 * of its own uv curve; the other is derived from it by crossing the feature surface, or else by
 * the nearest point on its curve. The two points may then be drawn together along the surface's
 * cross vectors, and their mean is refined to a reference point for both surfaces. A crease test
 * can still reject the result with -1. Points must be known before the opposite side is derived,
 * so the order of these steps is fixed.
 */
#include "vuq_simplify/fillet_intersection/st_CalcTemporaryStartPoint.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_sbrep/st_CloseSFacePair.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_project.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double Dot(const double* p, const double* q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; }
double Norm(const double* p) { return std::sqrt(Dot(p, p)); }
double Dist(const double* p, const double* q)
{
    const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    return Norm(d);
}
// Scales to unit length; 0 when the length is not above dTol.
int Normalise(double* p, double dTol)
{
    const double d = Norm(p);
    // Written as a negated comparison so that a NaN length is refused too. The vector is left
    // unchanged in that case.
    if (!(d > dTol))
        return 0;
    for (int i = 0; i < 3; ++i)
        p[i] /= d;
    return 1;
}

// The foot of a point on the feature surface; a projection stopped at its
// step limit still gives the best point.
int Project(NF_SURFACE* pzSurface, const double adP[3], double adUv[2])
{
    // The foot and its distance stay local; callers get just the surface parameters.
    double adFoot[3], d = 0;
    int iStatus = 0;
    const int iRc = nfSfPrp0(pzSurface, adP, adFoot, &adUv[0], &adUv[1], &d, &iStatus);
    return iRc == 0 || iRc == -1 ? 0 : 1;
}

// What one side contributes: the side point, the tangent along the walk and
// the cross vector of the feature surface there.
struct SideData {
    // Guards adP and adT. While it is 0 they hold zeros that must not be taken for a point at the
    // origin.
    int bHas = 0;
    // Guards adC separately, since a side can have a valid point and no usable cross vector.
    int bCross = 0;
    double adP[3] = {0, 0, 0};
    double adT[3] = {0, 0, 0};
    double adC[3] = {0, 0, 0};
};

// The derivative along the circular parameter at (u, v), negated for side 1;
// valid when longer than the underflow tolerance.
int CrossVector(const double adTol[3], NF_SURFACE* pzFeature, int iCircularDir, const double adUv[2], int bNegate,
                SideData* pz)
{
    double adP[3], adDu[3], adDv[3];
    if (ax_sfvect(adTol, 1, adUv[0], adUv[1], pzFeature, adP, adDu, adDv) != 0)
        return 1;
    // Code 1 means that v runs around the fillet, so the v derivative is taken; code 0 takes the
    // one in u.
    const double* pd = iCircularDir != 0 ? adDv : adDu;
    for (int i = 0; i < 3; ++i)
        pz->adC[i] = bNegate ? -pd[i] : pd[i];
    // A vector that is too short is not an error: bCross stays 0, and the caller then leaves the
    // points where they are.
    pz->bCross = Normalise(pz->adC, adTol[1]);
    return 0;
}

// Side k from its own uv curve: side 0 at the start of its uv curve in
// loop order, side 1 at the end (it walks against the loop).
int FromOwnUvc(const double adTol[3], int k, AX_ELEMENT* pzUvc, NW_CURVE* pzCurve, AX_ELEMENT* pzFace,
               NF_SURFACE* pzFeature, int iCircularDir, SideData* pz)
{
    // Keeps the sides apart in the error code: a failed surface gap reports 15 for side 0 and 25
    // for side 1.
    const int iBase = k == 0 ? 10 : 20;
    int iDir = 0;
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    double adS[3], adE[3];
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, nullptr, &pzFirst, &pzLast, adS, adE) != 0)
        return iBase + 1;
    double adStart[3], adEnd[3], adDs[3], adDe[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adDs, adDe) != 0)
        return iBase + 3;
    // With the edge, side 0 begins at the curve's start, side 1 at its end.
    const int bAtCurveStart = (iDir == 1) == (k == 0);
    // The exact opposite of bAtCurveStart, so the tangent leads from the chosen end into the
    // curve. Side 0 with iDir 1 takes the start and its tangent as it is; side 1 with iDir 1 takes
    // the end and turns the tangent round.
    const int bNegate = (iDir == 1) != (k == 0);
    for (int i = 0; i < 3; ++i) {
        pz->adP[i] = bAtCurveStart ? adStart[i] : adEnd[i];
        pz->adT[i] = (bAtCurveStart ? adDs[i] : adDe[i]) * (bNegate ? -1.0 : 1.0);
    }
    if (iCircularDir != -1 && pzFeature != nullptr) {
        double dGap = 0, adUv[2] = {0, 0};
        // The vertex must be the one at the side's point: the first in loop order for side 0, the
        // last for side 1. Its parameters on the face are where the cross vector is taken.
        if (ax_GetVertexSurfGap2(k == 0 ? pzFirst : pzLast, pzFace, &dGap, adUv) != 0)
            return iBase + 5;
        if (CrossVector(adTol, pzFeature, iCircularDir, adUv, k == 1, pz) != 0)
            return iBase + 6;
    }
    // The result is not checked: a tangent within the tolerance stays as it is, and the side still
    // counts as found.
    Normalise(pz->adT, adTol[1]);
    pz->bHas = 1;
    return 0;
}

// Side k across the fillet from the other side's point.
int FromOpposite(const double adTol[3], int k, int bNotBridge, int iCircularDir, NF_SURFACE* pzFeature,
                 const double adKnown[3], AX_ELEMENT* pzUvc, SideData* pz)
{
    // Codes from 30 and 40 show that the side was derived from the other one, in contrast to 10
    // and 20 for a side's own uv curve.
    const int iBase = k == 0 ? 30 : 40;
    double adUv[2] = {0, 0};
    // A failed projection is tolerated here. The parameters are then passed as null, and
    // st_GetPointOnOppositeSide falls back to the nearest point on the curve.
    const int bUv = pzFeature != nullptr && Project(pzFeature, adKnown, adUv) == 0;
    if (st_GetPointOnOppositeSide(adTol, bNotBridge, iCircularDir, pzFeature, bUv ? adUv : nullptr, adKnown, pzUvc, pz->adP,
                                  pz->adT) != 0)
        return iBase + 1;
    // The tangent comes back in the curve's own direction, so it needs the uv curve's direction to
    // be turned into the walk's.
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return iBase + 3;
    // Side 0 walks with its loop, side 1 against it.
    if ((k == 0 && iDir != 1) || (k == 1 && iDir == 1))
        for (double& d : pz->adT)
            d = -d;
    if (iCircularDir != -1 && pzFeature != nullptr) {
        double adOwn[2] = {0, 0};
        // Here a failed projection does count, because the cross vector has to be taken at this
        // side's own point and not at the known one.
        if (Project(pzFeature, pz->adP, adOwn) != 0)
            return iBase + 4;
        if (CrossVector(adTol, pzFeature, iCircularDir, adOwn, k == 1, pz) != 0)
            return iBase + 5;
    }
    Normalise(pz->adT, adTol[1]);
    pz->bHas = 1;
    return 0;
}

}  // namespace

// The cross-section line is an iso line of the non-circular parameter; it
// spans the surface's own range and half of it beyond each end, so that a
// surface not parametrised on [0, 1] is crossed too. The crossings with the
// 2D curve are found by sampling the curve against the line's parameter and
// refining each change of side by bisection.
int st_GetPointOnOppositeSideFromSrf(const double adTol[3], int iCircularDir, NF_SURFACE* pzFeature,
                                     const double adUv[2], AX_ELEMENT* pzOppositeUvc, double adPoint[3])
{
    static const char* const acName = "st_GetPointOnOppositeSideFromSrf";
    if (adTol == nullptr || adUv == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 99, "NULL pointer");
    // -1 means that this method gives no single answer, and it is returned without an error
    // report. Real failures go through ax_Fail with 99.
    if (iCircularDir == -1 || pzFeature == nullptr)
        return -1;
    NW_CURVE* pz2D = nullptr;
    if (st_PrepareUvcGeometry(adTol, pzOppositeUvc, &pz2D) != 0 || pz2D == nullptr)
        return -1;
    // Ordered as u low, u high, v low, v high, so that 2 * iAlong finds the lower bound of the
    // running parameter. With code 1, iAlong is 1 and the bounds are entries 2 and 3.
    double adRange[4] = {0, 1, 0, 1};
    if (gm_GetSurfParamRange(pzFeature, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, 99, "gm_GetSurfParamRange");
    // Direction 1 (v around): the line u = const along v; direction 0:
    // v = const along u.
    const int iFixed = iCircularDir == 1 ? 0 : 1;
    const int iAlong = 1 - iFixed;
    const double dLo = adRange[2 * iAlong], dHi = adRange[2 * iAlong + 1];
    const double dSpan = dHi - dLo;
    const double dFixed = adUv[iFixed];
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pz2D, &t0, &t1) != 0)
        return ax_Fail(acName, 99, "gm_GetCurveParamRange");
    // 64 intervals, hence 65 values; the loop over the samples includes both ends of the curve.
    const int nSample = 64;
    auto Eval = [&](double t, double* pd) { return ax_gtptvc(adTol, 0, t, pz2D, pd, nullptr, nullptr); };
    std::vector<double> vF(nSample + 1), vT(nSample + 1);
    for (int i = 0; i <= nSample; ++i) {
        double ad[3] = {0, 0, 0};
        vT[i] = t0 + (t1 - t0) * i / nSample;
        if (Eval(vT[i], ad) != 0)
            return ax_Fail(acName, 99, "ax_gtptvc");
        // Signed offset from the line, so a change of sign between two samples means that the
        // curve crosses it in between.
        vF[i] = ad[iFixed] - dFixed;
    }
    // Grows with the size of the parameter: at dFixed = 3 it is four times adTol[1].
    const double dZero = adTol[1] * (1.0 + std::fabs(dFixed));
    std::vector<double> vCross;
    for (int i = 0; i < nSample; ++i) {
        double a = vT[i], b = vT[i + 1], fa = vF[i], fb = vF[i + 1];
        // A sample on the line is itself a crossing, and its interval is not bisected. A curve
        // that runs along the line collects many of these and ends in -1 through the count below.
        if (std::fabs(fa) <= dZero) {
            vCross.push_back(a);
            continue;
        }
        // The last sample begins no interval, so it would be missed without a test of its own.
        if (i + 1 == nSample && std::fabs(fb) <= dZero) {
            vCross.push_back(b);
            continue;
        }
        if ((fa < 0) == (fb < 0))
            continue;
        // Halves until the interval is below adTol[1] of the whole range. From 1/64 of the range,
        // a tolerance of 1e-6 takes 14 halvings; the limit of 60 ends the loop if the tolerance is
        // too small to be reached.
        for (int n = 0; n < 60 && b - a > adTol[1] * (t1 - t0); ++n) {
            const double m = 0.5 * (a + b);
            double ad[3] = {0, 0, 0};
            if (Eval(m, ad) != 0)
                return ax_Fail(acName, 99, "ax_gtptvc");
            const double fm = ad[iFixed] - dFixed;
            // Moves the end that has the same sign as the midpoint, so the crossing stays between
            // a and b.
            if ((fm < 0) == (fa < 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        vCross.push_back(0.5 * (a + b));
    }
    std::vector<std::array<double, 3>> vHit;
    for (double t : vCross) {
        double ad[3] = {0, 0, 0};
        if (Eval(t, ad) != 0)
            return ax_Fail(acName, 99, "ax_gtptvc");
        // Half a span is allowed on either side: a range from 0 to 2 accepts crossings from -1 to
        // 3.
        if (ad[iAlong] >= dLo - 0.5 * dSpan && ad[iAlong] <= dHi + 0.5 * dSpan)
            vHit.push_back({ad[0], ad[1], 0});
    }
    // None or several leave the choice open, so the caller is told to use its other method.
    if (vHit.size() != 1)
        return -1;
    if (ax_sfvect(adTol, 0, vHit[0][0], vHit[0][1], pzFeature, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 99, "ax_sfvect");
    return 0;
}

// Looks for one parameter on the opposite 3D curve, first through the surface and then by
// distance, and evaluates the curve there. The tangent is neither scaled nor turned to the walk;
// FromOpposite does both.
int st_GetPointOnOppositeSide(const double adTol[3], int bNotBridge, int iCircularDir, NF_SURFACE* pzFeature,
                              const double adUv[2], const double adKnown[3], AX_ELEMENT* pzOppositeUvc,
                              double adPoint[3], double adTangent[3])
{
    static const char* const acName = "st_GetPointOnOppositeSide";
    try {
        if (adTol == nullptr || adKnown == nullptr || adPoint == nullptr || adTangent == nullptr)
            throw std::invalid_argument("NULL pointer");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzOppositeUvc, &pzCurve) != 0 || pzCurve == nullptr)
            throw std::runtime_error("ax_GetUvc3DCurveGeometryPtr");
        double t = 0;
        int bFound = 0;
        if (bNotBridge) {
            double adCross[3];
            // Without parameters of the known point there is no iso line to follow, which counts
            // as a failed first attempt.
            int iRc = adUv == nullptr ? -1
                                      : st_GetPointOnOppositeSideFromSrf(adTol, iCircularDir, pzFeature, adUv,
                                                                         pzOppositeUvc, adCross);
            // The crossing was computed on the surface, so it is projected to get the matching
            // parameter on the 3D curve.
            if (iRc == 0)
                iRc = ax_cvprp0(adTol, adTol[2], pzCurve, adCross, &t, nullptr, nullptr);
            // Any failure of the first attempt, a 99 included, is reduced to a warning, because
            // the nearest point can still be used.
            if (iRc == 0)
                bFound = 1;
            else
                ax_Warn(acName, iRc, "st_GetPointOnOppositeSideFromSrf");
        }
        // Serves bridges as well as failed crossings. It overwrites whatever the first attempt
        // left in t.
        if (!bFound && ax_cvprp0(adTol, adTol[2], pzCurve, adKnown, &t, nullptr, nullptr) != 0)
            throw std::runtime_error("ax_cvprp0");
        // Evaluated on the curve in both cases, so the returned point lies on the opposite curve
        // itself.
        if (ax_gtptvc(adTol, 1, t, pzCurve, adPoint, adTangent, nullptr) != 0)
            throw std::runtime_error("ax_gtptvc");
        return 0;
    } catch (const std::exception& e) {
        return ax_Fail(acName, 99, e.what());
    } catch (...) {
        return ax_Fail(acName, 99, "exception");
    }
}

// Returns 0, or -1 when the crease test rejects the point; failures go through ax_Fail with a
// code. The outputs are written after the last test, so a rejected or failed call leaves them
// unchanged.
int st_CalcTemporaryStartPoint(const double adTol[3], double dDistTol, int bCrease, int bNotBridge,
                               int iCircularDir, double dExtLength, int bStart0, AX_ELEMENT* pzUvc0, int bStart1,
                               AX_ELEMENT* pzUvc1, NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                               double adStartPoint[3], double* adStartDir, double adStartUv[4])
{
    static const char* const acName = "st_CalcTemporaryStartPoint";
    if (adTol == nullptr || adStartPoint == nullptr || adStartUv == nullptr || pzSurf0 == nullptr ||
        pzSurf1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NW_CURVE* pzCurve0 = nullptr;
    NW_CURVE* pzCurve1 = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc0, &pzCurve0) != 0 || pzCurve0 == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvc3DCurveGeometryPtr");
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc1, &pzCurve1) != 0 || pzCurve1 == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvc3DCurveGeometryPtr");
    // A bridge's sides lie on a temporary loop without a face; only a
    // feature face is needed further on.
    AX_ELEMENT* pzFace = nullptr;
    // The face of the first uv curve serves both sides, so on a feature the second uv curve must
    // belong to the same face.
    if (ax_GetUvcFace(pzUvc0, &pzFace) != 0 || (bNotBridge && pzFace == nullptr))
        return ax_Fail(acName, 3, "ax_GetUvcFace");
    NF_SURFACE* pzFeature = nullptr;
    if (bNotBridge && (ax_GetFaceSurfGeometryPtr(pzFace, &pzFeature) != 0 || pzFeature == nullptr))
        return ax_Fail(acName, 4, "ax_GetFaceSurfGeometryPtr");
    // -1 switches the cross vectors off for a bridge, which has no feature surface to take them
    // from.
    const int iCross = bNotBridge ? iCircularDir : -1;

    SideData az[2];
    if (bStart0) {
        const int iRc = FromOwnUvc(adTol, 0, pzUvc0, pzCurve0, pzFace, pzFeature, iCross, &az[0]);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "side 0");
    }
    if (bStart1) {
        const int iRc = FromOwnUvc(adTol, 1, pzUvc1, pzCurve1, pzFace, pzFeature, iCross, &az[1]);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "side 1");
    }
    // Runs after both own-curve steps, since it needs the finished point of the side that started.
    // When both sides start, neither is derived.
    if (!bStart0 && bStart1) {
        const int iRc = FromOpposite(adTol, 0, bNotBridge, iCross, pzFeature, az[1].adP, pzUvc0, &az[0]);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "side 0 from side 1");
    } else if (!bStart1 && bStart0) {
        const int iRc = FromOpposite(adTol, 1, bNotBridge, iCross, pzFeature, az[0].adP, pzUvc1, &az[1]);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "side 1 from side 0");
    }
    // Reached when neither side starts here: there is then no point to work from.
    if (!az[0].bHas && !az[1].bHas)
        return ax_Fail(acName, 1, "Internal error");

    // Copies taken before the points are moved together; the crease test below measures from these
    // original positions.
    const double adP0[3] = {az[0].adP[0], az[0].adP[1], az[0].adP[2]};
    const double adP1[3] = {az[1].adP[0], az[1].adP[1], az[1].adP[2]};
    double adApprox[3], adDir[3];
    if (az[0].bHas && az[1].bHas) {
        double* p0 = az[0].adP;
        double* p1 = az[1].adP;
        if (az[0].bCross && az[1].bCross) {
            const double* c0 = az[0].adC;
            const double* c1 = az[1].adC;
            const double adDm[3] = {c0[0] - c1[0], c0[1] - c1[1], c0[2] - c1[2]};
            const double adSm[3] = {c0[0] + c1[0], c0[1] + c1[1], c0[2] + c1[2]};
            // Cross vectors against each other, or parallel: nothing moves.
            if (Norm(adSm) >= adTol[1] && Norm(adDm) >= adTol[1]) {
                // The unit cross vectors are stretched to dExtLength to give the two lines their
                // directions. Their closest points replace the side points if they are accepted.
                double ad0[3], ad1[3];
                for (int i = 0; i < 3; ++i) {
                    ad0[i] = c0[i] * dExtLength;
                    ad1[i] = c1[i] * dExtLength;
                }
                double s = 0, t = 0, d = 0, adQ0[3], adQ1[3];
                // A failure here costs just the improvement: both points keep their places and the
                // mean is still formed.
                if (gm_CalcDistBetweenTwoLines2(adTol, p0, ad0, p1, ad1, &s, &t, &d, adQ0, adQ1) != 0) {
                    ax_Warn(acName, 0, "gm_CalcDistBetweenTwoLines2");
                } else if (d < 0.5 * Dist(p0, p1)) {
                    // The move is taken when the lines pass closer than half the distance of the
                    // points. For points 10 apart, a gap of 4 moves them and a gap of 6 does not.
                    for (int i = 0; i < 3; ++i) {
                        p0[i] = adQ0[i];
                        p1[i] = adQ1[i];
                    }
                }
            }
        }
        // Midpoint and mean direction of the two sides. The midpoint is a first guess and need not
        // lie on either surface.
        for (int i = 0; i < 3; ++i) {
            adApprox[i] = 0.5 * (p0[i] + p1[i]);
            adDir[i] = 0.5 * (az[0].adT[i] + az[1].adT[i]);
        }
        // Opposed tangents give no mean; the walk's own side stands.
        if (!(Norm(adDir) > adTol[1]))
            for (int i = 0; i < 3; ++i)
                adDir[i] = az[0].adT[i];
    } else {
        const SideData& z = az[0].bHas ? az[0] : az[1];
        for (int i = 0; i < 3; ++i) {
            adApprox[i] = z.adP[i];
            adDir[i] = z.adT[i];
        }
    }

    double adRef[3], adUvPair[4];
    // Turns the guess into a reference point for the two surfaces, together with four surface
    // parameters. Without it there is no start, so its failure ends the call.
    if (ax_CalculateReferenceParamForSSI(adTol, adApprox, pzSurf0, pzSurf1, adRef, adUvPair) != 0)
        return ax_Fail(acName, 51, "ax_CalculateReferenceParamForSSI");

    const double dMax = sp_GetMaxFilletAngle();
    // The test needs two real side points that are clearly apart, and a positive maximum angle;
    // otherwise it is skipped and the point is accepted.
    if (bCrease && az[0].bHas && az[1].bHas && dMax > 0 && Dist(adP0, adP1) > dDistTol) {
        double adA[3], adB[3];
        for (int i = 0; i < 3; ++i) {
            adA[i] = adP0[i] - adRef[i];
            adB[i] = adP1[i] - adRef[i];
        }
        const double dA = Norm(adA), dB = Norm(adB);
        // Avoids a division by zero when the reference point coincides with a side point, where no
        // angle exists.
        if (dA > adTol[1] && dB > adTol[1]) {
            // Rounding can push the quotient just past 1 or -1, where acos would give NaN and the
            // comparison would silently pass.
            const double c = std::max(-1.0, std::min(1.0, Dot(adA, adB) / (dA * dB)));
            // The angle is the one under which both side points are seen from the reference point;
            // near pi it lies between them. With dMax = 2.0 the limit is about 1.14: an angle of
            // 1.0 is rejected and 1.57 accepted.
            if (std::acos(c) < M_PI - dMax)
                return -1;
        }
    }
    for (int i = 0; i < 3; ++i)
        adStartPoint[i] = adRef[i];
    // The direction is optional. It is the mean of the side tangents and is not scaled to unit
    // length again.
    if (adStartDir != nullptr)
        for (int i = 0; i < 3; ++i)
            adStartDir[i] = adDir[i];
    for (int i = 0; i < 4; ++i)
        adStartUv[i] = adUvPair[i];
    return 0;
}
