/*
 * Finds which stretch of a surface boundary a 3D curve covers and turns it into a straight 2D line
 * in the surface's parameters. uvUVEdge takes a private copy of the boundary, picks a range
 * routine by whether that boundary is degenerate, closed or open, and writes the two parameters
 * found into the line. The open routine relies on plain projections and, when the curve's middle
 * contradicts them, splits the boundary and may hand a trimmed piece to the closed routine. Start
 * and end keep their roles throughout, so a curve running against the boundary yields a start
 * parameter above its end. A failing step pushes an entry on the error stack, and its callers add
 * their own code on top.
 */
#include "nurbs/uv/uvUVEdge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

using na::CurveHolder;

// Pushes the entry and hands the code back, so a check can fail in one return statement. Entries
// of inner routines are already on the stack by then, which leaves a trail from cause to caller.
int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

using hx::Dist;

// Must run before a routine indexes knots directly. With ncpnt at least mord, the parameter range
// knot[mord - 1] to knot[ncpnt] is in order and lies inside the mord + ncpnt knots. The null test
// comes first because the later terms dereference c.
bool BadCurve(const NW_CURVE* c)
{
    return c == nullptr || c->knot == nullptr || c->cpnt == nullptr || c->mord < 1 || c->ncpnt < c->mord;
}

double FirstKnot(const NW_CURVE* c)
{
    return c->knot[0];
}

// The very last knot, for example knot[3] for order 2 with 2 points. It equals the end of the
// parameter range, knot[ncpnt], only when the end knot is repeated up to the order.
double LastKnot(const NW_CURVE* c)
{
    return c->knot[c->mord + c->ncpnt - 1];
}

// Cartesian control point k of a 3D curve; false for a weight below the
// underflow tolerance.
bool ControlPoint(const NW_CURVE* c, int32_t k, double* adOut)
{
    // n is the stride in doubles between control points. Only a stride of 4 is read as carrying a
    // weight; otherwise w is 1 and the division changes nothing.
    int32_t n = 4;
    nwGetCmpCtp(c, &n);
    const double* q = c->cpnt + static_cast<size_t>(k) * static_cast<size_t>(n);
    const double w = n == 4 ? q[3] : 1.0;
    // Tested before the division; on refusal adOut is left unwritten and the callers report a zero
    // weight.
    if (std::fabs(w) < zbGetUflTol())
        return false;
    for (int i = 0; i < 3; ++i)
        adOut[i] = i < n - (n == 4 ? 1 : 0) ? q[i] / w : 0.0;
    if (n == 2 || n == 3)
        adOut[2] = 0.0;
    return true;
}

// Result of one projection onto a curve: the parameter t, the foot point p and its distance from
// the projected point.
struct Foot {
    double t = 0.0;
    double p[3] = {0, 0, 0};
    double dist = 0.0;
    // Nonzero makes ap_CalcParameterRange1 replace t by the first or last boundary knot, chosen by
    // the curve's direction.
    int end = 0;
};

// Projection without start value; 0 or the projection's code.
int Project0(const NW_CURVE* pzOnto, const double* P, Foot* pz)
{
    return nwCvPrp0(pzOnto, P, pz->p, &pz->t, &pz->dist, &pz->end);
}

// Projection from a start value; a walk that found nothing (-1) leaves the
// foot as it was. 0 or a code.
int Project1(const NW_CURVE* pzOnto, const double* P, double t0, Foot* pz)
{
    // The walk writes into a local foot, so a failed or empty one cannot half overwrite *pz. Since
    // a negative code also returns 0, a caller that must tell "nothing found" apart has to fill
    // *pz beforehand with values that mean it.
    Foot z;
    const int iRc = nwCvPrp1(pzOnto, P, t0, z.p, &z.t, &z.dist, &z.end);
    if (iRc > 0)
        return iRc;
    if (iRc == 0)
        *pz = z;
    return 0;
}

// True when start and end lie outside the feet of the 30% and 70% samples, on the matching sides.
// With f30 = 0.075 and f70 = 0.175, a start of 0 and an end of 0.25 pass, while a start of 1 with
// the same end fails. The comparisons are strict, so an end that coincides with its sample fails
// too.
bool Ordered(double tsta, double f30, double tend, double f70)
{
    return (tsta < f30 && tend > f70) || (tsta > f30 && tend < f70);
}

} // namespace

