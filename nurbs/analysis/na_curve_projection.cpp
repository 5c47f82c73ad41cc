/*
 * Finds the foot of the perpendicular from a point to a NURBS curve, starting from a given
 * parameter. The search samples the cosine between tangent and direction to the point, called
 * dot-sine here, and walks sub-intervals of the knot spans towards falling distance. Once a foot
 * is enclosed, Newton steps settle it, with bisection as the fallback, and answers close to a
 * curve end are moved onto it. The gn_ wrappers first set the thread's tolerances, prepare the
 * curve and answer degenerate lines, and restore the tolerances on return. Helpers share the
 * thread's error stack, so entries of an attempt that is later replaced are dropped back to a
 * mark.
 */
#include "nurbs/analysis/na_curve_projection.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <limits>

using namespace na;
using zb::Fail;

namespace {

const double kDotSinTol = 1e-4;
// Length limit handed to hxVecUnt. It is fixed rather than taken from the thread, so what counts
// as a vector without direction does not change with the caller's tolerances.
const double kUnitTol = 1e-14;
const int kNewtonSteps = 100;
const int kHalvings = 50;

// A pair holds the point tolerance first and the underflow tolerance second. The fit tolerance
// comes from the thread in both branches, so a caller's pair does not override it.
ZB_TOL PairOf(const double* adPair)
{
    if (adPair == nullptr) {
        const ZB_TOL* pz = zbGetThreadTol();
        return ZB_TOL{pz->pnttol, pz->undflw, pz->fittol};
    }
    return ZB_TOL{adPair[0], adPair[1], zbGetFitTol()};
}

// The valid parameter range of a curve runs between these two knots, not between the first and
// last of the array. With order 2, two control points and knots 0, 0, 1, 1 they are knot[1] = 0
// and knot[2] = 1.
double RangeStart(const NW_CURVE* pz) { return pz->knot[pz->mord - 1]; }
double RangeEnd(const NW_CURVE* pz) { return pz->knot[pz->ncpnt]; }

// The code below reads knot[mord - 1] and knot[ncpnt] and forms at least one span, which this
// check makes possible. The length of the knot array is not known here, so the caller must supply
// ncpnt + mord knots.
bool UsableCurve(const NW_CURVE* pz)
{
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 2 && pz->ncpnt >= pz->mord;
}

// Sub-intervals per knot span of the walks.
int32_t SubCount(const NW_CURVE* pz) { return pz->mord <= 10 ? 2 * pz->mord : 3 * pz->mord; }

// An answer under construction: curve point, its parameter and its distance from P. The field end
// is 0 for an interior answer, 1 for the start of the curve and 2 for its end.
struct Foot {
    double Q[3] = {0.0, 0.0, 0.0};
    double t = 0.0;
    double d = 0.0;
    int end = 0;
};

// Dot-sine at t. -1 (with its entry) at a singular point; Q is written then.
int stDotSin2(const NW_CURVE* pzCrv, const double* P, double t, double* Q, double* T, double* pdDs, int* piOn)
{
    static const char* const kName = "stDotSin2";
    // The sign carries the direction: a positive dot-sine means P lies ahead along the tangent, so
    // the distance falls as t grows. The walk, the bisection and the choice of starting direction
    // all rest on this.
    double Q1[3];
    if (nwCvVect(pzCrv, t, 1, Q, Q1) != 0)
        return Fail(kName, 2, "err in nwCvVect() = %d           ");
    double r[3], ur[3];
    Sub(P, Q, r);
    // P coincides with the curve point, so no direction towards it exists. The flag tells callers
    // this is an exact hit, and T still gets a tangent, left unscaled if it cannot be made unit.
    if (hxVecUnt(kUnitTol, r, ur) != 0) {
        if (hxVecUnt(kUnitTol, Q1, T) != 0)
            Copy3(T, Q1);
        *pdDs = 0.0;
        *piOn = 1;
        return 0;
    }
    if (hxVecUnt(kUnitTol, Q1, T) != 0) {
        // A straight piece has no second derivative to fall back on. Returning 0 makes callers
        // treat this parameter as a foot.
        if (pzCrv->mord == 2) {
            Copy3(T, Q1);
            *pdDs = 0.0;
            *piOn = 0;
            return 0;
        }
        // Fixed tolerances for this one evaluation, independent of the thread's.
        const ZB_TOL zLocal = {1e-4, 1e-7, 1e-4};
        double Q0[3], D1[3], D2[3];
        if (nwCvDiff(&zLocal, 2, t, pzCrv, Q0, D1, D2) != 0)
            return Fail(kName, 4, "err in nwCvDiff = %d              ");
        // Where the first derivative vanishes, as at a cusp, the curve leaves t along its second
        // derivative, so that direction serves as the tangent. If it vanishes too, -1 is returned
        // without an entry and nwDotSin2 tries neighbouring parameters.
        if (hxVecUnt(kUnitTol, D2, T) != 0)
            return -1;  // singular point on curve: the caller looks beside it
    }
    *pdDs = Dot(T, ur);
    *piOn = 0;
    return 0;
}

// Newton search on (P - Q) . Q' = 0 in [t0, t1]; bNear: stop once closer
// than dNear (*piNear 1).
int st_NewtonSrch(const ZB_TOL& zTol, bool bNear, double dNear, const NW_CURVE* pzCrv, const double* P, double t0,
                  double t1, Foot& f, int* piNear)
{
    static const char* const kName = "st_NewtonSrch";
    // Written as a negated comparison so that a NaN bound is refused as well as an empty range.
    if (!(t0 < t1))
        return Fail(kName, 3, "Illegal Range");
    if (piNear != nullptr)
        *piNear = 0;
    // The search starts in the middle of the bracket and takes no starting guess from the caller.
    double t = 0.5 * (t0 + t1);
    double Q[3], Q1[3], Q2[3], Qprev[3] = {0.0, 0.0, 0.0};
    for (int it = 1; it <= kNewtonSteps; ++it) {
        if (pzCrv->mord == 2) {
            if (nwCvDiff(&zTol, 1, t, pzCrv, Q, Q1, nullptr) != 0)
                return Fail(kName, 4, "nwCvDiff");
            Q2[0] = Q2[1] = Q2[2] = 0.0;
        } else if (nwCvDiff(&zTol, 2, t, pzCrv, Q, Q1, Q2) != 0) {
            return Fail(kName, 5, "nwCvDiff");
        }
        // The squared length is compared with the underflow tolerance. Code 6 matters to the
        // caller: st_NwPrpSrch answers it with bisection, which can step past a point where the
        // tangent vanishes.
        if (Dot(Q1, Q1) < zTol.undflw) {
            if (pzCrv->mord == 2 || Dot(Q2, Q2) < zTol.undflw)
                return Fail(kName, 6, "zero tangent");
            Copy3(Q1, Q2);
            Q2[0] = Q2[1] = Q2[2] = 0.0;
        }
        double r[3];
        Sub(P, Q, r);
        const double d = Norm(r);
        // The foot is stored before the stopping tests, so every successful return below already
        // carries the current iterate.
        f.t = t;
        f.d = d;
        Copy3(f.Q, Q);
        if (!bNear && d < zTol.pnttol)
            return 0;
        // Near mode is satisfied by any curve point closer than dNear, so the result here need not
        // be perpendicular. The test above is skipped in this mode, which keeps dNear the only
        // distance limit.
        if (bNear && d < dNear) {
            *piNear = 1;
            return 0;
        }
        const double L2 = Dot(Q1, Q1);
        const double g = Dot(r, Q1);
        // The cosine between the residual and the tangent, with 0 standing in when P is on the
        // curve so that nothing is divided by zero.
        const double c = d > 0.0 ? g / (d * std::sqrt(L2)) : 0.0;
        // Perpendicular, and the residual's part along the tangent (the
        // foot's own error) below pnttol: a far point's foot is then as good
        // as a near one's, at the cost of one more step at most.
        const double dAlong = std::max(zTol.pnttol, 1e-12 * (1.0 + Norm(Q) + d));  // rounding under pnttol 0
        if (std::fabs(c) < kDotSinTol && std::fabs(g) < dAlong * std::sqrt(L2))
            return 0;
        if (it > 1 && Dist(Q, Qprev) < zTol.pnttol)
            return 0;
        Copy3(Qprev, Q);
        // The derivative of r . Q' is r . Q'' - Q' . Q', which is -B, so the Newton step is g / B.
        // For the line Q = (t, 0, 0), P = (5, 1, 0) and the range 0 to 8, t starts at 4, g and B
        // are both 1, and the step of 1 lands on the foot at 5.
        const double B = L2 - Dot(r, Q2);
        if (std::fabs(B) < zTol.undflw)
            return Fail(kName, 7, "zero divide");
        double s = g / B;
        // st_CheckNewtonStep: a step that leaves the bracket, is negligible
        // or runs against the foot becomes the gradient step.
        if (t + s < t0 || t + s > t1 || std::fabs(s) < zTol.undflw || s * c < 0.0)
            s = g / L2;
        // Even the gradient step may leave the bracket. Then t moves halfway to the bound it
        // crossed and the old t becomes the opposite bound: with range 0 to 1, t = 0.5 and a step
        // to -0.2, the next t is 0.25 in the range 0 to 0.5.
        double tn = t + s;
        if (tn < t0) {
            tn = 0.5 * (t + t0);
            t1 = t;
        } else if (tn > t1) {
            tn = 0.5 * (t + t1);
            t0 = t;
        }
        t = tn;
    }
    // No entry is pushed here, because running out of steps is an expected outcome that sends the
    // caller to bisection.
    return -1;  // not converged
}

// Bisection worker; bNear: near test (nwBisrch2).
int Bisect(bool bNear, double dNear, const NW_CURVE* pzCrv, const double* P, double t0, double t1, double ds0,
           double ds1, Foot& f, int* piNear)
{
    static const char* const kName = "nwBisrch";
    (void)ds1;
    if (!(t0 < t1))
        return Fail(kName, 3, "illegal inputs ( t0 >= t1 )      ");
    // A bracket round a corner of the curve never sees a small dot-sine (it
    // jumps there): once it has shrunk to 1e-12 of its width, or to a few
    // steps of the doubles it lies among, the corner is the answer, also
    // under a parameter tolerance of 0.
    const double dUlp = 8.0 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(t0), std::fabs(t1));
    const double dPrm = std::max({zbGetPrmTol(), 1e-12 * (t1 - t0), dUlp});
    if (piNear != nullptr)
        *piNear = 0;
    // The width limit is fixed before the loop. Its 1e-12 share is reached after 40 halvings, as 2
    // to the power -40 is about 9.1e-13, so 50 rounds leave some margin.
    for (int k = 0; k < kHalvings; ++k) {
        const double g = 0.5 * (t0 + t1);
        double Q[3], ds = 0.0;
        int iOn = 0;
        if (nwDotSin(pzCrv, P, g, Q, &ds, &iOn) != 0)
            return Fail(kName, 4, "err in nwDotSin()                ");
        f.t = g;
        Copy3(f.Q, Q);
        f.d = Dist(P, Q);
        if (bNear && f.d < dNear) {
            *piNear = 1;
            return 0;
        }
        // Three ways to finish: an exact hit, a perpendicular direction, or a bracket too narrow
        // to halve further. The foot was stored above, so the last midpoint is the answer in each
        // case.
        if (iOn != 0 || std::fabs(ds) < kDotSinTol || t1 - t0 < dPrm)
            return 0;
        // The dot-sine at t0 keeps its sign throughout: a midpoint with the same sign replaces t0,
        // any other replaces t1. The sign change therefore stays inside the bracket if it was
        // there at the start.
        if ((ds > 0.0) == (ds0 > 0.0)) {
            t0 = g;
            ds0 = ds;
        } else {
            t1 = g;
        }
    }
    return Fail(kName, 5, "can not converge                 ");
}

