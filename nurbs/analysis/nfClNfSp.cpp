/*
 * Turns a NURBS surface known to be spherical into a sphere record by fitting a few of its iso
 * curves. nfClNfSp takes three parallels and two meridians into a CurveSet, lets
 * st_CalcSphereInfoFromIsoCurves derive centre, radius, frame and polar angles into a SphereInfo,
 * then settles direction, poles and angular range before nfSetSph builds the record. The frame
 * starts from the middle parallel and the centre from the meridians; later steps correct both, so
 * their order matters. A failing step pushes its own entry on the error stack and its caller adds
 * another above it.
 */
#include "nurbs/analysis/nfClNfSp.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

using namespace na;
using namespace na::rev;

namespace {

const char* const kName = "nfClNfSp";
const double kTwoPi = 6.283185307179586;
const double kDeg5 = 0.08726646259971647;
const double kDeg175 = 3.0543261909900767;
const double kPastPole = 3.2288591161895095;  // pi + 5 degrees

// Slots of the CurveSet. CURVES is their number and ends the loops, so a new slot goes before it
// and must also be added to the hand-written array for the accuracy check.
enum { LAT0, LATM, LAT1, LONG0, LONGQ, CURVES };

void Negate(double* v)
{
    v[0] = -v[0], v[1] = -v[1], v[2] = -v[2];
}

// Tells whether two directions differ clearly, in either sense: 3 or 177 degrees apart counts as
// aligned, 30 as tilted. An angle that cannot be measured gives false, so it does not lead to a
// refusal.
bool StrictlyTilted(double dTol, const double* a, const double* b)
{
    double dAng = 0;
    return hxVecRad(dTol, a, b, &dAng) == 0 && dAng > kDeg5 && dAng < kDeg175;
}

// Three parallels (ends and middle of the profile range) and two meridians
// (at the angular start and a quarter into the range).
int ap_ExtractIsoCurve(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, CurveSet& z)
{
    static const char* const acName = "ap_ExtractIsoCurve";
    // The entry point turns away only the marker for an unknown direction; another value, such as
    // 5, is stopped here.
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 2, "rotdir must be determined before");
    const Ranges r = GetRanges(pzSurface);
    double ps = 0, pe = 0, as = 0, ae = 0;
    ProfileRange(r, iRotDir, &ps, &pe);
    AngularRange(r, iRotDir, &as, &ae);
    // The second meridian sits at a quarter of the parameter range. On a full turn the end would
    // repeat the first meridian and the half would lie in the same plane, where the two bisectors
    // can coincide and give no single crossing.
    if (Parallel(adPair, pzSurface, iRotDir, ps, z.Address(LAT0)) != 0 ||
        Parallel(adPair, pzSurface, iRotDir, 0.5 * (ps + pe), z.Address(LATM)) != 0 ||
        Parallel(adPair, pzSurface, iRotDir, pe, z.Address(LAT1)) != 0 ||
        Profile(adPair, pzSurface, iRotDir, as, z.Address(LONG0)) != 0 ||
        Profile(adPair, pzSurface, iRotDir, 0.75 * as + 0.25 * ae, z.Address(LONGQ)) != 0)
        return zb::Fail(acName, 1, "nfNbsUvv");
    for (int i = 0; i < CURVES; ++i)
        MarkCircle(z[i]);
    return 0;
}

// The centre of a parallel, or its point when it has collapsed to a pole.
int ap_GetCenterAnyWay(const double adPair[2], const NW_CURVE* pz, double* K, int* pbDegenerate, double* u,
                       double* v)
{
    static const char* const acName = "ap_GetCenterAnyWay";
    if (K == nullptr || pbDegenerate == nullptr || u == nullptr || v == nullptr)
        return zb::Fail(acName, 1, "Illegal input");
    if (nwCvDegn(pz, pbDegenerate) != 0)
        return zb::Fail(acName, 11, "Weight is too small");
    // All points of a collapsed curve coincide, so its first control point serves as the centre. u
    // and v are not written in this case, and the caller must not read them.
    if (*pbDegenerate) {
        if (ac_GetNbcCptOrd(adPair[1], pz, 0, K) != 0)
            return zb::Fail(acName, 12, "Weight is too small");
        return 0;
    }
    // The circle is fitted with a tenth of both tolerances, which is stricter than the fit of the
    // middle parallel.
    const double adTenth[2] = {adPair[0] / 10.0, adPair[1] / 10.0};
    if (nwClNbCr(adTenth, pz, K, u, v, nullptr, nullptr) != 0)
        return zb::Fail(acName, 13, "Error in nwClNbCr()");
    return 0;
}

