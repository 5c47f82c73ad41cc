/*
 * Turns a NURBS surface known to be a torus into a torus record. The axis is found from three
 * parallels, then the profile is fitted as the tube's circle and measured in the plane through
 * that axis, which gives the radii, the radial direction and the range of tube angles. nfClNfTr
 * adds the direction flag and the turning range and calls nfSetTor. nfIsReversedUVecForLemonTorus
 * runs the same first steps and reports just whether the radial direction had to be reversed. The
 * axis must be known before the profile can be measured.
 */
#include "nurbs/analysis/nfClNfTr.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_torus_lemon.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/construction/nwCir3pt.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

using namespace na;
using namespace na::rev;

namespace {

const char* const kName = "nfClNfTr";
const double kTwoPi = 6.283185307179586;

// The parallels occupy consecutive slots from PAR0, because the extraction addresses them as PAR0
// + i.
enum { PAR0, PAR1, PAR2, PROFILE, CURVES };

void Negate(double* v)
{
    v[0] = -v[0], v[1] = -v[1], v[2] = -v[2];
}

int Point(const double adPair[2], const NW_CURVE* pz, double t, double* P)
{
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    return nwGtPtVc(&zTol, 0, t, pz, P, nullptr, nullptr);
}

// The first order - 1 knots lie before the valid range; with order 6 and 6 control points the
// range runs from knot 5 to knot 6.
double StartParam(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}

double EndParam(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

// The profile at the angular start and three parallels along it (at the
// joints of a quintic profile, else its ends and middle).
int ap_ExtractIsoCurve(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, CurveSet& z)
{
    static const char* const acName = "ap_ExtractIsoCurve";
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 5, "rotdir must be determined before");
    const Ranges r = GetRanges(pzSurface);
    double ps = 0, pe = 0, as = 0, ae = 0;
    ProfileRange(r, iRotDir, &ps, &pe);
    AngularRange(r, iRotDir, &as, &ae);
    // The profile comes first, because its joints decide where the parallels are taken.
    if (Profile(adPair, pzSurface, iRotDir, as, z.Address(PROFILE)) != 0)
        return zb::Fail(acName, 2, "nfNbsUvv");
    double t[3] = {ps, 0.5 * (ps + pe), pe};
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double tb[3];
    // 0 delivers the three joint parameters. Any other result keeps start, middle and end, for
    // instance 0, 0.5 and 1; a positive one is an error whose entries are cleared, since the
    // default still works.
    const int rc = nwGet3ptFromBezier5Circle(&zTol, z[PROFILE], tb);
    if (rc == 0)
        std::copy(tb, tb + 3, t);
    else if (rc > 0)
        erClear();
    for (int i = 0; i < 3; ++i)
        if (Parallel(adPair, pzSurface, iRotDir, t[i], z.Address(PAR0 + i)) != 0)
            return zb::Fail(acName, 1, "nfNbsUvv");
    for (int i = 0; i < CURVES; ++i)
        MarkCircle(z[i]);
    return 0;
}

// Index of the curve with the longest control polygon, the first on ties.
int ap_GetLongestCurve(const double adPair[2], int n, NW_CURVE* const* apz, int* piIndex)
{
    static const char* const acName = "ap_GetLongestCurve";
    if (apz == nullptr || piIndex == nullptr)
        return zb::Fail(acName, 1, "Illegal input");
    // Starting below zero lets even a collapsed curve of length 0 be chosen, so the index is set
    // whenever there is a curve. The strict comparison below keeps the first on ties: lengths 0,
    // 12, 12 give index 1.
    double dBest = -1.0;
    for (int i = 0; i < n; ++i) {
        if (apz[i] == nullptr)
            return zb::Fail(acName, 2, "Illegal input");
        double dLen = 0.0, Q[3] = {0, 0, 0};
        for (int32_t k = 0; k < apz[i]->ncpnt; ++k) {
            double P[3];
            if (ac_GetNbcCptOrd(adPair[1], apz[i], k, P) != 0)
                return zb::Fail(acName, 3, "Weight is zero");
            if (k > 0)
                dLen += Dist(P, Q);
            Copy3(Q, P);
        }
        if (dLen > dBest) {
            dBest = dLen;
            *piIndex = i;
        }
    }
    return 0;
}

// A point K on the axis, the frame with n along it, and the sweep of the longest parallel.
// ap_CalculateRevolvedCircle later replaces u and v by directions taken from the profile, while n
// and dSweep stay.
struct Axis {
    double u[3] = {}, v[3] = {}, n[3] = {}, K[3] = {}, dSweep = 0;
};

// The axis of the three parallels: the longest one's normal line when every
// centre lies on it, else a reconciliation of the three.
int ap_CalculateRotationAxis(const double adPair[2], NW_CURVE* const* apzPar, Axis& a)
{
    // Returns a positive code when a step fails and -1 when the parallels cannot belong to a
    // torus; the callers report the two differently.
    static const char* const acName = "ap_CalculateRotationAxis";
    const double pnttol = adPair[0], undflw = adPair[1];
    const double adTenth[2] = {pnttol / 10.0, undflw / 10.0};
    double K[3][3], u[3][3] = {}, v[3][3] = {}, dSweep[3] = {0, 0, 0};
    int g[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (nwCvDegn(apzPar[i], &g[i]) != 0)
            return zb::Fail(acName, 1, "nwCvDegn");
        // A collapsed parallel gives only its point. Its frame and sweep stay zero, so the code
        // below must not take a normal from it.
        if (g[i]) {
            if (ac_GetNbcCptOrd(undflw, apzPar[i], 0, K[i]) != 0)
                return zb::Fail(acName, 1, "nwCvDegn");
            continue;
        }
        PreparePolynomial(apzPar[i]);
        if (nwClNbCr(adTenth, apzPar[i], K[i], u[i], v[i], nullptr, &dSweep[i]) != 0)
            return zb::Fail(acName, 2, "nwClNbCr");
    }
    int L = 0;
    if (ap_GetLongestCurve(adPair, 3, apzPar, &L) != 0)
        return zb::Fail(acName, 3, "ap_GetLongestCurve");
    // The longest parallel gives the reference normal and, in every branch, the sweep.
    double N[3];
    Cross(u[L], v[L], N);
    a.dSweep = dSweep[L];
    bool bOnLine = true;
    for (int i = 0; i < 3; ++i) {
        if (i == L)
            continue;
        double d = 0;
        if (hxVecPtL(undflw, K[i], K[L], N, nullptr, &d) != 0)
            return zb::Fail(acName, 4, "hxVecPtL");
        bOnLine = bOnLine && d <= pnttol;
    }
    if (bOnLine) {
        Copy3(a.u, u[L]);
        Copy3(a.v, v[L]);
        Copy3(a.n, N);
        Copy3(a.K, K[L]);
        return 0;
    }
    // The centres are not in line here. With both ends collapsed and a circle between them there
    // is no torus to reconcile.
    if (g[0] && g[2] && !g[1])
        return zb::Fail(acName, -1, "not torus");
    // Compares the normals of each pair of real circles. With fewer than two circles nothing is
    // compared, and bCompared keeps that from passing as parallel.
    bool bCompared = false, bAllParallel = true;
    static const int aiPair[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& p : aiPair) {
        if (g[p[0]] || g[p[1]])
            continue;
        double n0[3], n1[3], dAng = 0;
        Cross(u[p[0]], v[p[0]], n0);
        Cross(u[p[1]], v[p[1]], n1);
        if (hxVecRad(undflw, n0, n1, &dAng) != 0)
            return zb::Fail(acName, 5, "hxVecRad");
        bCompared = true;
        bAllParallel = bAllParallel && dAng <= 1e-7;
    }
    const bool bNone = !g[0] && !g[1] && !g[2];
    // A collapsed parallel lies on the axis, so its point is preferred to a fitted centre: the
    // first if it has collapsed, else whichever of the other two has. Kmain is used when all three
    // are circles.
    auto axisPoint = [&](const double* Kmain) {
        if (g[0])
            Copy3(a.K, K[0]);
        else if (bNone)
            Copy3(a.K, Kmain);
        else
            Copy3(a.K, !g[1] ? K[2] : K[1]);
    };
    double c[3];
    if (bCompared && bAllParallel) {
        // Parallel but not coaxial: the axis along the longest one's normal
        // through the mean of the centres' offsets.
        Copy3(a.n, N);
        Cross(v[L], N, c);
        if (hxVecUnt(undflw, c, a.u) != 0)
            return zb::Fail(acName, 11, "unknown error");
        Cross(a.n, a.u, a.v);
        // The longest one's own offset is zero, so adding a third of the other two gives the mean.
        // Offsets of 0.03 and 0 along one direction move the point by 0.01.
        double M[3];
        Copy3(M, K[L]);
        for (int i = 0; i < 3; ++i) {
            if (i == L)
                continue;
            double F[3], w[3];
            // The result needs no check: the same call with the same centre and line succeeded in
            // the loop above.
            hxVecPtL(undflw, K[i], K[L], N, F, nullptr);
            Sub(K[i], F, w);
            AddScaled(M, 1.0 / 3.0, w, M);
        }
        axisPoint(M);
        return 0;
    }
    // Normals disagree: measure the parallels' start points along N.
    double h[3];
    for (int i = 0; i < 3; ++i) {
        double S[3], w[3];
        if (Point(adPair, apzPar[i], StartParam(apzPar[i]), S) != 0)
            return zb::Fail(acName, 6, "nwGtPtVc");
        Sub(S, K[L], w);
        h[i] = Dot(w, N);
    }
    int m = 0;
    // All three start points lie in one plane across N, so heights cannot rank the parallels. The
    // line from the first centre to the last gives the axis, turned to agree with N, or N itself
    // if those centres coincide; m stays at the first parallel.
    if (std::fabs(h[0] - h[1]) <= pnttol && std::fabs(h[1] - h[2]) <= pnttol && std::fabs(h[0] - h[2]) <= pnttol) {
        double D[3];
        Sub(K[2], K[0], D);
        if (hxVecUnt(undflw, D, a.n) != 0)
            Copy3(a.n, N);
        if (Dot(a.n, N) < 0.0)
            Negate(a.n);
    } else {
        // Otherwise the lowest parallel along N gives the axis: heights 0.4, 0 and -0.3 choose the
        // third. If that one has collapsed it has no normal, and the longest takes its place.
        for (int i = 1; i < 3; ++i)
            if (h[i] < h[m])
                m = i;
        if (g[m]) {
            if (m == L)
                return zb::Fail(acName, 11, "unknown error");
            m = L;
        }
        Cross(u[m], v[m], a.n);
    }
    // The parallel's own u need not be square to the chosen axis, so u and v are rebuilt around
    // a.n.
    Cross(v[m], a.n, c);
    if (hxVecUnt(undflw, c, a.u) != 0)
        return zb::Fail(acName, 11, "unknown error");
    Cross(a.n, a.u, a.v);
    axisPoint(K[m]);
    return 0;
}

// The profile seen from the axis: its circle (centre Kp, frame up and vp, radius dMinRad), its
// start S, end E and middle M, the foot F of Kp on the axis, and the radial direction u.
struct TubeFrame {
    double Kp[3] = {}, up[3] = {}, vp[3] = {}, S[3] = {}, E[3] = {}, M[3] = {}, F[3] = {}, u[3] = {};
    double dMinRad = 0;
    int bReversed = 0;
};

// The profile circle, the foot F of its centre on the axis and the radial
// direction u towards the profile's farthest point (reversed when the
// centre lies on the far side of the axis).
int ap_CalculateTorusUDir(const double adPair[2], const NW_CURVE* pzProfile, const double* K, const double* n,
                          TubeFrame& f, int* pbReversed)
{
    static const char* const acName = "ap_CalculateTorusUDir";
    const double pnttol = adPair[0], undflw = adPair[1];
    if (pbReversed == nullptr)
        return zb::Fail(acName, 11, "illegal input");
    *pbReversed = 0;
    if (nwClNbCr(adPair, pzProfile, f.Kp, f.up, f.vp, &f.dMinRad, nullptr) != 0)
        return zb::Fail(acName, 1, "nwClNbCr");
    const double a = StartParam(pzProfile), b = EndParam(pzProfile);
    if (Point(adPair, pzProfile, a, f.S) != 0)
        return zb::Fail(acName, 2, "nwGtPtVc");
    if (Point(adPair, pzProfile, b, f.E) != 0)
        return zb::Fail(acName, 3, "nwGtPtVc");
    if (Point(adPair, pzProfile, 0.5 * (a + b), f.M) != 0)
        return zb::Fail(acName, 4, "nwGtPtVc");
    hxVecPtL(undflw, f.Kp, K, n, f.F, nullptr);
    // Looks for the sample farthest from the axis, whose direction is the least disturbed by
    // rounding. If even that one lies on the axis, there is no radial direction.
    double dBest = -1.0, Foot[3] = {0, 0, 0};
    const double* pFar = f.S;
    for (const double* X : {static_cast<const double*>(f.S), static_cast<const double*>(f.E),
                            static_cast<const double*>(f.M)}) {
        double Fx[3], d = 0;
        hxVecPtL(undflw, X, K, n, Fx, &d);
        if (d > dBest) {
            dBest = d;
            pFar = X;
            Copy3(Foot, Fx);
        }
    }
    if (dBest < undflw)
        return zb::Fail(acName, 5, "hxVecPtL");
    double w[3];
    Sub(pFar, Foot, w);
    if (hxVecUnt(undflw, w, f.u) != 0)
        return zb::Fail(acName, 6, "Degenerated torus?");
    // Afterwards u points from the axis towards the tube's centre. With the centre at x = -1,
    // radius 2 and a profile near x = 1, the farthest point gives +x, the centre is on the other
    // side, and u becomes -x with the flag set.
    Sub(f.Kp, f.F, w);
    if (Dot(w, f.u) < 0.0) {
        *pbReversed = 1;
        Negate(f.u);
    }
    // A profile centre off the radial line is refined onto it when that fits
    // the profile better.
    double Q[3], gap = 0;
    if (hxVecPtL(undflw, f.Kp, f.F, f.u, Q, &gap) != 0)
        return zb::Fail(acName, 7, "hxVecPtL");
    if (gap > pnttol) {
        double R0[3];
        // Two centres on the radial line are compared: R0 at the old distance from F with the old
        // radius, and Q, the foot of Kp, with the mean distance to the samples as radius. Q wins
        // only if R0 misses by more than the tolerance and Q fits better. Otherwise Kp stays, and
        // its distance from F is that of R0 anyway.
        AddScaled(f.F, Dist(f.F, f.Kp), f.u, R0);
        const double* aX[3] = {f.S, f.M, f.E};
        double e0 = 0.0, r1 = 0.0, e1 = 0.0;
        for (const double* X : aX) {
            e0 = std::max(e0, std::fabs(Dist(R0, X) - f.dMinRad));
            r1 += Dist(Q, X) / 3.0;
        }
        if (e0 > pnttol) {
            for (const double* X : aX)
                e1 = std::max(e1, std::fabs(Dist(Q, X) - r1));
            if (e1 < e0) {
                Copy3(f.Kp, Q);
                f.dMinRad = r1;
            }
        }
    }
    return 0;
}

// Brings x into [0, 2 pi) by whole turns.
double IntoTurn(double x)
{
    double y = x - kTwoPi * std::floor(x / kTwoPi);
    // A tiny negative x, such as -1e-17, rounds up to exactly a whole turn; it must become 0,
    // since st_CWorCCW refuses a full turn.
    return y >= kTwoPi ? 0.0 : y;
}

// Tells whether angle x on radius r lies within arc length t of angle 0, from either side of the
// turn. With t = 0.001 and r = 2, both 0.0004 and 2 pi - 0.0004 do.
bool NearZero(double t, double r, double x)
{
    return t > std::fabs(r * x) || std::fabs(r * x) > kTwoPi * r - t;
}

// Finds the arc from s to e that contains m, for three different angles in [0, 2 pi). The sense is
// -1 when the angle grows from s through m to e and 1 when it falls.
int st_CWorCCW(double s, double m, double e, double* pdLower, double* pdUpper, int* piSense)
{
    static const char* const acName = "st_CWorCCW";
    // Written as a negated range test so that a NaN is refused as well.
    for (const double x : {s, m, e})
        if (!(x >= 0.0 && x < kTwoPi))
            return zb::Fail(acName, 1, "Unsuitable Range");
    double lo = 0, hi = 0;
    int sense = 0;
    // An arc that crosses angle 0 gets its upper end raised by a turn, so the upper limit may
    // exceed 2 pi. s = 5.5, m = 0.2, e = 1 gives [5.5, 7.283], which contains 0.2 + 6.283.
    if (m < s && s < e)
        lo = e, hi = s + kTwoPi, sense = 1;
    else if (m < e && e < s)
        lo = s, hi = e + kTwoPi, sense = -1;
    else if (s < e && e < m)
        lo = e, hi = s + kTwoPi, sense = 1;
    else if (s < m && m < e)
        lo = s, hi = e, sense = -1;
    else if (e < m && m < s)
        lo = e, hi = s, sense = 1;
    else if (e < s && s < m)
        lo = s, hi = e + kTwoPi, sense = -1;
    else
        return zb::Fail(acName, 2, "Same Point");
    if (hi <= lo || hi - lo >= kTwoPi)
        return zb::Fail(acName, 3, "Output Error");
    *pdLower = lo;
    *pdUpper = hi;
    *piSense = sense;
    return 0;
}

// The tube-angle range from start through middle to end: mode 1 a full
// turn, 2 an arc, 0 and 3 no usable range.
int st_Set3AngleRange(double t, double s, double m, double e, double r, double* pdLower, double* pdUpper,
                      int* piMode)
{
    s = IntoTurn(s), m = IntoTurn(m), e = IntoTurn(e);
    // Angles within tolerance of a whole turn become exactly 0, so that 0 and almost 2 pi are not
    // taken for the two ends of an arc.
    for (double* x : {&s, &m, &e})
        if (NearZero(t, r, *x))
            *x = 0.0;
    auto same = [&](double x, double y) { return NearZero(t, r, IntoTurn(x - y)); };
    // Start equal to end with a different middle means a closed profile and a full turn: 0, pi, 0
    // gives [0, 2 pi]. If the middle coincides with one end while the ends differ, the side of the
    // arc is unknown.
    const bool h = same(m, e), l = same(e, s), k = same(s, m);
    if ((h || k) && !l) {
        *pdLower = s, *pdUpper = e, *piMode = 0;
    } else if (l && !h && !k) {
        *pdLower = s, *pdUpper = s + kTwoPi, *piMode = 1;
    } else if (h && l && k) {
        *pdLower = s, *pdUpper = s, *piMode = 3;
    } else {
        int iSense = 0;
        if (st_CWorCCW(s, m, e, pdLower, pdUpper, &iSense) != 0)
            return zb::Fail("st_Set3AngleRange", 1, "CWorCCW");
        *piMode = 2;
    }
    return 0;
}

// Tube centre circle and tube angles. a0 and a1 bound the range in the order the profile runs, so
// a0 above a1 means that the tube angle falls along it.
struct Revolved {
    double F[3] = {}, dMajRad = 0, dMinRad = 0, a0 = 0, a1 = 0;
};

// Centre, radii and the tube-angle range of the profile about the axis.
int ap_CalculateRevolvedCircle(const double adPair[2], const NW_CURVE* pzProfile, const double* n, double* u,
                               double* v, const double* K, Revolved& rv)
{
    static const char* const acName = "ap_CalculateRevolvedCircle";
    const double pnttol = adPair[0], undflw = adPair[1];
    TubeFrame f;
    if (ap_CalculateTorusUDir(adPair, pzProfile, K, n, f, &f.bReversed) != 0)
        return zb::Fail(acName, 1, "ap_CalculateTorusUDir");
    double c[3];
    // The incoming u is replaced: v is square to the axis and the radial direction, and u = v x n
    // completes the frame. Turning angles are thus counted from the profile's side of the axis.
    Cross(n, f.u, c);
    if (hxVecUnt(undflw, c, v) != 0)
        return zb::Fail(acName, 1, "Degenerated circle?");
    Cross(v, n, u);
    Copy3(rv.F, f.F);
    rv.dMajRad = Dist(f.F, f.Kp);
    rv.dMinRad = f.dMinRad;
    double np[3];
    Cross(f.up, f.vp, c);
    if (hxVecUnt(undflw, c, np) != 0)
        return zb::Fail(acName, 6, "Degenerated torus?");
    double adAng[3];
    const double* aX[3] = {f.S, f.E, f.M};
    for (int i = 0; i < 3; ++i) {
        double w[3], wu[3];
        Sub(aX[i], f.Kp, w);
        if (hxVecUnt(undflw, w, wu) != 0)
            return zb::Fail(acName, 7 + i, "Degenerated torus?");
        // The tube angle is 0 on the side away from the axis, pi / 2 in the direction of n and pi
        // on the side facing the axis.
        adAng[i] = std::atan2(Dot(wu, n), Dot(wu, u));
    }
    if (std::fabs(adAng[0] * rv.dMinRad) < pnttol)
        adAng[0] = 0.0;
    double lo = 0, hi = 0;
    int iMode = 0;
    // The samples are stored as start, end, middle, but the range wants start, middle, end, hence
    // the index order 0, 2, 1.
    if (st_Set3AngleRange(pnttol, adAng[0], adAng[2], adAng[1], rv.dMinRad, &lo, &hi, &iMode) != 0)
        return zb::Fail(acName, 10, "Degenerated torus?");
    if (iMode != 1 && iMode != 2)
        return zb::Fail(acName, 11, "Degenerated torus?");
    // Tube angles grow from u towards n, a rotation about u x n = -v. A profile circle whose
    // normal points against v therefore runs with growing angle, and a0 gets the lower limit.
    if (Dot(np, v) < 0.0)
        rv.a0 = lo, rv.a1 = hi;
    else
        rv.a0 = hi, rv.a1 = lo;
    return 0;
}

} // namespace