extern "C" {

int ap_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot)
{
    static const char* const kName = "ap_GetNbcKnots";
    // Cleared before the checks, so a caller may free the pointer after a failure as well.
    if (ppdKnot != nullptr)
        *ppdKnot = nullptr;
    if (pzCurve == nullptr || pnKnot == nullptr)
        return Fail(kName, 1, "NULL Pointer");
    *pnKnot = 0;
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot)) {
        erPush(kName, static_cast<uint32_t>(iRc), "nwGetInt");
        return 11;
    }
    // Keeps knot[nPoint] inside the array. It also bounds the output: at most nPoint - iOrder + 2
    // knots are kept, which is no more than nKnot, so the allocation below is large enough.
    if (pzCurve->knot == nullptr || iOrder < 1 || nPoint < iOrder || nKnot < nPoint + 1) {
        erPush(kName, 0, "nwGetInt");
        return 11;
    }
    double* ad = static_cast<double*>(std::calloc(static_cast<size_t>(nKnot), sizeof(double)));
    if (ad == nullptr) {
        erPush(kName, 0, "calloc");
        return 12;
    }
    int32_t n = 0;
    ad[n++] = pzCurve->knot[iOrder - 1];
    // Compares with the last kept knot, not with the previous one, so small steps add up: with
    // dTol 0.1 the knots 0, 0.06, 0.12 give 0 and 0.12. The last kept value may therefore fall
    // short of the range's end by up to dTol.
    for (int32_t i = iOrder; i <= nPoint; ++i)
        if (pzCurve->knot[i] - ad[n - 1] > dTol)
            ad[n++] = pzCurve->knot[i];
    *pnKnot = n;
    if (ppdKnot != nullptr)
        *ppdKnot = ad;
    else
        std::free(ad);
    return 0;
}

// Tries the cheap answers first: end points within the gap mean closed, separate boxes of the end
// spans mean open. Only then are both ends projected back onto the curve, to catch one that
// overlaps its own beginning without its end points meeting.
int ap_CheckOpnCls(const double adTol[3], double dGapTol, NW_CURVE* pzCurve, int32_t* piClosed)
{
    static const char* const kName = "ap_CheckOpnCls";
    int32_t iDummy = 0;
    // A null piClosed is accepted; the answer then goes to a local and only the return code
    // remains.
    int32_t* piOut = piClosed != nullptr ? piClosed : &iDummy;
    *piOut = 0;
    if (adTol == nullptr || BadCurve(pzCurve))
        return Fail(kName, 1, "ap_GetNbcKnots");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    int32_t n = 0;
    double* adKnot = nullptr;
    if (ap_GetNbcKnots(adTol[1], pzCurve, &n, &adKnot) != 0)
        return Fail(kName, 1, "ap_GetNbcKnots");
    // Frees the knot array on whichever return is taken below.
    struct KnotFree {
        double* p;
        ~KnotFree() { std::free(p); }
    } zKnot{adKnot};
    const double c = adKnot[0], b = adKnot[n - 1];
    double Pc[3], Pb[3];
    if (nwGtPtVc(&zTol, 0, c, pzCurve, Pc, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, b, pzCurve, Pb, nullptr, nullptr) != 0)
        return Fail(kName, 21, "nwGtPtVc");
    if (Dist(Pc, Pb) < dGapTol) {
        *piOut = 1;
        return 0;
    }
    // With only two distinct knots the first and last span are the same one, so their boxes would
    // meet and the test could decide nothing.
    if (n > 2) {
        // End spans whose boxes do not meet cannot touch.
        double aadBox[2][6];
        const double adSpan[2][2] = {{adKnot[0], adKnot[1]}, {adKnot[n - 2], adKnot[n - 1]}};
        for (int k = 0; k < 2; ++k) {
            int32_t iSeg = 0;
            // The middle of the span is looked up because a knot itself borders two segments.
            if (nwGetIs(&zTol, 0.5 * (adSpan[k][0] + adSpan[k][1]), &iSeg, pzCurve) != 0)
                return Fail(kName, k == 0 ? 11 : 13, "nwGetIs");
            double mnX[3], mxX[3], mnY[3], mxY[3], mnZ[3], mxZ[3];
            if (nwBoxSegExtPnt(&zTol, iSeg, adSpan[k][0], adSpan[k][1], pzCurve, mnX, mxX, mnY, mxY, mnZ, mxZ) != 0)
                return Fail(kName, k == 0 ? 12 : 14, "nwBoxSeg");
            // The six outputs are full points, and only the coordinate in which a point is extreme
            // goes into the box: x of mnX, y of mnY, and so on.
            const double adBox[6] = {mnX[0], mnY[1], mnZ[2], mxX[0], mxY[1], mxZ[2]};
            std::copy(adBox, adBox + 6, aadBox[k]);
        }
        if (hxBoxInt(adTol[0], aadBox[0], aadBox[1]) == 0)
            return 0;
    }
    // A curve that runs back over its own start.
    Foot zS;
    // The walk starts at the far end b. Started near c, it would simply return the start point
    // itself.
    if (Project1(pzCurve, Pc, b, &zS) != 0)
        return Fail(kName, 23, "nwCvPrp1");
    // The foot must also lie in the last third of the range: over 0 to 1 the second condition
    // means t > 2/3. This rejects feet that belong to the start's own neighbourhood.
    if (!(Dist(zS.p, Pc) < dGapTol && zS.t - c > 2.0 * (b - zS.t)))
        return 0;
    // Seeded with the end itself, so an empty walk leaves b - zE.t at 0, the test below fails and
    // the curve counts as open.
    Foot zE;
    zE.t = b;  // stays at the end when the walk finds nothing
    std::copy(Pb, Pb + 3, zE.p);
    if (Project1(pzCurve, Pb, c, &zE) != 0)
        return Fail(kName, 24, "nwCvPrp1");
    // The mirrored condition: over 0 to 1 the end must come back to the curve at t < 1/3. Both
    // ends have to agree before the curve is called closed.
    if (Dist(zE.p, Pb) < dGapTol && b - zE.t > 2.0 * (zE.t - c))
        *piOut = 1;
    return 0;
}