// The perpendicular bisector of the chord between the meridian's end
// control points, in the plane of the chord and its middle point.
int Bisector(const double adPair[2], const NW_CURVE* pz, double* Q, double* D, double* P0, double* P1)
{
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double M[3];
    if (ac_GetNbcCptOrd(adPair[1], pz, 0, P0) != 0 || ac_GetNbcCptOrd(adPair[1], pz, pz->ncpnt - 1, P1) != 0)
        return 1;
    // The valid parameters run from knot[order - 1] to knot[count]; with order 4 and 4 control
    // points these are knots 3 and 4.
    if (nwGtPtVc(&zTol, 0, 0.5 * (pz->knot[pz->mord - 1] + pz->knot[pz->ncpnt]), pz, M, nullptr, nullptr) != 0)
        return 2;
    double c[3], w[3];
    for (int k = 0; k < 3; ++k)
        Q[k] = 0.5 * (P0[k] + P1[k]);
    Sub(P1, P0, c);
    Sub(M, Q, w);
    // Removes from w its part along the chord, leaving D square to it. With c = (2, 0, 0) and w =
    // (0.5, 1, 0), w.c / cc is 1 / 4 and D is (0, 1, 0). A closed meridian has no chord direction,
    // so D is then w itself.
    const double cc = Dot(c, c);
    AddScaled(w, cc > 0.0 ? -Dot(w, c) / cc : 0.0, c, D);
    return 0;
}

// The bisector of a chord of a circle passes through its centre, so the bisectors of two meridians
// in different planes meet at the centre of the sphere. Radius and central angle are taken from
// the first meridian alone. A failure here is not final, as the caller falls back on a circle fit.
int st_CalcSphereInfoFromLongitudinalCurves(const double adPair[2], const NW_CURVE* pzLong0,
                                            const NW_CURVE* pzLongq, double* adCentre, double* pdRadius,
                                            double* pdCentralAngle)
{
    static const char* const acName = "st_CalcSphereInfoFromLongitudinalCurves";
    double Q0[3], D0[3], Q1[3], D1[3], A0[3], A1[3], B0[3], B1[3];
    for (const auto& a : {std::make_pair(pzLong0, 0), std::make_pair(pzLongq, 1)}) {
        const int rc = a.second == 0 ? Bisector(adPair, a.first, Q0, D0, A0, A1)
                                     : Bisector(adPair, a.first, Q1, D1, B0, B1);
        if (rc == 1)
            return zb::Fail(acName, 1, "ac_GetNbcCptOrd");
        if (rc == 2)
            return zb::Fail(acName, 2, "nwGtPtVc");
    }
    int bParallel = 0;
    double t0 = 0, t1 = 0, X0[3], X1[3], dGap = 0;
    if (hxVecInfLineToInfLine(adPair[1], Q0, D0, Q1, D1, &bParallel, &t0, &t1, X0, X1, &dGap) != 0)
        return zb::Fail(acName, 11, "hxVecInfLineToInfLine");
    // Lines that run parallel or pass each other by more than the point tolerance have no common
    // point to use as centre.
    if (bParallel || dGap > adPair[0])
        return zb::Fail(acName, 12, "can not determine origin");
    // The two lines may miss each other slightly, so the centre is halfway between their closest
    // points.
    for (int k = 0; k < 3; ++k)
        adCentre[k] = 0.5 * (X0[k] + X1[k]);
    *pdRadius = Dist(adCentre, A0);
    double a[3], b[3];
    Sub(A0, adCentre, a);
    Sub(A1, adCentre, b);
    const double dAng = hxVecAng(adPair[1], a, b);
    if (dAng < adPair[1])
        return zb::Fail(acName, 13, "central angle is zero");
    *pdCentralAngle = dAng;
    return 0;
}

