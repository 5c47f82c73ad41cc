/*
 * Looks for knots at which a NURBS surface should be divided. ax_CheckSurfaceCrease2 clears its
 * outputs, asks for the aspect of the surface, then scans u and v for knots of high multiplicity
 * where the control polygon bends sharply. If switches and aspect call for it, st_DivideAnyway
 * adds parameters for narrow patches, boundaries that turn back and collapsed ends. Both steps
 * fill one pair of vectors per direction, parameters and angles, which must stay sorted by
 * parameter and equal in length. The narrow-patch scan is also callable by itself, and its u and v
 * entry points share st_NarrowScan.
 */
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"

#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/routines/intersection/gr_SurfaceSideRatio.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using patchnet::Cpt;
using patchnet::Dist;
using patchnet::Len;
using patchnet::Sub;

// An absolute distance in parameter units, not scaled to the knot range. A neighbour closer than
// this makes the strip between worth measuring in space.
constexpr double kNearParam = 0.1;

// Owner of an array from the ax_ allocator, so that the early returns below release it. To hand
// the array out, copy p and set it to null. The struct must not be copied, since both copies would
// free the same array.
struct DoubleArray {
    double* p = nullptr;
    ~DoubleArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Stops at the first failure, in which case *pd1 is not written; the callers initialise both
// values.
bool st_Range(const NF_SURFACE* pz, int iDir, double* pd0, double* pd1)
{
    return ac_GetNbfStartParam(pz, iDir, pd0) == 0 && ac_GetNbfEndParam(pz, iDir, pd1) == 0;
}

// A strip between p1 and p2 of direction iDir is skinny when both its ends
// across the other direction are no longer than 5 x model tolerance 6.
int st_CheckSkinnySurface(const double adTol[3], NF_SURFACE* pz, int iDir, double p1, double p2, int* pbSkinny)
{
    const char* const acName = "st_CheckSkinnySurface";
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 1, "Illegal flag");
    double dTol6 = 0.0;
    if (const int iRc = ax_GetTolByIndex(6, &dTol6))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    // The limit is a length in model space, so a strip with a tiny parameter width still passes if
    // its ends are long enough.
    const double w = 5.0 * dTol6;
    double o0 = 0.0, o1 = 0.0;
    if (!st_Range(pz, 1 - iDir, &o0, &o1))
        return ax_Fail(acName, 2, "ac_GetNbfStartParam");
    const ZB_TOL zTol = patchnet::Tol(adTol);
    // Points 0 and 1 span the strip at the start of the other direction, points 2 and 3 at its
    // end. Only these straight distances count; the middle of the strip is not measured.
    double aadP[4][3];
    const double adO[2] = {o0, o1}, adT[2] = {p1, p2};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            // adT holds the sides of the strip and adO the ends of the other direction, so the two
            // swap places between u and v.
            const double u = iDir == 0 ? adT[b] : adO[a], v = iDir == 0 ? adO[a] : adT[b];
            if (nfGtPtVc(&zTol, 0, u, v, pz, aadP[2 * a + b], nullptr, nullptr) != 0)
                return ax_Fail(acName, 3, "nfGtPtVc");
        }
    *pbSkinny = Dist(aadP[0], aadP[1]) <= w && Dist(aadP[2], aadP[3]) <= w ? 1 : 0;
    return 0;
}

// Crease kind: 0 none, 1 the polygon turns by more than the threshold, 2 a
// jump in parameter speed (angle 0).
int st_IsCreaseAtJoint(double z, double dThresholdDeg, bool bSpeed, double dBefore, double dAfter, const double* p0,
                       const double* p1, const double* p2, double* pdAngle)
{
    // The edges before and after the joint point p1; the angle between them is 0 when the polygon
    // runs straight on.
    double e1[3], e2[3];
    Sub(p1, p0, e1);
    Sub(p2, p1, e2);
    const double l1 = Len(e1), l2 = Len(e2);
    // An edge shorter than z has no usable direction. Leaving here also keeps zero lengths out of
    // the speed comparison.
    if (l1 < z || l2 < z)
        return 0;
    double a = 0.0;
    // A failed angle counts as no crease, so the error it raised is cleared and does not surface
    // in a later check.
    if (hxVecRad(z, e1, e2, &a) != 0) {
        erClear();
        return 0;
    }
    // The threshold is in degrees, and so are the angles handed to the caller.
    a *= 180.0 / M_PI;
    if (a > dThresholdDeg) {
        *pdAngle = a;
        return 1;
    }
    // Empty or reversed knot spans give no speed, and the divisions below rely on positive spans.
    if (bSpeed && dBefore > 0.0 && dAfter > 0.0) {
        // Speed is edge length per knot span. With spans of 0.5, edges 1 and 3 give speeds 2 and
        // 6: difference 4 over mean 4 is 1.0, a jump. Edges 1 and 2 give 2 and 4: 2 over 3 is
        // 0.67, no jump. The limit of 0.8 is reached when one speed is 7/3 of the other.
        const double s1 = l1 / dBefore, s2 = l2 / dAfter;
        if (std::fabs(s1 - s2) / ((s1 + s2) * 0.5) > 0.8) {
            *pdAngle = 0.0;
            return 2;
        }
    }
    return 0;
}

