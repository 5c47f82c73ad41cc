/*
 * Approximates the image of a parameter curve on a surface by cubic segments, found by recursive
 * halving, and joins them into one curve. For an interval, uvCrSeg evaluates point and scaled
 * derivative at both ends, corrects the end vector at a break, builds a Hermite cubic and lets
 * uvChkSg compare it with the surface curve; a rejected interval is split and both halves go the
 * same way. The count and the segment array are shared by the whole recursion. uvSetCv then works
 * from the finished array alone.
 */
#include "nurbs/uv/uvCrSeg.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSeg = "uvCrSeg";
const char* const kChk = "uvChkSg";
const int32_t kMaxDepth = 30;
// One-sided derivatives at a break that differ by more than this angle
// belong to a corner: the end vector then follows the span before it.
const double kCornerAngle = 0.05235987755982989;  // 3 degrees

int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// 10 k + step for a failed callee; kept in range for a large k.
int Composite(int k, int iStep)
{
    // Code 1 at step 1 gives 11, and passed on through step 6 it gives 116, so the last digit
    // names the outermost step.
    return k > 200000000 ? k : 10 * k + iStep;
}

enum class Range { PARAM, FULL };

// (u, v) into the surface's parameter range or full knot range; a periodic
// direction is left alone unless bAlways.
void Clamp(const NF_SURFACE* pz, Range eRange, bool bAlways, double* pdU, double* pdV)
{
    const bool bParam = eRange == Range::PARAM;
    const double u0 = bParam ? pz->uknot[pz->uord - 1] : pz->uknot[0];
    const double u1 = bParam ? pz->uknot[pz->ucpnt] : pz->uknot[pz->ucpnt + pz->uord - 1];
    const double v0 = bParam ? pz->vknot[pz->vord - 1] : pz->vknot[0];
    const double v1 = bParam ? pz->vknot[pz->vcpnt] : pz->vknot[pz->vcpnt + pz->vord - 1];
    if (bAlways || pz->uclsflg != 2)
        *pdU = std::clamp(*pdU, u0, u1);
    if (bAlways || pz->vclsflg != 2)
        *pdV = std::clamp(*pdV, v0, v1);
}

// The surface's image of a parameter derivative, scaled by the interval.
void Image(const double adSu[3], const double adSv[3], const double adD[3], double dScale, double adOut[3])
{
    // Chain rule: Su u' + Sv v' is the derivative by t, and te - ts turns it into the derivative
    // by s in [0, 1]. On a plane 4 wide, u' = 0.6 over an interval of 0.5 gives 4 * 0.6 * 0.5 =
    // 1.2.
    for (int k = 0; k < 3; ++k)
        adOut[k] = (adSu[k] * adD[0] + adSv[k] * adD[1]) * dScale;
}

double Norm(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Bezier points B0 .. B3 of a segment, per coordinate.
void Bezier(const UV_CUBIC_SEG* pz, double aadB[4][3])
{
    const double* apd[3] = {pz->x, pz->y, pz->z};
    for (int c = 0; c < 3; ++c) {
        const double* a = apd[c];
        aadB[0][c] = a[0];
        aadB[1][c] = a[0] + a[1] / 3.0;
        aadB[2][c] = a[0] + 2.0 * a[1] / 3.0 + a[2] / 3.0;
        aadB[3][c] = a[0] + a[1] + a[2] + a[3];
    }
}

struct SegFree {
    // uvCrSeg sets this to null once the array owns the segment; otherwise the destructor would
    // free a block the array still points to.
    UV_CUBIC_SEG* p = nullptr;
    ~SegFree() { hxMemFre(reinterpret_cast<void**>(&p)); }
};

} // namespace

extern "C" int uvCrSg3(const double adP0[3], const double adV0[3], const double adP1[3], const double adV1[3],
                       UV_CUBIC_SEG* pzSeg)
{
    double* apd[3] = {pzSeg->x, pzSeg->y, pzSeg->z};
    for (int c = 0; c < 3; ++c) {
        apd[c][0] = adP0[c];
        apd[c][1] = adV0[c];
        // a2 and a3 solve X(1) = P1 and X'(1) = V1 with a0 and a1 already fixed. For P0 = 1, P1 =
        // 3 and V0 = V1 = 2 both come out 0, a straight line.
        apd[c][2] = 3.0 * (adP1[c] - adP0[c]) - 2.0 * adV0[c] - adV1[c];
        apd[c][3] = 2.0 * (adP0[c] - adP1[c]) + adV0[c] + adV1[c];
    }
    return 0;
}

