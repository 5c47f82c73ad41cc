/*
 * Fits a cone record to a surface whose rotation direction the caller supplies. The end parallels,
 * the start generator and a middle generator are cut from the surface first. A parallel that is
 * not a point gives a centre and a normal, and together with the other parallel these fix the
 * axis. The start generator then gives u and v, and the middle one the half-angle, the apex and
 * the heights. The order matters because adOrigin is first a foot on the axis and later becomes
 * the apex.
 */
#include "nurbs/analysis/nfClNfCn.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/construction/nwCir3pt.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <initializer_list>

using namespace na;
using namespace na::rev;

namespace {

const char* const kName = "nfClNfCn";
const double kMinTilt = 0.08726646259971647;  // 5 degrees
const double kMaxTilt = 3.0543261909900767;   // 175 degrees

// Slots of the CurveSet: the two end parallels, the start generator and the middle generator;
// CURVES is their number.
enum { C0, C1, L0, LM, CURVES };

struct Extracted {
    int bC0Degenerate = 0, bC1Degenerate = 0, bLineDegenerate = 0;
};

// Both end parallels with their degenerate flags (an apex on a boundary), the
// generator at the angular start, and the middle generator to measure.
int ap_ExtractIsoCurve(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bUseDegree5, CurveSet& z,
                       Extracted& x)
{
    static const char* const acName = "ap_ExtractIsoCurve";
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 31, "rotdir must be determined before");
    // Failure codes are 1 to 9 for a turn in u and 11 to 19 for a turn in v.
    const int b = iRotDir == 0 ? 0 : 10;
    const Ranges r = GetRanges(pzSurface);
    double ps = 0, pe = 0, as = 0, ae = 0;
    ProfileRange(r, iRotDir, &ps, &pe);
    AngularRange(r, iRotDir, &as, &ae);
    if (Parallel(adPair, pzSurface, iRotDir, ps, z.Address(C0)) != 0)
        return zb::Fail(acName, b + 1, "nfNbsUvv");
    if (Parallel(adPair, pzSurface, iRotDir, pe, z.Address(C1)) != 0)
        return zb::Fail(acName, b + 2, "nfNbsUvv");
    if (nwCvDegn(z[C0], &x.bC0Degenerate) != 0)
        return zb::Fail(acName, b + 3, "nwCvDegn");
    if (nwCvDegn(z[C1], &x.bC1Degenerate) != 0)
        return zb::Fail(acName, b + 4, "nwCvDegn");
    if (Profile(adPair, pzSurface, iRotDir, as, z.Address(L0)) != 0)
        return zb::Fail(acName, b + 5, "nfNbsUvv");
    if (nwCvDegn(z[L0], &x.bLineDegenerate) != 0)
        return zb::Fail(acName, b + 6, "nwCvDegn");
    if (!x.bLineDegenerate) {
        CurveSet zEnd(1);
        if (Profile(adPair, pzSurface, iRotDir, ae, zEnd.Address(0)) != 0)
            return zb::Fail(acName, b + 7, "nfNbsUvv");
        if (nwCvDegn(zEnd[0], &x.bLineDegenerate) != 0)
            return zb::Fail(acName, b + 8, "nwCvDegn");
    }
    double s1 = 0.5 * (as + ae);
    NW_CURVE* pzRef = !x.bC0Degenerate ? z[C0] : !x.bC1Degenerate ? z[C1] : nullptr;
    if (bUseDegree5 && pzRef != nullptr) {
        const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
        double t[3];
        // On success the second of the three parameters replaces the mean of the angular range.
        // Otherwise the mean stays in use, and a positive code also calls erClear, because a
        // failure here does not fail the extraction.
        const int rc = nwGet3ptFromBezier5Circle(&zTol, pzRef, t);
        if (rc == 0)
            s1 = t[1];
        else if (rc > 0)
            erClear();
    }
    if (Profile(adPair, pzSurface, iRotDir, s1, z.Address(LM)) != 0)
        return zb::Fail(acName, b + 9, "nfNbsUvv");
    return 0;
}

// Origin at the foot of the start generator's start, u towards it (towards
// its end when the start is the apex).
int ap_CalculateVectorData(const double adPair[2], const NW_CURVE* pzL0, const double* K, const double* adAxis,
                           double* adOrigin, double* adU, double* adV)
{
    static const char* const acName = "ap_CalculateVectorData";
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double S[3], E[3], FS[3], FE[3], dS = 0, dE = 0;
    if (nwGtPtVc(&zTol, 0, pzL0->knot[pzL0->mord - 1], pzL0, S, nullptr, nullptr) != 0)
        return zb::Fail(acName, 1, "nwGtPtvc");
    if (hxVecPtL(adPair[1], S, K, adAxis, FS, &dS) != 0)
        return zb::Fail(acName, 2, "hxVecPtL");
    if (nwGtPtVc(&zTol, 0, pzL0->knot[pzL0->ncpnt], pzL0, E, nullptr, nullptr) != 0)
        return zb::Fail(acName, 3, "nwGtPtvc");
    if (hxVecPtL(adPair[1], E, K, adAxis, FE, &dE) != 0)
        return zb::Fail(acName, 4, "hxVecPtL");
    Copy3(adOrigin, FS);
    double w[3], c[3];
    // A start within pnttol of the axis counts as the apex and gives no radial direction, so the
    // end takes over. If that coincides with its own foot too, no unit vector exists and the
    // result is 5.
    if (dS > adPair[0])
        Sub(S, FS, w);
    else
        Sub(E, FE, w);
    if (hxVecUnt(adPair[1], w, adU) != 0)
        return zb::Fail(acName, 5, "Cannot calculate 1st vector");
    Cross(adAxis, adU, c);
    if (hxVecUnt(adPair[1], c, adV) != 0)
        return zb::Fail(acName, 6, "Cannot calculate 2nd vector");
    return 0;
}