// Projects four points of the curve onto the boundary. The two inner samples fix the direction and
// serve as a yardstick for the ends, which are ambiguous where a closed boundary meets itself.
// Ends that do not fit are projected again from a chosen start value, and the outputs are written
// only once the order holds.
int ap_CalcParameterRange1(const NW_CURVE* pzCurve, NW_CURVE* pzBoundary, const NF_SURFACE* /*pzSurface*/,
                           int32_t iClosed, double* pdTsta, double* pdTend)
{
    static const char* const kName = "ap_CalcParameterRange1";
    if (pdTsta == nullptr)
        return Fail(kName, 1, "NULL pointer ( tsta ) ");
    if (pdTend == nullptr)
        return Fail(kName, 2, "NULL pointer ( tend ) ");
    if (BadCurve(pzCurve) || BadCurve(pzBoundary))
        return Fail(kName, 3, "err in nf_cvvect().");
    const double c = FirstKnot(pzBoundary), d = LastKnot(pzBoundary);
    const double e = pzCurve->knot[pzCurve->mord - 1], f = pzCurve->knot[pzCurve->ncpnt];
    // Inner samples first, then start and end, so slots 2 and 3 are the ends below. For a range of
    // 2 to 5 the parameters are 2.9, 4.1, 2 and 5.
    const double adT[4] = {e + 0.3 * (f - e), e + 0.7 * (f - e), e, f};
    double aadP[4][3];
    Foot azFoot[4];
    for (int k = 0; k < 4; ++k) {
        // The codes follow k: evaluation fails with 3, 5, 7, 9 and projection with 4, 6, 8, 10.
        if (nwCvVect(pzCurve, adT[k], 0, aadP[k], nullptr) != 0)
            return Fail(kName, 3 + 2 * k, "err in nf_cvvect().");
        if (Project0(pzBoundary, aadP[k], &azFoot[k]) != 0)
            return Fail(kName, 4 + 2 * k, "err in nf_cvprp0().");
    }
    const double f30 = azFoot[0].t, f70 = azFoot[1].t;
    Foot& zS = azFoot[2];
    Foot& zE = azFoot[3];
    const bool bReversed = f70 <= f30;
    // An end flag does not tell which end is meant on a closed boundary, so the direction decides.
    // Over 0 to 1 with inner feet at 0.9 and 0.8, a flagged start becomes 1 and not 0.
    if (zS.end != 0)
        zS.t = bReversed ? d : c;
    if (zE.end != 0)
        zE.t = bReversed ? c : d;
    if (!Ordered(zS.t, f30, zE.t, f70)) {
        if (iClosed == 0) {
            // Starting from the neighbouring inner foot steers the walk to the stretch the curve
            // runs on, instead of a distant one that happens to be close in space.
            if (Project1(pzBoundary, aadP[2], f30, &zS) != 0)
                return Fail(kName, 11, "err in nwCvPrp1().");
            if (Project1(pzBoundary, aadP[3], f70, &zE) != 0)
                return Fail(kName, 12, "err in nwCvPrp1().");
        } else {
            const double dFit = zbGetFitTol();
            double Pc[3], Pd[3];
            if (nwCvVect(pzBoundary, c, 0, Pc, nullptr) != 0)
                return Fail(kName, 13, "err in nwCvVect().");
            // Only a foot at the boundary's first point is ambiguous here. The walk restarts from
            // the side that the direction calls for, and so does the end foot against the last
            // point below.
            if (Dist(zS.p, Pc) < dFit && Project1(pzBoundary, aadP[2], bReversed ? d : c, &zS) != 0)
                return Fail(kName, 14, "err in nwCvPrp1().");
            if (nwCvVect(pzBoundary, d, 0, Pd, nullptr) != 0)
                return Fail(kName, 15, "err in nwCvVect().");
            if (Dist(zE.p, Pd) < dFit && Project1(pzBoundary, aadP[3], bReversed ? c : d, &zE) != 0)
                return Fail(kName, 16, "err in nwCvPrp1().");
            // Optional second attempt from the inner feet. The copies carry the present distances,
            // so an empty walk ties and the strict comparison keeps the earlier foot.
            if (uvGetBndRangeRefine() != 0) {
                Foot zS2 = zS, zE2 = zE;
                if (Project1(pzBoundary, aadP[2], f30, &zS2) != 0)
                    return Fail(kName, 11, "err in nwCvPrp1().");
                if (Project1(pzBoundary, aadP[3], f70, &zE2) != 0)
                    return Fail(kName, 12, "err in nwCvPrp1().");
                if (zS2.dist < zS.dist)
                    zS = zS2;
                if (zE2.dist < zE.dist)
                    zE = zE2;
            }
        }
        // zS and zE refer into azFoot, so this sees the retried values. A curve whose ends still
        // do not enclose its inner samples is refused with the outputs unwritten.
        if (!Ordered(zS.t, f30, zE.t, f70))
            return Fail(kName, 17, "given curve twisted ??");
    }
    *pdTsta = zS.t;
    *pdTend = zE.t;
    return 0;
}