// Settings of the scan of one direction together with its result lists. It holds borrowed pointers
// only, so the surface, the tolerances and both vectors must outlive it.
struct Scan {
    const double* adTol;
    NF_SURFACE* pz;
    int iDir;
    // bSimple takes triples straight from the control points, bAll looks at all triples of a joint
    // for the largest angle, and bSpeedSwitch also lets a jump in speed count as a crease.
    bool bSimple, bAll, bSpeedSwitch;
    double dThreshold;
    // Filled in step with pvAngle; the last entry also serves as the near side of the next strip
    // test.
    std::vector<double>* pvParam;
    std::vector<double>* pvAngle;
};

// One joint of knot value t: the triples of rows m - 2, m - 1 and iRow2.
int st_ScanJoint(const Scan& s, int m, int iRow2, bool bSeam, double t, double dBefore, double dAfter)
{
    const char* const acName = s.bSimple ? "st_CheckCreaseSimpleFor1Dir" : "st_CheckCreaseFor1Dir";
    const ZB_TOL zTol = patchnet::Tol(s.adTol);
    // At a knot of multiplicity order - 1 the joint lies on row m - 1. For order 4 and knots 0 (4
    // times), 0.5 (3 times), 1 (4 times), m is 4 and the rows are 2, 3 and 4, with the joint at
    // row 3.
    const int aiRow[3] = {m - 2, m - 1, iRow2};
    std::vector<std::array<double, 9>> vTriple;
    if (s.bSimple) {
        // The rows run across the scan direction, so each control point of the other direction
        // gives one triple.
        const int nAcross = s.iDir == 0 ? s.pz->vcpnt : s.pz->ucpnt;
        for (int i = 0; i < nAcross; ++i) {
            std::array<double, 9> a;
            for (int r = 0; r < 3; ++r)
                if (!Cpt(s.pz, s.iDir == 0 ? aiRow[r] : i, s.iDir == 0 ? i : aiRow[r], &a[3 * r]))
                    return ax_Fail(acName, 2, "ac_GetNbfCptOrd");
            vTriple.push_back(a);
        }
    } else {
        // The three rows are treated as curves running along the joint, and points of equal
        // parameter on them form a triple.
        na::CurveHolder azCurve[3];
        for (int r = 0; r < 3; ++r)
            if (gr_GetNbfCptCrv(s.pz, s.iDir == 0 ? 0 : 1, aiRow[r], azCurve[r].Out()) != 0)
                return ax_Fail(acName, 3, "gm_GetNbfCptCrv");
        int n = 0;
        DoubleArray zT;
        // The parameters come from the first row alone and are used for all three, so that the
        // points of a triple correspond.
        if (gm_SamplePointsOnCurve(s.adTol[1], azCurve[0].Get(), 5, &n, &zT.p) != 0)
            return ax_Fail(acName, 4, "gm_SamplePointsOnCurve");
        for (int i = 0; i < n; ++i) {
            std::array<double, 9> a;
            for (int r = 0; r < 3; ++r)
                if (nwCvDiff(&zTol, 0, zT.p[i], azCurve[r].Get(), &a[3 * r], nullptr, nullptr) != 0)
                    return ax_Fail(acName, 5, "nwCvDiff");
            vTriple.push_back(a);
        }
    }
    double d0 = 0.0, d1 = 0.0;
    if (!st_Range(s.pz, s.iDir, &d0, &d1))
        return ax_Fail(acName, 6, "ac_GetNbfStartParam");
    // Negative means nothing found. Zero cannot serve for that, because a jump in speed is a
    // crease with angle 0.
    double dBest = -1.0;
    const int nTriple = static_cast<int>(vTriple.size());
    for (int i = 0; i < nTriple; ++i) {
        const double* p = vTriple[i].data();
        // Where the three points coincide within the fitting tolerance, as at a collapsed side,
        // the directions are meaningless.
        if (Dist(p + 3, p) < s.adTol[2] && Dist(p + 6, p + 3) < s.adTol[2])
            continue;
        // Speed is compared at the first and last triple only; the triples between them are judged
        // by angle alone.
        const bool bSpeed = s.bSpeedSwitch && (i == 0 || i == nTriple - 1);
        double dAngle = 0.0;
        if (st_IsCreaseAtJoint(s.adTol[1], s.dThreshold, bSpeed, dBefore, dAfter, p, p + 3, p + 6, &dAngle) == 0)
            continue;
        // The seam is the end of the range, so a division there cuts off no strip.
        if (!bSeam) {
            const double dPrev = s.pvParam->empty() ? d0 : s.pvParam->back();
            int bSkinny = 0;
            // The strip back to the last recorded parameter, or to the start of the range, is
            // measured only when it is narrow in parameter.
            if (t - dPrev < kNearParam) {
                if (const int iRc = st_CheckSkinnySurface(s.adTol, s.pz, s.iDir, dPrev, t, &bSkinny))
                    return ax_Fail(acName, iRc, "st_CheckSkinnySurface");
                if (bSkinny)
                    continue;
            }
            // The remainder up to the end is measured whatever its parameter width. The strip
            // tests depend on t and not on the triple, so a skinny strip rejects the joint for all
            // its triples.
            if (const int iRc = st_CheckSkinnySurface(s.adTol, s.pz, s.iDir, t, d1, &bSkinny))
                return ax_Fail(acName, iRc, "st_CheckSkinnySurface");
            if (bSkinny)
                continue;
        }
        if (dAngle > dBest)
            dBest = dAngle;
        // Without bAll the first triple that passes settles the joint, and its angle need not be
        // the largest.
        if (!s.bAll)
            break;
    }
    // Both lists grow together, and since the caller visits knots in ascending order the
    // parameters stay sorted.
    if (dBest >= 0.0) {
        s.pvParam->push_back(t);
        s.pvAngle->push_back(dBest);
    }
    return 0;
}

