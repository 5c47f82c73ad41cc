/*
 * Reduces a surface known to be cylindrical to an origin, a frame, a radius, a height and an
 * angular range. Two parallels, fitted as circles, supply the axis; the generator at the angular
 * start then fixes the origin and u, and a second generator supplies radius and height. The
 * helpers pass one origin and one axis along and change them in place, so their order matters: the
 * axis must be final before the frame is built, and the origin before the angles are measured.
 * Failures are pushed on the error stack on the way out, each level adding its own code.
 */
#include "nurbs/analysis/nfClNfCy.h"

#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/construction/nwCir3pt.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

using namespace na;
using namespace na::rev;

namespace {

const char* const kName = "nfClNfCy";

// Slots of the CurveSet; CURVES is their count and sizes the set. BOUNDARY fixes the frame and
// GENERATOR the dimensions, and they may lie at different angles.
enum { C0, C1, BOUNDARY, GENERATOR, CURVES };

// The parallels at both ends of the profile range, the generator at the
// angular start (whose start point fixes u) and the generator to measure:
// the middle one, unless an end one is longer (an uneven trimmed edge).
int ap_ExtractIsoCurve(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bUseDegree5, CurveSet& z)
{
    static const char* const acName = "ap_ExtractIsoCurve";
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 7, "rotdir must be determined before");
    const Ranges r = GetRanges(pzSurface);
    double ps = 0, pe = 0, as = 0, ae = 0;
    ProfileRange(r, iRotDir, &ps, &pe);
    AngularRange(r, iRotDir, &as, &ae);
    // Codes 1 to 3 belong to surfaces turning in u, 4 to 6 to those turning in v. A failure on the
    // second parallel with iRotDir 1 gives 4 + 1 = 5.
    const int iBase = iRotDir == 0 ? 1 : 4;
    if (Parallel(adPair, pzSurface, iRotDir, ps, z.Address(C0)) != 0)
        return zb::Fail(acName, iBase, "nfNbsUvv");
    if (Parallel(adPair, pzSurface, iRotDir, pe, z.Address(C1)) != 0)
        return zb::Fail(acName, iBase + 1, "nfNbsUvv");
    if (Profile(adPair, pzSurface, iRotDir, as, z.Address(BOUNDARY)) != 0)
        return zb::Fail(acName, iBase + 2, "nfNbsUvv");
    // Start, middle and end of the angular range are the defaults. They are replaced only when the
    // degree 5 lookup returns 0; on a positive code its error entries are dropped and the defaults
    // stand, so this lookup cannot make the extraction fail.
    double s[3] = {as, 0.5 * (as + ae), ae};
    if (bUseDegree5) {
        const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
        double t[3];
        const int rc = nwGet3ptFromBezier5Circle(&zTol, z[C0], t);
        if (rc == 0)
            std::copy(t, t + 3, s);
        else if (rc > 0)
            erClear();
    }
    CurveSet zGen(3);
    double adLen[3];
    for (int i = 0; i < 3; ++i) {
        if (Profile(adPair, pzSurface, iRotDir, s[i], zGen.Address(i)) != 0)
            return zb::Fail(acName, 8, "nfNbsUvv");
        double S[3], E[3];
        const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
        const NW_CURVE* pz = zGen[i];
        // The valid range of a B-spline runs from knot[mord - 1] to knot[ncpnt]. For a line of
        // order 2 with two points and knots 0, 0, 1, 1 these are knot[1] = 0 and knot[2] = 1.
        if (nwGtPtVc(&zTol, 0, pz->knot[pz->mord - 1], pz, S, nullptr, nullptr) != 0)
            return zb::Fail(acName, 9, "nwGtPtVc");
        if (nwGtPtVc(&zTol, 0, pz->knot[pz->ncpnt], pz, E, nullptr, nullptr) != 0)
            return zb::Fail(acName, 10, "nwGtPtVc");
        adLen[i] = Dist(S, E);
    }
    const double pnttol = adPair[0];
    int iChosen = 1;
    // An end generator must win by more than pnttol, so rounding does not move the choice off the
    // middle. With lengths 3, 1, 3 the ends win, and the tie between them goes to the start, index
    // 0.
    if (adLen[0] > adLen[1] + pnttol || adLen[2] > adLen[1] + pnttol)
        iChosen = adLen[2] > adLen[0] ? 2 : 0;
    z[GENERATOR] = zGen[iChosen];
    // Emptying the slot leaves z as the only holder of the chosen curve.
    zGen[iChosen] = nullptr;
    return 0;
}