// Half-angle, apex and heights from the middle generator.
int ap_CalculateScalarData(const double adPair[2], const NW_CURVE* pzLm, int iRotDir, const double* adAxis,
                           double* adOrigin, double* pdTop, double* pdBot, double* pdHalfAngle, int* pbNrmDir)
{
    static const char* const acName = "ap_CalculateScalarData";
    const double undflw = adPair[1];
    const ZB_TOL zTol = {adPair[0], undflw, 0.0};
    double S[3], E[3];
    if (nwGtPtVc(&zTol, 0, pzLm->knot[pzLm->mord - 1], pzLm, S, nullptr, nullptr) != 0)
        return zb::Fail(acName, 1, "nwGtPtVc");
    if (nwGtPtVc(&zTol, 0, pzLm->knot[pzLm->ncpnt], pzLm, E, nullptr, nullptr) != 0)
        return zb::Fail(acName, 2, "nwGtPtVc");
    // G and H are the feet of the generator's two ends on the axis, m the signed height from G to
    // H. The sign of m also enters the normal direction: running against the axis flips it,
    // turning in v flips it, and both together restore it.
    double w[3], G[3], H[3], a[3], b[3];
    Sub(S, adOrigin, w);
    AddScaled(adOrigin, Dot(w, adAxis), adAxis, G);
    Sub(E, G, w);
    const double m = Dot(w, adAxis);
    AddScaled(G, m, adAxis, H);
    Sub(S, G, a);
    Sub(E, H, b);
    const double rS = Norm(a), rE = Norm(b);
    const bool bBigIsS = rE < rS;
    const double rBig = bBigIsS ? rS : rE, rSmall = bBigIsS ? rE : rS;
    const double* FBig = bBigIsS ? G : H;
    const double* FSmall = bBigIsS ? H : G;
    // Negative if the ends lie on opposite sides. Radii 2 and 1 over a height of 3 then give a
    // slope of 3 / 3 = 1 instead of 1 / 3.
    const double dot = Dot(a, b);
    // A generator that crosses the axis has its ends on opposite sides.
    const double dr = dot < 0.0 ? std::fabs(rSmall + rBig) : std::fabs(rSmall - rBig);
    // Guards the division below. The limit on the slope then refuses nearly equal radii, which
    // would push the apex out to rBig / slope.
    if (std::fabs(m) <= undflw)
        return zb::Fail(acName, 3, "Cylinder?");
    const double slope = dr / std::fabs(m);
    if (slope < zbGetUflTol())
        return zb::Fail(acName, 3, "Cylinder?");
    *pdHalfAngle = std::atan(slope);
    double d[3], W[3];
    Sub(FSmall, FBig, d);
    if (hxVecUnt(undflw, d, W) != 0)
        return zb::Fail(acName, 4, "Degenerated?");
    // From the larger circle the apex lies rBig / slope along W. Radii 1 at z = 0 and 2 at z = 2
    // give slope 0.5, q = 4 and the apex at z = -2; the smaller circle is then p = 2 away.
    double q = rBig / slope;
    if (q < undflw)
        q = 0.0;
    AddScaled(FBig, q, W, adOrigin);
    double p = Dist(adOrigin, FSmall);
    if (dot < 0.0)
        p = -p;
    if (std::fabs(p) < undflw)
        p = 0.0;
    // Heights count along the axis from the apex. If the axis points from the larger circle to the
    // smaller, both signs turn and the roles swap: q = 4 and p = 2 become bottom -2 and top -4, so
    // the bottom stays the larger value.
    if (Dot(W, adAxis) > 0.0) {
        const double t = p;
        p = -q;
        q = -t;
    }
    *pdBot = q;
    *pdTop = p;
    *pbNrmDir = (m > 0.0) == (iRotDir == 0) ? 1 : 0;
    return 0;
}

void Negate(double* v)
{
    v[0] = -v[0], v[1] = -v[1], v[2] = -v[2];
}

} // namespace