// Walks the distinct knots of one direction, jumping over each run of equal knots, and hands those
// of multiplicity at least order - 1 to st_ScanJoint. With order 4, 7 control points and interior
// knot 0.5 of multiplicity 3, m takes the values 0, 4 and 7, and the joint is scanned at 4.
int st_ScanDirection(const Scan& s)
{
    const char* const acName = s.bSimple ? "st_CheckCreaseSimpleFor1Dir" : "st_CheckCreaseFor1Dir";
    const ZB_TOL zTol = patchnet::Tol(s.adTol);
    const int k = s.iDir == 0 ? s.pz->uord : s.pz->vord;
    const int n = s.iDir == 0 ? s.pz->ucpnt : s.pz->vcpnt;
    const double* adK = s.iDir == 0 ? s.pz->uknot : s.pz->vknot;
    const bool bPeriodic = (s.iDir == 0 ? s.pz->uclsflg : s.pz->vclsflg) == 2;
    // m may reach n, the index of the end knot, because a periodic surface also has a joint at its
    // seam.
    for (int m = 0; m <= n;) {
        int32_t nMult = 0;
        // A multiplicity below 1 must be refused, as the loop advances by it and would never end.
        if (nfSchMnt2(&zTol, s.iDir, m, adK[m], s.pz, &nMult) != 0 || nMult < 1)
            return ax_Fail(acName, 7, "nfSchMnt2");
        const bool bSeam = m == n;
        // A run reaching past n belongs to the end of the knot vector. It is passed on only as the
        // seam of a periodic surface, and not in the simple scan.
        if (m + nMult > n && !(bSeam && bPeriodic && !s.bSimple))
            break;
        // m >= k leaves out the start knots, which have no patch before them, and for order 2 and
        // up ensures that row m - 2 exists.
        if (m >= k && nMult >= k - 1) {
            const double dBefore = adK[m] - adK[m - 1];
            // Past the seam the surface continues with its first span, whose length is taken from
            // the start of the knot vector.
            const double dAfter = bSeam ? adK[k] - adK[0] : adK[m + nMult] - adK[m];
            // At the seam the last row falls together with row 0, so the row after it is row 1:
            // with 7 rows the triple is 5, 6, 1.
            if (const int iRc = st_ScanJoint(s, m, bSeam ? 1 : m, bSeam, adK[m], dBefore, dAfter))
                return iRc;
        }
        if (bSeam)
            break;
        m += nMult;
    }
    return 0;
}