// Smallest and largest distance of the points from the line (P, unit D).
int st_CheckDistFromLine(const double* P, const double* D, int n, const double (*aP)[3], double* adMinMax)
{
    if (adMinMax == nullptr)
        return zb::Fail("st_CheckDistFromLine", 1, "NULL input");
    // The inverted start values let the first point set both limits; with n = 0 they would stay
    // inverted.
    adMinMax[0] = HUGE_VAL;
    adMinMax[1] = -HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        double w[3], c[3];
        Sub(aP[i], P, w);
        // The length of w x D equals the distance only because D has unit length. For P at the
        // origin, D = (0, 0, 1) and the point (2, 0, 5) the product is (0, -2, 0), a distance of
        // 2.
        Cross(w, D, c);
        const double d = Norm(c);
        adMinMax[0] = std::min(adMinMax[0], d);
        adMinMax[1] = std::max(adMinMax[1], d);
    }
    return 0;
}

// Poor circle centres tilt the axis: when the ends of the two parallels do
// not keep one distance from it, the line through their start points (a
// generator) takes its place if they keep one distance from that.
int st_CheckAndModifyCenterLineData(const double adPair[2], const double* K0, double* adAxis, const NW_CURVE* pzC0,
                                    const NW_CURVE* pzC1, int* pbModified)
{
    static const char* const acName = "st_CheckAndModifyCenterLineData";
    if (pbModified == nullptr)
        return zb::Fail(acName, 1, "NULL input");
    *pbModified = 0;
    double aP[4][3];
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const NW_CURVE* const apz[4] = {pzC0, pzC0, pzC1, pzC1};
    // Even i takes the start of a parallel and odd i its end, so aP holds start and end of the
    // first, then start and end of the second. The failure codes 11 to 14 follow the same order.
    for (int i = 0; i < 4; ++i) {
        const NW_CURVE* pz = apz[i];
        const double t = i % 2 == 0 ? pz->knot[pz->mord - 1] : pz->knot[pz->ncpnt];
        if (nwGtPtVc(&zTol, 0, t, pz, aP[i], nullptr, nullptr) != 0)
            return zb::Fail(acName, 11 + i, "nwGtPtVc");
    }
    double adMM[2];
    if (st_CheckDistFromLine(K0, adAxis, 4, aP, adMM) != 0)
        return zb::Fail(acName, 21, "st_CheckDistFromLine");
    const double pnttol = adPair[0];
    if (adMM[1] - adMM[0] <= pnttol)
        return 0;
    double d[3], w[3];
    // aP[0] and aP[2] are the two start points, both at the same angular parameter.
    Sub(aP[2], aP[0], d);
    if (hxVecUnt(adPair[1], d, w) != 0)
        return zb::Fail(acName, 22, "hxVecUnt");
    // The caller has already given the axis its sense from the circle's normal; the replacement
    // must keep it, or v and the direction of the angles would turn over.
    if (Dot(w, adAxis) < 0.0)
        w[0] = -w[0], w[1] = -w[1], w[2] = -w[2];
    if (st_CheckDistFromLine(K0, w, 4, aP, adMM) != 0)
        return zb::Fail(acName, 23, "st_CheckDistFromLine");
    // The axis is overwritten only after the new line has passed the same test. On any other way
    // out, failures included, the caller's axis is unchanged.
    if (adMM[1] - adMM[0] < pnttol) {
        Copy3(adAxis, w);
        *pbModified = 1;
    }
    return 0;
}

// Origin on the axis level with the boundary generator's start; u towards it.
int ap_CalculateVectorData(const double adPair[2], const NW_CURVE* pzLine, const double* K0, const double* adAxis,
                           double* adOrigin, double* adU, double* adV)
{
    static const char* const acName = "ap_CalculateVectorData";
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double P[3], w[3], c[3];
    if (nwGtPtVc(&zTol, 0, pzLine->knot[pzLine->mord - 1], pzLine, P, nullptr, nullptr) != 0)
        return zb::Fail(acName, 1, "nwGtPtvc");
    // K0 need not be level with P: the component of P - K0 along the unit axis is added to K0.
    // What remains from there to P is purely radial, so u is perpendicular to the axis.
    Sub(P, K0, w);
    AddScaled(K0, Dot(w, adAxis), adAxis, adOrigin);
    Sub(P, adOrigin, w);
    if (hxVecUnt(adPair[1], w, adU) != 0)
        return zb::Fail(acName, 2, "Cannot calculate 1st vector");
    Cross(adAxis, adU, c);
    if (hxVecUnt(adPair[1], c, adV) != 0)
        return zb::Fail(acName, 3, "Cannot calculate 2nd vector");
    return 0;
}