extern "C" int nfClNfTr(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, int bSweep, NF_TORUS** ppzTorus,
                        int* piNrmDir)
{
    if (const int rc = CheckContract(kName, ppzTorus, "illegal inputs ( trsp )", iRotDir))
        return rc;
    if (adPair == nullptr || !ReadableSurface(pzSurface))
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    CurveSet z(CURVES);
    if (ap_ExtractIsoCurve(adPair, pzSurface, iRotDir, z) != 0)
        return zb::Fail(kName, 3, "ap_ExtractIsoCurve");
    // The profile is left out, since the axis is worked out from the parallels alone.
    NW_CURVE* const apzPar[3] = {z[PAR0], z[PAR1], z[PAR2]};
    Axis a;
    const int iAxis = ap_CalculateRotationAxis(adPair, apzPar, a);
    if (iAxis < 0)
        return zb::Fail(kName, -1, "not torus");
    if (iAxis > 0)
        return zb::Fail(kName, 4, "ap_CalculateRotationAxis");
    PreparePolynomial(z[PROFILE]);
    Revolved rv;
    if (ap_CalculateRevolvedCircle(adPair, z[PROFILE], a.n, a.u, a.v, a.K, rv) != 0)
        return zb::Fail(kName, 5, "ap_CalculateRevolvedCircle");
    int bFlag = 0;
    double dLower = 0, dUpper = 0;
    // Sorts the limits for the setter and keeps the running sense in the flag. Limits 2 pi and 0
    // with direction 1 give the range [0, 2 pi] and flag 1; with direction 0 the flag is 0.
    // Growing angles give the opposite flags.
    if (rv.a0 > rv.a1) {
        bFlag = iRotDir == 1 ? 1 : 0;
        dLower = rv.a1, dUpper = rv.a0;
    } else {
        bFlag = iRotDir != 1 ? 1 : 0;
        dLower = rv.a0, dUpper = rv.a1;
    }
    int iLemon = 0;
    if (st_TorusIsLemon(adPair, rv.dMajRad, rv.dMinRad, dLower, dUpper, 0, &iLemon) != 0)
        return zb::Fail(kName, 7, "st_TorusIsLemon");
    // Beyond the axis the tube's outside faces the other way.
    if (iLemon == 1)
        bFlag = !bFlag;
    // bSweep has an effect only where the major radius exceeds the minor one. Otherwise the tube
    // reaches the axis, and the range is [0, sweep of the longest parallel] whatever the caller
    // asked for.
    double dBgn = 0, dEnd = a.dSweep;
    if (rv.dMajRad > rv.dMinRad)
        AngleRange(adPair, bSweep, a.dSweep, rv.F, a.u, a.v, a.n, pzSurface, &dBgn, &dEnd);
    // Set before the record is built, so the flag is written even if nfSetTor fails, while
    // *ppzTorus is not.
    Put(piNrmDir, bFlag);
    NF_TORUS* pzTorus = nullptr;
    if (nfSetTor(rv.F, a.u, a.v, a.n, rv.dMajRad, rv.dMinRad, dBgn, dEnd, dLower, dUpper, &pzTorus) != 0)
        return zb::Fail(kName, 8, "nfSetTor");
    *ppzTorus = pzTorus;
    return 0;
}