// Newton, falling back to bisection on non-convergence or a zero tangent.
int st_NwPrpSrch(const ZB_TOL& zTol, bool bNear, double dNear, const NW_CURVE* pzCrv, const double* P, double t0,
                 double t1, bool bWantFoot, Foot& f, int* piNear)
{
    static const char* const kName = "st_NwPrpSrch";
    // Newton may push entries before it gives up. They are dropped back to this mark once
    // bisection succeeds, so a solved search leaves no trace on the stack.
    const int32_t nMark = ErrorMark();
    const int iRc = st_NewtonSrch(zTol, bNear, dNear, pzCrv, P, t0, t1, f, piNear);
    if (iRc == 0)
        return 0;
    // Only -1 and code 6 lead to bisection. Other failures, such as code 7 for a vanishing Newton
    // denominator, end the search with 15.
    if (iRc != -1 && iRc != 6)
        return Fail(kName, 15, "st_NewtonSrch");
    double Q[3], ds0 = 0.0, ds1 = 0.0;
    int iOn = 0;
    if (nwDotSin(pzCrv, P, t0, Q, &ds0, &iOn) != 0)
        return Fail(kName, 11, "nwDotSin");
    if (nwDotSin(pzCrv, P, t1, Q, &ds1, &iOn) != 0)
        return Fail(kName, 12, "nwDotSin");
    // When the caller wants the foot, bisection runs to the end and the distance is compared with
    // dNear afterwards. Otherwise it may stop at the first midpoint that is near enough.
    if (!bNear || bWantFoot) {
        if (Bisect(false, -1.0, pzCrv, P, t0, t1, ds0, ds1, f, nullptr) != 0)
            return Fail(kName, 13, "nwBisrch");
        if (bNear)
            *piNear = f.d < dNear ? 1 : 0;
    } else if (Bisect(true, dNear, pzCrv, P, t0, t1, ds0, ds1, f, piNear) != 0) {
        return Fail(kName, 14, "nwBisrch2");
    }
    DropErrorsTo(nMark);
    return 0;
}