// Largest radial deviation at the ends and middles of the curves.
int st_CheckAccuracyOfSphere(const double* /*adPair*/, NW_CURVE* const* apz, int n, const double* adCentre,
                             double dRadius, double* pdDev)
{
    static const char* const acName = "st_CheckAccuracyOfSphere";
    if (pdDev == nullptr)
        return zb::Fail(acName, 1, "NULL pointer");
    double dDev = 0.0;
    for (int i = 0; i < n; ++i) {
        double a = 0, b = 0;
        if (ac_GetNbcStartParam(apz[i], &a) != 0)
            return zb::Fail(acName, 11, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(apz[i], &b) != 0)
            return zb::Fail(acName, 12, "ac_GetNbcEndParam");
        // Three samples for each curve. A collapsed parallel gives its pole three times, so the
        // poles are measured as well.
        for (const double t : {a, 0.5 * (a + b), b}) {
            double P[3], D[3];
            if (nwCvVect(apz[i], t, 0, P, D) != 0)
                return zb::Fail(acName, 21, "nwCvVect");
            dDev = std::max(dDev, std::fabs(Dist(P, adCentre) - dRadius));
        }
    }
    *pdDev = dDev;
    return 0;
}

// Polar angle from n towards u, in [0, pi]; a little past the pole is the
// pole, further past wraps to 0.
int PolarAngle(double undflw, const double* P, const double* K, const double* u, const double* n, double* pdAngle)
{
    double w[3];
    Sub(P, K, w);
    // A point at the centre has no direction, hence no polar angle.
    if (Norm(w) < undflw)
        return 1;
    // With the u part first, the angle is 0 along n and pi / 2 along u. A point at 183 degrees
    // comes out as -177, is lifted to 183 and becomes pi; one at -3 becomes 357, lies past 185 and
    // ends as 0.
    double a = std::atan2(Dot(w, u), Dot(w, n));
    if (a < 0.0)
        a += kTwoPi;
    if (a > M_PI)
        a = a <= kPastPole ? M_PI : 0.0;
    *pdAngle = a;
    return 0;
}

// Result of the fit: centre K, frame u, v, n with n along the axis, the sweep of the middle
// parallel, and the polar angles a0 and a1 of the first meridian's start and end. a0 may exceed
// a1; their order tells which way the meridian runs.
struct SphereInfo {
    double dSweep = 0, K[3] = {}, u[3] = {}, v[3] = {}, n[3] = {}, dRadius = 0, a0 = 0, a1 = 0;
};