extern "C" int ap_AdjustEndVecLength(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                                     double ts, double te, const double adD1[3], const double adW1[3],
                                     double adV1[3])
{
    int32_t nMult = 0;
    if (const int k = nwSchMnt(pzTol, te, pzUv, &nMult))
        return Push(kSeg, Composite(k, 1), "nwSchMnt");
    // Filled first, so that the returns for an ordinary te and for a vanishing adD1 still deliver
    // a vector.
    for (int c = 0; c < 3; ++c)
        adV1[c] = adW1[c];
    // Below multiplicity order - 1 the derivative is continuous at te and adW1 stands. In a curve
    // of order 2 a single knot is already a break.
    if (nMult < pzUv->mord - 1)
        return 0;

    // te is a break: adD1 belongs to the next span; look just before it.
    const double t = ts > te - 2.0 * pzTol->undflw ? 0.5 * (ts + te) : te - 2.0 * pzTol->undflw;
    // In an interval shorter than twice undflw the middle is taken, which keeps t from falling
    // before ts.
    double adP[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
    if (const int k = nwGtPtVc(pzTol, 1, t, pzUv, adP, adD, nullptr))
        return Push(kSeg, Composite(k, 3), "nwGtPtVc");
    adD[2] = 0.0;
    const double adD1xy[3] = {adD1[0], adD1[1], 0.0};
    if (hxVecAng(pzTol->undflw, adD, adD1xy) > kCornerAngle) {
        double u = adP[0], v = adP[1];
        Clamp(pzSurface, Range::PARAM, true, &u, &v);
        double adS[3], adSu[3], adSv[3];
        if (const int k = nfGtPtVc(pzTol, 3, u, v, pzSurface, adS, adSu, adSv))
            return Push(kSeg, Composite(k, 5), "nfGtPtVc");
        Image(adSu, adSv, adD, te - ts, adV1);
        return 0;
    }
    const double dD1 = Norm(adD1xy);
    // At a smooth break the lengths alone are matched: |D| = 0.4 before te and |D1| = 0.8 after it
    // halve adW1.
    if (dD1 > pzTol->undflw) {
        const double f = Norm(adD) / dD1;
        for (int c = 0; c < 3; ++c)
            adV1[c] = adW1[c] * f;
    }
    return 0;
}

extern "C" int uvChkSg(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, double ts,
                       double te, const UV_CUBIC_SEG* pzSeg)
{
    double aadB[4][3];
    Bezier(pzSeg, aadB);
    double adChord[3];
    for (int c = 0; c < 3; ++c)
        adChord[c] = aadB[3][c] - aadB[0][c];
    // A control polygon leg pointing against the chord is refused at once, before a curve is built
    // or a point projected. The slack of undflw lets legs of zero length pass.
    for (int i = 0; i < 3; ++i) {
        const double adLeg[3] = {aadB[i + 1][0] - aadB[i][0], aadB[i + 1][1] - aadB[i][1],
                                 aadB[i + 1][2] - aadB[i][2]};
        if (hxVecDot(adLeg, adChord) < -pzTol->undflw)
            return 1;
    }

    double adCpnt[16];
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 3; ++c)
            adCpnt[4 * i + c] = aadB[i][c];
        adCpnt[4 * i + 3] = 1.0;
    }
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    na::CurveHolder zBezier;
    if (nwStNURB(4, 4, adCpnt, adKnot, zBezier.Out()) != 0)
        return Push(kChk, 3, "nwStNURB");
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    // A failure here is not fatal: the error stack goes back to its earlier count and the check
    // continues with the same curve.
    if (ac_PrepareNbcPolynomial(zBezier.Get()) != 0)
        erClearTo(nKeep);

    double adPair[2], dFit = 0.0;
    if (nfGetTol(adPair, &dFit) != 0)
        return Push(kChk, 5, "nfGetTol");
    na::ThreadTolScope zRestore;  // the caller's group comes back on every exit
    // The projections below take no tolerance argument, so the thread's group is tightened when it
    // is coarser than fittol. With fittol 1e-5 and undflw 1e-12 the pair becomes 1e-5 and
    // min(1e-10, 1e-12) = 1e-12.
    if (pzTol->fittol < adPair[0]) {
        const double adCheck[2] = {pzTol->fittol, std::min(pzTol->fittol * pzTol->fittol, pzTol->undflw)};
        if (nfSetTol(adCheck, 50.0 * pzTol->fittol) != 0)
            return Push(kChk, 6, "nfSetTol");
    }

    double dFoot = 0.0;
    // The samples lie at eighths of the interval; the ends are left out because the cubic
    // interpolates them by construction.
    for (int k = 1; k <= 7; ++k) {
        const double t = ts + k * (te - ts) / 8.0;
        double adP[3] = {0, 0, 0}, adX[3];
        if (nwGtPtVc(pzTol, 0, t, pzUv, adP, nullptr, nullptr) != 0)
            return Push(kChk, 2, "nwGtPtVc");
        double u = adP[0], v = adP[1];
        Clamp(pzSurface, Range::FULL, false, &u, &v);
        if (nfGtPtVc(pzTol, 0, u, v, pzSurface, adX, nullptr, nullptr) != 0)
            return Push(kChk, 2, "nwGtPtVc");
        double adFoot[3], dT = 0.0, dDist = 0.0;
        int iEnd = 0;
        int iRc = -1;
        if (k > 1)
            iRc = nwCvPrp1(zBezier.Get(), adX, dFoot, adFoot, &dT, &dDist, &iEnd);
        if (iRc < 0)  // first sample, or the walk found nothing
            iRc = nwCvPrp0(zBezier.Get(), adX, adFoot, &dT, &dDist, &iEnd);
        if (iRc != 0)
            return Push(kChk, 4, "nwCvPrpX");
        // This is the distance to the foot point on the cubic, not to its point at the same
        // parameter, so the segment may run at a different speed.
        if (dDist > pzTol->fittol)
            return 1;
        dFoot = dT;
    }
    return 0;
}

