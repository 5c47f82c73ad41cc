/*
 * Decides whether two curves run within dTol of each other over more than dMinLength, and reports
 * length and parameter range on both. Identical or contained curves count whatever their length.
 * st_Main goes from cheap to costly: boxes, identical curves, curves that merely share an end, one
 * curve lying on the other, then a general search. After the identity test it works on its own
 * Bezier-form copies. The general search cuts the curves where they are far apart, measures the
 * pairs of pieces whose boxes meet and keeps the longest single result.
 */
#include "vuq_geometry/check/curve_overlap/gm_AreCurvesPartlyOverlapping.h"

#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "gm_AreCurvesPartlyOverlapping";

// The same three tolerances in two forms, as some calls take a double array and others a ZB_TOL.
// st_Main fills both from ax_GetTol, and they must stay equal.
struct Tol {
    double a[3];
    ZB_TOL z;
};

// Owns one curve and frees it at the end of its scope, so the many early error returns need no
// cleanup. Moving empties the source; copying and assigning are barred because two owners would
// free the same curve. Calls that create a curve write to &p, so give them an empty owner or the
// old curve is lost.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    CurveOwner() = default;
    CurveOwner(const CurveOwner&) = delete;
    CurveOwner& operator=(const CurveOwner&) = delete;
    CurveOwner(CurveOwner&& o) noexcept : p(o.p) { o.p = nullptr; }
    ~CurveOwner() { nwFreNbs(&p); }
};

// Sum of the control polygon's edges: no arc of the curve is longer.
int st_CalcUpperLimitOfCurveLength(const Tol& t, const NW_CURVE* pz, double* pdLength)
{
    if (pdLength == nullptr)
        return ax_Fail("st_CalcUpperLimitOfCurveLength", 1, "NULL pointer");
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0)
        return ax_Fail("st_CalcUpperLimitOfCurveLength", 2, "nwGetInt");
    double p[3], q[3], d[3];
    if (ac_GetNbcCptOrd(t.a[1], pz, 0, p) != 0)
        return ax_Fail("st_CalcUpperLimitOfCurveLength", 3, "ac_GetNbcCptOrd");
    *pdLength = 0.0;
    // With positive weights the polygon is an upper bound for the arc, so a sum not above
    // dMinLength rules a curve out without integrating it. The points (0,0,0), (3,4,0), (3,10,0)
    // give 5 + 6 = 11.
    for (int32_t i = 1; i < n; ++i) {
        if (ac_GetNbcCptOrd(t.a[1], pz, i, q) != 0)
            return ax_Fail("st_CalcUpperLimitOfCurveLength", 4, "ac_GetNbcCptOrd");
        hx::Sub(q, p, d);
        *pdLength += hx::Len(d);
        std::copy(q, q + 3, p);
    }
    return 0;
}

// Box of the control points i0 .. i1.
int st_GetBoxFromBezierCurveSegment(const Tol& t, const NW_CURVE* pz, int i0, int i1, double adBox[6])
{
    for (int i = i0; i <= i1; ++i) {
        double p[3];
        if (ac_GetNbcCptOrd(t.a[1], pz, i, p) != 0)
            return ax_Fail("st_GetBoxFromBezierCurveSegment", 1, "ac_GetNbcCptOrd");
        for (int k = 0; k < 3; ++k) {
            // The first point sets the box, so the caller may pass it unset; minima go to 0..2 and
            // maxima to 3..5. For a run from junction to junction this box holds the curve as
            // well, since a Bezier segment with positive weights stays in the hull of its control
            // points.
            adBox[k] = i == i0 ? p[k] : std::min(adBox[k], p[k]);
            adBox[k + 3] = i == i0 ? p[k] : std::max(adBox[k + 3], p[k]);
        }
    }
    return 0;
}

// Junction i of a Bezier-form curve: its point, knot and chord.
int st_GetInfoOfPointOnBezierCurve(const Tol& t, const NW_CURVE* pz, int i, int s, double q[3], double* pdKnot,
                                   double adChord[3])
{
    const int k1 = pz->mord - 1;
    double r[3];
    // In Bezier form junction i is control point i * (order - 1). For order 4 and knots 0 0 0 0 1
    // 1 1 2 2 2 3 3 3 3, junction 2 is control point 6 and its parameter is knot[6 + 3] = 2.
    if (ac_GetNbcCptOrd(t.a[1], pz, i * k1, q) != 0)
        return 1;
    *pdKnot = pz->knot[i * k1 + k1];
    // The last junction has no successor and takes the chord from the one before it. Either way
    // the chord points towards growing parameters, which the sign test in
    // st_IsPointNearBezierCurve relies on. The curve must have at least one segment, or i - 1
    // would be out of range.
    if (i < s) {
        if (ac_GetNbcCptOrd(t.a[1], pz, (i + 1) * k1, r) != 0)
            return 1;
        hx::Sub(r, q, adChord);
    } else {
        if (ac_GetNbcCptOrd(t.a[1], pz, (i - 1) * k1, r) != 0)
            return 1;
        hx::Sub(q, r, adChord);
    }
    return 0;
}

