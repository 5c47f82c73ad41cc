/*
 * Finds a meeting or closest pair of points on two curves by choosing a start pair of parameters
 * and then refining it. The seed comes from sampling both curves or from projecting a given point
 * onto each, and the other search entries all end in itCCbisrch3. Its loop carries the last feet
 * on both curves from round to round and hands hits, stagnant pairs and creeping walks to Polish
 * for a Newton finish. The two seeding drivers search into a local record and copy it out only on
 * success.
 */
#include "nurbs/analysis/itCCbisrch.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using na::ThreadTolScope;
using zb::Fail;

using hx::Dot;

double Norm(const double* a)
{
    return hx::Len(a);
}

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Norm(d);
}

// Rejects a missing pair or one whose undflw exceeds pnttol squared: with pnttol 0.001, undflw may
// be at most 0.000001. The search relies on undflw being much finer than pnttol, since it
// separates "has not moved at all" from "moved less than a tolerance".
bool BadPair(const ZB_TOL* pzTol)
{
    return pzTol == nullptr || pzTol->undflw > pzTol->pnttol * pzTol->pnttol;
}

// Replaces the tolerances in force, so a ThreadTolScope must already be alive in the caller;
// without it the pair would outlast the call.
int SetPairTol(const ZB_TOL* pzTol)
{
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    return nfSetTol(adPair, 2.0 * pzTol->pnttol);
}

// Length of the Cartesian control polygon; 1 for the first point's weight,
// 2 for a later one.
int PolygonLength(const NW_CURVE* pz, double dUndflw, double* pdLen)
{
    double d = 0.0, adPrev[3] = {0, 0, 0};
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pz, i, ad);
        // Tested before the division below; the absolute value lets negative weights through.
        if (std::fabs(ad[3]) < dUndflw)
            return i == 0 ? 1 : 2;
        const double adCur[3] = {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
        if (i > 0)
            d += Dist(adPrev, adCur);
        std::copy(adCur, adCur + 3, adPrev);
    }
    *pdLen = d;
    return 0;
}

// Checks pointers and counts only, not the knot values. Having at least as many control points as
// the order keeps knot[mord - 1] and knot[ncpnt], the range ends used by EndFlag and Polish,
// within the knot array.
bool Sound(const NW_CURVE* pz)
{
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 2 && pz->mord <= ZB_MAXORD &&
           pz->ncpnt >= pz->mord;
}

// Samples (t, x, y, z): 8 per span and the last knot. iSpanCode / iLastCode
// are the failures of the evaluations.
int Sample(const NW_CURVE* pz, int iNoSpanCode, int iAllocCode, int iSpanCode, int iLastCode,
           std::vector<double>* pvd)
{
    static const char* const kName = "itCCstatpt";
    const double dPrmTol = zbGetPrmTol();
    const int32_t nKnot = pz->mord + pz->ncpnt;
    std::vector<double> vdEnd;
    if (!zb::Reserve(vdEnd, static_cast<size_t>(nKnot)))
        return Fail(kName, iAllocCode, iAllocCode == 7 ? "err in calloc of pnttab1[]." : "err in calloc of pnttab2[].");
    // Repeated knots collapse into one span end, because a knot is kept only when it exceeds the
    // last kept one by more than the parameter tolerance. Knots 0 0 0 1 2 2 2 leave 0 1 2, hence
    // two spans and 17 samples.
    vdEnd.push_back(pz->knot[0]);
    for (int32_t i = 1; i < nKnot; ++i)
        if (pz->knot[i] - vdEnd.back() > dPrmTol)
            vdEnd.push_back(pz->knot[i]);
    const size_t nSpan = vdEnd.size() - 1;
    // Without this test a curve whose knots all coincide would yield only its final point as a
    // sample.
    if (nSpan == 0)
        return Fail(kName, iNoSpanCode, iNoSpanCode == 5 ? "curve1 has no segments ??" : "curve2 has no segments ??");
    if (!zb::Resize(*pvd, 4 * (8 * nSpan + 1)))
        return Fail(kName, iAllocCode, iAllocCode == 7 ? "err in calloc of pnttab1[]." : "err in calloc of pnttab2[].");
    double* p = pvd->data();
    double adD[3];
    for (size_t s = 0; s < nSpan; ++s) {
        const double h = vdEnd[s], o = vdEnd[s + 1];
        // The eight samples start at the span's lower end and stop short of its upper end, which
        // the next span supplies as its own first sample; in the span from 1 to 2, l = 3 gives
        // 1.375. The last knot has no following span, so it is sampled after the loops.
        for (int l = 0; l < 8; ++l, p += 4) {
            p[0] = h + (o - h) * l / 8.0;
            if (nwCvVect(pz, p[0], 0, p + 1, adD) != 0)
                return Fail(kName, iSpanCode, "err in nwCvVect().");
        }
    }
    p[0] = pz->knot[nKnot - 1];
    if (nwCvVect(pz, p[0], 0, p + 1, adD) != 0)
        return Fail(kName, iLastCode, "err in nwCvVect().");
    return 0;
}