// 1 when the piece of direction iDir between a and b is more than four times
// longer than wide, 0 when not, -1 when it is shorter than the length
// tolerance; negative codes are answers, positive ones failures.
int st_CheckAspect(const double adTol[3], NF_SURFACE* pz, int iDir, double a, double b, int* piResult)
{
    const char* const acName = "CheckAspect";
    // D is the width, F the length of the piece along iDir.
    double D = 0.0, F = 0.0;
    for (double t : {a, b}) {
        na::CurveHolder zIso;
        if (ax_nbsuvv(adTol, iDir == 0 ? 1 : 2, t, pz, zIso.Out()) != 0)
            return ax_Fail(acName, 2, "ax_nbsuvv");
        double dLen = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, zIso.Get(), &dLen) != 0)
            return ax_Fail(acName, 3, "ax_CalculateCurveLengthByPassPoints");
        // The longer end counts, so a piece that shrinks to a point at one end still has a width.
        D = std::max(D, dLen);
    }
    const ZB_TOL zTol = patchnet::Tol(adTol);
    // The length is measured on the sides at 0 and 1 of the other direction, which takes that
    // direction to run over [0, 1].
    for (double t : {0.0, 1.0}) {
        na::CurveHolder zIso;
        if (ax_nbsuvv(adTol, iDir == 0 ? 2 : 1, t, pz, zIso.Out()) != 0)
            return ax_Fail(acName, 4, "ax_nbsuvv");
        double dLen = 0.0;
        if (nwLenNbs2(&zTol, a, b, zIso.Get(), &dLen) != 0)
            return ax_Fail(acName, 5, "nwLenNbs2");
        // Again the longer side counts. Length 10 and width 2 give a ratio of 5, above 4, so the
        // piece is too long; length 6 gives 3 and is acceptable.
        F = std::max(F, dLen);
    }
    double dTol5 = 0.0, dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(5, &dTol5))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    // Both ends collapsed: no width, as long as it gets.
    *piResult = F < std::max(dTol5, dTol0) ? -1 : (D <= 0.0 || F / D > 4.0 ? 1 : 0);
    return 0;
}

// Adds a division parameter with angle 0, which marks it as no crease. Equal values are not
// filtered out, so a caller that may meet one has to check first.
void st_InsertSorted(std::vector<double>* pv, std::vector<double>* pvAngle, double t)
{
    const auto it = std::lower_bound(pv->begin(), pv->end(), t);
    // The angle goes in first, because inserting into pv invalidates the iterator from which the
    // position is computed.
    pvAngle->insert(pvAngle->begin() + (it - pv->begin()), 0.0);
    pv->insert(it, t);
}