int ap_CalcParameterForTrimmedClosedBoundaryCurve(const double adTol[3], const NW_CURVE* pzCurve,
                                                  const NW_CURVE* pzBoundary, const NF_SURFACE* pzSurface, double a,
                                                  double b, double* pdTsta, double* pdTend)
{
    static const char* const kName = "ap_CalcParameterForTrimmedClosedBoundaryCurve";
    if (adTol == nullptr)
        return Fail(kName, 23, "nwTrmNbs");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    CurveHolder zTrim;
    // The limits may come in either order; the caller passes whichever two parameters it settled
    // on.
    if (nwTrmNbs(&zTol, std::min(a, b), std::max(a, b), pzBoundary, zTrim.Out()) != 0)
        return Fail(kName, 23, "nwTrmNbs");
    if (ap_CalcParameterRange1(pzCurve, zTrim.Get(), pzSurface, 0, pdTsta, pdTend) != 0)
        return Fail(kName, 24, "ap_CalcParameterRange1");
    return 0;
}

// Projects the two ends and the middle of the curve. If the middle lands between the ends, they
// are the answer; otherwise the other way round the boundary is examined. The ends are taken from
// the first and last control points, so the curve must have its end knots repeated up to the order
// for them to lie on it.
int ap_CalcParameterRangeO(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE* pzBoundary,
                           const NF_SURFACE* pzSurface, int32_t iDegen, double* pdTsta, double* pdTend)
{
    static const char* const kName = "ap_CalcParameterRangeO";
    if (pdTsta == nullptr)
        return Fail(kName, 1, "NULL pointer ( tsta ) ");
    if (pdTend == nullptr)
        return Fail(kName, 2, "NULL pointer ( tend ) ");
    if (adTol == nullptr || BadCurve(pzCurve) || BadCurve(pzBoundary))
        return Fail(kName, 4, "err in nwCvPrp0().");
    double P0[3], P1[3];
    Foot z0, z1;
    if (!ControlPoint(pzCurve, 0, P0))
        return Fail(kName, 3, "zero weight.");
    if (Project0(pzBoundary, P0, &z0) != 0)
        return Fail(kName, 4, "err in nwCvPrp0().");
    if (!ControlPoint(pzCurve, pzCurve->ncpnt - 1, P1))
        return Fail(kName, 6, "zero weight.");
    if (Project0(pzBoundary, P1, &z1) != 0)
        return Fail(kName, 7, "err in nwCvPrp0().");
    const double t0 = z0.t, t1 = z1.t;
    // On a degenerate boundary the middle is not consulted and the two feet stand as they are.
    if (iDegen != 0) {
        *pdTsta = t0;
        *pdTend = t1;
        return 0;
    }
    const double e = pzCurve->knot[pzCurve->mord - 1], f = pzCurve->knot[pzCurve->ncpnt];
    double Pm[3];
    Foot zm;
    if (nwCvVect(pzCurve, 0.5 * (e + f), 0, Pm, nullptr) != 0)
        return Fail(kName, 9, "err in nwCvVect().");
    if (Project0(pzBoundary, Pm, &zm) != 0)
        return Fail(kName, 10, "err in nwCvPrp0().");
    const double tm = zm.t;
    // Feet at 0.9 and 0.2 with the middle at 0.5 are accepted. With the middle at 0.05 the curve
    // must have gone round through the boundary's start, and the search goes on.
    if (std::min(t0, t1) <= tm && tm <= std::max(t0, t1)) {
        *pdTsta = t0;
        *pdTend = t1;
        return 0;
    }

    // The curve crosses the boundary's start: look at the piece beyond tm.
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    CurveHolder zBefore, zAfter;
    if (nwBrkNb2(&zTol, tm, pzBoundary, zBefore.Out(), zAfter.Out()) != 0)
        return Fail(kName, 20, "err in nwBrkNb2().");
    const NW_CURVE* pzPiece = tm > t0 ? zAfter.Get() : zBefore.Get();
    Foot z0p, z1p;
    if (Project0(pzPiece, P0, &z0p) != 0)
        return Fail(kName, 21, "err in nwCvPrp0().");
    if (Project0(pzPiece, P1, &z1p) != 0)
        return Fail(kName, 22, "err in nwCvPrp0().");
    const double t0p = z0p.t, t1p = z1p.t;
    const double u = adTol[1];
    // True when an end's foot on the piece is the cut at tm itself, meaning the piece holds
    // nothing nearer for that end.
    const bool b0 = std::fabs(t0p - tm) < u, b1 = std::fabs(t1p - tm) < u;
    // Of the two first feet, the one farther from the middle; it forms one limit of the trimmed
    // boundary.
    const double K = std::fabs(t0 - tm) > std::fabs(t1 - tm) ? t0 : t1;
    auto Trimmed = [&](double x) {
        if (ap_CalcParameterForTrimmedClosedBoundaryCurve(adTol, pzCurve, pzBoundary, pzSurface, K, x, pdTsta,
                                                          pdTend) != 0)
            return Fail(kName, 25, "err in ap_CalcParameterForTrimmedClosedBoundaryCurve().");
        return 0;
    };
    auto Range = [&](double a, double b) {
        *pdTsta = a;
        *pdTend = b;
        return 0;
    };
    if (b0 && b1)
        return Range(t0, t1);
    if (b0)
        return Trimmed(t1p);
    if (b1)
        return Trimmed(t0p);
    // The sign tells whether two feet enclose the middle. With tm = 0.5, t0p = 0.7 and t1 = 0.2, O
    // is -0.2 * 0.3 = -0.06, so tm lies between them, as it must between the curve's real ends. O
    // judges the pair t0p, t1 and P the pair t0, t1p.
    const double O = (tm - t0p) * (tm - t1), P = (tm - t1p) * (tm - t0);
    if (O > 0 && P < 0)
        return Range(t0, t1p);
    if (O < 0 && P > 0)
        return Range(t0p, t1);
    // Both pairs enclose the middle, so the one with the smaller summed distance wins: Q belongs
    // to t0p, t1 and R to t0, t1p. A difference within the point tolerance decides nothing, and
    // the trimmed boundary is tried with the piece foot farther from tm.
    if (O < 0 && P < 0) {
        const double Q = z0p.dist + z1.dist, R = z1p.dist + z0.dist;
        if (Q > R + adTol[0])
            return Range(t0, t1p);
        if (R > Q + adTol[0])
            return Range(t0p, t1);
        return Trimmed(std::fabs(t0p - tm) > std::fabs(t1p - tm) ? t0p : t1p);
    }
    return Fail(kName, 30, "could not determine range on self-intersecting boundary");
}