int st_CalcSphereInfoFromIsoCurves(const double adPair[2], CurveSet& z, SphereInfo& s)
{
    static const char* const acName = "st_CalcSphereInfoFromIsoCurves";
    const double pnttol = adPair[0], undflw = adPair[1];
    double Km[3], c[3];
    if (nwClNbCr(adPair, z[LATM], Km, s.u, s.v, nullptr, &s.dSweep) != 0)
        return zb::Fail(acName, 1, "nwClNbCr");
    Cross(s.u, s.v, c);
    if (hxVecUnt(undflw, c, s.n) != 0)
        return zb::Fail(acName, 2, "invalid latitudinal curve");
    double K0[3], K1[3], u0[3], v0[3], u1[3], v1[3];
    int g0 = 0, g1 = 0;
    if (ap_GetCenterAnyWay(adPair, z[LAT0], K0, &g0, u0, v0) != 0)
        return zb::Fail(acName, 11, "ap_GetCenterAnyWay");
    if (ap_GetCenterAnyWay(adPair, z[LAT1], K1, &g1, u1, v1) != 0)
        return zb::Fail(acName, 12, "ap_GetCenterAnyWay");
    // Two end parallels with one centre span no axis. A meridian from 60 to 300 degrees does this,
    // since both ends have the same cosine.
    if (Dist(K0, K1) < undflw)
        return zb::Fail(acName, 13, "very narrow surface");
    // Kp is the pole when exactly one end has collapsed, and it is read under that condition
    // alone.
    const bool bOnePole = (g0 != 0) != (g1 != 0);
    const double* Kp = g0 ? K0 : K1;
    if (bOnePole) {
        // A collapsed parallel off the axis is no pole of a sphere.
        const double* Ko = g0 ? K1 : K0;
        double No[3], a1[3], a2[3], a3[3];
        // Takes the normal of the end that is still a circle; the frame of the collapsed end was
        // not filled.
        Cross(g0 ? u1 : u0, g0 ? v1 : v0, No);
        Sub(Kp, Km, a1);
        Sub(Kp, Ko, a2);
        Sub(Km, Ko, a3);
        // All three comparisons must disagree before the surface is refused, so one poor direction
        // from a small or inexact parallel does not condemn it.
        if (StrictlyTilted(undflw, a1, s.n) && StrictlyTilted(undflw, a2, No) && StrictlyTilted(undflw, a2, a3))
            return zb::Fail(acName, 14, "degenerated point should not be pole");
    }
    double dCentral = 0;
    bool bMeridian = true;
    if (st_CalcSphereInfoFromLongitudinalCurves(adPair, z[LONG0], z[LONGQ], s.K, &s.dRadius, &dCentral) != 0) {
        // The failed attempt left entries on the stack; they go because the circle fit may still
        // succeed.
        erClear();
        double uu[3], vv[3];
        if (nwClNbCr(adPair, z[LONG0], s.K, uu, vv, &s.dRadius, nullptr) != 0)
            return zb::Fail(acName, 21, "nwClNbCr");
        // From here on the centre rests on one meridian only, so it is not used to set the axis
        // direction.
        bMeridian = false;
    }
    // Picks a better axis direction than the normal of the middle parallel. The candidates all
    // point from the profile's end towards its start, using a pole and the centre where both are
    // known. Without a usable one, for instance when the centres are within ten tolerances, cand
    // stays zero and the frame is left alone.
    double dv[3], cand[3] = {0, 0, 0};
    Sub(K0, K1, dv);
    if (!g0 && !g1) {
        if (Norm(dv) > 10.0 * pnttol)
            Copy3(cand, dv);
    } else if (g1 && !g0 && bMeridian) {
        Sub(s.K, K1, cand);
    } else if (g0 && !g1 && bMeridian) {
        Sub(K0, s.K, cand);
    } else if (g0 && g1) {
        Copy3(cand, dv);
    } else if (Norm(dv) > 10.0 * pnttol) {
        Copy3(cand, dv);
    }
    if (Norm(cand) > undflw) {
        double w[3];
        hxVecUnt(0.0, cand, w);
        // The candidate's sense depends on how the profile runs, so it is turned to agree with the
        // normal of the middle parallel. u and v are then rebuilt around it, which keeps the frame
        // right-handed.
        if (Dot(w, s.n) < 0.0)
            Negate(w);
        Copy3(s.n, w);
        Cross(s.v, s.n, c);
        hxVecUnt(undflw, c, s.u);
        Cross(s.n, s.u, c);
        hxVecUnt(undflw, c, s.v);
    }
    const ZB_TOL zTol = {pnttol, undflw, 0.0};
    const NW_CURVE* pzL = z[LONG0];
    double S[3], E[3];
    if (nwGtPtVc(&zTol, 0, pzL->knot[pzL->mord - 1], pzL, S, nullptr, nullptr) != 0)
        return zb::Fail(acName, 22, "nwGtPtVc");
    if (nwGtPtVc(&zTol, 0, pzL->knot[pzL->ncpnt], pzL, E, nullptr, nullptr) != 0)
        return zb::Fail(acName, 23, "nwGtPtVc");
    if (g0 && g1 && bMeridian) {
        // Pole to pole: the meridian must be (about) half a great circle.
        double K[3], uu[3], vv[3], dSweep = 0;
        if (nwClNbCr(adPair, pzL, K, uu, vv, nullptr, &dSweep) != 0)
            return zb::Fail(acName, 24, "nwClNbCr");
        if (dSweep < kDeg175)
            return zb::Fail(acName, 25, "this surface cannot be sphere");
    }
    // The centre belongs on the axis.
    double F[3], d = 0;
    if (hxVecPtL(undflw, s.K, K1, s.n, F, &d) == 0 && d > pnttol) {
        // The foot on the axis replaces the centre only if both meridian ends are about equally
        // far from it. With a shift d of 0.01 the two distances may differ by less than 0.002.
        const double rS = Dist(F, S), rE = Dist(F, E);
        if (std::fabs(rS - rE) < 0.2 * d) {
            Copy3(s.K, F);
            s.dRadius = 0.5 * (rS + rE);
            if (bOnePole && std::fabs(Dist(Kp, s.K) - s.dRadius) > 10.0 * zbGetFitTol())
                return zb::Fail(acName, 26, "degenerated point should not be pole of sphere");
        }
    }
    // A poor fit from the meridians gives way to the circle of long0.
    NW_CURVE* const apz[CURVES] = {z[LAT0], z[LATM], z[LAT1], z[LONG0], z[LONGQ]};
    // Trouble in the accuracy check is printed and cleared, not returned, because a usable fit
    // already exists.
    auto report = [&](const char* acComment) {
        erPush(acName, 0, acComment);
        erPrint();
        erClear();
    };
    double dDev = 0;
    if (st_CheckAccuracyOfSphere(adPair, apz, CURVES, s.K, s.dRadius, &dDev) != 0) {
        // The other circle must be ten times better to win: against a deviation of 0.05 it needs
        // less than 0.005. Otherwise the first fit stays, whatever its deviation.
        report("st_CheckAccuracyOfSphere");
    } else if (dDev > 10.0 * pnttol) {
        double K2[3], uu[3], vv[3], r2 = 0, dDev2 = 0;
        if (nwClNbCr(adPair, pzL, K2, uu, vv, &r2, nullptr) != 0) {
            report("nwClNbCr");
        } else if (st_CheckAccuracyOfSphere(adPair, apz, CURVES, K2, r2, &dDev2) != 0) {
            report("st_CheckAccuracyOfSphere");
        } else if (dDev2 < 0.1 * dDev) {
            Copy3(s.K, K2);
            s.dRadius = r2;
        }
    }
    // The angles are measured last, since the steps above may still move the centre and turn the
    // frame.
    if (PolarAngle(undflw, S, s.K, s.u, s.n, &s.a0) != 0)
        return zb::Fail(acName, 31, "Degenerated sphere?");
    if (PolarAngle(undflw, E, s.K, s.u, s.n, &s.a1) != 0)
        return zb::Fail(acName, 32, "Degenerated sphere?");
    return 0;
}

} // namespace