// Division parameters of a long surface: narrow patches, a boundary that
// turns back on itself, and pieces of acceptable aspect at degenerate ends.
int st_DivideAnyway(const double adTol[3], NF_SURFACE* pz, int iDir, std::vector<double>* pv,
                    std::vector<double>* pvAngle)
{
    const char* const acName = iDir == 0 ? "st_DivideUAnyway" : "st_DivideVAnyway";
    const int nKnot = (iDir == 0 ? pz->ucpnt + pz->uord : pz->vcpnt + pz->vord);
    // The scan inserts at most one value per knot.
    std::vector<double> vBuf(pv->size() + nKnot + 1);
    // The scan starts from the creases already found, since its insertion test measures strips
    // against recorded neighbours.
    std::copy(pv->begin(), pv->end(), vBuf.begin());
    int n = static_cast<int>(pv->size());
    // The flag 1 means joints only in the u call and the insertion test in the v call. Each
    // wrapper fixes the other setting to 1, so both directions run with the same rules.
    const int iRc = iDir == 0 ? gm_CheckRelativelyNarrowPatchU(adTol, 7.5, pz, 1, &n, vBuf.data(), nullptr)
                              : gm_CheckRelativelyNarrowPatchV(adTol, 7.5, pz, 1, &n, vBuf.data(), nullptr);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "gm_CheckRelativelyNarrowPatch");
    // The scan may return a knot already recorded as a crease. Both scans copy the value from the
    // same knot vector, so the exact comparison finds it and the crease keeps its angle.
    for (int i = 0; i < n; ++i)
        if (!std::binary_search(pv->begin(), pv->end(), vBuf[i]))
            st_InsertSorted(pv, pvAngle, vBuf[i]);
    // Boundary curves along the direction (3, 4 for u) and across it (1, 2).
    const int aiAlong[2] = {iDir == 0 ? 3 : 1, iDir == 0 ? 4 : 2};
    const int aiAcross[2] = {iDir == 0 ? 1 : 3, iDir == 0 ? 2 : 4};
    const ZB_TOL zTol = patchnet::Tol(adTol);
    // Returns 11 when there is no boundary curve and 12 when its length cannot be computed.
    auto Length = [&](int iWhich, NW_CURVE** ppz, double* pd) -> int {
        if (ac_GetNbfBndCrv(pz, iWhich, ppz, nullptr) != 0 || *ppz == nullptr)
            return 11;
        return ax_CalculateCurveLengthByPassPoints(adTol, *ppz, pd) == 0 ? 0 : 12;
    };
    // Only a surface with no division so far is tested for turning back; a value added here is
    // seen by the steps for collapsed ends below.
    if (pv->empty()) {
        NW_CURVE* apz[2] = {nullptr, nullptr};
        double adL[2] = {0, 0};
        for (int e = 0; e < 2; ++e)
            if (const int iRc2 = Length(aiAlong[e], &apz[e], &adL[e]))
                return ax_Fail(acName, iRc2, "ac_GetNbfBndCrv");
        // The longer of the two sides is taken to show the course of the surface.
        NW_CURVE* pzLong = adL[0] > adL[1] ? apz[0] : apz[1];
        double t0 = 0.0, t1 = 0.0, adP[3], adD0[3], adD1[3], adU0[3], adU1[3];
        if (ac_GetNbcParamRange(pzLong, &t0, &t1) != 0 || nwCvDiff(&zTol, 1, t0, pzLong, adP, adD0, nullptr) != 0 ||
            nwCvDiff(&zTol, 1, t1, pzLong, adP, adD1, nullptr) != 0)
            return ax_Fail(acName, 13, "nwCvDiff");
        // The bound is the cosine of 135 degrees: a side whose end tangents differ by more than
        // that is cut at 0.5. A half circle has opposite tangents, product -1, and is cut; a
        // quarter circle has product 0 and is not. If a tangent cannot be normalised, no cut is
        // made.
        if (hxVecUnt(adTol[1], adD0, adU0) == 0 && hxVecUnt(adTol[1], adD1, adU1) == 0 &&
            patchnet::Dot(adU0, adU1) < -0.70710678)
            st_InsertSorted(pv, pvAngle, 0.5);
    }
    double adEnd[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        NW_CURVE* pzc = nullptr;
        // The offset turns codes 11 and 12 into 21 and 22, so a failure here differs from one on
        // the sides along the direction.
        if (const int iRc2 = Length(aiAcross[e], &pzc, &adEnd[e]))
            return ax_Fail(acName, iRc2 + 10, "ac_GetNbfBndCrv");
    }
    // The halving stops long before this; the cap guards a surface that
    // never reaches an acceptable aspect.
    constexpr int kMaxSteps = 60;
    // A fixed length, independent of adTol, decides whether the end counts as collapsed.
    if (adEnd[0] < 1e-6) {
        const double f = pv->empty() ? 1.0 : pv->front();
        int r = 0;
        if (const int iRc2 = st_CheckAspect(adTol, pz, iDir, 0.0, f, &r))
            return ax_Fail(acName, iRc2, "CheckAspect");
        if (r == 1) {
            double e = 0.5;
            for (int i = 0; i < kMaxSteps && r == 1; ++i) {
                if (const int iRc2 = st_CheckAspect(adTol, pz, iDir, 0.0, e, &r))
                    return ax_Fail(acName, iRc2, "CheckAspect");
                e *= 0.5;
            }
            // Nothing is inserted when the loop ended on a piece below the length tolerance (-1)
            // or ran out of steps.
            if (r == 0)
                st_InsertSorted(pv, pvAngle, e);
        }
    }
    if (adEnd[1] < 1e-6) {
        const double f = pv->empty() ? 0.0 : pv->front();
        int r = 0;
        if (const int iRc2 = st_CheckAspect(adTol, pz, iDir, f, 1.0, &r))
            return ax_Fail(acName, iRc2, "CheckAspect");
        if (r == 1) {
            double e = pv->empty() ? 0.5 : (pv->back() + 1.0) * 0.5;
            for (int i = 0; i < kMaxSteps && r == 1; ++i) {
                if (const int iRc2 = st_CheckAspect(adTol, pz, iDir, e, 1.0, &r))
                    return ax_Fail(acName, iRc2, "CheckAspect");
                e = (e + 1.0) * 0.5;
            }
            if (r == 0)
                st_InsertSorted(pv, pvAngle, e);
        }
    }
    return 0;
}