// Fills every field of the record, so callers may pass one that was never initialised.
void Store(IT_CC_RESULT* pz, const double* Q1, const double* Q2, double t1, double t2, int e1, int e2, double d)
{
    std::copy(Q1, Q1 + 3, pz->pnt1);
    std::copy(Q2, Q2 + 3, pz->pnt2);
    pz->t1 = t1;
    pz->t2 = t2;
    pz->end1 = e1;
    pz->end2 = e2;
    pz->dist = d;
}

// A walk that hit its step limit still hands out its best foot.
bool Projected(int iRet)
{
    return iRet == 0 || iRet == -1;
}

// The ends are those of the curve's valid range, not the first and last knot, which differ when
// the end knots are not fully repeated. The start is tested first and wins if both match.
int EndFlag(const NW_CURVE* pz, double t, double dUndflw)
{
    if (std::fabs(t - pz->knot[pz->mord - 1]) < dUndflw)
        return 1;
    if (std::fabs(t - pz->knot[pz->ncpnt]) < dUndflw)
        return 2;
    return 0;
}

// Newton on |C1(s) - C2(t)|^2 / 2 inside both ranges. The alternating walk
// closes the gap at a crossing by the factor cos^2 of the crossing angle a
// round, which at a shallow angle is hardly anything, and it stops once
// the gap is below pnttol, where the crossing may still lie pnttol / sin
// of the angle away along the curves; Newton closes the rest. The record
// changes only when it gets closer.
void Polish(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, IT_CC_RESULT* pzRec)
{
    const double a0 = pzC1->knot[pzC1->mord - 1], a1 = pzC1->knot[pzC1->ncpnt];
    const double b0 = pzC2->knot[pzC2->mord - 1], b1 = pzC2->knot[pzC2->ncpnt];
    double s = std::clamp(pzRec->t1, a0, a1), t = std::clamp(pzRec->t2, b0, b1);
    // A failed evaluation merely ends the refinement, so the errors it pushed are dropped at the
    // end; otherwise a successful search would leave entries on the stack.
    const int32_t nMark = zb::ErrorMark();
    for (int iter = 0; iter < 50; ++iter) {
        double p[3], dp[3], ddp[3], q[3], dq[3], ddq[3], d[3];
        if (ap_GtPtVc(pzTol, 2, s, pzC1, p, dp, ddp) != 0 || ap_GtPtVc(pzTol, 2, t, pzC2, q, dq, ddq) != 0)
            break;
        for (int k = 0; k < 3; ++k)
            d[k] = p[k] - q[k];
        const double dist = Norm(d);
        // Stored before the next step is computed, so the improvement is kept even if that step
        // fails or leads away.
        if (dist < pzRec->dist)
            Store(pzRec, p, q, s, t, EndFlag(pzC1, s, pzTol->undflw), EndFlag(pzC2, t, pzTol->undflw), dist);
        // Gradient and full second-derivative matrix of half the squared gap, solved by Cramer's
        // rule. For the lines (s, 0, 0) and (0, t, 0) at s = 1, t = 2, d is (1, -2, 0), g1 = 1, g2
        // = 2, h11 = h22 = 1 and h12 = 0, so one step lands on s = t = 0.
        const double g1 = Dot(d, dp), g2 = -Dot(d, dq);
        const double h11 = Dot(dp, dp) + Dot(d, ddp), h22 = Dot(dq, dq) - Dot(d, ddq), h12 = -Dot(dp, dq);
        const double det = h11 * h22 - h12 * h12;
        // Parallel straight lines give a zero determinant and stop here. The negated comparison
        // also stops on a NaN.
        if (!(std::fabs(det) > 1e-300))
            break;
        const double sNew = std::clamp(s - (h22 * g1 - h12 * g2) / det, a0, a1);
        const double tNew = std::clamp(t - (h11 * g2 - h12 * g1) / det, b0, b1);
        // With clamping, this also ends the loop when both parameters are held at range ends.
        if (std::fabs(sNew - s) <= pzTol->undflw && std::fabs(tNew - t) <= pzTol->undflw)
            break;
        s = sNew;
        t = tNew;
    }
    zb::DropErrorsTo(nMark);
}

} // namespace