// Whether the point lies within dTol of a Bezier-form curve: the junctions
// themselves, then the segments whose ends see the point on opposite sides.
int st_IsPointNearBezierCurve(const Tol& t, double dTol, const double adP[3], const NW_CURVE* pz, int* pbNear)
{
    if (pbNear == nullptr)
        return ax_Fail("st_IsPointNearBezierCurve", 1, "NULL pointer");
    *pbNear = 0;
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0 || k < 2)
        return ax_Fail("st_IsPointNearBezierCurve", 2, "nwGetInt");
    const int s = (n - 1) / (k - 1);
    double q[3], c[3], dKnot = 0.0, d[3];
    if (st_GetInfoOfPointOnBezierCurve(t, pz, 0, s, q, &dKnot, c) != 0)
        return ax_Fail("st_IsPointNearBezierCurve", 3, "st_GetInfoOfPointOnBezierCurve");
    hx::Sub(adP, q, d);
    if (hx::Len(d) < dTol) {
        *pbNear = 1;
        return 0;
    }
    bool bDegenerate = hx::Len(c) < t.a[1] || hx::Len(d) < t.a[1];
    double g = bDegenerate ? 0.0 : hx::Dot(d, c), dPrevKnot = dKnot, adPrevChord[3] = {c[0], c[1], c[2]};
    for (int i = 1; i <= s; ++i) {
        if (st_GetInfoOfPointOnBezierCurve(t, pz, i, s, q, &dKnot, c) != 0)
            return ax_Fail("st_IsPointNearBezierCurve", 4, "st_GetInfoOfPointOnBezierCurve");
        hx::Sub(adP, q, d);
        if (hx::Len(d) < dTol) {
            *pbNear = 1;
            return 0;
        }
        double gi = 0.0;
        if (hx::Len(c) < t.a[1] || hx::Len(d) < t.a[1]) {
            bDegenerate = true;
        } else {
            gi = hx::Dot(d, c);
            // The dot product is positive while the point lies ahead of a junction along the chord
            // and negative once it lies behind, so a change of sign puts a foot between the two.
            // With junctions at x = 0 and 4, both chords (4,0,0) and the point (1,1,0), the values
            // are 4 and -12. A turn of the chord by 90 degrees or more is searched as well,
            // because the signs alone can miss a foot there.
            if (!bDegenerate && (gi * g <= 0.0 || hx::Dot(adPrevChord, c) <= 0.0)) {
                const double adPair[2] = {t.a[0], t.a[1]};
                int bNear = 0;
                double foot[3], tf = 0.0, df = 0.0;
                // The search covers only the parameters between the two junctions. A failure is
                // just a warning and counts as not near, so the caller at worst splits the curve
                // at this point instead of giving up.
                if (nwPrpSrch2(adPair, dTol, pz, adP, dPrevKnot, dKnot, &bNear, foot, &tf, &df) != 0) {
                    ax_Warn("st_IsPointNearBezierCurve", 0, "nwPrpSrch2");
                    bNear = 0;
                }
                if (bNear) {
                    *pbNear = 1;
                    return 0;
                }
            }
        }
        g = gi;
        dPrevKnot = dKnot;
        std::copy(c, c + 3, adPrevChord);
    }
    return 0;
}

// The runs of a Bezier-form curve between its junctions that are far from
// the other curve, kept where they can still meet the other's box.
int st_SplitCurveAtDistantPoint(const Tol& t, double dTol, const NW_CURVE* pz, NW_CURVE* pzOther,
                                const VM_OBB& zOtherBox, std::vector<CurveOwner>* pvPieces)
{
    const char* const acName = "st_SplitCurveAtDistantPoint";
    pvPieces->clear();
    if (ac_PrepareNbcPolynomial(pzOther) != 0)
        return ax_Fail(acName, 1, "ac_PrepareNbcPolynomial");
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0 || k < 2)
        return ax_Fail(acName, 2, "nwGetInt");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0)
        return ax_Fail(acName, 4, "gm_GetCurveParamRange");
    const int s = (n - 1) / (k - 1);
    // Control point indices of the breaks, ascending, with both ends of the curve always among
    // them.
    std::vector<int> vBreak = {0};
    for (int i = 0; i <= s; ++i) {
        double p[3];
        if (ac_GetNbcCptOrd(t.a[1], pz, i * (k - 1), p) != 0)
            return ax_Fail(acName, 11, "ac_GetNbcCptOrd");
        int bIn = 0, bNear = 0;
        // The box test comes first because it is cheap: a junction outside the other curve's box
        // counts as far and needs no search.
        if (vmOBBPntInt(dTol, &zOtherBox, p, &bIn) != 0)
            return ax_Fail(acName, 12, "vmOBBPntInt");
        if (bIn && st_IsPointNearBezierCurve(t, dTol, p, pzOther, &bNear) != 0)
            return ax_Fail(acName, 13, "st_IsPointNearBezierCurve");
        // For order 4 with 16 points, the junctions 0 to 5 are control points 0, 3, 6, 9, 12 and
        // 15. If junctions 2 and 3 are far, the breaks are 0, 6, 9, 15 and the runs 0-6, 6-9 and
        // 9-15. Inner junctions of a run are therefore near the other curve, which
        // st_CalcOverlapLengthFor1Curve uses later.
        if (!(bIn && bNear) && i != 0 && i != s)
            vBreak.push_back(i * (k - 1));
    }
    vBreak.push_back(n - 1);
    // No inner junction is far, so the whole curve is one piece and is passed on without a box
    // test.
    if (vBreak.size() == 2) {
        CurveOwner z;
        if (nwCpyNbs(pz, &z.p) != 0)
            return ax_Fail(acName, 22, "nwCpyNbs");
        pvPieces->push_back(std::move(z));
        return 0;
    }
    for (size_t r = 0; r + 1 < vBreak.size(); ++r) {
        double adBox[6];
        int bMeet = 0;
        // A run with two far ends may still come close in its middle, so it is dropped only when
        // the box of its control points misses the other curve's box. All runs can be dropped,
        // which leaves the list empty.
        if (st_GetBoxFromBezierCurveSegment(t, pz, vBreak[r], vBreak[r + 1], adBox) != 0)
            return ax_Fail(acName, 23, "st_GetBoxFromBezierCurveSegment");
        if (vmOBBAABBInt(dTol, &zOtherBox, adBox, &bMeet) != 0)
            return ax_Fail(acName, 24, "vmOBBAABBInt");
        if (!bMeet)
            continue;
        // Adding order - 1 turns a control point index at a junction into the index of its knot:
        // for order 4, break 6 reads knot[9].
        const double adRange[2] = {pz->knot[vBreak[r] + k - 1], pz->knot[vBreak[r + 1] + k - 1]};
        if (!(adRange[1] > adRange[0]))
            return ax_Fail(acName, 25, "knot range");
        CurveOwner z;
        if (nwExtractNbcByParameters(&t.z, pz, adRange, &z.p) != 0)
            return ax_Fail(acName, 26, "nwExtractNbcByParameters");
        pvPieces->push_back(std::move(z));
    }
    return 0;
}