// Bracket refinement in walk mode: near mode asks for the foot as well.
int Refine(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, double a, double b, Foot& f)
{
    // A dNear at or below the point tolerance, such as the -1 passed for no near mode, gives a
    // plain search. The near flag is not needed by the walk and is dropped.
    int iNear = 0;
    return st_NwPrpSrch(zTol, dNear > zTol.pnttol, dNear, pzCrv, P, a, b, true, f, &iNear);
}

int st_nwGetEnd(const ZB_TOL& zTol, const NW_CURVE* pzCrv, int iFlag, double* E, double* pdT)
{
    static const char* const kName = "st_nwGetEnd";
    if (pzCrv == nullptr || E == nullptr)
        return Fail(kName, 1, "NULL Input");
    if (iFlag != 1 && iFlag != 2)
        return Fail(kName, 1, "illegal flag");
    // Flag 1 means the start and flag 2 the end, the same numbers that go into the end field of a
    // foot.
    const double t = iFlag == 1 ? RangeStart(pzCrv) : RangeEnd(pzCrv);
    const int iRc = nwGtPtVc(&zTol, 0, t, pzCrv, E, nullptr, nullptr);
    if (iRc != 0)
        return Fail(kName, iRc, "nwGtPtVc");
    *pdT = t;
    return 0;
}

// Index range of the spans longer than undflw.
struct Spans {
    // Both stay -1 if no span is long enough. The indices are knot indices, so span i runs from
    // knot[i] to knot[i + 1].
    int32_t first = -1;
    int32_t last = -1;
};

Spans LiveSpans(const NW_CURVE* pzCrv, double dUndflw)
{
    Spans z;
    // For order 2, four points and knots 0, 0, 1, 1, 2, 2, the spans 1 to 3 are examined. Span 2
    // has no length, and the result is first 1 and last 3.
    for (int32_t i = pzCrv->mord - 1; i < pzCrv->ncpnt; ++i) {
        if (pzCrv->knot[i + 1] - pzCrv->knot[i] > dUndflw) {
            if (z.first < 0)
                z.first = i;
            z.last = i;
        }
    }
    return z;
}

// An answer within pnttol of the end the walk heads for becomes that end
// (near mode: only when the end is also nearer to P).
int st_MovePointToTerminal(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, int32_t iSpan,
                           int iDir, Foot& f)
{
    // Only an answer found in the outermost live span, by a walk heading for that end, can be
    // moved. In all other cases the foot stays as it is.
    const Spans z = LiveSpans(pzCrv, zTol.undflw);
    int iFlag = 0;
    if (iDir < 0 && iSpan <= z.first)
        iFlag = 1;
    else if (iDir > 0 && iSpan >= z.last)
        iFlag = 2;
    if (iFlag == 0)
        return 0;
    double E[3], t = 0.0;
    const int iRc = st_nwGetEnd(zTol, pzCrv, iFlag, E, &t);
    if (iRc != 0)
        return Fail("st_MovePointToTerminal", iFlag == 1 ? 10 : 11, "st_nwGetEnd");
    const double dE = Dist(P, E);
    // Closeness is measured in space, not in the parameter. On a move, point, parameter and
    // distance change together so that the foot stays consistent.
    if (Dist(f.Q, E) < zTol.pnttol && (!(dNear > zTol.pnttol) || dE < f.d)) {
        Copy3(f.Q, E);
        f.t = t;
        f.d = dE;
        f.end = iFlag;
    }
    return 0;
}

// The end the walk ran into: a degenerate end leg is searched in its end
// sub-interval, else the end point is the answer.
int st_GetEndPointAsPerpPoint(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, int iDir,
                              Foot& f)
{
    static const char* const kName = "st_GetEndPointAsPerpPoint";
    // The last two control points for a forward walk, the first two for a backward one. Their
    // difference gives the tangent direction at that end.
    const int32_t i0 = iDir > 0 ? pzCrv->ncpnt - 1 : 0;
    const int32_t i1 = iDir > 0 ? pzCrv->ncpnt - 2 : 1;
    double A[3], B[3];
    if (ac_GetNbcCptOrd(zTol.undflw, pzCrv, i0, A) != 0 || ac_GetNbcCptOrd(zTol.undflw, pzCrv, i1, B) != 0)
        return Fail(kName, 21, "zero weight");
    // Coinciding control points make the first derivative vanish at the end, so a dot-sine there
    // is unreliable. Only the outermost sub-interval is searched, because the walk has covered the
    // others already.
    if (Dist(A, B) < zTol.undflw) {
        const Spans z = LiveSpans(pzCrv, zTol.undflw);
        const int32_t iSpan = iDir > 0 ? z.last : z.first;
        const double dStep = (pzCrv->knot[iSpan + 1] - pzCrv->knot[iSpan]) / SubCount(pzCrv);
        const double a = iDir > 0 ? RangeEnd(pzCrv) - dStep : RangeStart(pzCrv);
        const double b = iDir > 0 ? RangeEnd(pzCrv) : RangeStart(pzCrv) + dStep;
        if (Refine(zTol, dNear, pzCrv, P, a, b, f) != 0)
            return Fail(kName, 3, "nwPrpSrch");
        // With end at 0 the caller st_nwPrpAll still tests whether this answer lies close enough
        // to the curve's end to be moved onto it.
        f.end = 0;
        return 0;
    }
    double E[3], t = 0.0;
    if (st_nwGetEnd(zTol, pzCrv, iDir > 0 ? 2 : 1, E, &t) != 0)
        return Fail(kName, 4, "st_nwGetEnd");
    Copy3(f.Q, E);
    f.t = t;
    f.d = Dist(P, E);
    f.end = iDir > 0 ? 2 : 1;
    return 0;
}

// One step of a walk: the sub-interval boundary last evaluated and its
// distance from the point.
struct WalkPoint {
    // The dot-sine gives the direction in which the distance falls, the tangent shows sharp turns
    // between two samples, and the distance reveals a foot that was passed without a sign change.
    double t = 0.0;
    double ds = 0.0;
    double T[3] = {0.0, 0.0, 0.0};
    double d = 0.0;
};

// Exact means the foot is already filled in, bracket means the caller has to refine an interval,
// and span end means the walk goes on into the next span.
enum SectionResult { kExact, kBracket, kSpanEnd };