extern "C" void itInitCCResult(IT_CC_RESULT* pzResult)
{
    if (pzResult == nullptr)
        return;
    *pzResult = IT_CC_RESULT{};
    pzResult->end1 = -1;
    pzResult->end2 = -1;
}

// The outputs are zeroed before any check, so a failure leaves zeros, and each output pointer may
// be null.
extern "C" int itCCstatpt(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double adP1[3],
                          double adP2[3], double* pdT1, double* pdT2, double* pdDist)
{
    static const char* const kName = "itCCstatpt";
    for (double* p : {adP1, adP2})
        if (p != nullptr)
            std::fill(p, p + 3, 0.0);
    for (double* p : {pdT1, pdT2, pdDist})
        if (p != nullptr)
            *p = 0.0;
    if (BadPair(pzTol))
        return Fail(kName, 1, "pnttol not agree with undflw.");
    if (!Sound(pzC1))
        return Fail(kName, 2, "No input 1st curve ??");
    if (!Sound(pzC2))
        return Fail(kName, 3, "No input 2nd curve ??");
    ThreadTolScope zRestore;
    if (SetPairTol(pzTol) != 0)
        return Fail(kName, 4, "err in nfSetTol().");
    std::vector<double> v1, v2;
    int iRet = Sample(pzC1, 5, 7, 9, 10, &v1);
    if (iRet == 0)
        iRet = Sample(pzC2, 6, 8, 11, 12, &v2);
    if (iRet != 0)
        return iRet;
    // Any pair beats no pair: the curves may be far apart at every sample.
    double dBest = std::numeric_limits<double>::infinity();
    size_t iBest = 0, jBest = 0;
    // Compares every sample of one curve with every sample of the other, so the cost grows with
    // the product of the span counts: two curves of 10 spans take 81 * 81 = 6561 distances. On a
    // tie the first pair found stays.
    for (size_t i = 0; i < v1.size(); i += 4)
        for (size_t j = 0; j < v2.size(); j += 4) {
            const double d = Dist(&v1[i + 1], &v2[j + 1]);
            if (d < dBest) {
                dBest = d;
                iBest = i;
                jBest = j;
            }
        }
    // Reached when no distance was finite, as with NaN or infinite coordinates.
    if (!(dBest < std::numeric_limits<double>::infinity()))
        return Fail(kName, 13, "curves far from each other??");
    if (adP1 != nullptr)
        std::copy(&v1[iBest + 1], &v1[iBest + 4], adP1);
    if (adP2 != nullptr)
        std::copy(&v2[jBest + 1], &v2[jBest + 4], adP2);
    if (pdT1 != nullptr)
        *pdT1 = v1[iBest];
    if (pdT2 != nullptr)
        *pdT2 = v2[jBest];
    if (pdDist != nullptr)
        *pdDist = dBest;
    return 0;
}