// From a parameter near the other curve towards one far from it: where the
// curve leaves the tolerance band, to a thousandth of the tolerance.
int st_GetPreciseOverlapRangeWithBinarySearch(const Tol& t, double dTol, const NW_CURVE* pz, double dNear,
                                              double dFar, const NW_CURVE* pzOther, double* pdResult)
{
    const char* const acName = "st_GetPreciseOverlapRangeWithBinarySearch";
    double dMid = dNear, dFoot = 0.0;
    // dNear stays on the near side and dFar on the far side; the caller must pass them that way
    // round. dNear may be the larger parameter, so one loop serves both the start and the end of a
    // stretch. For 0 and 1 with the edge at 0.3 the midpoints are 0.5, 0.25, 0.375. Twenty
    // halvings narrow the interval about a million times, which ends the loop even if the distance
    // never gets within 0.001 * dTol.
    for (int it = 0; it < 20; ++it) {
        dMid = 0.5 * (dNear + dFar);
        double p[3], foot[3], d = 0.0, tf = 0.0;
        if (ax_gtptvc(t.a, 0, dMid, const_cast<NW_CURVE*>(pz), p, nullptr, nullptr) != 0)
            return ax_Fail(acName, 1, "ax_gtptvc");
        // The first projection has no starting value. Later ones start from the foot of the
        // previous midpoint, since the midpoint moves half as far with each round.
        if (it == 0) {
            if (ax_cvprp0(t.a, 0.9 * dTol, pzOther, p, &tf, foot, &d) != 0)
                return ax_Fail(acName, 2, "ax_cvprp0");
        } else if (ax_cvprp1(t.a, 0.9 * dTol, pzOther, p, dFoot, &tf, foot, &d) != 0) {
            return ax_Fail(acName, 3, "ax_cvprp1");
        }
        dFoot = tf;
        if (std::fabs(d - dTol) < 0.001 * dTol)
            break;
        if (d > dTol)
            dFar = dMid;
        else
            dNear = dMid;
    }
    *pdResult = dMid;
    return 0;
}

// The stretch of one piece that lies within dTol of the other: *pbFound 0
// when the piece stays away from it.
int st_CalcOverlapLengthFor1Curve(const Tol& t, double dTol, const NW_CURVE* pz, const NW_CURVE* pzOther,
                                  int* pbFound, double* pdLength, double adRange[2])
{
    const char* const acName = "st_CalcOverlapLengthFor1Curve";
    *pbFound = 0;
    int32_t k = 0, n = 0, m = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0 || k < 2)
        return ax_Fail(acName, 1, "nwGetInt");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0)
        return ax_Fail(acName, 2, "gm_GetCurveParamRange");
    double aadEnd[2][3];
    if (ac_GetNbcCptOrd(t.a[1], pz, 0, aadEnd[0]) != 0)
        return ax_Fail(acName, 3, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(t.a[1], pz, n - 1, aadEnd[1]) != 0)
        return ax_Fail(acName, 4, "ac_GetNbcCptOrd");
    const int s = (n - 1) / (k - 1);
    const double adT[2] = {t0, t1};
    // The stretch starts as the whole piece, and an end is pulled in only when it is found far
    // from the other curve. With both ends near, no search is needed.
    double r[2] = {t0, t1};
    if (s > 1) {
        for (int j = 0; j < 2; ++j) {
            double tf = 0.0, foot[3], d = 0.0;
            if (ax_cvprp0(t.a, dTol, pzOther, aadEnd[j], &tf, foot, &d) != 0)
                return ax_Fail(acName, 11, "ax_cvprp0");
            if (d < dTol)
                continue;
            // The junction next to a far end serves as the near side, since the split left only
            // near junctions inside a piece. For order 4 and 10 points, knot[4] closes the first
            // segment and knot[9] opens the last.
            const int iKnot = j == 0 ? k : n - 1;
            if (iKnot < 0 || iKnot >= n + k)
                return ax_Fail(acName, 12, "knot index");
            if (st_GetPreciseOverlapRangeWithBinarySearch(t, dTol, pz, pz->knot[iKnot], adT[j], pzOther, &r[j]) != 0)
                return ax_Fail(acName, 13, "st_GetPreciseOverlapRangeWithBinarySearch");
        }
    } else {
        // A single segment has no inner junction to start from, so its two ends decide: one near
        // end gives the near side for the search towards the other.
        bool abNear[2];
        for (int j = 0; j < 2; ++j) {
            double tf = 0.0, foot[3], d = 0.0;
            if (ax_cvprp0(t.a, dTol, pzOther, aadEnd[j], &tf, foot, &d) != 0)
                return ax_Fail(acName, 21, "ax_cvprp0");
            abNear[j] = d < dTol;
        }
        if (abNear[0] && !abNear[1]) {
            if (st_GetPreciseOverlapRangeWithBinarySearch(t, dTol, pz, t0, t1, pzOther, &r[1]) != 0)
                return ax_Fail(acName, 22, "st_GetPreciseOverlapRangeWithBinarySearch");
        } else if (!abNear[0] && abNear[1]) {
            if (st_GetPreciseOverlapRangeWithBinarySearch(t, dTol, pz, t1, t0, pzOther, &r[0]) != 0)
                return ax_Fail(acName, 23, "st_GetPreciseOverlapRangeWithBinarySearch");
        } else if (!abNear[0] && !abNear[1]) {
            // Both ends are far, but the other curve may be shorter and lie over the middle of
            // this one. Its midpoint is projected here to get a near parameter u.
            double o0 = 0.0, o1 = 0.0, p[3], foot[3], d = 0.0, u = 0.0;
            if (gm_GetCurveParamRange(pzOther, &o0, &o1) != 0)
                return ax_Fail(acName, 31, "gm_GetCurveParamRange");
            if (ax_gtptvc(t.a, 0, 0.5 * (o0 + o1), const_cast<NW_CURVE*>(pzOther), p, nullptr, nullptr) != 0)
                return ax_Fail(acName, 32, "ax_gtptvc");
            if (ax_cvprp0(t.a, dTol, pz, p, &u, foot, &d) != 0)
                return ax_Fail(acName, 33, "ax_cvprp0");
            if (d > dTol) {
                // The midpoint did not help, so the closest approach is sought instead. If
                // itCrvCrv fails, its errors are cleared and gm_ItNbNb takes over, where only a
                // positive code is fatal. A distance above dTol or no pair at all means the piece
                // stays away, and *pbFound remains 0.
                IT_CC_RESULT zCC;
                itInitCCResult(&zCC);
                if (itCrvCrv(&t.z, dTol, 1, pz, pzOther, &zCC) == 0) {
                    if (zCC.dist > dTol)
                        return 0;
                    u = zCC.t1;
                } else {
                    erClear();
                    int nPair = 8;
                    double adPair[16];
                    const int iCode = gm_ItNbNb(t.a, dTol, pz, pzOther, &nPair, adPair);
                    erClear();
                    if (iCode > 0)
                        return ax_Fail(acName, 34, "gm_ItNbNb");
                    if (nPair < 1)
                        return 0;
                    // Pairs are stored as two values each, so 16 values hold the 8 pairs allowed;
                    // the first value of the first pair is used as the parameter on pz.
                    u = adPair[0];
                }
            }
            // Both searches start at u and run outwards, one to each end of the piece, so the
            // stretch found surrounds u.
            if (st_GetPreciseOverlapRangeWithBinarySearch(t, dTol, pz, u, t0, pzOther, &r[0]) != 0 ||
                st_GetPreciseOverlapRangeWithBinarySearch(t, dTol, pz, u, t1, pzOther, &r[1]) != 0)
                return ax_Fail(acName, 35, "st_GetPreciseOverlapRangeWithBinarySearch");
        }
    }
    double dLen = 0.0;
    if (nwLenNbs(&t.z, r[0], r[1], pz, &dLen) != 0)
        return ax_Fail(acName, 31, "nwLenNbs");
    adRange[0] = r[0];
    adRange[1] = r[1];
    *pdLength = dLen;
    *pbFound = 1;
    return 0;
}

