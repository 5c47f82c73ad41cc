/*
 * Finds, for two facing curves, the parameter interval on each that lies opposite the other, by
 * projecting the terminals of one onto the other. Both curves are measured first: an unbent pair
 * is projected directly, a pair with a bent curve in steps from a shared stable location. The
 * images go into adParam and their distances into adDist under the same index, and the closing
 * step compares those distances, so it runs after both curves are done. A circle centred on a
 * terminal ends early with whole ranges. Helpers raise on failure, and the guard around the main
 * function supplies the return code.
 */
#include "vuq_simplify/free_edge_filling/st_CalcParametersFromTerminalPoints.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const CALC = "st_CalcParametersFromTerminalPoints";

// An array inside a struct, so that points and derivatives can be copied by plain assignment.
struct Vec {
    double a[3] = {0.0, 0.0, 0.0};
};

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}

double st_TolByIndex(int i)
{
    double d = 0.0;
    if (ax_GetTolByIndex(i, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// Point and first derivative of the curve at t.
void st_Eval(const double adTol[3], NW_CURVE* pzCurve, double t, Vec* pzPoint, Vec* pzDeriv)
{
    // The derivative is requested in either case; without a receiver it lands in the dummy.
    Vec zDummy;
    if (ax_gtptvc(adTol, 1, t, pzCurve, pzPoint->a, (pzDeriv != nullptr ? pzDeriv : &zDummy)->a, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

void st_Range(const NW_CURVE* pzCurve, double* pdA, double* pdB)
{
    if (ac_GetNbcParamRange(pzCurve, pdA, pdB) != 0)
        AX_RAISE("ac_GetNbcParamRange");
}

double st_Length(const double adTol[3], NW_CURVE* pzCurve)
{
    // The length is taken out of the short-curve query; the short flag and the precision flag it
    // also reports are dropped.
    int bShort = 0, iPrecise = 0;
    double dLength = 0.0;
    if (gm_IsShortCurve2(adTol, adTol[2], pzCurve, 1, 0.0, 0.0, 1, &bShort, &dLength, &iPrecise) != 0)
        AX_RAISE("gm_IsShortCurve");
    return dLength;
}

// The parameter on the bent curve from which its projections start: the
// image of the other curve's middle.
void st_GetStableLocation4StartProjection(const double adTol[3], NW_CURVE* pzBent, NW_CURVE* pzOther,
                                          double* pdParamOnClosed, double* pdParamOnNonClosed)
{
    KXU_GUARD("st_GetStableLocation4StartProjection", [&] {
        AX_CHECK(pdParamOnClosed && pdParamOnNonClosed);
        double a = 0.0, b = 0.0;
        // Starting from the middle gives the later walks to the start and to the end equal shares
        // of this curve's range.
        st_Range(pzOther, &a, &b);
        *pdParamOnNonClosed = 0.5 * (a + b);
        Vec p;
        st_Eval(adTol, pzOther, *pdParamOnNonClosed, &p, nullptr);
        // This projection gets no start value; the stepwise ones later take its result as theirs.
        if (ax_cvprp0(adTol, adTol[2], pzBent, p.a, pdParamOnClosed, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
    });
}

// A circle whose centre one of the points is at: projecting that point
// onto it would be undefined, so the terminals decide instead.
bool st_IsProjection2Circle2UseTerminalPoint(const double adTol[3], NW_CURVE* pzCurve, const double adP0[3],
                                             const double adP1[3])
{
    // Declared outside the guarded block so that the form is released below even when a step
    // inside raises.
    void* pForm = nullptr;
    bool bUse = false;
    const bool bOk = KXU_GUARD_CLEAR("st_IsProjection2Circle2UseTerminalPoint", "", [&] {
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        int iId = 0;
        if (nwApNbAn(&zTol, adTol[2], pzCurve, &iId, &pForm) != 0)
            AX_RAISE("nwApNbAn");
        // Only kind 3 is read as a circle. For another kind bUse stays false and the caller
        // projects as usual.
        if (iId != 3 || pForm == nullptr)
            return;
        double adCentre[3] = {0.0, 0.0, 0.0};
        if (nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adCentre, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("nwGetCir");
        const double dTol0 = st_TolByIndex(0);
        bUse = st_Dist(adP0, adCentre) < dTol0 || st_Dist(adP1, adCentre) < dTol0;
    });
    if (pForm != nullptr)
        nwFreGeo(&pForm);
    // A failure inside the block counts as a no, so the caller falls back to projection.
    return bOk && bUse;
}

// The shorter curve is taken whole when every parameter that came out at a
// range end meets the other curve's terminal squarely.
void st_DetermineTrimmingParamByShorterCurve(const double adTol[3], NW_CURVE* apzCurve[2], const double adA[2],
                                             const double adB[2], double adParam[4], bool* pbIsModified)
{
    KXU_GUARD("st_DetermineTrimmingParamByShorterCurve", [&] {
        AX_CHECK(pbIsModified);
        *pbIsModified = false;
        // Tolerance 3 is converted from degrees because the angle below comes in radians.
        const double dAngleTol = st_TolByIndex(3) * M_PI / 180.0;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                const double p = adParam[2 * i + j];
                // A parameter inside the range is passed over; only images at a range end are
                // tested for squareness.
                if (std::fabs(p - adA[i]) > adTol[1] && std::fabs(p - adB[i]) > adTol[1])
                    continue;
                Vec zA, zB, zD;
                // j tells which terminal of the other curve has its image at p: 0 its start, 1 its
                // end.
                st_Eval(adTol, apzCurve[1 - i], j == 0 ? adA[1 - i] : adB[1 - i], &zA, nullptr);
                st_Eval(adTol, apzCurve[i], p, &zB, &zD);
                const double adAB[3] = {zA.a[0] - zB.a[0], zA.a[1] - zB.a[1], zA.a[2] - zB.a[2]};
                // Terminals that touch give a connection too short to have a usable direction, so
                // nothing is modified.
                if (std::sqrt(st_Dot(adAB, adAB)) < adTol[2])
                    return;
                double dAngle = 0.0;
                if (hxVecRad(adTol[1], adAB, zD.a, &dAngle) != 0)
                    AX_RAISE("hxVecRad");
                if (std::fabs(dAngle - M_PI / 2.0) > dAngleTol)
                    return;
            }
        }
        // Equal lengths choose curve 1. Both lengths are computed before adParam is touched, so a
        // raise in here leaves the parameters as they came.
        const int k = st_Length(adTol, apzCurve[0]) < st_Length(adTol, apzCurve[1]) ? 0 : 1;
        // The chosen interval is widened to the whole range but keeps its direction: over [0, 1],
        // a pair of 0.9 and 0 becomes 1 and 0. The other curve's pair stays as projected.
        const bool bUp = adParam[2 * k + 1] > adParam[2 * k];
        adParam[2 * k] = bUp ? adA[k] : adB[k];
        adParam[2 * k + 1] = bUp ? adB[k] : adA[k];
        *pbIsModified = true;
    });
}

} // namespace

int st_CalcParametersFromTerminalPoints(const double adTol[3], NW_CURVE* pzCurve0, NW_CURVE* pzCurve1,
                                        double adParam[4])
{
    return KXU_GUARD_RC(CALC, 99, [&]() -> int {
        AX_CHECK(pzCurve0 && pzCurve1 && adParam);
        NW_CURVE* apzCurve[2] = {pzCurve0, pzCurve1};
        const double dTol0 = st_TolByIndex(0);
        bool abBent[2] = {false, false};
        double adA[2], adB[2];
        for (int i = 0; i < 2; ++i) {
            int iClosed = 0;
            if (gm_CheckNbcOpnCls(adTol, dTol0, apzCurve[i], &iClosed) != 0)
                AX_RAISE("gm_CheckNbcOpnCls");
            st_Range(apzCurve[i], &adA[i], &adB[i]);
            Vec zS, zE;
            st_Eval(adTol, apzCurve[i], adA[i], &zS, nullptr);
            st_Eval(adTol, apzCurve[i], adB[i], &zE, nullptr);
            // Closed, or much longer than its chord. A semicircle of radius 1 has 3.14 against
            // 1.75 * 2 = 3.5 and is not bent; three quarters of a circle have 4.71 against 1.75 *
            // 1.41 = 2.47 and are.
            abBent[i] = iClosed == 1 || st_Length(adTol, apzCurve[i]) > 1.75 * st_Dist(zS.a, zE.a);
        }
        double adStable[2] = {0.0, 0.0};
        // When both are bent, curve 0 is the one projected onto. adStable holds a matching pair,
        // entry 0 on curve 0 and entry 1 on curve 1, so either curve can be walked from it.
        if (abBent[0])
            st_GetStableLocation4StartProjection(adTol, apzCurve[0], apzCurve[1], &adStable[0], &adStable[1]);
        else if (abBent[1])
            st_GetStableLocation4StartProjection(adTol, apzCurve[1], apzCurve[0], &adStable[1], &adStable[0]);
        const bool bAnyBent = abBent[0] || abBent[1];

        // Indexed like adParam: entries 0 and 1 are the distances from curve 1's start and end to
        // curve 0, entries 2 and 3 the reverse.
        double adDist[4] = {-1.0, -1.0, -1.0, -1.0};
        bool bCircleCase = false;
        for (int h = 0; h < 2; ++h) {
            NW_CURVE* const pzH = apzCurve[h];
            NW_CURVE* const pzO = apzCurve[1 - h];
            const double ah = adA[h], bh = adB[h], ao = adA[1 - h], bo = adB[1 - h];
            Vec zSo, zEo, zDSo, zDEo;
            st_Eval(adTol, pzO, ao, &zSo, &zDSo);
            st_Eval(adTol, pzO, bo, &zEo, &zDEo);
            double& p0 = adParam[2 * h];
            double& p1 = adParam[2 * h + 1];
            if (st_IsProjection2Circle2UseTerminalPoint(adTol, pzH, zSo.a, zEo.a)) {
                bCircleCase = true;
                Vec zSh, zEh;
                st_Eval(adTol, pzH, ah, &zSh, nullptr);
                st_Eval(adTol, pzH, bh, &zEh, nullptr);
                const double ad[4] = {st_Dist(zSh.a, zSo.a), st_Dist(zSh.a, zEo.a), st_Dist(zEh.a, zSo.a),
                                      st_Dist(zEh.a, zEo.a)};
                // A line from (0,0) to (3,0) and an arc of radius 2 from (2,0) to (0,2) give 2, 1,
                // 2 and 3.61. The smallest is entry 1, the arc's start with the line's end, so the
                // arc runs descending. A tie takes the lower index.
                const int k = static_cast<int>(std::min_element(ad, ad + 4) - ad);
                const bool bAlike = k == 0 || k == 3;  // both starts or both ends
                p0 = bAlike ? ah : bh;
                p1 = bAlike ? bh : ah;
                continue;
            }
            if (!bAnyBent) {
                Vec zF0, zF1;
                if (ax_cvprp0(adTol, adTol[2], pzH, zSo.a, &p0, zF0.a, &adDist[2 * h]) != 0 ||
                    ax_cvprp0(adTol, adTol[2], pzH, zEo.a, &p1, zF1.a, &adDist[2 * h + 1]) != 0)
                    AX_RAISE("ax_cvprp0");
                // Both terminals have the same foot point, so the interval would be empty. adParam
                // may already be partly written here.
                if (st_Dist(zF0.a, zF1.a) < adTol[2])
                    return -1;
                // An interval that runs against the other curve's direction
                // faces it from the wrong side: the larger remainder does.
                const bool bUp = p1 > p0;
                Vec zP, zD;
                st_Eval(adTol, pzH, std::min(p0, p1), &zP, &zD);
                Vec zV = zDSo;
                // The lower parameter is the image of the other curve's end when the interval
                // descends, so the end derivative, reversed, is what to compare there.
                if (!bUp)
                    zV = Vec{{-zDEo.a[0], -zDEo.a[1], -zDEo.a[2]}};
                Vec zDu, zVu;
                // Below -0.5 the directions differ by more than 120 degrees. A derivative that
                // cannot be normalised leaves the interval as it is.
                if (hxVecUnt(adTol[1], zD.a, zDu.a) == 0 && hxVecUnt(adTol[1], zV.a, zVu.a) == 0 &&
                    st_Dot(zVu.a, zDu.a) < -0.5) {
                    const double lo = std::min(p0, p1), hi = std::max(p0, p1);
                    // Over [0, 1] an interval from 0.2 to 0.4 leaves 0.2 below and 0.6 above, so
                    // it becomes 0.4 to 1. The result is ascending in either branch.
                    if (lo - ah > bh - hi) {
                        p0 = ah;
                        p1 = lo;
                    } else {
                        p0 = hi;
                        p1 = bh;
                    }
                }
                continue;
            }
            // A bent curve: follow the other curve in steps from the stable
            // location, so that the projections do not jump over a seam.
            const double m = adStable[1 - h];
            // Nine locations on the other curve, quartering both sides of m. With the range [0, 1]
            // and m = 0.2 they are 0, 0.05, 0.1, 0.15, 0.2, 0.4, 0.6, 0.8 and 1.
            double T[9];
            T[0] = ao;
            T[4] = m;
            T[8] = bo;
            T[2] = 0.5 * (ao + m);
            T[1] = 0.5 * (ao + T[2]);
            T[3] = 0.5 * (m + T[2]);
            T[6] = 0.5 * (m + bo);
            T[5] = 0.5 * (m + T[6]);
            T[7] = 0.5 * (bo + T[6]);
            auto walk = [&](const int* an, const Vec& zTerm, double* pdP, double* pdD) {
                // The last accepted parameter; it is the start value for the next projection,
                // which keeps the walk on one branch.
                double e = adStable[h];
                for (int s = 0; s < 4; ++s) {
                    Vec zQ;
                    st_Eval(adTol, pzO, T[an[s]], &zQ, nullptr);
                    double t = 0.0, dDist = 0.0;
                    if (ax_cvprp1(adTol, adTol[2], pzH, zQ.a, e, &t, nullptr, &dDist) != 0)
                        AX_RAISE("ax_cvprp1");
                    // A move of more than half the range is taken as a jump over the seam. Over
                    // [0, 1], going from 0.1 to 0.95 stops the walk at 0, the range end on the
                    // side of 0.1, and the distance is measured anew from the terminal to that
                    // end.
                    if (std::fabs(t - e) > 0.5 * (bh - ah)) {
                        *pdP = e < 0.5 * (ah + bh) ? ah : bh;
                        Vec zT;
                        st_Eval(adTol, pzH, *pdP, &zT, nullptr);
                        *pdD = st_Dist(zTerm.a, zT.a);
                        return;
                    }
                    e = t;
                    *pdP = e;
                    *pdD = dDist;
                }
            };
            // Both walks leave from the stable location, one towards the other curve's start and
            // one towards its end; T[4] is where they already stand.
            const int anStart[4] = {3, 2, 1, 0};
            const int anEnd[4] = {5, 6, 7, 8};
            walk(anStart, zSo, &p0, &adDist[2 * h]);
            walk(anEnd, zEo, &p1, &adDist[2 * h + 1]);
        }
        // A circle's entries in adDist are still -1, so the closing comparison below has nothing
        // to work with.
        if (bCircleCase)
            return 0;
        bool bModified = false;
        try {
            st_DetermineTrimmingParamByShorterCurve(adTol, apzCurve, adA, adB, adParam, &bModified);
        } catch (...) {
            // The shorter-curve rule is an optional refinement: its failure is cleared and the
            // projected parameters go on to the closing step.
            ax_ErrorClear(CALC, 0, "st_DetermineTrimmingParamByShorterCurve", __FILE__, __LINE__);
            bModified = false;
        }
        if (bModified)
            return 0;
        // Close the overlap at each end by the terminal that lies inside.
        const double* d = adDist;
        // Descending means that curve 1's start faces curve 0's end, so entry 0 is paired with 3
        // and 1 with 2. In each pair the larger distance marks the terminal that reaches beyond,
        // and its image moves to the range end. For x from 0 to 4 against x from 3 back to 1, one
        // unit apart, the distances 1, 1, 1.41, 1.41 keep 0.75 and 0.25 and give 1 and 0 on curve
        // 1.
        if (adParam[0] > adParam[1]) {
            if (d[3] > d[0])
                adParam[3] = adA[1];
            else
                adParam[0] = adB[0];
            if (d[2] > d[1])
                adParam[2] = adB[1];
            else
                adParam[1] = adA[0];
        } else {
            // Same direction, so starts pair with starts and ends with ends. For x from 0 to 2
            // against 1 to 3, one unit apart, the distances are 1, 1.41, 1.41, 1, and the result
            // is 0.5 to 1 and 0 to 0.5.
            if (d[2] > d[0])
                adParam[2] = adA[1];
            else
                adParam[0] = adA[0];
            if (d[3] > d[1])
                adParam[3] = adB[1];
            else
                adParam[1] = adB[0];
        }
        return 0;
    });
}