// Each round projects S, a point of curve 1, onto curve 2 as Q2, then Q2 back onto curve 1 as Q1.
// Return code 0 means a hit, a gap under dLimit, a common perpendicular or a standstill, so a
// caller who needs an intersection must check dist against pnttol. The record is reset first, even
// when the arguments are then rejected.
extern "C" int itCCbisrch3(const ZB_TOL* pzTol, double dLimit, int iUseLimit, const NW_CURVE* pzC1,
                           const NW_CURVE* pzC2, double t1, double t2, int iNudge, IT_CC_RESULT* pzResult)
{
    static const char* const kName = "itCCbisrch";
    IT_CC_RESULT zLocal;
    IT_CC_RESULT* pzRec = pzResult != nullptr ? pzResult : &zLocal;
    itInitCCResult(pzRec);
    ThreadTolScope zRestore;
    if (BadPair(pzTol))
        return Fail(kName, 1, "pnttol not agree with undflw.");
    if (!Sound(pzC1))
        return Fail(kName, 2, "No input 1st curve ??");
    if (!Sound(pzC2))
        return Fail(kName, 3, "No input 2nd curve ??");
    if (SetPairTol(pzTol) != 0)
        return Fail(kName, 4, "err in nfSetTol().");
    const double m = pzTol->pnttol, o = pzTol->undflw;

    const double u0 = pzC1->knot[0], u1 = pzC1->knot[pzC1->mord + pzC1->ncpnt - 1];
    double L1 = 0.0, L2 = 0.0;
    int iRet = PolygonLength(pzC1, o, &L1);
    if (iRet != 0)
        return Fail(kName, 20 + iRet, "zero weight.");
    // Keeps the division by L1 below away from zero.
    if (L1 < m)
        return Fail(kName, 23, "given curve 1 degenerated ??");
    // The parameter change worth 30 point tolerances on curve 1.
    const double H = 30.0 * std::max(0.00001, (u1 - u0) * m / L1);
    const double dSteps = 2.0 * std::floor((u1 - u0) / H);
    // Limited while still a double, so a huge step count cannot overflow the int. The minimum of
    // 500 also ensures the loop runs and sets Q1 and Q2 before the final Store.
    const int N = dSteps < 500.0 ? 500 : (dSteps > 5000.0 ? 5000 : static_cast<int>(dSteps));
    iRet = PolygonLength(pzC2, o, &L2);
    if (iRet != 0)
        return Fail(kName, 23 + iRet, "zero weight.");
    if (L2 < m)
        return Fail(kName, 26, "given curve 2 degenerated ??");

    double P1[3], P2[3], D[3];
    if (nwCvVect(pzC1, t1, 0, P1, D) != 0)
        return Fail(kName, 5, "err in nwCvVect().");
    if (nwCvVect(pzC2, t2, 0, P2, D) != 0)
        return Fail(kName, 6, "err in nwCvVect().");
    // P1, P2, a and b hold the pair of the previous round. S normally equals P1 but may be nudged
    // ahead of it, so it is kept apart, and adAccepted remembers where to go back to.
    double dBest = Dist(P1, P2);
    double S[3] = {P1[0], P1[1], P1[2]};
    double a = t1, b = t2;
    bool bSwitched = false;
    double adAccepted[3] = {P1[0], P1[1], P1[2]}, tAccepted2 = t2;

    double Q1[3] = {0, 0, 0}, Q2[3] = {0, 0, 0}, D1[3], D2[3];
    double s1 = a, s2 = b, d1 = 0.0, d2 = 0.0;
    int e1 = 0, e2 = 0;
    // Gap of the round before, and whether Newton from a creeping walk has
    // failed to close in already (it is not tried again then).
    double dLastGap = std::numeric_limits<double>::infinity();
    bool bNewtonStuck = false;
    for (int k = 0; k < N; ++k) {
        if (!Projected(nwCvPrp1(pzC2, S, b, Q2, &s2, &d2, &e2)))
            return Fail(kName, 7, "err in nwCvPrp1().");
        if (nwCvVect(pzC2, s2, 1, D, D2) != 0)
            return Fail(kName, 8, "err in nwCvVect().");
        if (!Projected(nwCvPrp1(pzC1, Q2, a, Q1, &s1, &d1, &e1)))
            return Fail(kName, 9, "err in nwCvPrp1().");
        if (nwCvVect(pzC1, s1, 1, D, D1) != 0)
            return Fail(kName, 10, "err in nwCvVect().");
        // S lies on curve 1, so the foot of Q2 on that curve should be no farther from Q2 than S
        // is. A clearly larger distance means the projection landed on another branch.
        if (d1 > d2 + 2.0 * m)
            return Fail(kName, 11, "not going to convergence?");
        if (d1 < m) {
            Store(pzRec, Q1, Q2, s1, s2, e1, e2, d1);
            Polish(pzTol, pzC1, pzC2, pzRec);
            return 0;
        }
        // Returns the first pair found under the limit without polishing, so it need not be the
        // closest one.
        if (iUseLimit != 0 && d1 < dLimit) {
            Store(pzRec, Q1, Q2, s1, s2, e1, e2, d1);
            return 0;
        }
        // A walk that closes less than half its gap a round creeps along a
        // shallow crossing (or a tangential contact): Newton from here.
        const bool bCreeps = d1 > 0.5 * dLastGap;
        dLastGap = d1;
        if (bCreeps && !bNewtonStuck) {
            IT_CC_RESULT zNewton;
            Store(&zNewton, Q1, Q2, s1, s2, e1, e2, d1);
            Polish(pzTol, pzC1, pzC2, &zNewton);
            if (zNewton.dist < m) {
                *pzRec = zNewton;
                return 0;
            }
            // Newton that gets no nearer than half the gap has found no
            // crossing here (it may have found the closest points, which
            // the walk then reports) and is not tried again.
            bNewtonStuck = !(zNewton.dist < 0.5 * d1);
            if (zNewton.dist < d1) {
                // The walk goes on from there.
                std::copy(zNewton.pnt1, zNewton.pnt1 + 3, Q1);
                std::copy(zNewton.pnt2, zNewton.pnt2 + 3, Q2);
                s1 = zNewton.t1;
                s2 = zNewton.t2;
                e1 = zNewton.end1;
                e2 = zNewton.end2;
                d1 = zNewton.dist;
                dLastGap = d1;
                // D1 and D2 still belong to the feet before Newton, and the perpendicularity test
                // below needs them at the new ones.
                if (nwCvVect(pzC1, s1, 1, D, D1) != 0)
                    return Fail(kName, 10, "err in nwCvVect().");
                if (nwCvVect(pzC2, s2, 1, D, D2) != 0)
                    return Fail(kName, 8, "err in nwCvVect().");
            }
        }
        const double v[3] = {Q2[0] - Q1[0], Q2[1] - Q1[1], Q2[2] - Q1[2]};
        const double dV = Norm(v);
        // The cosines below divide by this length.
        if (dV < o)
            return Fail(kName, 12, "displacement vect.degenerated.");
        // Where the first derivative vanishes, the second one gives the tangent direction, so it
        // is written into D1 in its place.
        if (Norm(D1) < o) {
            const ZB_TOL zSecond = {zbGetPntTol(), zbGetPrmTol(), zbGetFitTol()};
            double adPnt[3], adFirst[3];
            if (ap_GtPtVc(&zSecond, 2, s1, pzC1, adPnt, adFirst, D1) != 0)
                return Fail(kName, 32, "unknown error.");
            if (Norm(D1) < o)
                return Fail(kName, 13, "singular point on curve 1.");
        }
        if (Norm(D2) < o)
            return Fail(kName, 14, "singular point on curve 2.");
        // The common perpendicular: v is normal to both curves.
        if (std::fabs(Dot(v, D1)) / (Norm(D1) * dV) < 0.00001 && std::fabs(Dot(v, D2)) / (Norm(D2) * dV) < 0.00001) {
            Store(pzRec, Q1, Q2, s1, s2, e1, e2, d1);
            return 0;
        }
        const double dMove1 = Dist(P1, Q1), dMove2 = Dist(P2, Q2);
        // Both feet moved less than pnttol since the last round. The pair is final unless the two
        // directions built from the tangents agree, which marks a tangential contact. The dMove1 <
        // o case must also return here, because dMove1 squared is a divisor below.
        if (dMove1 < m && dMove2 < m) {
            double N1[3], N2[3];
            const double vd1 = Dot(v, D1), vd2 = Dot(v, D2);
            for (int c = 0; c < 3; ++c) {
                N1[c] = D1[c] - v[c] * vd1;
                N2[c] = D2[c] - v[c] * vd2;
            }
            if (dMove1 < o || hxVecAng(o, N1, N2) > 0.00001) {
                Store(pzRec, Q1, Q2, s1, s2, e1, e2, d1);
                Polish(pzTol, pzC1, pzC2, pzRec);
                return 0;
            }
            // A tangential contact: the walk crawls, so extrapolate it.
            const double h = 0.7 * d1 * d1 / (dMove1 * dMove1);
            for (int c = 0; c < 3; ++c)
                S[c] -= h * (P1[c] - Q1[c]);
            double t = a + h * (s1 - a);
            if (t < u0 + o)
                t = u0;
            if (t > u1 - o)
                t = u1;
            if (!Projected(nwCvPrp1(pzC1, S, t, Q1, &s1, &d1, &e1)))
                return Fail(kName, 9, "err in nwCvPrp1().");
        }
        // The search has two phases. At first a round must shrink the best gap, and S may be
        // nudged ahead; the first round that fails to do so goes back to the last accepted pair
        // and sets bSwitched for good. From then on every round is taken as it comes, without
        // nudges.
        if (bSwitched) {
            std::copy(Q1, Q1 + 3, P1);
            std::copy(Q2, Q2 + 3, P2);
            std::copy(Q1, Q1 + 3, S);
            a = s1;
            b = s2;
        } else if (d1 < dBest) {
            dBest = d1;
            std::copy(Q1, Q1 + 3, adAccepted);
            tAccepted2 = s2;
            std::copy(Q1, Q1 + 3, S);
            // Even with iNudge zero, a foot that moved less than pnttol triggers the nudge. With a
            // = 0.5, s1 = 0.501 and H = 0.003, S jumps to the point at 0.503. Only S jumps: the
            // accepted pair and the start parameters stay at the true feet.
            if (std::fabs(s1 - a) < H && (iNudge != 0 || Dist(Q1, P1) < m)) {
                const double t = std::clamp(s1 < a ? a - H : a + H, u0, u1);
                if (nwCvVect(pzC1, t, 0, S, D) != 0)
                    return Fail(kName, 31, "err in nwCvVect().");
            }
            std::copy(Q1, Q1 + 3, P1);
            std::copy(Q2, Q2 + 3, P2);
            a = s1;
            b = s2;
        } else {
            bSwitched = true;
            std::copy(adAccepted, adAccepted + 3, S);
            b = tAccepted2;
        }
    }
    // This is the state of the last round, which after the switch need not be the closest pair
    // seen.
    Store(pzRec, Q1, Q2, s1, s2, e1, e2, d1);
    erPush(kName, static_cast<uint32_t>(-1), "can't find closest points.");
    return -1;
}