// Tells whether the farthest profile point and the tube's centre lie on opposite sides of the
// axis. The surface must already have the torus type. Whether it is a lemon is not tested here,
// and *pbReversed is written on success alone.
extern "C" int nfIsReversedUVecForLemonTorus(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir,
                                             int* pbReversed)
{
    static const char* const acName = "nfIsReversedUVecForLemonTorus";
    if (adPair == nullptr || pzSurface == nullptr || pbReversed == nullptr)
        return zb::Fail(acName, 1, "NULL input");
    if (pzSurface->type != NF_TYPE_TORUS)
        return zb::Fail(acName, 2, "surface is not torus");
    // Turns away only the marker -1; other values besides 0 and 1 fail in the extraction and
    // return 11.
    if (iRotDir == -1)
        return zb::Fail(acName, 3, "unknown flag");
    if (!ReadableSurface(pzSurface))
        return zb::Fail(acName, 11, "ap_ExtractIsoCurve");
    CurveSet z(CURVES);
    if (ap_ExtractIsoCurve(adPair, pzSurface, iRotDir, z) != 0)
        return zb::Fail(acName, 11, "ap_ExtractIsoCurve");
    NW_CURVE* const apzPar[3] = {z[PAR0], z[PAR1], z[PAR2]};
    Axis a;
    const int iAxis = ap_CalculateRotationAxis(adPair, apzPar, a);
    if (iAxis < 0)
        return zb::Fail(acName, -1, "not torus");
    if (iAxis > 0)
        return zb::Fail(acName, 12, "ap_CalculateRotationAxis");
    PreparePolynomial(z[PROFILE]);
    TubeFrame f;
    int bReversed = 0;
    if (ap_CalculateTorusUDir(adPair, z[PROFILE], a.K, a.n, f, &bReversed) != 0)
        return zb::Fail(acName, 13, "ap_CalculateTorusUDir");
    *pbReversed = bReversed;
    return 0;
}