extern "C" int nfClNfCn(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_CONE** ppzCone,
                        int* piNrmDir)
{
    if (const int rc = CheckContract(kName, ppzCone, "illegal inputs ( conep )", iRotDir))
        return rc;
    if (adPair == nullptr || !ReadableSurface(pzSurface))
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    const double pnttol = adPair[0], undflw = adPair[1];
    CurveSet z(CURVES);
    Extracted x;
    if (ap_ExtractIsoCurve(adPair, pzSurface, iRotDir, 1, z, x) != 0)
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    if (x.bC0Degenerate && x.bC1Degenerate)
        return zb::Fail(kName, 4, "top and bottom circle are degenerated.");
    const bool bAIsC0 = !x.bC0Degenerate;
    NW_CURVE* pzA = bAIsC0 ? z[C0] : z[C1];
    PreparePolynomial(pzA);
    double KA[3], uA[3], vA[3], dSweep = 0, N[3], D[3], adAxis[3];
    if (nwClNbCr(adPair, pzA, KA, uA, vA, nullptr, &dSweep) != 0)
        return zb::Fail(kName, 5, "nwClNbCr");
    Cross(uA, vA, N);
    if (!x.bC0Degenerate && !x.bC1Degenerate) {
        double K1[3], u1[3], v1[3];
        PreparePolynomial(z[C1]);
        if (nwClNbCr(adPair, z[C1], K1, u1, v1, nullptr, nullptr) != 0)
            return zb::Fail(kName, 5, "nwClNbCr");
        Sub(KA, K1, D);
        // The line of centres is turned to the side of N, so the axis agrees with the sense in
        // which the circle runs from u to v.
        if (Dot(D, N) < 0.0)
            Negate(D);
        double nN[3];
        if (hxVecNrm(pnttol, N, nN) != 0.0) {
            Copy3(adAxis, nN);
            double perp[3];
            AddScaled(D, -Dot(adAxis, D), adAxis, perp);
            for (double& c : perp)
                c *= 0.5;
            // The normal is the first choice for the axis, and perp is half the offset of the
            // centres across it. From pnttol on the two disagree and the line of centres becomes
            // the axis: with pnttol 1e-6, an offset of 4e-6 gives 2e-6 and does so.
            if (Norm(perp) >= pnttol) {
                if (hxVecNrm(pnttol, D, adAxis) == 0.0)
                    return zb::Fail(kName, 6, "Degenerated?");
            } else {
                AddScaled(KA, 1.0, perp, KA);
            }
        } else if (hxVecUnt(undflw, D, adAxis) != 0) {
            return zb::Fail(kName, 6, "Degenerated?");
        }
        // If a boundary generator is a point, both circles must confirm the axis: each normal has
        // to lie within 5 degrees of it, in either sense. An angle of 178 degrees passes, 30
        // degrees is refused with 11.
        if (x.bLineDegenerate) {
            double n1[3];
            Cross(u1, v1, n1);
            for (const double* pn : {static_cast<const double*>(N), static_cast<const double*>(n1)}) {
                double dAng = 0;
                if (hxVecRad(undflw, pn, adAxis, &dAng) != 0 || (dAng > kMinTilt && dAng < kMaxTilt))
                    return zb::Fail(kName, 11, "illegal cone might be created");
            }
        }
    } else {
        // The apex lies on a boundary: the degenerate parallel is that point.
        double P[3];
        if (ac_GetNbcCptOrd(undflw, bAIsC0 ? z[C1] : z[C0], 0, P) != 0)
            return zb::Fail(kName, 7, "ac_GetNbcCptOrd");
        if (bAIsC0)
            Sub(KA, P, D);
        else
            Sub(P, KA, D);
        if (Dot(D, N) < 0.0)
            Negate(D);
        if (hxVecNrm(pnttol, D, adAxis) == 0.0)
            return zb::Fail(kName, 6, "Degenerated?");
    }
    double adOrigin[3], adU[3], adV[3];
    if (ap_CalculateVectorData(adPair, z[L0], KA, adAxis, adOrigin, adU, adV) != 0)
        return zb::Fail(kName, 8, "ap_CalculateVectorData");
    double dTop = 0, dBot = 0, dHalf = 0;
    int bNrmDir = 0;
    // Takes adOrigin as a point of the axis and returns it as the apex, so AngleRange below
    // already works from the apex.
    if (ap_CalculateScalarData(adPair, z[LM], iRotDir, adAxis, adOrigin, &dTop, &dBot, &dHalf, &bNrmDir) != 0)
        return 9;
    double dBgn = 0, dEnd = 0;
    AngleRange(adPair, bSweep, dSweep, adOrigin, adU, adV, adAxis, pzSurface, &dBgn, &dEnd);
    Put(piNrmDir, bNrmDir);
    NF_CONE* pzCone = nullptr;
    if (nfSetCon(adOrigin, adU, adV, adAxis, dHalf, dBgn, dEnd, dBot, dTop, &pzCone) != 0)
        return zb::Fail(kName, 10, "nfSetCon");
    *ppzCone = pzCone;
    return 0;
}