extern "C" int itCCbisrch2(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double t1, double t2,
                           int iNudge, IT_CC_RESULT* pzResult)
{
    // The limit of -1 is a filler, ignored because iUseLimit is 0.
    return itCCbisrch3(pzTol, -1.0, 0, pzC1, pzC2, t1, t2, iNudge, pzResult);
}

extern "C" int itCCbisrch(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double t1, double t2,
                          IT_CC_RESULT* pzResult)
{
    return itCCbisrch2(pzTol, pzC1, pzC2, t1, t2, 0, pzResult);
}

// Any non-zero result of the search, including -1, becomes code 5 or 6 here. Codes 1 to 3 return
// before the reset and leave *pzResult untouched; later failures leave it freshly initialised. A
// null pzResult just discards the answer.
extern "C" int itCrvCrv(const ZB_TOL* pzTol, double dLimit, int iUseLimit, const NW_CURVE* pzC1,
                        const NW_CURVE* pzC2, IT_CC_RESULT* pzResult)
{
    static const char* const kName = "itCrvCrv";
    if (BadPair(pzTol))
        return Fail(kName, 1, "pnttol not agree with undflw.");
    if (pzC1 == nullptr)
        return Fail(kName, 2, "No input 1st curve??");
    if (pzC2 == nullptr)
        return Fail(kName, 3, "No input 2nd curve??");
    itInitCCResult(pzResult);
    double adP1[3], adP2[3], t1 = 0.0, t2 = 0.0, d = 0.0;
    if (itCCstatpt(pzTol, pzC1, pzC2, adP1, adP2, &t1, &t2, &d) != 0)
        return Fail(kName, 4, "err in itCCstatpt().");
    IT_CC_RESULT zSearch;
    if (iUseLimit != 0) {
        if (itCCbisrch3(pzTol, dLimit, iUseLimit, pzC1, pzC2, t1, t2, 0, &zSearch) != 0)
            return Fail(kName, 5, "err in itCCbisrch3().");
    } else if (itCCbisrch(pzTol, pzC1, pzC2, t1, t2, &zSearch) != 0) {
        return Fail(kName, 6, "err in itCCbisrch().");
    }
    if (pzResult != nullptr)
        *pzResult = zSearch;
    return 0;
}