// Whether a dot-sine says the distance falls in direction iDir.
bool Falls(double ds, int iDir)
{
    return iDir > 0 ? ds > 0.0 : ds < 0.0;
}

// The walk point at t: curve point Q, dot-sine, tangent and distance.
int st_WalkPointAt(const NW_CURVE* pzCrv, const double* P, double t, WalkPoint& p, double* Q, int* piOn)
{
    p.t = t;
    if (nwDotSin2(pzCrv, P, t, Q, p.T, &p.ds, piOn) != 0)
        return 1;
    p.d = Dist(P, Q);
    return 0;
}

// The foot the walk meets between w and n. From w the distance falls in
// direction iDir; at n it rises (a sign change of the dot-sine), or n lies
// farther from P than w although its distance falls as well: the curve
// came close to P between them and went away again. A bracket is refined
// as it is; where that lands on a foot farther from P than w (the bracket
// holds more than one foot), or where no sign change shows, sub-samples
// from w narrow it down to the first place where the distance rises.
int st_FootAfter(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, int iDir, WalkPoint w,
                 WalkPoint n, Foot& f)
{
    static const char* const kName = "st_FootAfter";
    // Seven inner samples divide the interval into eight parts. With w at 0 and n at 0.8 they lie
    // at 0.1, 0.2 and so on up to 0.7.
    const int kSub = 8;
    for (int iDepth = 0; iDepth < 60; ++iDepth) {
        // A backward walk has n below w, so the two are sorted before refinement, which requires a
        // rising range.
        const double lo = std::min(w.t, n.t), hi = std::min(std::max(w.t, n.t), RangeEnd(pzCrv));
        if (!Falls(n.ds, iDir) && lo < hi) {
            if (Refine(zTol, dNear, pzCrv, P, lo, hi, f) != 0)
                return Fail(kName, 3, "nwPrpSrch");
            f.end = 0;
            // A foot farther away than w cannot be the first one met, since the distance was
            // falling at w. Such a result is discarded and the interval is sampled instead.
            if (f.d <= w.d)
                return 0;
        }
        // Each round leaves one eighth of the interval, so a width of 1 drops below 1e-12 after 14
        // rounds, far fewer than the 60 allowed.
        const double dPrm = std::max(zbGetPrmTol(), 1e-12 * (1.0 + std::fabs(w.t)));
        if (!(std::fabs(n.t - w.t) > dPrm))
            break;
        WalkPoint prev = w;
        bool bNarrowed = false;
        for (int i = 1; i < kSub && !bNarrowed; ++i) {
            WalkPoint p;
            double Q[3];
            int iOn = 0;
            if (st_WalkPointAt(pzCrv, P, w.t + (n.t - w.t) * i / kSub, p, Q, &iOn) != 0)
                return Fail(kName, 4, "nwDotSin2");
            if (iOn != 0 || std::fabs(p.ds) < kDotSinTol) {
                Copy3(f.Q, Q);
                f.t = p.t;
                f.d = p.d;
                f.end = 0;
                return 0;
            }
            // The first sample where the distance no longer falls, or has grown, closes the
            // interval. The sample before it was still on the falling side and becomes the new w,
            // so the condition at w holds for the next round.
            if (!Falls(p.ds, iDir) || p.d > prev.d) {
                w = prev;
                n = p;
                bNarrowed = true;
            }
            prev = p;
        }
        if (!bNarrowed)
            w = prev;  // between the last sample and n
    }
    // The curve turns too sharply for a sign change: the closest sample.
    double Q[3];
    // Reached when the interval has shrunk to nothing without an accepted foot, or the rounds ran
    // out. The point at w is evaluated anew because a WalkPoint does not keep it.
    if (nwCvVect(pzCrv, w.t, 0, Q, nullptr) != 0)
        return Fail(kName, 5, "nwCvVect");
    Copy3(f.Q, Q);
    f.t = w.t;
    f.d = Dist(P, Q);
    f.end = 0;
    return 0;
}

// Walks the sub-interval boundaries of span iSpan from boundary index b in
// direction iDir. Exact: f holds the answer (the current walk settles its
// brackets itself). Bracket (older walk): [*pdA, *pdB].
int st_FindPerpSectionInSegment(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, bool bOld,
                                int32_t iSpan, int32_t b, int iDir, WalkPoint& w, Foot& f, double* pdA, double* pdB,
                                SectionResult* peRes)
{
    static const char* const kName = "st_FindPerpSectionInSegment";
    const int32_t m = SubCount(pzCrv);
    const double a0 = pzCrv->knot[iSpan], a1 = pzCrv->knot[iSpan + 1];
    const double dStep = (a1 - a0) / m;
    int nStep = 0;
    // Boundary b was evaluated by the caller, so the walk begins one step beyond it. Stepping onto
    // 0 or m still counts, since these are the ends of the span.
    for (int32_t k = b + iDir; k >= 0 && k <= m; k += iDir) {
        if (++nStep > m + 1)
            return -1;
        // The last boundary takes the knot itself, because a0 + m * dStep may miss it by rounding
        // and leave the curve's range or a gap between spans.
        const double t = k == m ? a1 : std::min(a1, a0 + k * dStep);
        const bool bLast = k == (iDir > 0 ? m : 0);
        WalkPoint n;
        n.t = t;
        double Q[3];
        int iOn = 0;
        const int32_t nMark = ErrorMark();
        const int iRc = bOld ? nwDotSin(pzCrv, P, t, Q, &n.ds, &iOn) : nwDotSin2(pzCrv, P, t, Q, n.T, &n.ds, &iOn);
        if (iRc != 0) {
            // A failed evaluation at the far end of the span, for instance at a singular knot, is
            // not fatal. Its entries are dropped, w stays at the previous sample and the walk
            // continues in the next span.
            if (bLast) {
                DropErrorsTo(nMark);
                break;
            }
            return Fail(bOld ? "st_nwPrpSeg_old" : kName, 3, bOld ? "nwDotSin" : "nwDotSin2");
        }
        n.d = Dist(P, Q);
        if (iOn != 0 || std::fabs(n.ds) < kDotSinTol) {
            Copy3(f.Q, Q);
            f.t = t;
            f.d = n.d;
            f.end = 0;
            *peRes = kExact;
            return 0;
        }
        // Walking forward, a dot-sine that turns negative means P now lies behind, so a foot was
        // passed. For a backward walk the signs are reversed.
        const bool bSignChange = (iDir > 0 && n.ds < 0.0) || (iDir < 0 && n.ds > 0.0);
        // The second condition catches a curve that came close to P and left again within one
        // step: the direction still looks right, yet the distance has grown.
        if (!bOld && (bSignChange || (n.d > w.d && Falls(w.ds, iDir)))) {
            if (st_FootAfter(zTol, dNear, pzCrv, P, iDir, w, n, f) != 0)
                return Fail(kName, 12, "st_FootAfter");
            *peRes = kExact;
            w = n;
            return 0;
        }
        // Only the older walk gets here, since the current one has returned above. The bracket is
        // handed back sorted, whichever way the walk went.
        if (bSignChange) {
            *pdA = std::min(w.t, t);
            *pdB = std::max(w.t, t);
            *peRes = kBracket;
            w = n;
            return 0;
        }
        // st_IsExistPerpPointBetween2Point: a tangent that turns back may
        // hide a foot between two samples of the same sign.
        if (!bOld && Dot(w.T, n.T) < 0.0) {
            const double g = 0.5 * (w.t + t);
            double Qm[3], Tm[3], dsm = 0.0;
            int iOnM = 0;
            if (nwDotSin2(pzCrv, P, g, Qm, Tm, &dsm, &iOnM) != 0) {
                erPush("st_IsExistPerpPointBetween2Point", 10, "nwDotSin2");
                return Fail(kName, 11, "st_FindPerpPointBetween2Point");
            }
            if (iOnM != 0 || std::fabs(dsm) < kDotSinTol) {
                Copy3(f.Q, Qm);
                f.t = g;
                f.d = Dist(P, Qm);
                f.end = 0;
                *peRes = kExact;
                return 0;
            }
            // The midpoint shows a sign change that the two boundaries missed, so the foot is
            // sought between w and the midpoint only, the part the walk meets first.
            if ((iDir > 0 && dsm < 0.0) || (iDir < 0 && dsm > 0.0)) {
                WalkPoint zMid;
                zMid.t = g;
                zMid.ds = dsm;
                Copy3(zMid.T, Tm);
                zMid.d = Dist(P, Qm);
                if (st_FootAfter(zTol, dNear, pzCrv, P, iDir, w, zMid, f) != 0)
                    return Fail(kName, 12, "st_FootAfter");
                *peRes = kExact;
                w = n;
                return 0;
            }
        }
        // The caller shares w, so it carries the last sample across the knot into the next span.
        w = n;
    }
    *peRes = kSpanEnd;
    return 0;
}