extern "C" int uvCrSeg(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, int32_t nMax,
                       double ts, double te, int32_t iCheck, int32_t iDepth, int32_t* pnSeg,
                       UV_CUBIC_SEG** apzSeg)
{
    if (pzTol == nullptr || !nwIsSoundRecord(pzUv) || !nfIsSoundRecord(pzSurface) || pnSeg == nullptr ||
        apzSeg == nullptr)
        return Push(kSeg, 1, "NULL input");
    ++iDepth;
    // Depth was raised just before, so a call with 30 is refused and one with 29 still works. From
    // [0, 1], depth 30 means a length of 2^-29, about 1.9e-9; with undflw 1e-12 the depth runs out
    // before the length does.
    if (*pnSeg >= nMax || iDepth > kMaxDepth || te - ts < pzTol->undflw)
        return Push(kSeg, 2, "Exceeded max segment");

    // Ends: point, partials and the image of the parameter derivative.
    double adP0[3], adV0[3], adP1[3], adW1[3], adD1[3] = {0, 0, 0};
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        const double t = iEnd == 0 ? ts : te;
        double adUv[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
        if (const int k = nwGtPtVc(pzTol, 1, t, pzUv, adUv, adD, nullptr))
            return Push(kSeg, Composite(k, 4), "nwGtPtVc");
        double u = adUv[0], v = adUv[1];
        Clamp(pzSurface, Range::PARAM, false, &u, &v);
        double adSu[3], adSv[3];
        double* pdP = iEnd == 0 ? adP0 : adP1;
        if (const int k = nfGtPtVc(pzTol, 3, u, v, pzSurface, pdP, adSu, adSv))
            return Push(kSeg, Composite(k, 5), "nfGtPtVc");
        // The vectors carry the interval's length, so neighbours of equal length share one vector
        // at a smooth joint, while unequal neighbours share the direction alone.
        Image(adSu, adSv, adD, te - ts, iEnd == 0 ? adV0 : adW1);
        if (iEnd == 1)
            adD1[0] = adD[0], adD1[1] = adD[1];
    }
    double adV1[3];
    if (const int k = ap_AdjustEndVecLength(pzTol, pzSurface, pzUv, ts, te, adD1, adW1, adV1))
        return Push(kSeg, Composite(k, 6), "ap_AdjustEndVecLength");

    SegFree zSeg;
    if (hxMemAlc(1, sizeof(UV_CUBIC_SEG), reinterpret_cast<void**>(&zSeg.p)) != 0 || zSeg.p == nullptr)
        return Push(kSeg, 3, "Memory allocation");
    uvCrSg3(adP0, adV0, adP1, adV1, zSeg.p);

    // The shortcut looks at the ends alone: with iCheck 0, a curve that has zero end derivatives
    // and bulges between them is taken as one straight segment.
    bool bAccept = iCheck == 0 && Norm(adV0) < 5.0 * pzTol->fittol && Norm(adV1) < 5.0 * pzTol->fittol;
    // Any other answer of the check, an error included, divides the interval.
    if (!bAccept)
        bAccept = uvChkSg(pzTol, pzUv, pzSurface, ts, te, zSeg.p) == 0;
    if (bAccept) {
        apzSeg[(*pnSeg)++] = zSeg.p;
        zSeg.p = nullptr;
        return 0;
    }
    // Released before descending, so that the recursion does not hold one rejected segment per
    // level.
    hxMemFre(reinterpret_cast<void**>(&zSeg.p));
    const double tm = 0.5 * (ts + te);
    // The left half goes first to keep the array in parameter order. A failing half passes its
    // code up unchanged, with one more stack entry per level, and segments already appended stay
    // in the array for the caller to free.
    if (const int iRc = uvCrSeg(pzTol, pzUv, pzSurface, nMax, ts, tm, iCheck, iDepth, pnSeg, apzSeg))
        return Push(kSeg, iRc, "uvCrSeg");
    if (const int iRc = uvCrSeg(pzTol, pzUv, pzSurface, nMax, tm, te, iCheck, iDepth, pnSeg, apzSeg))
        return Push(kSeg, iRc, "uvCrSeg");
    return 0;
}