// Result for a pair of curves: index 0 is the first curve, index 1 the second. The zeros matter,
// because a piece that stays away writes nothing and must then count as length 0.
struct Overlap {
    double dLen[2] = {0.0, 0.0};
    double adRange[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
};

// Returns 1 when the range and 2 when the length fails. Callers add this to a base of their own:
// st_RefineArcLengthOverlap reports 11 and 12 for the first curve, 21 and 22 for the second.
int st_WholeCurve(const Tol& t, const NW_CURVE* pz, double* pdLength, double adRange[2])
{
    if (gm_GetCurveParamRange(pz, &adRange[0], &adRange[1]) != 0)
        return 1;
    return nwLenNbs(&t.z, adRange[0], adRange[1], pz, pdLength) != 0 ? 2 : 0;
}

// The overlap of two pieces, each measured on the other.
int st_RefineArcLengthOverlap(const Tol& t, double dTol, double dMinLength, NW_CURVE* pzA, NW_CURVE* pzB, int bAOnB,
                              int bBOnA, Overlap* pz)
{
    const char* const acName = "st_RefineArcLengthOverlap";
    double dA = 0.0, dB = 0.0;
    if (st_CalcUpperLimitOfCurveLength(t, pzA, &dA) != 0 || st_CalcUpperLimitOfCurveLength(t, pzB, &dB) != 0)
        return ax_Fail(acName, 1, "st_CalcUpperLimitOfCurveLength");
    // Both bounds must fail before the pair is skipped, since the longer of the two lengths is
    // what counts. The result then keeps its zeros and the return is still 0.
    if (!(dA > dMinLength) && !(dB > dMinLength))
        return 0;
    if (ac_PrepareNbcPolynomial(pzA) != 0)
        return ax_Fail(acName, 2, "ac_PrepareNbcPolynomial");
    if (ac_PrepareNbcPolynomial(pzB) != 0)
        return ax_Fail(acName, 3, "ac_PrepareNbcPolynomial");
    NW_CURVE* apz[2] = {pzA, pzB};
    const int abOn[2] = {bAOnB, bBOnA};
    for (int c = 0; c < 2; ++c) {
        // A curve known to lie on the other is taken whole; only a curve without that flag has its
        // ends searched.
        if (abOn[c]) {
            const int i = st_WholeCurve(t, apz[c], &pz->dLen[c], pz->adRange[c]);
            if (i != 0)
                return ax_Fail(acName, 10 * c + 10 + i, i == 1 ? "gm_GetCurveParamRange" : "nwLenNbs");
        } else {
            int bFound = 0;
            if (st_CalcOverlapLengthFor1Curve(t, dTol, apz[c], apz[1 - c], &bFound, &pz->dLen[c], pz->adRange[c]) !=
                0)
                return ax_Fail(acName, 10 * c + 13, "st_CalcOverlapLengthFor1Curve");
        }
    }
    return 0;
}

// Sample parameters inside the range of a curve, order-many per span,
// three times that for a rational curve; the curve broken at all of them.
int st_BreakAtSamples(const Tol& t, const NW_CURVE* pz, CurveOwner* pBroken)
{
    const char* const acName = "st_CalcArcLengthOverlap";
    int32_t k = 0, n = 0, m = 0;
    int bRat = 0;
    if (nwGetInt(pz, &k, &n, &m) != 0)
        return ax_Fail(acName, 11, "nwGetInt");
    if (ac_GetNbcRational(pz, &bRat) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcRational");
    int nSample = 0;
    double* pdSample = nullptr;
    // A rational curve of order 4 asks for 12 steps, a plain one for 4. The extra junctions give
    // the split more places to test, so a far part is cut off more closely.
    if (gm_SamplePointsOnCurve(t.a[1], const_cast<NW_CURVE*>(pz), bRat == 1 ? 3 * k : k, &nSample, &pdSample) != 0)
        return ax_Fail(acName, 13, "gm_SamplePointsOnCurve");
    std::vector<double> v;
    // The first and last samples are the ends of the curve, where there is nothing to break.
    for (int i = 1; i + 1 < nSample; ++i)
        v.push_back(pdSample[i]);
    ax_free(reinterpret_cast<void**>(&pdSample));
    if (v.empty())
        return nwCpyNbs(pz, &pBroken->p) != 0 ? ax_Fail(acName, 14, "nwCpyNbs") : 0;
    if (nwInsNtsToBreak(&t.z, static_cast<int32_t>(v.size()), v.data(), pz, &pBroken->p) != 0)
        return ax_Fail(acName, 14, "nwInsNtsToBreak");
    return 0;
}

// The longest stretch along which pieces of the two curves stay within
// dTol of each other; *pbFound 0 when the curves cannot overlap longer
// than dMinLength.
int st_CalcArcLengthOverlap(const Tol& t, double dTol, double dMinLength, NW_CURVE* pzA, NW_CURVE* pzB, int bAOnB,
                            int bBOnA, int* pbFound, Overlap* pzBest)
{
    const char* const acName = "st_CalcArcLengthOverlap";
    *pbFound = 0;
    double aadBox[2][6];
    NW_CURVE* apz[2] = {pzA, pzB};
    for (int c = 0; c < 2; ++c)
        if (nwBoxNbs2(&t.z, apz[c], 3, aadBox[c], aadBox[c] + 3) != 0)
            return ax_Fail(acName, 1, "nwBoxNbs2");
    // From here on cheap tests come before costly ones: axis-aligned boxes, oriented boxes, then
    // the length bounds. Any of them can end the search with *pbFound 0 and no error.
    if (!hxBoxInt(dTol, aadBox[0], aadBox[1]))
        return 0;
    VM_OBB azObb[2];
    for (int c = 0; c < 2; ++c)
        if (vmOBBNbc(&t.z, t.a[0], apz[c], &azObb[c]) != 0)
            return ax_Fail(acName, 2, "vmOBBNbc");
    int bMeet = 0;
    if (vmOBBsInt(dTol, &azObb[0], &azObb[1], &bMeet) != 0)
        return ax_Fail(acName, 3, "vmOBBsInt");
    if (!bMeet)
        return 0;
    double adBound[2];
    for (int c = 0; c < 2; ++c)
        if (st_CalcUpperLimitOfCurveLength(t, apz[c], &adBound[c]) != 0)
            return ax_Fail(acName, 4, "st_CalcUpperLimitOfCurveLength");
    if (!(adBound[0] > dMinLength) && !(adBound[1] > dMinLength))
        return 0;
    const int abOn[2] = {bAOnB, bBOnA};
    std::vector<CurveOwner> avPieces[2];
    for (int c = 0; c < 2; ++c) {
        // A curve lying wholly on the other has no far part to cut away, so it stays in one piece.
        if (abOn[c]) {
            CurveOwner z;
            if (nwCpyNbs(apz[c], &z.p) != 0)
                return ax_Fail(acName, 21 + 3 * c, "nwCpyNbs");
            avPieces[c].push_back(std::move(z));
            continue;
        }
        CurveOwner zBroken;
        if (st_BreakAtSamples(t, apz[c], &zBroken) != 0)
            return ax_Fail(acName, 14, "nwInsNtsToBreak");
        if (st_SplitCurveAtDistantPoint(t, dTol, zBroken.p, apz[1 - c], azObb[1 - c], &avPieces[c]) != 0)
            return ax_Fail(acName, 23 + 3 * c, "st_SplitCurveAtDistantPoint");
    }
    // Boxes run parallel to the pieces: avBox[c][i] belongs to avPieces[c][i], so both lists must
    // grow together.
    std::vector<std::array<double, 6>> avBox[2];
    for (int c = 0; c < 2; ++c)
        for (const CurveOwner& z : avPieces[c]) {
            std::array<double, 6> a;
            if (nwBoxNbs2(&t.z, z.p, 3, a.data(), a.data() + 3) != 0)
                return ax_Fail(acName, 33, "nwBoxNbs2");
            avBox[c].push_back(a);
        }
    // Pairs are ranked by the longer of their two lengths, and stretches of neighbouring pairs are
    // not added up. If no pair gives a length above 0, *pzBest is left as it came although
    // *pbFound becomes 1, so callers that need a minimum must check the lengths too.
    double dBest = 0.0;
    for (size_t i = 0; i < avPieces[0].size(); ++i)
        for (size_t j = 0; j < avPieces[1].size(); ++j) {
            if (!hxBoxInt(dTol, avBox[0][i].data(), avBox[1][j].data()))
                continue;
            Overlap z;
            if (st_RefineArcLengthOverlap(t, dTol, dMinLength, avPieces[0][i].p, avPieces[1][j].p, bAOnB, bBOnA,
                                          &z) != 0)
                return ax_Fail(acName, 41, "st_RefineArcLengthOverlap");
            if (std::max(z.dLen[0], z.dLen[1]) > dBest) {
                dBest = std::max(z.dLen[0], z.dLen[1]);
                *pzBest = z;
            }
        }
    *pbFound = 1;
    return 0;
}

// One curve lying on the other: the whole of it, and on the other the
// stretch under it.
int st_AreCrvsOverlapping(const Tol& t, double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int* pbOverlapping,
                          Overlap* pz)
{
    const char* const acName = "st_AreCrvsOverlapping";
    *pbOverlapping = 0;
    int bAOnB = 0, bBOnA = 0;
    if (gm_CheckOnNbs(t.a, dTol, pzA, pzB, &bAOnB) != 0)
        return ax_Fail(acName, 2, "gm_CheckOnNbs");
    if (gm_CheckOnNbs(t.a, dTol, pzB, pzA, &bBOnA) != 0)
        return ax_Fail(acName, 3, "gm_CheckOnNbs");
    // Each curve lies on the other, so both are reported over their full range and nothing needs
    // to be searched.
    if (bAOnB && bBOnA) {
        for (int c = 0; c < 2; ++c) {
            const int i = st_WholeCurve(t, c == 0 ? pzA : pzB, &pz->dLen[c], pz->adRange[c]);
            if (i != 0)
                return ax_Fail(acName, 11 + 2 * c + (i - 1), i == 1 ? "gm_GetCurveParamRange" : "nwLenNbs");
        }
        *pbOverlapping = 1;
    } else if (bAOnB || bBOnA) {
        int bFound = 0;
        // A minimum of -1 switches the length rejections off, as no bound is below 0. A contained
        // curve thus counts however short it is, and bFound is not consulted.
        if (st_CalcArcLengthOverlap(t, dTol, -1.0, pzA, pzB, bAOnB, bBOnA, &bFound, pz) != 0)
            return ax_Fail(acName, 21, "st_CalcArcLengthOverlap");
        *pbOverlapping = 1;
    }
    return 0;
}

// Plane through the point with normal adN and in-plane axes adX, adY.
struct PlaneOwner {
    // Filled by ac_CreatePlane and freed when the owner leaves its scope, which covers the early
    // returns of the plane test.
    NF_PLANE* p = nullptr;
    ~PlaneOwner() { nfFreGeo(reinterpret_cast<void**>(&p)); }
};

// Arc length of the curve between its common end and where it leaves the
// band through the plane; the crossing parameters ascend.
int st_LeaveLength(const Tol& t, const NW_CURVE* pz, bool bAtStart, double dMinLength, const double adCross[2],
                   int nCross, int iCode, double* pdLen)
{
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0)
        return ax_Fail("st_CheckOverlapForConnectedCurves", 31, "gm_GetCurveParamRange");
    // With one crossing both values are the same. With the shared end at the start the first
    // crossing is where the curve leaves, otherwise the last one.
    const double pmin = adCross[0], pmax = adCross[nCross - 1];
    double a = bAtStart ? t0 : pmax, b = bAtStart ? pmin : t1;
    if (nwLenNbs(&t.z, a, b, pz, pdLen) != 0)
        return ax_Fail("st_CheckOverlapForConnectedCurves", iCode, "nwLenNbs");
    // Two crossings mean the curve came back into the band, so if the first part is short the part
    // beyond the other crossing is measured instead. For a range 0..10, crossings at 2 and 7 and
    // the shared end at the start, that is first 0..2, then 7..10.
    if (*pdLen < dMinLength && nCross == 2) {
        a = bAtStart ? pmax : t0;
        b = bAtStart ? t1 : pmin;
        if (nwLenNbs(&t.z, a, b, pz, pdLen) != 0)
            return ax_Fail("st_CheckOverlapForConnectedCurves", iCode + 2, "nwLenNbs");
    }
    return 0;
}

// Curves that only share one end and part from it at once: *pbConnected 1.
int st_CheckOverlapForConnectedCurves(const Tol& t, double dTol, double dMinLength, const NW_CURVE* pzA,
                                      const NW_CURVE* pzB, int* pbConnected)
{
    const char* const acName = "st_CheckOverlapForConnectedCurves";
    if (pbConnected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbConnected = 0;
    const NW_CURVE* apz[2] = {pzA, pzB};
    int32_t an[2];
    // First index the curve, second its start or end. The chords are the first and last legs of
    // the control polygon and give the end tangents, both pointing towards growing parameters.
    double aaadEnd[2][2][3], aaadChord[2][2][3];
    for (int c = 0; c < 2; ++c) {
        int32_t k = 0, m = 0;
        if (nwGetInt(apz[c], &k, &an[c], &m) != 0 || an[c] < 2)
            return ax_Fail(acName, 1, "nwGetInt");
        double p1[3], pn[3];
        if (ac_GetNbcCptOrd(t.a[1], apz[c], 0, aaadEnd[c][0]) != 0 ||
            ac_GetNbcCptOrd(t.a[1], apz[c], 1, p1) != 0 ||
            ac_GetNbcCptOrd(t.a[1], apz[c], an[c] - 1, aaadEnd[c][1]) != 0 ||
            ac_GetNbcCptOrd(t.a[1], apz[c], an[c] - 2, pn) != 0)
            return ax_Fail(acName, 2 + c, "ac_GetNbcCptOrd");
        hx::Sub(p1, aaadEnd[c][0], aaadChord[c][0]);
        hx::Sub(aaadEnd[c][1], pn, aaadChord[c][1]);
    }
    int nPair = 0, ea = 0, eb = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            double d[3];
            hx::Sub(aaadEnd[0][i], aaadEnd[1][j], d);
            if (hx::Len(d) < t.a[0])
                ++nPair, ea = i, eb = j;
        }
    // Exactly one pair of ends may coincide. With none, or with several as for curves that share
    // both ends, this test cannot decide, and the return of 0 with *pbConnected 0 leads on to the
    // full comparison.
    if (nPair != 1)
        return 0;
    const int aiEnd[2] = {ea, eb};
    double M[3], aaT[2][3];
    for (int k = 0; k < 3; ++k)
        M[k] = 0.5 * (aaadEnd[0][ea][k] + aaadEnd[1][eb][k]);
    for (int c = 0; c < 2; ++c) {
        double v[3];
        // Both directions must lead away from the shared point, so the chord at a curve's end is
        // reversed.
        for (int k = 0; k < 3; ++k)
            v[k] = aiEnd[c] == 0 ? aaadChord[c][0][k] : -aaadChord[c][1][k];
        if (hxVecNrm(t.a[1], v, aaT[c]) < t.a[1])
            return 0;
    }
    double dAlpha = 0.0;
    if (hxVecRad(t.a[1], aaT[0], aaT[1], &dAlpha) != 0)
        return 0;
    // At a sharp angle the curves may stay within dTol for too long to be ruled out here. For
    // dMinLength 1 and dTol 0.01, an angle of 60 degrees gives 0.5 and goes on, while 1 degree
    // gives about 0.0087 and stops.
    if (dAlpha < 0.5 * M_PI && dTol > std::sin(0.5 * dAlpha) * dMinLength)
        return 0;
    // The separating plane through M with normal U towards A's side.
    double U[3], X[3], Y[3], n[3];
    // X halves the angle between the directions, Y is normal to both, and X x Y points to the
    // first curve's side. Directions (1,0,0) and (0,1,0) give Y = (0,0,1), X = (0.71,0.71,0) and U
    // = (0.71,-0.71,0), which has a positive product with the first and a negative one with the
    // second.
    hx::Cross(aaT[0], aaT[1], n);
    if (hxVecNrm(t.a[1], n, Y) >= t.a[1]) {
        const double sum[3] = {aaT[0][0] + aaT[1][0], aaT[0][1] + aaT[1][1], aaT[0][2] + aaT[1][2]};
        if (hxVecNrm(t.a[1], sum, X) < t.a[1])
            return 0;
        hx::Cross(X, Y, U);
    } else {
        // The directions lie on one line and span no plane, so the first curve's own direction
        // becomes the normal. X and Y are chosen so that X x Y is U again; when U is along z, the
        // sign of Y follows the sign of U[2] for that reason.
        std::copy(aaT[0], aaT[0] + 3, U);
        if (std::hypot(U[0], U[1]) < t.a[1]) {
            X[0] = 1, X[1] = 0, X[2] = 0;
            Y[0] = 0, Y[1] = U[2] > 0 ? 1 : -1, Y[2] = 0;
        } else {
            const double v[3] = {-U[1], U[0], 0.0};
            hxVecNrm(t.a[1], v, X);
            hx::Cross(U, X, Y);
        }
    }
    // Quick test on the control polygons.
    const double dTheta = dMinLength > 0.0 ? std::asin(std::min(1.0, dTol / dMinLength)) : 0.5 * M_PI;
    // dTheta is the least climb that carries a leg out of the band within dMinLength. For dTol 0.1
    // and dMinLength 1 it is about 5.7 degrees, so legs of the first curve may be at most 84.3
    // degrees from U and those of the second at least 95.7.
    bool bPass = true;
    for (int c = 0; c < 2 && bPass; ++c) {
        const int nPt = an[c];
        if (nPt < 2) {
            bPass = false;
            break;
        }
        double Yp[3], Xp[3];
        if (ac_GetNbcCptOrd(t.a[1], apz[c], aiEnd[c] == 0 ? 0 : nPt - 1, Yp) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcCptOrd");
        bool bBeyond = false, bFail = false;
        // The walk starts at the shared end and moves away from it, so the legs are seen in the
        // direction in which the curves part.
        for (int w = 1; w < nPt && !bFail; ++w) {
            if (ac_GetNbcCptOrd(t.a[1], apz[c], aiEnd[c] == 0 ? w : nPt - 1 - w, Xp) != 0)
                return ax_Fail(acName, 13, "ac_GetNbcCptOrd");
            double e[3], r[3], phi = 0.0;
            hx::Sub(Xp, Yp, e);
            // A leg too short to have a direction is skipped without moving Yp, so its length goes
            // into the next leg.
            if (hx::Len(e) < t.a[1] || hxVecRad(t.a[1], U, e, &phi) != 0)
                continue;
            hx::Sub(Xp, M, r);
            const double s = hx::Dot(r, U);
            if (c == 0) {
                bFail = phi > 0.5 * M_PI - dTheta;
                // s is the signed distance from the separating plane. At least one control point
                // must get past dTol on its own side, or the curve could remain inside the band
                // along its whole length.
                bBeyond = bBeyond || s > dTol;
            } else {
                bFail = phi < 0.5 * M_PI + dTheta;
                bBeyond = bBeyond || s < -dTol;
            }
            std::copy(Xp, Xp + 3, Yp);
        }
        bPass = !bFail && bBeyond;
    }
    if (bPass) {
        *pbConnected = 1;
        return 0;
    }
    // Plane test: each curve crosses its own band plane and not the other's.
    PlaneOwner azPlane[2];
    // Passing the quick test is enough, but failing it proves nothing, so the real curves are now
    // cut with two planes. They lie dTol to either side of M, the first on the first curve's side
    // and the second opposite.
    for (int c = 0; c < 2; ++c) {
        const double sg = c == 0 ? 1.0 : -1.0;
        const double O[3] = {M[0] + sg * dTol * U[0], M[1] + sg * dTol * U[1], M[2] + sg * dTol * U[2]};
        if (ac_CreatePlane(O, X, Y, U, -1e16, 1e16, -1e16, 1e16, &azPlane[c].p) != 0)
            return ax_Fail(acName, 21, "ac_CreatePlane");
    }
    double aadCross[2][2];
    int anCross[2];
    for (int pl = 0; pl < 2; ++pl)
        for (int c = 0; c < 2; ++c) {
            int32_t nPt = 0, bIn = 0;
            IT_PLANE_CURVE_POINT* pzPt = nullptr;
            if (itPlnCrv(&t.z, azPlane[pl].p, apz[c], &nPt, &pzPt, &bIn) != 0) {
                std::free(pzPt);
                ax_Warn(acName, 0, "itPlnCrv");
                return 0;
            }
            // The parameters are copied before the point list is freed. With a single crossing
            // both entries hold the same value.
            if (pl == c && nPt >= 1 && nPt <= 2) {
                anCross[c] = nPt;
                aadCross[c][0] = pzPt[0].t;
                aadCross[c][1] = pzPt[nPt - 1].t;
            }
            std::free(pzPt);
            // A curve must meet its own plane once or twice and the other plane not at all.
            // Anything else leaves the question open for the full comparison.
            if (pl == c ? (nPt < 1 || nPt > 2) : nPt != 0)
                return 0;
        }
    for (int c = 0; c < 2; ++c) {
        double dLen = 0.0;
        if (st_LeaveLength(t, apz[c], aiEnd[c] == 0, dMinLength, aadCross[c], anCross[c], 32 + c, &dLen) != 0)
            return ax_Fail(acName, 32 + c, "nwLenNbs");
        // The curve stays in the band for longer than dMinLength, so an overlap cannot be ruled
        // out by the shared end alone.
        if (dLen > dMinLength)
            return 0;
    }
    *pbConnected = 1;
    return 0;
}

// A copy in piecewise Bezier form with its polynomial segments.
int st_BezierCopy(const Tol& t, const NW_CURVE* pz, int iCode, CurveOwner* pCopy)
{
    if (nwCpyNbs(pz, &pCopy->p) != 0)
        return ax_Fail(NAME, iCode, "nwCpyNbs");
    int bBezier = 0;
    if (gm_IsBezierCrv2(t.a, 1, pCopy->p, &bBezier) != 0)
        return ax_Fail(NAME, iCode + 3, "gm_IsBezierCrv2");
    if (!bBezier) {
        int32_t bChanged = 0;
        // The call gets the address of the owner's pointer and may exchange the curve; the owner
        // then frees whichever one it holds. The later steps find junctions by counting control
        // points in steps of order - 1, which works only in this form.
        if (nwMdfKnt(&t.z, &bChanged, &pCopy->p) != 0)
            return ax_Fail(NAME, iCode + 4, "nwMdfKnt");
        if (ac_PrepareNbcPolynomial(pCopy->p) != 0)
            return ax_Fail(NAME, iCode + 5, "ac_PrepareNbcPolynomial");
    }
    return 0;
}

// Runs the tests in order and stops at the first that decides. No overlap is a success: the return
// is 0 with *pbOverlapping 0, and the length and range outputs are not written.
int st_Main(double dTol, double dMinLength, const NW_CURVE* pz1, const NW_CURVE* pz2, int* pbOverlapping,
            double* pdLength1, double* adRange1, double* pdLength2, double* adRange2)
{
    // Cleared before the null test, so a caller who passes a null curve still reads 0 here.
    if (pbOverlapping != nullptr)
        *pbOverlapping = 0;
    if (pz1 == nullptr || pz2 == nullptr || pbOverlapping == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    Tol t;
    if (ax_GetTol(t.a) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    t.z = ZB_TOL{t.a[0], t.a[1], t.a[2]};
    double aadBox[2][6];
    if (nwBoxNbs2(&t.z, pz1, 3, aadBox[0], aadBox[0] + 3) != 0)
        return ax_Fail(NAME, 11, "nwBoxNbs2");
    if (nwBoxNbs2(&t.z, pz2, 3, aadBox[1], aadBox[1] + 3) != 0)
        return ax_Fail(NAME, 12, "nwBoxNbs2");
    if (!hxBoxInt(dTol, aadBox[0], aadBox[1]))
        return 0;
    Overlap z;
    // The single exit for a positive answer. Lengths and ranges are optional and may be null one
    // by one; *pbOverlapping is set last.
    auto Hand = [&](const Overlap& o) {
        if (pdLength1 != nullptr)
            *pdLength1 = o.dLen[0];
        if (pdLength2 != nullptr)
            *pdLength2 = o.dLen[1];
        for (int k = 0; k < 2; ++k) {
            if (adRange1 != nullptr)
                adRange1[k] = o.adRange[0][k];
            if (adRange2 != nullptr)
                adRange2[k] = o.adRange[1][k];
        }
        *pbOverlapping = 1;
        return 0;
    };
    int32_t bSame = 0;
    if (gr_AreCompletelySameNbc(t.a, dTol, 1, pz1, pz2, &bSame) != 0)
        return ax_Fail(NAME, 21, "ax_AreCompletelySameNbc2");
    // Identical curves overlap over their full range, with no comparison against dMinLength. A
    // length is computed only when the caller asked for it.
    if (bSame) {
        const NW_CURVE* apz[2] = {pz1, pz2};
        const bool abWant[2] = {pdLength1 != nullptr, pdLength2 != nullptr};
        for (int c = 0; c < 2; ++c) {
            if (gm_GetCurveParamRange(apz[c], &z.adRange[c][0], &z.adRange[c][1]) != 0)
                return ax_Fail(NAME, 22 + 2 * c, "gm_GetCurveParamRange");
            if (abWant[c] && nwLenNbs(&t.z, z.adRange[c][0], z.adRange[c][1], apz[c], &z.dLen[c]) != 0)
                return ax_Fail(NAME, 23 + 2 * c, "nwLenNbs");
        }
        return Hand(z);
    }
    CurveOwner zA, zB;
    if (st_BezierCopy(t, pz1, 31, &zA) != 0)
        return 31;
    if (st_BezierCopy(t, pz2, 32, &zB) != 0)
        return 32;
    int bConnected = 0;
    // This has to come before the distance tests: near a shared end the curves are always within
    // dTol for a short way, which would otherwise be measured at full cost.
    if (st_CheckOverlapForConnectedCurves(t, dTol, dMinLength, zA.p, zB.p, &bConnected) != 0)
        return ax_Fail(NAME, 41, "st_CheckOverlapForConnectedCurves");
    if (bConnected)
        return 0;
    int bContained = 0;
    if (st_AreCrvsOverlapping(t, dTol, zA.p, zB.p, &bContained, &z) != 0)
        return ax_Fail(NAME, 51, "st_AreCrvsOverlapping");
    // Containment counts as an overlap even if the contained curve is shorter than dMinLength.
    if (bContained)
        return Hand(z);
    int bFound = 0;
    if (st_CalcArcLengthOverlap(t, dTol, dMinLength, zA.p, zB.p, 0, 0, &bFound, &z) != 0)
        return ax_Fail(NAME, 61, "st_CalcArcLengthOverlap");
    // One length above the minimum is enough. With dMinLength 1, lengths of 0.98 and 1.02 are an
    // overlap. z was still all zeros before this search, so a search that finds nothing cannot
    // pass.
    if (bFound && (z.dLen[0] > dMinLength || z.dLen[1] > dMinLength))
        return Hand(z);
    return 0;
}

} // namespace

int gm_AreCurvesPartlyOverlapping(double dTol, double dMinLength, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                  int* pbOverlapping, double* pdLength1, double* adRange1, double* pdLength2,
                                  double* adRange2)
{
    // The vectors and owners used below can throw. The exception is turned into code 99 here,
    // after the owners have freed their curves.
    try {
        return st_Main(dTol, dMinLength, pzCurve1, pzCurve2, pbOverlapping, pdLength1, adRange1, pdLength2,
                       adRange2);
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "exception");
    }
}