// The walk over spans from boundary b of span iSpan, whose dot-sine is w.
int st_nwPrpAll(const ZB_TOL& zTol, double dNear, const NW_CURVE* pzCrv, const double* P, bool bOld, int32_t iSpan,
                int32_t b, int iDir, WalkPoint w, Foot& f)
{
    const char* const kName = bOld ? "st_nwPrpAll_old" : "st_nwPrpAll";
    const int32_t m = SubCount(pzCrv);
    const int32_t nSpan = pzCrv->ncpnt - pzCrv->mord + 1;
    // Each round takes up a further span in one direction, so the bound of nSpan + 1 rounds only
    // guards against an endless loop.
    for (int32_t nVisit = 0; nVisit <= nSpan; ++nVisit) {
        double a = 0.0, c = 0.0;
        SectionResult eRes = kSpanEnd;
        const int iSec = st_FindPerpSectionInSegment(zTol, dNear, pzCrv, P, bOld, iSpan, b, iDir, w, f, &a, &c, &eRes);
        // Negative codes carry no entry of their own and are passed up unchanged, so
        // nwCvPrp1WithTol can tell them from reported failures.
        if (iSec < 0)
            return iSec;
        if (iSec != 0)
            return Fail(kName, 2, bOld ? "st_nwPrpSeg_old" : "st_FindPerpSectionInSegment");
        if (eRes == kBracket) {
            if (Refine(zTol, dNear, pzCrv, P, a, std::min(c, RangeEnd(pzCrv)), f) != 0)
                return Fail(kName, 3, "nwPrpSrch");
            f.end = 0;
        }
        if (eRes == kExact || eRes == kBracket) {
            if (st_MovePointToTerminal(zTol, dNear, pzCrv, P, iSpan, iDir, f) != 0)
                return Fail(kName, 10, "st_MovePointToTerminal");
            return 0;
        }
        // Next span in the direction that has length.
        int32_t j = iSpan + iDir;
        // Spans no longer than the underflow tolerance come from repeated knots. They cannot be
        // divided into useful sub-intervals and are stepped over.
        while (j >= pzCrv->mord - 1 && j < pzCrv->ncpnt && !(pzCrv->knot[j + 1] - pzCrv->knot[j] > zTol.undflw))
            j += iDir;
        // No span is left, so the distance was falling all the way to the end of the curve. An
        // answer already marked as an end needs no further move.
        if (j < pzCrv->mord - 1 || j >= pzCrv->ncpnt) {
            if (st_GetEndPointAsPerpPoint(zTol, dNear, pzCrv, P, iDir, f) != 0)
                return Fail(kName, 3, "st_GetEndPointAsPerpPoint");
            if (f.end == 0 && st_MovePointToTerminal(zTol, dNear, pzCrv, P, iSpan, iDir, f) != 0)
                return Fail(kName, 10, "st_MovePointToTerminal");
            return 0;
        }
        iSpan = j;
        // The new span is entered at the boundary it shares with the old one: index 0 going
        // forward, index m going backward.
        b = iDir > 0 ? 0 : m;
    }
    return -1;  // could not find a foot
}

void Write(const Foot& f, double* adFoot, double* pdT, double* pdDist, int* piEnd)
{
    Copy3(adFoot, f.Q);
    Put(pdT, f.t);
    Put(pdDist, f.d);
    Put(piEnd, f.end);
}

// Saves the thread's tolerance group and puts it back on every way out, as
// it was (nfSetTol would refuse a group it did not set, such as all zeros).
struct TolScope {
    // Together the two members hold all the thread tolerances that are put back. The object has to
    // be created before WrapperPrologue runs, because that is where nfSetTol changes them.
    ZB_TOL zTol;
    double adMore[4];
    TolScope()
    {
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        zTol = pz->zTol;
        adMore[0] = pz->prmtol, adMore[1] = pz->zerotol, adMore[2] = pz->poletol, adMore[3] = pz->seamtol;
    }
    ~TolScope()
    {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = zTol;
        pz->prmtol = adMore[0], pz->zerotol = adMore[1], pz->poletol = adMore[2], pz->seamtol = adMore[3];
    }
};