// The strip test of a candidate knot against its recorded neighbours.
int st_CheckInsertion(const double adTol[3], NF_SURFACE* pz, int iDir, int n, const double* pdParams, double t,
                      int* pbPass)
{
    double d0 = 0.0, d1 = 0.0;
    if (!st_Range(pz, iDir, &d0, &d1))
        return ax_Fail("st_CheckInsertion", 2, "ac_GetNbfStartParam");
    // With nothing recorded, or with no parameter list given, the neighbours are the ends of the
    // range. The null test matters because in span mode n counts spans, not parameters.
    double dLow = d0, dHigh = d1;
    bool bHigh = true;
    if (n > 0 && pdParams != nullptr) {
        // Once values are recorded, the upper strip is tested only if one of them lies above t.
        // With 0.2 and 0.6 recorded and t = 0.55, the gap of 0.35 below is not measured, while the
        // gap of 0.05 above is. A value equal to t is no neighbour on either side.
        bHigh = false;
        for (int i = 0; i < n; ++i) {
            if (pdParams[i] < t)
                dLow = std::max(dLow, pdParams[i]);
            else if (pdParams[i] > t && (!bHigh || pdParams[i] < dHigh)) {
                dHigh = pdParams[i];
                bHigh = true;
            }
        }
    }
    int bSkinny = 0;
    if (t - dLow < kNearParam)
        if (const int iRc = st_CheckSkinnySurface(adTol, pz, iDir, dLow, t, &bSkinny))
            return iRc;
    if (bHigh && dHigh - t < kNearParam && !bSkinny)
        if (const int iRc = st_CheckSkinnySurface(adTol, pz, iDir, t, dHigh, &bSkinny))
            return iRc;
    *pbPass = bSkinny ? 0 : 1;
    return 0;
}

int st_NarrowScan(const double adTol[3], double dRatio, NF_SURFACE* pz, int iDir, int bCheckInsertion,
                  int bJointsOnly, int* pnCount, double* pdParams, int* piSpans)
{
    const char* const acName = iDir == 0 ? "gm_CheckRelativelyNarrowPatch2U" : "gm_CheckRelativelyNarrowPatch2V";
    if (pnCount == nullptr || adTol == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The flags must be set before the next call reads them.
    if (gm_SetNbfPoleFlag(adTol, pz) != 0)
        return ax_Fail(acName, 2, "gm_SetNbfPoleFlag");
    int iPole = 0;
    if (ac_GetNbfPoleFlag(pz, 1 - iDir, &iPole) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfPoleFlag");
    // With both sides collapsed there is no boundary to measure, and the count stays as it came
    // in.
    if (iPole == 3)
        return 0;
    const int iFirst = iDir == 0 ? 3 : 1;
    NW_CURVE* apzBnd[2] = {nullptr, nullptr};
    for (int e = 0; e < 2; ++e) {
        // The pointer of a collapsed side stays null, which makes the loop over the sides below
        // pass it by.
        if (iPole == 1 + e)
            continue;
        if (ac_GetNbfBndCrv(pz, iFirst + e, &apzBnd[e], nullptr) != 0)
            return ax_Fail(acName, 11 + e, "ac_GetNbfBndCrv");
    }
    const ZB_TOL zTol = patchnet::Tol(adTol);
    const int k = iDir == 0 ? pz->uord : pz->vord;
    const int n = iDir == 0 ? pz->ucpnt : pz->vcpnt;
    const double* adK = iDir == 0 ? pz->uknot : pz->vknot;
    if (k < 2 || n < k)
        return ax_Fail(acName, 13, "nfGetInt");
    const double z = adTol[1];
    for (int m = 0; m < n;) {
        int32_t nMult = 0;
        if (nfSchMnt2(&zTol, iDir, m, adK[m], pz, &nMult) != 0 || nMult < 1)
            return ax_Fail(acName, 22, "nfSchMnt2");
        if (m + nMult > n)
            break;
        // The start knots are left out, as they have no span before them to compare.
        if (m >= k && (!bJointsOnly || nMult >= k - 1)) {
            // 0 nothing, 1 the span before is narrow, 2 the span after.
            int iFound = 0;
            // The first side that shows a difference decides; the second is then not measured.
            for (int e = 0; e < 2 && iFound == 0; ++e) {
                if (apzBnd[e] == nullptr)
                    continue;
                double L1 = 0.0, L2 = 0.0;
                // Spans are addressed by their first knot index: m - 1 before the knot and m +
                // nMult - 1 after the run of equal knots. This relies on the boundary curve having
                // the knots of the surface in this direction.
                if (nwLenSeg(&zTol, m - 1, adK[m - 1], adK[m], apzBnd[e], &L1) != 0)
                    return ax_Fail(acName, iDir == 0 ? 31 + 10 * e : 23 + 2 * e, "nwLenSeg");
                if (nwLenSeg(&zTol, m + nMult - 1, adK[m], adK[m + nMult], apzBnd[e], &L2) != 0)
                    return ax_Fail(acName, iDir == 0 ? 32 + 10 * e : 24 + 2 * e, "nwLenSeg");
                // The tests for vanishing length come first so that neither ratio divides by such
                // a length. With dRatio 7.5, lengths 1 and 8 make the span before the narrow one,
                // 8 and 1 the span after; 1 and 7 pass.
                if (L1 < z)
                    iFound = 1;
                else if (L2 < z || L1 / L2 > dRatio)
                    iFound = 2;
                else if (L2 / L1 > dRatio)
                    iFound = 1;
            }
            int bPass = 1;
            // Uses the values recorded so far, so accepting one knot can cause a close later one
            // to be refused.
            if (iFound != 0 && bCheckInsertion)
                if (st_CheckInsertion(adTol, pz, iDir, *pnCount, pdParams, adK[m], &bPass) != 0)
                    return ax_Fail(acName, iDir == 0 ? 51 : 26, "st_CheckInsertion");
            if (iFound != 0 && bPass) {
                if (piSpans != nullptr) {
                    const int iSpan = iFound == 1 ? m - 1 : m + nMult - 1;
                    // A narrow span can be reported from both its ends. For order 2 and knots 0,
                    // 0, 0.5, 0.6, 1, 1 with span lengths 8, 1, 8, knot 0.5 reports span 2 as the
                    // one after and knot 0.6 reports it again as the one before; the second report
                    // is dropped.
                    if (iFound == 2 || *pnCount == 0 || piSpans[*pnCount - 1] != iSpan)
                        piSpans[(*pnCount)++] = iSpan;
                } else if (pdParams != nullptr) {
                    double* pEnd = pdParams + *pnCount;
                    // The search needs the incoming values in ascending order. The tail is then
                    // moved up by one place, starting from its end because source and target
                    // overlap.
                    double* pAt = std::lower_bound(pdParams, pEnd, adK[m]);
                    std::copy_backward(pAt, pEnd, pEnd + 1);
                    *pAt = adK[m];
                    ++*pnCount;
                }
            }
        }
        m += nMult;
    }
    return 0;
}

} // namespace

// Reads the tolerances of the current model itself, so the adTol given to ax_CheckSurfaceCrease2
// has no influence on the aspect.
int ax_CheckAspectOfSurface(NF_SURFACE* pzSurface, int* piAspect, double* pdLenU0, double* pdLenU1,
                            double* pdLenV0, double* pdLenV1)
{
    const char* const acName = "ax_CheckAspectOfSurface";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3], dTol0 = 0.0;
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(acName, iRc, "ax_GetTol");
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return ax_Fail(acName, iRc, "ax_GetTolByIndex");
        if (const int iRc =
                gr_CheckAspectOfSurface(adTol, dTol0, pzSurface, piAspect, pdLenU0, pdLenU1, pdLenV0, pdLenV1))
            return ax_Fail(acName, iRc, "gr_CheckAspectOfSurface");
        return 0;
    });
}