// Only the two ends determine the line; between them the boundary parameter runs linearly with the
// curve's, and inner points are not fitted.
int uvUVEdge(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv)
{
    static const char* const kName = "uvUVEdge";
    NF_SURFACE* s = pzSurface;
    if (s == nullptr || s->uknot == nullptr || s->vknot == nullptr || s->cpnt == nullptr)
        return Fail(kName, 1, "No input base surface ??");
    if (BadCurve(pzCurve))
        return Fail(kName, 2, "No input curve on surface ?");
    if (bnd < 1 || bnd > 4)
        return Fail(kName, 3, "boundary flag not 1,2,3,4.");
    // A pointer already in use is refused, since overwriting it would lose the caller's curve.
    if (ppzUv == nullptr || *ppzUv != nullptr)
        return Fail(kName, 9, "illegal inputs ( uvcpp != NULL ).");
    // The order matters: the ap_ routines read these by index as point, underflow and fitting
    // tolerance.
    const double adTol[3] = {zbGetPntTol(), zbGetUflTol(), zbGetFitTol()};

    // A private copy of the boundary: the one nfEdgeCv keeps in the surface
    // belongs to the surface, and the surface is left as it is.
    CurveHolder zBoundary;
    int iDegen = 0;
    if (nfcEdgeCv(s, bnd, zBoundary.Out(), &iDegen) != 0)
        return Fail(kName, 4, "err in nfEdgeCv().");
    double tsta = 0.0, tend = 0.0;
    // Asked before closure, because a boundary shrunk to a point has coinciding ends and would
    // pass for a closed one.
    if (iDegen != 0) {
        if (ap_CalcParameterRangeO(adTol, pzCurve, zBoundary.Get(), s, iDegen, &tsta, &tend) != 0)
            return Fail(kName, 6, "err in ap_CalcParameterRangeO().");
    } else {
        int32_t iClosed = 0;
        if (ap_CheckOpnCls(adTol, 2.0 * adTol[2], zBoundary.Get(), &iClosed) != 0)
            return Fail(kName, 5, "err in ap_CheckOpnCls().");
        if (iClosed != 0) {
            if (ap_CalcParameterRange1(pzCurve, zBoundary.Get(), s, 1, &tsta, &tend) != 0)
                return Fail(kName, 7, "err in ap_CalcParameterRange1().");
        } else if (ap_CalcParameterRangeO(adTol, pzCurve, zBoundary.Get(), s, 0, &tsta, &tend) != 0) {
            return Fail(kName, 6, "err in ap_CalcParameterRangeO().");
        }
    }

    CurveHolder zLine;
    if (nwAlcNbs2(2, 2, 2, 0, zLine.Out()) != 0)
        return Fail(kName, 8, "err in nwAlcNbs2().");
    NW_CURVE* pzLine = zLine.Get();
    const bool bU = bnd <= 2;
    const double dFixed = bU ? (bnd == 1 ? s->uknot[0] : s->uknot[s->uord + s->ucpnt - 1])
                             : (bnd == 3 ? s->vknot[0] : s->vknot[s->vord + s->vcpnt - 1]);
    // Boundaries 1 and 2 hold u fixed, 3 and 4 hold v. For bnd 3 with first v knot 0 and a range
    // of 0.2 to 0.7 the points are (0.2, 0) and (0.7, 0).
    const double aadPoint[2][2] = {{bU ? dFixed : tsta, bU ? tsta : dFixed}, {bU ? dFixed : tend, bU ? tend : dFixed}};
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 2; ++c)
            zbSetDouble(nwGetCptRef(pzLine, k, c), aadPoint[k][c]);
    const double k0 = FirstKnot(pzCurve), k1 = LastKnot(pzCurve);
    // Taking over the curve's end knots lets the same t be evaluated on both curves. They are
    // doubled so that the order 2 line starts and ends exactly at its two points.
    const double adKnot[4] = {k0, k0, k1, k1};
    for (int k = 0; k < 4; ++k)
        zbSetDoubleField(&pzLine->chghdr, &pzLine->knot[k], adKnot[k]);
    *ppzUv = zLine.Release();
    return 0;
}

} // extern "C"