// A two-point line whose points coincide is a point: that point answers.
// 0 answered (*pbDone), or a failure code.
int st_CheckDegenCvPrp(const char* acName, const ZB_TOL& zTol, const NW_CURVE* pzCrv, const double* P, double dT,
                       bool bUseStart, double* pdT, double* adFoot, double* pdDist, bool* pbDone)
{
    *pbDone = false;
    // Returning 0 with *pbDone false means the curve is not degenerate and the caller should go on
    // with the search.
    if (pzCrv == nullptr || P == nullptr)
        return Fail(acName, 1, "NULL POINTER");
    int32_t mord = 0, ncpnt = 0, nknot = 0;
    if (nwGetInt(pzCrv, &mord, &ncpnt, &nknot) != 0)
        return Fail(acName, 11, "nwGetInt");
    if (mord != 2 || ncpnt != 2)
        return 0;
    double A[3], B[3];
    if (ac_GetNbcCptOrd(zTol.undflw, pzCrv, 0, A) != 0)
        return Fail(acName, 12, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(zTol.undflw, pzCrv, 1, B) != 0)
        return Fail(acName, 13, "ac_GetNbcCptOrd");
    // Each coordinate of the line is a single point, so every parameter gives the same answer.
    // Distance and foot come from the first control point.
    if (!(Dist(A, B) < zTol.undflw))
        return 0;
    // A search with a start returns that start unchanged, while one without a start reads a knot
    // to have a parameter to report.
    double t = dT;
    if (!bUseStart && ac_GetNbcKnot(pzCrv, 1, &t) != 0)
        return Fail(acName, 21, "ac_GetNbcKnot");
    Put(pdT, t);
    Copy3(adFoot, A);
    Put(pdDist, Dist(P, A));
    *pbDone = true;
    return 0;
}

// Steps 1 to 3 of the wrappers; *pbDone when the degenerate case answered.
int WrapperPrologue(const char* acName, const double* adPair, double dFitTol, NW_CURVE* pzCrv, const double* P,
                    double dT, bool bUseStart, double* pdT, double* adFoot, double* pdDist, bool* pbDone,
                    const char* acSetTolComment, int iPolyCode, const char* acPolyComment)
{
    // The point tolerance is raised to at least 1e-6 and the fit tolerance to at least that value.
    // A pair starting with 1e-8 and a fit tolerance of 1e-7 therefore both end up as 1e-6.
    const double dPnt = std::max(adPair[0], 1e-6);
    const double adSet[2] = {dPnt, adPair[1]};
    if (nfSetTol(adSet, std::max(dPnt, dFitTol)) != 0)
        return Fail(acName, 2, acSetTolComment);
    const int32_t nMark = ErrorMark();
    // A failed preparation does not stop the projection. The entry is printed and then dropped, so
    // the stack the caller sees is not affected by it.
    if (ac_PrepareNbcPolynomial(pzCrv) != 0) {
        erPush(acName, static_cast<uint32_t>(iPolyCode), acPolyComment);
        erPrint();
        DropErrorsTo(nMark);
    }
    const ZB_TOL zTol = PairOf(adSet);
    return st_CheckDegenCvPrp(acName, zTol, pzCrv, P, dT, bUseStart, pdT, adFoot, pdDist, pbDone);
}

} // namespace