int ax_CheckSurfaceCrease2(const double adTol[3], NF_SURFACE* pzSurface, int bSimple, int bAll, int* pnU,
                           double** ppdParamsU, double** ppdAnglesU, int* pnV, double** ppdParamsV,
                           double** ppdAnglesV, int* piAspect)
{
    const char* const acName = "ax_CheckSurfaceCrease2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Outputs are cleared before the arguments are checked, so that after a failure the caller
        // finds null arrays and zero counts.
        for (double** pp : {ppdParamsU, ppdAnglesU, ppdParamsV, ppdAnglesV})
            if (pp != nullptr)
                *pp = nullptr;
        if (pnU != nullptr)
            *pnU = 0;
        if (pnV != nullptr)
            *pnV = 0;
        if (pnU == nullptr || pnV == nullptr || adTol == nullptr || pzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double dThreshold = 0.0;
        if (const int iRc = ax_GetTolByIndex(3, &dThreshold))
            return ax_Fail(acName, iRc, "ax_GetTolByIndex");
        int iAspect = 0;
        if (const int iRc = ax_CheckAspectOfSurface(pzSurface, &iAspect, nullptr, nullptr, nullptr, nullptr))
            return ax_Fail(acName, iRc, "ax_CheckAspectOfSurface");
        int iSwitch21 = 0, iSwitch4 = 0;
        ax_GetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, &iSwitch21);
        ax_GetSwitch(AX_SW_DIVIDE_CREASE_SRF, &iSwitch4);
        // With this switch off the aspect is reported as 0, and the division of long surfaces
        // below is skipped as well.
        if (iSwitch21 == 0)
            iAspect = 0;
        std::vector<double> avParam[2], avAngle[2];
        for (int iDir = 0; iDir < 2; ++iDir) {
            // Value 2 of the second switch turns on the speed comparison here and is also required
            // for the division below.
            const Scan s{adTol, pzSurface, iDir, bSimple != 0, bAll != 0, iSwitch4 == 2, dThreshold,
                         &avParam[iDir], &avAngle[iDir]};
            if (const int iRc = st_ScanDirection(s))
                return ax_Fail(acName, iRc, bSimple ? "st_CheckCreaseSimpleFor1Dir" : "st_CheckCreaseFor1Dir");
        }
        // Aspect 1 divides in u and 2 in v; the other direction keeps its creases only.
        if (iSwitch4 == 2 && (iAspect == 1 || iAspect == 2)) {
            const int iDir = iAspect - 1;
            if (const int iRc = st_DivideAnyway(adTol, pzSurface, iDir, &avParam[iDir], &avAngle[iDir]))
                return ax_Fail(acName, iRc, iDir == 0 ? "st_DivideUAnyway" : "st_DivideVAnyway");
        }
        // Room for every control point of the direction and the division
        // parameters beyond the creases, or more when the lists grew further.
        DoubleArray az[4];
        const int anPoint[2] = {pzSurface->ucpnt, pzSurface->vcpnt};
        // Even places hold parameters and odd ones angles, so a / 2 is the direction and a % 2 the
        // kind.
        double** aapp[4] = {ppdParamsU, ppdAnglesU, ppdParamsV, ppdAnglesV};
        for (int a = 0; a < 4; ++a) {
            if (aapp[a] == nullptr)
                continue;
            const std::vector<double>& v = a % 2 == 0 ? avParam[a / 2] : avAngle[a / 2];
            // A direction with 7 control points gets room for 10 values, or for the whole list if
            // that is longer.
            const size_t nRoom = std::max<size_t>(anPoint[a / 2] + 3, v.size());
            if (ax_calloc(nRoom, sizeof(double), reinterpret_cast<void**>(&az[a].p)) != 0)
                return ax_Fail(acName, 2, "ax_calloc");
            std::copy(v.begin(), v.end(), az[a].p);
        }
        // Handing out waits until all allocations have succeeded; on an earlier failure the
        // holders free what was already allocated.
        for (int a = 0; a < 4; ++a)
            if (aapp[a] != nullptr) {
                *aapp[a] = az[a].p;
                // The caller owns the array from here on, so the holder must let go of it.
                az[a].p = nullptr;
            }
        *pnU = static_cast<int>(avParam[0].size());
        *pnV = static_cast<int>(avParam[1].size());
        // Written on success only; after a failure *piAspect keeps the caller's value.
        if (piAspect != nullptr)
            *piAspect = iAspect;
        return 0;
    });
}