extern "C" int itCrvCrvNoLimit(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2,
                               IT_CC_RESULT* pzResult)
{
    return itCrvCrv(pzTol, -1.0, 0, pzC1, pzC2, pzResult);
}

// Useful for choosing among several crossings, since the start point decides where the search
// begins. A null adStart is reported as code 4, like a failed projection.
extern "C" int itCrvCr2(const ZB_TOL* pzTol, const double adStart[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2,
                        IT_CC_RESULT* pzResult)
{
    static const char* const kName = "itCrvCr2";
    ThreadTolScope zRestore;
    if (BadPair(pzTol))
        return Fail(kName, 1, "pnttol not agree with undflw.");
    if (pzC1 == nullptr)
        return Fail(kName, 2, "No input 1st curve??");
    if (pzC2 == nullptr)
        return Fail(kName, 3, "No input 2nd curve??");
    itInitCCResult(pzResult);
    // itCCbisrch3 sets the same pair itself, but the two projections below run before it and need
    // the tolerances too.
    if (SetPairTol(pzTol) != 0)
        return Fail(kName, 11, "err in nfSetTol().");
    double adFoot[3], t1 = 0.0, t2 = 0.0, d = 0.0;
    int e = 0;
    if (adStart == nullptr || !Projected(nwCvPrp0(pzC1, adStart, adFoot, &t1, &d, &e)))
        return Fail(kName, 4, "err in nwCvPrp0().");
    // Only the parameters t1 and t2 go on to the search; the foot, distance and end flag are
    // scratch and are overwritten here.
    if (!Projected(nwCvPrp0(pzC2, adStart, adFoot, &t2, &d, &e)))
        return Fail(kName, 5, "err in nwCvPrp0().");
    IT_CC_RESULT zSearch;
    if (itCCbisrch(pzTol, pzC1, pzC2, t1, t2, &zSearch) != 0)
        return Fail(kName, 6, "err in itCCbisrch().");
    if (pzResult != nullptr)
        *pzResult = zSearch;
    return 0;
}