extern "C" int uvSetCv(int32_t nSeg, UV_CUBIC_SEG* const* apzSeg, NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvSetCv";
    // 3 n + 1 control points must fit an int32 count.
    if (nSeg < 1 || nSeg > (INT32_MAX - 1) / 3 || apzSeg == nullptr || ppzCurve == nullptr || *ppzCurve != nullptr)
        return Push(kName, 1, "Memory allocation");
    for (int32_t j = 0; j < nSeg; ++j)
        if (apzSeg[j] == nullptr)
            return Push(kName, 1, "Memory allocation");
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(4, 3 * nSeg + 1, -1, -1, &pz) != 0 || pz == nullptr)
        return Push(kName, 1, "Memory allocation");
    // A fresh record starts flagged: filling it notifies nobody.
    for (int32_t j = 0; j < nSeg; ++j) {
        double aadB[4][3];
        Bezier(apzSeg[j], aadB);
        // Later segments skip B0, which the segment before has already written as its B3. Three
        // segments give 4 + 3 + 3 = 10 points.
        for (int i = j == 0 ? 0 : 1; i < 4; ++i) {
            double* pd = pz->cpnt + 4 * (3 * static_cast<size_t>(j) + i);
            pd[0] = aadB[i][0], pd[1] = aadB[i][1], pd[2] = aadB[i][2], pd[3] = 1.0;
        }
    }
    double* pdK = pz->knot;
    for (int i = 0; i < 4; ++i)
        *pdK++ = 0.0;
    // Triple inner knots and four at each end make 3 n + 5 knots, 14 for n = 3. The parts are
    // equal whatever interval a segment came from: pieces of [0, 0.5], [0.5, 0.75] and [0.75, 1]
    // each take a third.
    for (int32_t j = 1; j < nSeg; ++j)
        for (int i = 0; i < 3; ++i)
            *pdK++ = static_cast<double>(j) / nSeg;
    for (int i = 0; i < 4; ++i)
        *pdK++ = 1.0;
    *ppzCurve = pz;
    return 0;
}