extern "C" int nfClNfSp(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_SPHERE** ppzSph,
                        int* piNrmDir)
{
    if (const int rc = CheckContract(kName, ppzSph, "illegal inputs ( sphp )", iRotDir))
        return rc;
    if (adPair == nullptr || !ReadableSurface(pzSurface))
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    CurveSet z(CURVES);
    if (ap_ExtractIsoCurve(adPair, pzSurface, iRotDir, z) != 0)
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    SphereInfo s;
    if (st_CalcSphereInfoFromIsoCurves(adPair, z, s) != 0)
        return zb::Fail(kName, 4, "st_CalcSphereInfoFromIsoCurves");
    int c = 0;
    double dBot = 0, dTop = 0;
    if (ap_CheckSurfDirection(iRotDir, s.a0, s.a1, &c, &dBot, &dTop) != 0)
        return zb::Fail(kName, 5, "ap_CheckSurfDirection");
    // A collapsed edge is a pole whatever the meridian's end says.
    const int iPole = iRotDir == 1 ? pzSurface->upolflg : pzSurface->vpolflg;
    // The flag belongs to the profile direction, bit 1 for its start and bit 2 for its end. Which
    // angle a bit sets depends on how the profile runs: for direction 1 with c = 0 it goes from
    // the larger polar angle to the smaller, so a start pole sets dBot to pi and an end pole sets
    // dTop to 0. A change of c or of the direction swaps the roles.
    if (iPole > 0) {
        const bool bStart = (iPole & 1) != 0, bEnd = (iPole & 2) != 0;
        if (iRotDir == 1) {
            if (bStart)
                (c == 0 ? dBot : dTop) = c == 0 ? M_PI : 0.0;
            if (bEnd)
                (c == 0 ? dTop : dBot) = c == 0 ? 0.0 : M_PI;
        } else {
            if (bStart)
                (c == 0 ? dTop : dBot) = c == 0 ? 0.0 : M_PI;
            if (bEnd)
                (c == 0 ? dBot : dTop) = c == 0 ? M_PI : 0.0;
        }
    }
    double dBgn = 0, dEnd = 0;
    // The sweep comes from the middle parallel, as either end parallel may have collapsed to a
    // point.
    AngleRange(adPair, bSweep, s.dSweep, s.K, s.u, s.v, s.n, pzSurface, &dBgn, &dEnd);
    // The flag is written before the record is made, so it is set even when the setter fails;
    // *ppzSph changes on success alone.
    Put(piNrmDir, c);
    NF_SPHERE* pzSph = nullptr;
    if (nfSetSph(s.K, s.u, s.v, s.n, s.dRadius, dBgn, dEnd, dBot, dTop, &pzSph) != 0)
        return zb::Fail(kName, 6, "nfSetSph");
    *ppzSph = pzSph;
    return 0;
}