// The scan along row curves, stopping at the first crease of each joint.
int ax_CheckSurfaceCrease(const double adTol[3], NF_SURFACE* pzSurface, int* pnU, double** ppdParamsU,
                          double** ppdAnglesU, int* pnV, double** ppdParamsV, double** ppdAnglesV, int* piAspect)
{
    return ax_CheckSurfaceCrease2(adTol, pzSurface, 0, 0, pnU, ppdParamsU, ppdAnglesU, pnV, ppdParamsV, ppdAnglesV,
                                  piAspect);
}

int gm_CheckRelativelyNarrowPatch2U(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                    int bJointsOnly, int* pnCount, double* pdParams, int* piSpans)
{
    return KXU_GUARD_RC("gm_CheckRelativelyNarrowPatch2U", 99, [&]() -> int {
        return st_NarrowScan(adTol, dRatio, pzSurface, 0, bCheckInsertion, bJointsOnly, pnCount, pdParams, piSpans);
    });
}

int gm_CheckRelativelyNarrowPatch2V(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                    int bJointsOnly, int* pnCount, double* pdParams, int* piSpans)
{
    return KXU_GUARD_RC("gm_CheckRelativelyNarrowPatch2V", 99, [&]() -> int {
        return st_NarrowScan(adTol, dRatio, pzSurface, 1, bCheckInsertion, bJointsOnly, pnCount, pdParams, piSpans);
    });
}

// The flag before pnCount selects joints only here, whereas in the v function the same position
// switches the insertion test. Swapping the two calls compiles without complaint but changes which
// knots are reported.
int gm_CheckRelativelyNarrowPatchU(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bJointsOnly,
                                   int* pnCount, double* pdParams, int* piSpans)
{
    return gm_CheckRelativelyNarrowPatch2U(adTol, dRatio, pzSurface, 1, bJointsOnly, pnCount, pdParams, piSpans);
}

// Knots of lower multiplicity are never reported here; the flag decides only whether skinny strips
// are refused.
int gm_CheckRelativelyNarrowPatchV(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bCheckInsertion,
                                   int* pnCount, double* pdParams, int* piSpans)
{
    return gm_CheckRelativelyNarrowPatch2V(adTol, dRatio, pzSurface, bCheckInsertion, 1, pnCount, pdParams, piSpans);
}
