/*
 * Moves a curve sideways by dOffset, along T x N for tangent T and plane normal N, and reports
 * whether the result is degenerated or runs against the original. Lines and circles first try
 * exact constructions, which return null where they do not apply. Other curves get a cubic spline:
 * a trial interpolation judges the direction, then a candidate is fitted, checked against exact
 * offset points and refitted with more samples where it misses. Curve and form records stay in
 * holders until they are handed out, so a raise on the way does not leak them.
 */
#include "vuq_topology/offset_intersection/ax_OffsetNbcToRight.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_apx/mcCrNb00.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using grh::CurveHolder;
using Vec3 = std::array<double, 3>;

const int ST_ITERATION_PER_KNOT = 50;

// The output must not overlap an input, because c is written while a and b are still being read.
void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// An analytic form record (line, circle) freed on every way out.
struct FormHolder {
    void* p = nullptr;
    FormHolder() = default;
    // Copying is ruled out because two holders with the same p would free the record twice.
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder()
    {
        if (p != nullptr)
            nwFreGeo(&p);
    }
};

// The exact offset point at t: P - dOffset unit(N x T); P and T on request.
void st_CalcNbcOffsetPoint(const double adTol[3], NW_CURVE* pzNbc, double dParam, double dOffset,
                           const double adNormal[3], double adOffsetPoint[3], double* adPoint, double* adDerivative)
{
    KXU_GUARD("st_CalcNbcOffsetPoint", [&] {
        double P[3], T[3];
        if (ax_gtptvc(adTol, 1, dParam, pzNbc, P, T, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double c[3], u[3];
        // With N = (0, 0, 1) and T = (1, 0, 0) the product is (0, 1, 0), so dOffset = 2 moves P by
        // (0, -2, 0): to the right of travel when N points at the viewer. A negative dOffset moves
        // to the left.
        st_Cross(adNormal, T, c);
        // A vanishing tangent, or one along the normal, gives no sideways direction, so no offset
        // point exists there and the step raises.
        if (hxVecUnt(adTol[1], c, u) != 0)
            AX_RAISE("hxVecUnt");
        for (int k = 0; k < 3; ++k)
            adOffsetPoint[k] = P[k] - dOffset * u[k];
        if (adPoint != nullptr)
            std::copy(P, P + 3, adPoint);
        // The derivative goes out with its original length; a caller that needs a unit tangent
        // must normalise it.
        if (adDerivative != nullptr)
            std::copy(T, T + 3, adDerivative);
    });
}

// The segment moved sideways, parameterised over [0, its length]; null
// when the segment gives no offset direction.
NW_CURVE* st_CreateOffsetLineSegment(const double adTol[3], NW_CURVE* pzNbc, double dOffset, const double adNormal[3])
{
    return KXU_GUARD("st_CreateOffsetLineSegment", [&]() -> NW_CURVE* {
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzNbc, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double P0[3], P1[3];
        // Apart from the normal, the end points alone shape the result, so the caller must already
        // know that the curve is straight.
        if (gm_GetNbcTerminals(adTol, pzNbc, 0, P0, P1, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double d[3], w[3], c[3];
        for (int k = 0; k < 3; ++k)
            d[k] = P1[k] - P0[k];
        // The factors are swapped compared with st_CalcNbcOffsetPoint, which is why dOffset is
        // added here and subtracted there. For d = (1, 0, 0) and normal (0, 0, 1) w is (0, -1, 0),
        // the same side as in that function.
        st_Cross(d, adNormal, w);
        if (hxVecUnt(adTol[1], w, c) != 0)
            return nullptr;
        double Q0[3], Q1[3], q[3], u[3];
        for (int k = 0; k < 3; ++k) {
            Q0[k] = P0[k] + dOffset * c[k];
            Q1[k] = P1[k] + dOffset * c[k];
            q[k] = Q1[k] - Q0[k];
        }
        const double dLength = hxVecNrm(adTol[1], q, u);
        FormHolder zLine;
        NW_LINE* pzLine = nullptr;
        if (ac_CreateLine(Q0, u, 0.0, dLength, &pzLine) != 0 || pzLine == nullptr)
            AX_RAISE("ac_CreateLine");
        zLine.p = pzLine;
        CurveHolder zCurve;
        if (gm_CnvLineToNURB(pzLine, &zCurve.p) != 0 || zCurve.p == nullptr)
            AX_RAISE("gm_CnvLineToNURB");
        // The converter runs over [0, 1]; the offset runs over its length.
        const double adKnot[4] = {0.0, 0.0, dLength, dLength};
        // The knots are replaced only on a plain two-point form and only for a length above the
        // tolerance. Knots 0, 0, L, L with L near zero would leave the curve without a usable
        // domain, so such a curve keeps the converter's range.
        if (zCurve.p->mord == 2 && zCurve.p->ncpnt == 2 && dLength > adTol[1] &&
            nwSetDbl(zCurve.p, nullptr, adKnot) != 0)
            AX_RAISE("nwSetDbl");
        return zCurve.Release();
    });
}

// The angle runs from X towards Y: a = 0 gives O + r X and a = pi / 2 gives O + r Y.
Vec3 st_GetPointOnCircle(const double* O, const double* X, const double* Y, double r, double a)
{
    Vec3 p;
    for (int k = 0; k < 3; ++k)
        p[k] = O[k] + r * std::cos(a) * X[k] + r * std::sin(a) * Y[k];
    return p;
}

// The concentric arc; null when the circle does not lie parallel to the
// plane. An arc through its centre is flipped (both flags); one shorter
// than dLengthTol becomes a chord (degenerated).
NW_CURVE* st_CreateOffsetCircle(const double adTol[3], double dLengthTol, NW_CURVE* pzNbc, double dOffset,
                                const double adNormal[3], bool* pbDegenerated, bool* pbReversed)
{
    return KXU_GUARD("st_CreateOffsetCircle", [&]() -> NW_CURVE* {
        int bAnalytic = 0;
        if (ac_CheckNbcAnalytic(pzNbc, &bAnalytic) != 0)
            AX_RAISE("ac_CheckNbcAnalytic");
        CurveHolder zCopy;
        NW_CURVE* pzCircleNbc = pzNbc;
        // The analytic form is attached to a copy, so the caller's curve is not changed. zCopy is
        // declared outside this branch so that the copy lives as long as pzCircleNbc points at it.
        if (bAnalytic == 0) {
            if (nwCpyNbs(pzNbc, &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("nwCpyNbs");
            if (gm_AttachAnalyticCurve(adTol, zCopy.p) != 0)
                AX_RAISE("gm_AttachAnalyticCurve");
            pzCircleNbc = zCopy.p;
        }
        void* pvCircle = nullptr;
        if (ac_GetNbcCircle(pzCircleNbc, &pvCircle) != 0)
            AX_RAISE("ac_GetNbcCircle");
        const NW_CIRCLE* pzCircle = static_cast<const NW_CIRCLE*>(pvCircle);
        KXU_ASSERT(pzCircle != 0);
        double O[3], X[3], Y[3], dRadius = 0;
        double adAngleRad[2] = {0, 0};
        if (nwGetCir(pzCircle, O, X, Y, &dRadius, &adAngleRad[0], &adAngleRad[1]) != 0)
            AX_RAISE("nwGetCir");
        KXU_ASSERT(0 < dRadius);
        KXU_ASSERT(adAngleRad[0] <= adAngleRad[1]);
        double XY[3], A[3], NA[3];
        // The circle's axis is taken from X x Y, so growing angles run counterclockwise about A.
        // The radius choice below depends on this orientation.
        st_Cross(X, Y, XY);
        if (hxVecUnt(adTol[1], XY, A) != 0)
            AX_RAISE("hxVecUnt");
        st_Cross(adNormal, A, NA);
        // For a unit normal s is the sine of the angle between plane normal and circle axis, and s
        // times the radius is how far the tilted rim leaves the plane. With s = 0.001 and radius
        // 100 that is 0.1, so the circle is refused when adTol[2] is smaller.
        const double s = std::sqrt(hxVecDot(NA, NA));
        if (std::fabs(s * dRadius) > adTol[2])
            return nullptr;
        // With the normal along the axis the arc runs counterclockwise and its right side is the
        // outside: radius 5 and offset 2 give 7. With the normal opposed the right side is the
        // inside, and the same input gives 3.
        double dNewRadius = hxVecDot(adNormal, A) > 0 ? dRadius + dOffset : dRadius - dOffset;
        bool bFlipped = false;
        // Radius 2 with an inward offset of 5 gives -3: the points have crossed the centre.
        // Negating both axes and using radius 3 describes the same points with a valid radius,
        // while the angles and the axis X x Y stay as they are. The arc now runs against the
        // original at equal angles, hence the flag.
        if (dNewRadius < 0) {
            dNewRadius = -dNewRadius;
            for (int k = 0; k < 3; ++k) {
                X[k] = -X[k];
                Y[k] = -Y[k];
            }
            bFlipped = true;
        }
        // The new radius can be larger than the old one, so the same tilt may now leave the plane
        // too far.
        if (std::fabs(s * dNewRadius) > adTol[2])
            return nullptr;
        CurveHolder zResult;
        // Angle times radius is the arc length. A new radius of 0 with a positive dLengthTol also
        // lands here, and both chord ends then coincide with O.
        if (std::fabs(adAngleRad[1] - adAngleRad[0]) * dNewRadius < dLengthTol) {
            const Vec3 p0 = st_GetPointOnCircle(O, X, Y, dNewRadius, adAngleRad[0]);
            const Vec3 p1 = st_GetPointOnCircle(O, X, Y, dNewRadius, adAngleRad[1]);
            // Each control point carries weight 1. The chord runs over [0, 1], not over the arc's
            // angles, so its parameters do not match those of the original.
            const double adCpt[8] = {p0[0], p0[1], p0[2], 1.0, p1[0], p1[1], p1[2], 1.0};
            const double adKnot[4] = {0, 0, 1, 1};
            if (nwStNURB(2, 2, adCpt, adKnot, &zResult.p) != 0 || zResult.p == nullptr)
                AX_RAISE("nwStNURB");
            *pbDegenerated = true;
            *pbReversed = bFlipped;
        } else {
            FormHolder zCircle;
            NW_CIRCLE* pzNew = nullptr;
            if (ac_CreateCircle(O, X, Y, dNewRadius, adAngleRad[0], adAngleRad[1], &pzNew) != 0 || pzNew == nullptr)
                AX_RAISE("ac_CreateCircle");
            zCircle.p = pzNew;
            if (gm_CnvCircleToNURB(pzNew, &zResult.p) != 0 || zResult.p == nullptr)
                AX_RAISE("gm_CnvCircleToNURB");
            *pbDegenerated = bFlipped;
            *pbReversed = bFlipped;
        }
        return zResult.Release();
    });
}

// Offset points (x, y, z, 1) at the parameters.
std::vector<double> st_OffsetPoints(const double adTol[3], NW_CURVE* pzNbc, const std::vector<double>& vParam,
                                    double dOffset, const double adNormal[3])
{
    // The fill sets the weight in each fourth slot; the loop overwrites just the three coordinates
    // before it.
    std::vector<double> v(4 * vParam.size(), 1.0);
    for (size_t i = 0; i < vParam.size(); ++i)
        st_CalcNbcOffsetPoint(adTol, pzNbc, vParam[i], dOffset, adNormal, &v[4 * i], nullptr, nullptr);
    return v;
}

// Fits a spline once through the offset points at the given parameters and does not check how far
// it strays between them. That is enough for the caller, which uses it to judge the direction.
// Fewer than two parameters are refused.
NW_CURVE* st_CreateOffsetCurveInPlaneAsNurbsByInterpolationWithoutIteration(const double adTol[3], NW_CURVE* pzNbc,
                                                                            int nParam, const double* adParam,
                                                                            double dOffset, const double adNormal[3])
{
    return KXU_GUARD("st_CreateOffsetCurveInPlaneAsNurbsByInterpolationWithoutIteration", [&] {
        KXU_ASSERT(1 < nParam);
        const std::vector<double> vParam(adParam, adParam + nParam);
        const std::vector<double> vPoint = st_OffsetPoints(adTol, pzNbc, vParam, dOffset, adNormal);
        CurveHolder zCurve;
        if (gm_InterpolatePointByCubicSpline(nParam, vPoint.data(), vParam.data(), &zCurve.p) != 0 ||
            zCurve.p == nullptr)
            AX_RAISE("gm_InterpolatePointByCubicSpline");
        return zCurve.Release();
    });
}

// The proposed parameters go in ascending order, each before the first
// parameter not smaller than it; proposals lie inside spans, so the last
// parameter stays last. Their offset points go in beside them.
void st_MergeParams(const double adTol[3], NW_CURVE* pzNbc, double dOffset, const double adNormal[3],
                    std::vector<double> vNew, std::vector<double>* pvParam, std::vector<Vec3>* pvPoint)
{
    // The list was passed by value, so sorting it leaves the caller's list alone.
    std::sort(vNew.begin(), vNew.end());
    for (double t : vNew) {
        const auto it = std::lower_bound(pvParam->begin(), pvParam->end(), t);
        KXU_ASSERT(it != pvParam->end());
        // An index is kept instead of the iterator, because inserting can move the vector's
        // storage. The same index serves both vectors and keeps parameter i beside point i.
        const size_t i = static_cast<size_t>(it - pvParam->begin());
        Vec3 p;
        st_CalcNbcOffsetPoint(adTol, pzNbc, t, dOffset, adNormal, p.data(), nullptr, nullptr);
        pvParam->insert(pvParam->begin() + static_cast<std::ptrdiff_t>(i), t);
        pvPoint->insert(pvPoint->begin() + static_cast<std::ptrdiff_t>(i), p);
    }
}

int st_GetNbcNumKnot(const NW_CURVE* pzNbc)
{
    int32_t iOrder = 0, nPoint = 0;
    if (nwGetInt(pzNbc, &iOrder, &nPoint, nullptr) != 0)
        AX_RAISE("nwGetInt");
    return iOrder + nPoint;
}

// Whether the spline keeps within dFitTol of the exact offset at the
// quarter, middle and three-quarter parameter of every span; the spans that
// do not get one new parameter each in *pvNewParam.
bool st_VerifyCubicSplineOffsetCurve(const double adTol[3], double dFitTol, NW_CURVE* pzNbc, NW_CURVE* pzSpline,
                                     const std::vector<double>& vParam, double dOffset, const double adNormal[3],
                                     std::vector<double>* pvNewParam)
{
    static const char* const acName = "st_VerifyCubicSplineOffsetCurve";
    return KXU_GUARD(acName, [&] {
        pvNewParam->clear();
        if (ac_PrepareNbcPolynomial(pzSpline) != 0)
            AX_RAISE("ac_PrepareNbcPolynomial");
        static const double adFraction[3] = {0.25, 0.5, 0.75};
        for (size_t i = 1; i < vParam.size(); ++i) {
            double adT[3];
            bool abFail[3];
            int nFail = 0;
            for (int j = 0; j < 3; ++j) {
                // A span from 0 to 4 is tested at 1, 2 and 3. Its ends need no test because the
                // spline was fitted through them.
                adT[j] = vParam[i - 1] + adFraction[j] * (vParam[i] - vParam[i - 1]);
                double E[3], adFoot[3], tFoot = 0, dDist = 0;
                int iTerm = 0;
                st_CalcNbcOffsetPoint(adTol, pzNbc, adT[j], dOffset, adNormal, E, nullptr, nullptr);
                // The measure is the distance from the exact point to its foot on the spline, not
                // the gap at equal parameters. A spline that follows the right path at a different
                // speed therefore passes.
                const int iRc = nwCvPrp1(pzSpline, E, adT[j], adFoot, &tFoot, &dDist, &iTerm);
                if (iRc != 0) {
                    ax_Warn(acName, iRc, "nwCvPrp1");
                    return false;
                }
                abFail[j] = iTerm != 0 || dDist > dFitTol;
                nFail += abFail[j] ? 1 : 0;
            }
            if (nFail == 0)
                continue;
            // The new parameter goes where the misses are. For a span from 0 to 4, a single miss
            // at 3 gives 3, misses at 1 and 2 give 1.5, misses at 2 and 3 give 2.5, and misses at
            // 1 and 3 or at all three points give the middle, 2.
            double t = 0;
            if (nFail == 1)
                t = abFail[0] ? adT[0] : abFail[1] ? adT[1] : adT[2];
            else if (nFail == 2 && abFail[1])
                t = 0.5 * (adT[1] + (abFail[0] ? adT[0] : adT[2]));
            else if (nFail == 2 || nFail == 3)
                t = adT[1];
            else
                AX_RAISE("not supported condition");
            // One parameter per failing span at most, so n samples grow to no more than 2n - 1 in
            // a round.
            pvNewParam->push_back(t);
        }
        return pvNewParam->empty();
    });
}

// With 4 values per point a weight of 1 follows the coordinates, as the interpolation expects;
// with 3 the bare coordinates go to mcCrNb00.
std::vector<double> st_FlatPoints(const std::vector<Vec3>& vPoint, int nPerPoint)
{
    std::vector<double> v;
    for (const Vec3& p : vPoint) {
        v.insert(v.end(), p.begin(), p.end());
        if (nPerPoint == 4)
            v.push_back(1.0);
    }
    return v;
}

// The samples both spline offsets start from: the curve's end parameters
// and their offset points; the curve's derivatives there on request.
void st_EndSamples(const double adTol[3], NW_CURVE* pzNbc, double dOffset, const double adNormal[3],
                   std::vector<double>* pvParam, std::vector<Vec3>* pvPoint, double (*aadDerivative)[3])
{
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzNbc, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    *pvParam = {t0, t1};
    // The vector needs its two entries before the loop, which writes through pointers into them.
    pvPoint->assign(2, Vec3{});
    for (int i = 0; i < 2; ++i)
        st_CalcNbcOffsetPoint(adTol, pzNbc, (*pvParam)[i], dOffset, adNormal, (*pvPoint)[i].data(), nullptr,
                              aadDerivative != nullptr ? aadDerivative[i] : nullptr);
}

// The refinement both spline offsets share: fnFit makes a candidate through
// the samples (or gives up: false), the samples grow at the parameters
// where it misses the offset, ST_ITERATION_PER_KNOT rounds a knot at most.
template <class Fit>
NW_CURVE* st_RefineOffsetSpline(const char* acName, const double adTol[3], double dFitTol, NW_CURVE* pzNbc,
                                double dOffset, const double adNormal[3], std::vector<double>* pvParam,
                                std::vector<Vec3>* pvPoint, Fit&& fnFit)
{
    // The bound follows the original curve, not the growing spline: order 4 with 4 control points
    // has 8 knots and allows 400 rounds.
    const int nMax = ST_ITERATION_PER_KNOT * st_GetNbcNumKnot(pzNbc);
    std::vector<double> vNew;
    CurveHolder zCandidate;
    for (int iLoop = 0; iLoop < nMax; ++iLoop) {
        // Drops the rejected candidate before the next fit stores a new pointer in the holder.
        zCandidate.Reset();
        // In the first round vNew is empty, so the first fit sees the two end samples alone. The
        // merge must come before fnFit, because the fits read the same two vectors through their
        // captures.
        st_MergeParams(adTol, pzNbc, dOffset, adNormal, vNew, pvParam, pvPoint);
        if (!fnFit(&zCandidate.p))
            return nullptr;
        if (st_VerifyCubicSplineOffsetCurve(adTol, dFitTol, pzNbc, zCandidate.p, *pvParam, dOffset, adNormal, &vNew))
            return zCandidate.Release();
    }
    ax_Warn(acName, nMax, "failed to calculation");
    return nullptr;
}

// Interpolation through offset points at the curve's ends and at the
// parameters the verification proposes, until the spline verifies.
NW_CURVE* st_CreateOffsetCurveInPlaneAsNurbsByInterpolation(const double adTol[3], double dFitTol, NW_CURVE* pzNbc,
                                                            double dOffset, const double adNormal[3])
{
    static const char* const acName = "st_CreateOffsetCurveInPlaneAsNurbsByInterpolation";
    return KXU_GUARD(acName, [&]() -> NW_CURVE* {
        std::vector<double> vParam;
        std::vector<Vec3> vPoint;
        st_EndSamples(adTol, pzNbc, dOffset, adNormal, &vParam, &vPoint, nullptr);
        return st_RefineOffsetSpline(
            acName, adTol, dFitTol, pzNbc, dOffset, adNormal, &vParam, &vPoint, [&](NW_CURVE** ppzCandidate) {
                // Rebuilt for each call, because the samples have grown since the last candidate.
                const std::vector<double> vFlat = st_FlatPoints(vPoint, 4);
                if (gm_InterpolatePointByCubicSpline(static_cast<int>(vParam.size()), vFlat.data(), vParam.data(),
                                                     ppzCandidate) != 0 ||
                    *ppzCandidate == nullptr)
                    AX_RAISE("gm_InterpolatePointByCubicSpline");
                return true;
            });
    });
}

// As above, with the end tangents of the curve imposed on the spline.
NW_CURVE* st_CreateOffsetCurveInPlaneAsNurbsWithKeepingTermDir(const double adTol[3], double dFitTol,
                                                               NW_CURVE* pzNbc, double dOffset,
                                                               const double adNormal[3])
{
    static const char* const acName = "st_CreateOffsetCurveInPlaneAsNurbsWithKeepingTermDir";
    return KXU_GUARD(acName, [&]() -> NW_CURVE* {
        std::vector<double> vParam;
        std::vector<Vec3> vPoint;
        double D[2][3], T[2][3];
        st_EndSamples(adTol, pzNbc, dOffset, adNormal, &vParam, &vPoint, D);
        const double t0 = vParam[0], t1 = vParam[1];
        // Just the direction of the end derivatives is kept, since their length is set anew for
        // each fit. A curve with a vanishing end derivative gets null here, and the caller falls
        // back to plain interpolation.
        for (int i = 0; i < 2; ++i)
            if (const int iRc = hxVecUnt(adTol[1], D[i], T[i])) {
                ax_Warn(acName, iRc, "hxVecUnt");
                return nullptr;
            }
        return st_RefineOffsetSpline(
            acName, adTol, dFitTol, pzNbc, dOffset, adNormal, &vParam, &vPoint, [&](NW_CURVE** ppzCandidate) {
                const size_t n = vParam.size();
                // Three extra copies of each end parameter clamp the cubic. With n samples that
                // makes n + 6 knots and n + 2 control points: two samples over 0 to 1 give 0, 0,
                // 0, 0, 1, 1, 1, 1 and four control points.
                std::vector<double> vKnot(3, t0);
                vKnot.insert(vKnot.end(), vParam.begin(), vParam.end());
                vKnot.insert(vKnot.end(), 3, t1);
                // The end derivatives get the length of the first and last chord between samples.
                // These chords change when new samples go in next to an end, so they are measured
                // again for each candidate.
                const double dChord0 = st_Dist(vPoint[1].data(), vPoint[0].data());
                const double dChord1 = st_Dist(vPoint[n - 1].data(), vPoint[n - 2].data());
                double D0[3], D1[3];
                for (int k = 0; k < 3; ++k) {
                    D0[k] = dChord0 * T[0][k];
                    D1[k] = dChord1 * T[1][k];
                }
                const std::vector<double> vFlat = st_FlatPoints(vPoint, 3);
                std::vector<double> vControl(3 * (n + 2), 0.0);
                if (const int iRc =
                        mcCrNb00(static_cast<int>(n), vKnot.data(), vFlat.data(), D0, D1, vControl.data())) {
                    // The same points would fail the same way again.
                    ax_Warn(acName, iRc, "mcCrNb00");
                    return false;
                }
                std::vector<double> vCpt;
                // The solver works on three coordinates per point, while the curve constructor is
                // given four, so a weight of 1 is added to each control point.
                for (size_t i = 0; i < n + 2; ++i)
                    vCpt.insert(vCpt.end(), {vControl[3 * i], vControl[3 * i + 1], vControl[3 * i + 2], 1.0});
                if (nwStNURB(4, static_cast<int32_t>(n + 2), vCpt.data(), vKnot.data(), ppzCandidate) != 0 ||
                    *ppzCandidate == nullptr)
                    AX_RAISE("nwStNURB");
                return true;
            });
    });
}

// Whether the candidate's derivative opposes the curve's at half or more
// of the sample parameters.
bool st_IsNbcDirectionReversed(const double adTol[3], NW_CURVE* pzOffsetNbc, const std::vector<double>& vParam,
                               const std::vector<Vec3>& vTangent)
{
    return KXU_GUARD("st_IsNbcDirectionReversed", [&] {
        size_t nReversed = 0;
        for (size_t i = 0; i < vParam.size(); ++i) {
            double P[3], D[3];
            if (ax_gtptvc(adTol, 1, vParam[i], pzOffsetNbc, P, D, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // A derivative that is nearly perpendicular to the tangent, within the tolerance, does
            // not count as reversed.
            if (hxVecDot(D, vTangent[i].data()) < -adTol[1])
                ++nReversed;
        }
        // Two opposing samples out of four are enough. An empty list would also give true, as 0 >=
        // 0, so the caller makes sure there are samples first.
        return 2 * nReversed >= vParam.size();
    });
}

} // namespace

int ax_OffsetNbcToRight(const double adTol[3], double dLengthTol, double dFitTol, NW_CURVE* pzNbc, double dOffset,
                        const double adNormalDir[3], NW_CURVE** ppzOffsetNbc, int* piDegenerated, int* piReversed)
{
    static const char* const acName = "ax_OffsetNbcToRight";
    // The outputs are reset before the guarded part, so a failure leaves a null curve and zero
    // flags, not old values.
    if (ppzOffsetNbc != nullptr)
        *ppzOffsetNbc = nullptr;
    if (piDegenerated != nullptr)
        *piDegenerated = 0;
    if (piReversed != nullptr)
        *piReversed = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        CurveHolder zResult;
        bool bDegenerated = false, bReversed = false;
        // Fills the outputs for each successful exit. It reads the flags by reference when called,
        // so they must be final by then. Without ppzOffsetNbc the curve stays in zResult.
        auto HandOut = [&] {
            if (piDegenerated != nullptr)
                *piDegenerated = bDegenerated ? 1 : 0;
            if (piReversed != nullptr)
                *piReversed = bReversed ? 1 : 0;
            if (ppzOffsetNbc != nullptr)
                *ppzOffsetNbc = zResult.Release();
            return 0;
        };

        int iType = 0;
        if (const int iRc = ac_GetNbcType(pzNbc, &iType)) {
            ax_Warn(acName, iRc, "ac_GetNbcType");
            iType = 0;
        }
        KXU_ASSERT(adNormalDir != 0);
        const double adNormal[3] = {adNormalDir[0], adNormalDir[1], adNormalDir[2]};

        // A failed shortcut only costs the exact form: the spline takes over.
        KXU_GUARD_CLEAR(acName, "unexpected exception", [&] {
            if (iType == NW_TYPE_LINE) {
                zResult.p = st_CreateOffsetLineSegment(adTol, pzNbc, dOffset, adNormal);
            } else if (iType == NW_TYPE_CIRCLE) {
                zResult.p = st_CreateOffsetCircle(adTol, dLengthTol, pzNbc, dOffset, adNormal, &bDegenerated,
                                                  &bReversed);
            }
        });
        if (zResult.p != nullptr)
            return HandOut();
        // Nothing a failed shortcut left in the flags may reach the spline path.
        bDegenerated = bReversed = false;

        int32_t iOrder = 0, nPoint = 0;
        if (nwGetInt(pzNbc, &iOrder, &nPoint, nullptr) != 0)
            AX_RAISE("nwGetInt");
        // Order 2 with two control points is straight even when the type query did not report a
        // line. Unlike the shortcut above, a raise in this call is not swallowed.
        if (iOrder == 2 && nPoint == 2) {
            zResult.p = st_CreateOffsetLineSegment(adTol, pzNbc, dOffset, adNormal);
            if (zResult.p != nullptr)
                return HandOut();
        }

        int nSample = 0;
        double* adSample = nullptr;
        const int iSampleRc = gm_SamplePointsOnCurve(adTol[1], pzNbc, iOrder, &nSample, &adSample);
        // The samples are copied and the raw array is freed before the return code is judged, so
        // the raise below cannot leak it. After a failed call the copy has length 0.
        const std::vector<double> vParam(adSample, adSample + (iSampleRc == 0 && adSample != nullptr ? nSample : 0));
        void* pvSample = adSample;
        ax_free(&pvSample);
        if (iSampleRc != 0)
            AX_RAISE("gm_SamplePointsOnCurve");
        KXU_ASSERT(0 < vParam.size());
        // The original's tangents are kept at the sample parameters and serve twice, for the trial
        // spline and for the final result.
        std::vector<Vec3> vTangent(vParam.size());
        for (size_t i = 0; i < vParam.size(); ++i) {
            double P[3];
            if (ax_gtptvc(adTol, 1, vParam[i], pzNbc, P, vTangent[i].data(), nullptr) != 0)
                AX_RAISE("ax_gtptvc");
        }

        CurveHolder zTrial;
        zTrial.p = st_CreateOffsetCurveInPlaneAsNurbsByInterpolationWithoutIteration(
            adTol, pzNbc, static_cast<int>(vParam.size()), vParam.data(), dOffset, adNormal);
        // An inward offset larger than the radius of a bend makes the offset run backwards there.
        // The fit that keeps end directions imposes the original tangents, which a reversed offset
        // would contradict, so it is tried only when the trial runs forward.
        if (!st_IsNbcDirectionReversed(adTol, zTrial.p, vParam, vTangent))
            zResult.p = st_CreateOffsetCurveInPlaneAsNurbsWithKeepingTermDir(adTol, dFitTol, pzNbc, dOffset, adNormal);
        // Reached with null in two cases: the trial was reversed and the first fit was skipped, or
        // that fit gave up.
        if (zResult.p == nullptr)
            zResult.p = st_CreateOffsetCurveInPlaneAsNurbsByInterpolation(adTol, dFitTol, pzNbc, dOffset, adNormal);
        if (zResult.p == nullptr)
            AX_RAISE("failed to caculate curve offset,");

        // The direction is judged again on the final spline, since the trial was not checked
        // between its samples. The same parameters can be used because the spline was fitted over
        // the original curve's range.
        bReversed = st_IsNbcDirectionReversed(adTol, zResult.p, vParam, vTangent);
        bool bShort = false;
        // A reversed result already counts as degenerated, so its length need not be measured.
        if (!bReversed) {
            double dLength = 0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, zResult.p, &dLength) != 0)
                AX_RAISE("ax_CalculateCurveLengthByPassPoints");
            bShort = dLength < dLengthTol;
        }
        bDegenerated = bReversed || bShort;
        return HandOut();
    });
}