extern "C" {

// Value 0 selects the older walk in nwCvPrp1WithTol, and any other value the current one. The
// setter stores the number as given and returns it.
int nwGetCvPrpMode(void) { return *zbGetProjectionSwitch(); }

int nwSetCvPrpMode(int iMode)
{
    *zbGetProjectionSwitch() = iMode;
    return iMode;
}

int nwDotSin2(const NW_CURVE* pzCrv, const double adPnt[3], double t, double adQ[3], double adTangent[3],
              double* pdDotSin, int* piOnCurve)
{
    static const char* const kName = "nwDotSin2";
    if (!UsableCurve(pzCrv) || adPnt == nullptr)
        return Fail(kName, 1, "illegal inputs ( crvp == NULL )  ");
    double Q[3], T[3], ds = 0.0;
    int iOn = 0;
    // Marks the stack before the first attempt, so that failures at a singular parameter or at a
    // rejected neighbour can be removed again.
    const int32_t nMark = ErrorMark();
    int iRc = stDotSin2(pzCrv, adPnt, t, Q, T, &ds, &iOn);
    if (iRc == -1) {
        // Singular parameter: try just below and just above it; where the
        // curve stands still over that step, jump to the neighbouring span.
        DropErrorsTo(nMark);
        const double dStep = zbGetZeroTol();
        const ZB_TOL zTol = PairOf(nullptr);
        const double a = RangeStart(pzCrv), b = RangeEnd(pzCrv);
        double Qt[3];
        if (nwCvVect(pzCrv, t, 0, Qt, nullptr) != 0)
            return Fail(kName, 2, "err in nwDotSin2()               ");
        // A nonzero value keeps the loop going until one side succeeds. If both sides are skipped
        // or fail, it leads to code 3 below.
        iRc = 3;
        for (int iSide = 0; iSide < 2 && iRc != 0; ++iSide) {
            double c = iSide == 0 ? t - dStep : t + dStep;
            if (c < a || c > b)
                continue;
            double Qc[3];
            if (nwCvVect(pzCrv, c, 0, Qc, nullptr) != 0) {
                DropErrorsTo(nMark);
                continue;
            }
            // The step did not move the curve point, so the curve stands still there and a
            // direction has to be taken from beyond this span.
            if (Dist(Qt, Qc) < zTol.undflw) {
                int32_t iSeg = 0;
                if (nwGetIs(&zTol, c, &iSeg, pzCrv) != 0) {
                    DropErrorsTo(nMark);
                    continue;
                }
                if (iSide == 0) {
                    // Index mord - 1 is the first span of the range, so there is nothing below it
                    // to jump to.
                    if (iSeg < pzCrv->mord)
                        continue;
                    c = pzCrv->knot[iSeg] - dStep;
                } else {
                    c = std::min(pzCrv->knot[iSeg + 1] + dStep, b);
                }
                if (c < a || c > b)
                    continue;
            }
            // Point, tangent and dot-sine now belong to c rather than t. Callers that store t next
            // to this point accept that small shift.
            iRc = stDotSin2(pzCrv, adPnt, c, Q, T, &ds, &iOn);
            if (iRc != 0)
                DropErrorsTo(nMark);
        }
        if (iRc != 0)
            return Fail(kName, 3, "cannot find good location        ");
    } else if (iRc != 0) {
        return Fail(kName, 2, "err in nwDotSin2()               ");
    }
    Copy3(adQ, Q);
    Copy3(adTangent, T);
    Put(pdDotSin, ds);
    Put(piOnCurve, iOn);
    return 0;
}

// A reduced form of nwDotSin2 for callers that do not need the tangent, which goes into a local
// buffer. Failures add a second entry under this function's own name with code 2.
int nwDotSin(const NW_CURVE* pzCrv, const double adPnt[3], double t, double adQ[3], double* pdDotSin, int* piOnCurve)
{
    if (pzCrv == nullptr)
        return Fail("nwDotSin", 1, "illegal inputs ( crvp == NULL )  ");
    double T[3];
    if (nwDotSin2(pzCrv, adPnt, t, adQ, T, pdDotSin, piOnCurve) != 0)
        return Fail("nwDotSin", 2, "err in nwDotSin2()               ");
    return 0;
}

int nwBisrch(const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1, double dDotSin0, double dDotSin1,
             double adFoot[3], double* pdT, double* pdDist)
{
    if (!UsableCurve(pzCrv) || adPnt == nullptr || adFoot == nullptr || pdT == nullptr || pdDist == nullptr)
        return Fail("nwBisrch", 1, "illegal inputs (from nwBisrch)   ");
    // The search works on a local foot, so the caller's outputs keep their values when Bisect
    // fails. Its code is returned as it is.
    Foot f;
    const int iRc = Bisect(false, -1.0, pzCrv, adPnt, t0, t1, dDotSin0, dDotSin1, f, nullptr);
    if (iRc != 0)
        return iRc;
    Write(f, adFoot, pdT, pdDist, nullptr);
    return 0;
}

int nwBisrch2(double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1, double dDotSin0,
              double dDotSin1, int* piNear)
{
    if (!UsableCurve(pzCrv) || adPnt == nullptr || piNear == nullptr)
        return Fail("nwBisrch2", 2, "illegal inputs (from nwBisrch2)  ");
    // Only the near flag is returned. The position reached is dropped, since bisection may have
    // stopped at any point closer than dNear.
    Foot f;
    int iNear = 0;
    const int iRc = Bisect(true, dNear, pzCrv, adPnt, t0, t1, dDotSin0, dDotSin1, f, &iNear);
    if (iRc != 0)
        return iRc;
    *piNear = iNear;
    return 0;
}

int nwPrpSrch(const double adPair[2], const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1,
              double adFoot[3], double* pdT, double* pdDist)
{
    if (adPair == nullptr || !UsableCurve(pzCrv) || adPnt == nullptr || adFoot == nullptr || pdT == nullptr ||
        pdDist == nullptr)
        return Fail("st_NwPrpSrch", 1, "NULL Input");
    Foot f;
    // The pair sets the point and underflow tolerances for Newton, while the bisection fallback
    // reads the thread's parameter tolerance.
    if (st_NwPrpSrch(PairOf(adPair), false, -1.0, pzCrv, adPnt, t0, t1, true, f, nullptr) != 0)
        return Fail("nwPrpSrch", 1, "st_NwPrpSrch");
    Write(f, adFoot, pdT, pdDist, nullptr);
    return 0;
}

int nwPrpSrch2(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double t0,
               double t1, int* piNear, double adFoot[3], double* pdT, double* pdDist)
{
    if (adPair == nullptr || !UsableCurve(pzCrv) || adPnt == nullptr || piNear == nullptr)
        return Fail("st_NwPrpSrch", 2, "NULL Input");
    Foot f;
    int iNear = 0;
    // Asking for any of the three outputs makes a bisection fallback run to the foot instead of
    // stopping early. Newton still stops at the first iterate closer than dNear.
    const bool bWant = adFoot != nullptr || pdT != nullptr || pdDist != nullptr;
    if (st_NwPrpSrch(PairOf(adPair), true, dNear, pzCrv, adPnt, t0, t1, bWant, f, &iNear) != 0)
        return Fail("nwPrpSrch2", 1, "st_NwPrpSrch");
    *piNear = iNear;
    Write(f, adFoot, pdT, pdDist, nullptr);
    return 0;
}

int nwCvPrp1WithTol(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double dT0,
                    double adFoot[3], double* pdT, double* pdDist, int* piEndFlag)
{
    static const char* const kName = "nwCvPrp1";
    if (!UsableCurve(pzCrv) || adPnt == nullptr)
        return Fail(kName, 1, "NULL_Input");
    const ZB_TOL zTol = PairOf(adPair);
    const double a = RangeStart(pzCrv), b = RangeEnd(pzCrv);
    // A start a little outside the range is read as the nearer end.
    const double t0 = std::min(b, std::max(a, dT0));
    int32_t iSpan = 0;
    if (nwGetIs(&zTol, t0, &iSpan, pzCrv) != 0)
        return Fail(kName, 2, "nwGetIs");
    const int32_t m = SubCount(pzCrv);
    const double dStep = (pzCrv->knot[iSpan + 1] - pzCrv->knot[iSpan]) / m;
    int32_t j = 0;
    // Finds the sub-interval that holds the start. With order 4 a span from 0 to 1 has 8 parts of
    // 0.125, so a start at 0.3 gives j = 2 and h = 0.25. For tiny parts j stays 0, which avoids
    // dividing by a step near zero.
    if (dStep >= zTol.undflw)
        j = std::min<int32_t>(m - 1, static_cast<int32_t>(std::floor((t0 - pzCrv->knot[iSpan]) / dStep)));
    j = std::max<int32_t>(0, j);
    const double h = pzCrv->knot[iSpan] + j * dStep;
    // When start or h turns out to be the answer there is no walking direction, so the end nearer
    // to the start decides which one the answer may be moved to.
    const int iTowardsEnd = (t0 - a) <= (b - t0) ? -1 : 1;
    Foot f;
    const bool bOld = nwGetCvPrpMode() == 0;
    if (!bOld) {
        double Q0[3], ds0 = 0.0;
        int iOn0 = 0;
        WalkPoint w0;
        w0.t = t0;
        if (nwDotSin2(pzCrv, adPnt, t0, Q0, w0.T, &ds0, &iOn0) != 0)
            return Fail(kName, 10, "nwDotSin");
        w0.ds = ds0;
        w0.d = Dist(adPnt, Q0);
        WalkPoint w;
        w.t = h;
        double Qh[3];
        int iOnH = 0;
        bool bFound = false;
        // The start itself may already be a foot, which is tested before anything else so that the
        // answer does not move away from it.
        if (iOn0 != 0 || std::fabs(ds0) < kDotSinTol) {
            Copy3(f.Q, Q0);
            f.t = t0;
            bFound = true;
        } else {
            if (nwDotSin2(pzCrv, adPnt, h, Qh, w.T, &w.ds, &iOnH) != 0)
                return Fail(kName, 11, "nwDotSin2");
            w.d = Dist(adPnt, Qh);
            if (iOnH != 0 || std::fabs(w.ds) < kDotSinTol) {
                Copy3(f.Q, Qh);
                f.t = h;
                bFound = true;
            } else if (ds0 < 0.0 && w.ds > 0.0) {
                // The sign changes between h and the start.
                if (st_FootAfter(zTol, dNear, pzCrv, adPnt, -1, w0, w, f) != 0)
                    return Fail(kName, 3, "nwPrpSrch");
                bFound = true;
            }
        }
        if (bFound) {
            // The branches above that set point and parameter leave out the distance, so it is
            // worked out here for all of them.
            f.d = Dist(adPnt, f.Q);
            f.end = 0;
            if (st_MovePointToTerminal(zTol, dNear, pzCrv, adPnt, iSpan, iTowardsEnd, f) != 0)
                return Fail(kName, 3, "st_MovePointToTerminal");
        } else {
            // The walk leaves from the start itself, not from h: between h
            // and the start the curve may pass close to the point and away
            // again, and that foot is the one nearest the start.
            const int iDir = ds0 > 0.0 || w.ds > 0.0 ? 1 : -1;
            // st_nwPrpAll evaluates the boundary after b0 first. With the start at 0.3 and j = 2,
            // a forward walk begins at 0.375, and a backward one gets b0 = 3 and so begins at h =
            // 0.25. If the start equals h, going backward must begin one boundary lower, hence
            // plain j.
            const int32_t b0 = iDir > 0 || t0 <= h ? j : j + 1;
            const int iRc = st_nwPrpAll(zTol, dNear, pzCrv, adPnt, false, iSpan, b0, iDir, w0, f);
            if (iRc != 0)
                return iRc < 0 ? iRc : Fail(kName, 4, "st_nwPrpAll");
        }
    } else {
        // The older walk leaves from h, the lower boundary of the sub-interval, and does not
        // evaluate the start itself. Its direction follows the sign of the dot-sine at h.
        WalkPoint w;
        w.t = h;
        double Qh[3];
        int iOnH = 0;
        if (nwDotSin(pzCrv, adPnt, h, Qh, &w.ds, &iOnH) != 0)
            return Fail(kName, 3, "nwDotSin");
        if (iOnH != 0 || std::fabs(w.ds) < kDotSinTol) {
            Copy3(f.Q, Qh);
            f.t = h;
            f.d = Dist(adPnt, Qh);
        } else {
            const int iRc = st_nwPrpAll(zTol, dNear, pzCrv, adPnt, true, iSpan, j, w.ds > 0.0 ? 1 : -1, w, f);
            if (iRc != 0)
                return iRc < 0 ? iRc : Fail(kName, 4, "st_nwPrpAll_old");
        }
    }
    // A parameter within the underflow tolerance of an end is set to that end exactly and flagged.
    // Point and distance stay as found, as the shift is below that tolerance in the parameter.
    const double dUndflw = zbGetUflTol();
    if (f.t - a < dUndflw)
        f.t = a, f.end = 1;
    else if (b - f.t < dUndflw)
        f.t = b, f.end = 2;
    Write(f, adFoot, pdT, pdDist, piEndFlag);
    return 0;
}

int nwCvPrp1(const NW_CURVE* pzCrv, const double adPnt[3], double dT0, double adFoot[3], double* pdT,
             double* pdDist, int* piEndFlag)
{
    // A null pair selects the thread's tolerances and -1 switches near mode off.
    return nwCvPrp1WithTol(nullptr, -1.0, pzCrv, adPnt, dT0, adFoot, pdT, pdDist, piEndFlag);
}

int gn_cvprp1_2(const double adPair[2], double dFitTol, double dNear, NW_CURVE* pzCrv, const double adPnt[3],
                double dT0, double* pdT, double adFoot[3], double* pdDist)
{
    static const char* const kName = "gn_cvprp1_2";
    if (pzCrv == nullptr || adPair == nullptr || adPnt == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??\n");
    // Created before the prologue changes the thread's tolerances, so each return below restores
    // them, early ones included.
    TolScope zKeep;
    bool bDone = false;
    const int iRc = WrapperPrologue(kName, adPair, dFitTol, pzCrv, adPnt, dT0, true, pdT, adFoot, pdDist, &bDone,
                                    "err in nfSetTol\n", 3, "err in ac_CheckNbcPolynomial\n");
    if (iRc != 0 || bDone)
        return iRc;
    const int32_t nMark = ErrorMark();
    double F[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    // Near mode applies only if dNear exceeds the point tolerance, and it then uses the caller's
    // pair as given. The plain call reads the thread's tolerances instead, which the prologue has
    // raised to at least 1e-6.
    int iPrj = dNear > adPair[0] ? nwCvPrp1WithTol(adPair, dNear, pzCrv, adPnt, dT0, F, &t, &d, &iEnd)
                                 : nwCvPrp1(pzCrv, adPnt, dT0, F, &t, &d, &iEnd);
    // The local search can fail from an unlucky start, so nwCvPrp0, which takes no start
    // parameter, gets a try. Entries of the first attempt are dropped, and code 4 appears only
    // when both fail.
    if (iPrj != 0) {
        DropErrorsTo(nMark);
        iPrj = nwCvPrp0(pzCrv, adPnt, F, &t, &d, &iEnd);
        if (iPrj != 0)
            return Fail(kName, 4, "err in nwCvPrp1 and nwCvPrp0\n");
    }
    Put(pdT, t);
    Copy3(adFoot, F);
    Put(pdDist, d);
    return 0;
}

int gn_cvprp1(const double adPair[2], double dFitTol, NW_CURVE* pzCrv, const double adPnt[3], double dT0,
              double* pdT, double adFoot[3], double* pdDist)
{
    return gn_cvprp1_2(adPair, dFitTol, -1.0, pzCrv, adPnt, dT0, pdT, adFoot, pdDist);
}

int gn_cvprp0(const double adPair[2], double dFitTol, NW_CURVE* pzCrv, const double adPnt[3], double* pdT,
              double adFoot[3], double* pdDist)
{
    static const char* const kName = "gn_cvprp0";
    if (pzCrv == nullptr || adPair == nullptr || adPnt == nullptr)
        return Fail(kName, 1, "/ax_cvprp1/  No input NURBS curve ??   \n");
    // The same order as in gn_cvprp1_2: save the tolerances, run the prologue, then project.
    // Without a start, the degenerate case reports a knot as the parameter.
    TolScope zKeep;
    bool bDone = false;
    const int iRc = WrapperPrologue(kName, adPair, dFitTol, pzCrv, adPnt, 0.0, false, pdT, adFoot, pdDist, &bDone,
                                    "/ax_cvprp1/  err in nfSetTol() = %d   \n", 4,
                                    "/ax_cvprp1/  err in ac_CheckNbcPolynomial() = %d   \n");
    if (iRc != 0 || bDone)
        return iRc;
    // Results go to locals first, so a failed projection leaves the caller's outputs as they were.
    double F[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    if (nwCvPrp0(pzCrv, adPnt, F, &t, &d, &iEnd) != 0)
        return Fail(kName, 5, "/ax_cvprp1/  err in nwCvPrp0() = %d   \n");
    Put(pdT, t);
    Copy3(adFoot, F);
    Put(pdDist, d);
    return 0;
}

} // extern "C"