// Radius and height from the generator; the origin moves to the foot of its
// lower end.
int ap_CalculateScalarData(const double adPair[2], const NW_CURVE* pzGen, int iRotDir, const double* adAxis,
                           double* adOrigin, double* pdRadius, double* pdHeight, int* pbNrmDir)
{
    static const char* const acName = "ap_CalculateScalarData";
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double S[3], E[3], w[3];
    if (nwGtPtVc(&zTol, 0, pzGen->knot[pzGen->mord - 1], pzGen, S, nullptr, nullptr) != 0)
        return zb::Fail(acName, 1, "nwGtPtVc");
    if (nwGtPtVc(&zTol, 0, pzGen->knot[pzGen->ncpnt], pzGen, E, nullptr, nullptr) != 0)
        return zb::Fail(acName, 2, "nwGtPtVc");
    // The measured generator may start at another level than the boundary one, so the origin first
    // slides along the axis to the level of S. Only then is g, the signed rise from S to E, also
    // the height above the origin.
    Sub(S, adOrigin, w);
    AddScaled(adOrigin, Dot(w, adAxis), adAxis, adOrigin);
    Sub(E, adOrigin, w);
    const double g = Dot(w, adAxis);
    *pdHeight = std::fabs(g);
    const double* pLow = S;
    // The flag depends on both the turning parameter and the sense of the generator: reversing
    // either one flips it. A rise of exactly 0 takes the second branch.
    if (g > 0.0) {
        *pbNrmDir = iRotDir == 0 ? 1 : 0;
    } else {
        *pbNrmDir = iRotDir != 0 ? 1 : 0;
        AddScaled(adOrigin, g, adAxis, adOrigin);
        pLow = E;
    }
    *pdRadius = Dist(adOrigin, pLow);
    return 0;
}

} // namespace

extern "C" int nfClNfCy(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_CYLINDER** ppzCyl,
                        int* piNrmDir)
{
    if (const int rc = CheckContract(kName, ppzCyl, "illegal inputs ( cylp )", iRotDir))
        return rc;
    // An unreadable argument shares code 3 with a failed extraction, so callers cannot tell the
    // two apart by the return value.
    if (adPair == nullptr || !ReadableSurface(pzSurface))
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    CurveSet z(CURVES);
    if (ap_ExtractIsoCurve(adPair, pzSurface, iRotDir, 1, z) != 0)
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    PreparePolynomial(z[C0]);
    PreparePolynomial(z[C1]);
    double K0[3], u0[3], v0[3], dRad0 = 0, dSweep = 0, K1[3], u1[3], v1[3];
    if (nwClNbCr(adPair, z[C0], K0, u0, v0, &dRad0, &dSweep) != 0 ||
        nwClNbCr(adPair, z[C1], K1, u1, v1, nullptr, nullptr) != 0)
        return zb::Fail(kName, 4, "nwClNbCr");
    double N[3], D[3], adAxis[3];
    Cross(u0, v0, N);
    // D runs from the second centre to the first, so it is turned to agree with the normal N of
    // the first circle. With centres at z = 0 and z = 3 and N = (0, 0, 1), D = (0, 0, -3) becomes
    // (0, 0, 3).
    Sub(K0, K1, D);
    if (Dot(D, N) < 0.0)
        D[0] = -D[0], D[1] = -D[1], D[2] = -D[2];
    // A short cylinder's centres say little about the axis; the circle's
    // normal does.
    const double* pdAxisFrom = Norm(D) >= adPair[0] ? D : N;
    if (hxVecUnt(adPair[1], pdAxisFrom, adAxis) != 0)
        return zb::Fail(kName, 5, "Degenerated?");
    int bModified = 0;
    // A failure here is not fatal: the axis found from the circles is kept and the error entries
    // are removed.
    if (st_CheckAndModifyCenterLineData(adPair, K0, adAxis, z[C0], z[C1], &bModified) != 0)
        erClear();
    double adOrigin[3], adU[3], adV[3];
    if (ap_CalculateVectorData(adPair, z[BOUNDARY], K0, adAxis, adOrigin, adU, adV) != 0)
        return zb::Fail(kName, 6, "ap_CalculateVectorData");
    double dRad = 0, dHeight = 0;
    int bNrmDir = 0;
    // Code 7 is returned without an entry for this function, which leaves the helper's own entry
    // as the latest one.
    if (ap_CalculateScalarData(adPair, z[GENERATOR], iRotDir, adAxis, adOrigin, &dRad, &dHeight, &bNrmDir) != 0)
        return 7;
    double dBgn = 0, dEnd = 0;
    AngleRange(adPair, bSweep, dSweep, adOrigin, adU, adV, adAxis, pzSurface, &dBgn, &dEnd);
    Put(piNrmDir, bNrmDir);
    NF_CYLINDER* pzCyl = nullptr;
    // The origin already sits at the lower end, hence the heights 0 and dHeight. The record is
    // received in a local, so a failing setter does not reach the assignment to the caller's
    // pointer.
    if (nfSetCyl(adOrigin, adU, adV, adAxis, dRad, dBgn, dEnd, 0.0, dHeight, &pzCyl) != 0)
        return zb::Fail(kName, 8, "nfSetCyl");
    *ppzCyl = pzCyl;
    return 0;
}
