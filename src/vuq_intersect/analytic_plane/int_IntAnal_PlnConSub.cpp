/*
 * Decides which kind of section a plane cuts from a cone and builds the piece of it that
 * corresponds to a reference curve. int_TypePlnCon classifies the section and fills the shared
 * INT_PLNCON_DATA along the way; the case routines then read that record and create the curve.
 * Which fields are filled depends on where the classification stops, so a case routine may run
 * only after its own type was returned. The caller supplies the reference points and the middle
 * tangent beforehand. Except for the apex-only stub, the cases project the reference ends onto the
 * section to get its limits and direction.
 */
#include "vuq_intersect/analytic_plane/int_IntAnal_PlnConSub.h"

#include "vuq_intersect/analytic_plane/int_CircleType.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/check/gm_PntInPln.h"
#include "vuq_geometry/check/gm_PntProjCir.h"
#include "vuq_geometry/check/gm_PntProjEll.h"
#include "vuq_geometry/check/gm_PntProjHyp.h"
#include "vuq_geometry/check/gm_PntProjPar.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

// Builds the line from the base point along the unit direction between the
// feet of the reference ends.
int st_LineBetweenFeet(const char* acName, int iRevCode, int iLineCode, const double adTol[3],
                       const double adBase[3], const double adDir[3], const INT_PLNCON_DATA* p, NW_CURVE** ppzOut,
                       int* piStatus)
{
    double ts = 0.0, te = 0.0, t0 = 0.0, t1 = 0.0;
    int iReverse = -1;
    // The direction is a unit vector, so ts and te are signed distances from the base point. A
    // foot behind the base simply gets a negative value.
    ax_PntProjLin(p->Ps, adBase, adDir, nullptr, nullptr, &ts);
    ax_PntProjLin(p->Pe, adBase, adDir, nullptr, nullptr, &te);
    // Sorts the two parameters and records the swap in iReverse. Feet at 3.46 and then 1.15 give
    // the range 1.15 to 3.46 with the curve reversed, so it still starts at the reference's start.
    // Equal parameters fail, as they leave no line.
    if (ax_RevNRev(ts, te, &t0, &t1, &iReverse) != 0)
        return ax_Fail(acName, iRevCode, "ax_RevNRev");
    int iStatus = 1;
    NW_CURVE* pzLine = nullptr;
    if (int_CrLine(adTol, adBase, adDir, t0, t1, iReverse, &pzLine, &iStatus) != 0)
        return ax_Fail(acName, iLineCode, "int_CrLine");
    *ppzOut = pzLine;
    *piStatus = iStatus;
    return 0;
}

// Distance of P from the line through the apex along w; a foot within the
// fitting tolerance of the apex counts as the apex itself.
double st_ApexLineDist(const double adTol[3], const double P[3], const double A[3], const double w[3])
{
    // Both candidate lines pass through the apex, so a reference end there cannot tell them apart.
    // Returning 0 for both makes a tie, which leaves the choice to the other end.
    double dDist = 0.0, t = 0.0;
    ax_PntProjLin(P, A, w, nullptr, &dDist, &t);
    return std::fabs(t) < adTol[2] ? 0.0 : dDist;
}

} // namespace

// Tests run from special to general: apex on the plane, axis parallel to the plane, axis square to
// it, parabola, and last the vertex heights. Each relies on the earlier ones having failed. A
// return skips the later fields, so X and rho are not set for types 0 to 2, and V1 and V2 are
// written only when the vertex test is reached.
int int_TypePlnCon(const double adTol[3], const NF_PLANE* pzPlane, const NF_CONE* pzCone, INT_PLNCON_DATA* p,
                   int* piType)
{
    static const char* const acName = "int_TypePlnCon";
    if (adTol == nullptr || p == nullptr || piType == nullptr)
        return ax_Fail(acName, 3, "NULL pointer");
    *piType = 0;
    double PO[3], PV[3];
    if (ac_GetPlaneAll(pzPlane, PO, p->U, PV, p->Np, nullptr, nullptr, nullptr, nullptr) != 0 ||
        hxVecNrm(adTol[1], p->Np, p->Np) == 0.0)
        return ax_Fail(acName, 1, "ac_GetPlaneAll");
    double CU[3], CV[3], a0 = 0, a1 = 0, hb = 0, ht = 0;
    if (ac_GetConeAll(pzCone, p->A, CU, CV, p->N, &p->alpha, &a0, &a1, &hb, &ht) != 0 ||
        hxVecNrm(adTol[1], p->N, p->N) == 0.0)
        return ax_Fail(acName, 2, "ac_GetConeAll");
    const double fit = adTol[2], coin = adTol[0];
    // Takes the limit of larger magnitude and keeps its sign: heights 1 and 4 give 4, and -4 and 1
    // give -4. The longer lever separates the cases through the apex better.
    p->g = std::fabs(hb) > std::fabs(ht) ? hb : ht;
    double Bg[3];
    hx::AddScaled(p->A, p->g, p->N, Bg);
    double dg = 0.0;
    if (ax_PntProjPln(p->A, PO, p->Np, p->K, &p->dA) != 0)
        return ax_Fail(acName, 10, "ax_PntProjPln");
    if (ax_PntProjPln(Bg, PO, p->Np, p->Fg, &dg) != 0)
        return ax_Fail(acName, 11, "ax_PntProjPln");
    if (std::fabs(p->dA) < fit) {
        // This is the distance from the axis point at height g to a generator, alpha being the
        // angle between axis and generator. For 30 degrees and g = 4 it is 2: a plane through the
        // apex with |dg| = 4 meets only the apex, 2 is tangent, and 0 contains the axis and cuts
        // two lines.
        const double m = std::fabs(p->g) * std::sin(p->alpha);
        // Later tests override earlier ones: inside the band the plane is
        // tangent unless the cone's generators still reach past it.
        int iType = 0;
        if (std::fabs(std::fabs(dg) - m) < fit)
            iType = 1;
        if (m > std::fabs(dg))
            iType = 2;
        *piType = iType;
        return 0;
    }
    // An empty height range says nothing of the axis direction: measure it
    // over a unit length instead.
    if (std::fabs(ht - hb) < coin)
        ht = hb + 1.0;
    // Two points on the axis show its direction against the plane: equal signed distances mean
    // parallel, and coinciding feet mean perpendicular.
    double A1[3], A0[3], F1[3], F0[3], d1 = 0.0, d0 = 0.0;
    hx::AddScaled(p->A, ht, p->N, A1);
    hx::AddScaled(p->A, hb, p->N, A0);
    if (ax_PntProjPln(A1, PO, p->Np, F1, &d1) != 0)
        return ax_Fail(acName, 21, "ax_PntProjPln");
    if (ax_PntProjPln(A0, PO, p->Np, F0, &d0) != 0)
        return ax_Fail(acName, 22, "ax_PntProjPln");
    // Radius of the section when the axis is square to the plane: an apex 3 away with alpha 30
    // degrees gives about 1.732. Only the circle case reads it.
    p->rho = std::fabs(p->dA) * std::tan(p->alpha);
    // An axis along the plane never meets it: a hyperbola (or a pair of
    // lines, which the apex test has taken).
    if (std::fabs(hx::Dot(p->N, p->Np)) < adTol[1] || std::fabs(d1 - d0) < coin) {
        *piType = 6;
        return 0;
    }
    // Has to follow the parallel test, since an axis parallel to the plane has no such point.
    if (ax_PntLinPln(adTol[1], p->A, p->N, PO, p->Np, p->X) != 0)
        return ax_Fail(acName, 20, "ax_PntLinPln");
    if (hx::Dist(F1, F0) < coin) {
        *piType = 4;
        return 0;
    }
    double W[3];
    // D lies in the cutting plane and is perpendicular to the axis. It is the normal of the
    // symmetry plane, which contains the axis and the plane's normal.
    hx::Cross(p->N, p->Np, W);
    if (hxVecNrm(adTol[1], W, p->D) == 0.0) {
        // Axis across the plane within the underflow: a circle.
        *piType = 4;
        return 0;
    }
    double R1[3], R2[3];
    // Turning the axis about D by 90 degrees less alpha, once each way, gives the normals of the
    // two planes that touch the cone along its generators in the symmetry plane.
    if (ax_RotateVec(fit, p->N, p->D, 0.5 * M_PI - p->alpha, R1) != 0)
        return ax_Fail(acName, 30, "ax_RotateVec");
    if (ax_RotateVec(fit, p->N, p->D, p->alpha - 0.5 * M_PI, R2) != 0)
        return ax_Fail(acName, 31, "ax_RotateVec");
    double Z1[3], Z2[3], e1 = 0.0, e2 = 0.0;
    if (ax_PntProjPln(p->X, p->A, R1, Z1, &e1) != 0)
        return ax_Fail(acName, 40, "ax_PntProjPln");
    if (ax_PntProjPln(p->X, p->A, R2, Z2, &e2) != 0)
        return ax_Fail(acName, 41, "ax_PntProjPln");
    const double dAbsA = std::fabs(p->dA);
    // With L the distance from the apex to X, |e1| and |e2| are L sin(alpha) and |dA| is L times
    // the sine of the plane's angle to the axis. Equality means the plane is parallel to a
    // generator. For L = 3, alpha 30 degrees and a plane at 30 degrees to the axis, both sides are
    // 1.5.
    if (std::fabs(std::fabs(e1) - dAbsA) < coin || std::fabs(std::fabs(e2) - dAbsA) < coin) {
        double ZA[3], KA[3], c1[3], c2[3];
        hx::Sub(Z1, p->A, ZA);
        hx::Sub(p->K, p->A, KA);
        hx::Cross(ZA, p->N, c1);
        hx::Cross(KA, p->N, c2);
        // One of the two generators is parallel to the plane and never meets it, so the vertex
        // must come from the other. The vertex's generator lies on the same side of the axis as K;
        // if the first one, through Z1, is on the opposite side, R2 is used.
        const bool bUseR2 = hx::Dot(c1, c2) < 0.0;
        if (ax_PntOn3Pln(adTol, PO, p->A, p->A, p->Np, p->D, bUseR2 ? R2 : R1, p->Vp) != 0)
            return ax_Fail(acName, bUseR2 ? 42 : 43, "ax_PntOn3Pln");
        *piType = 3;
        return 0;
    }
    // Each vertex is where the cutting plane, the symmetry plane and one touching plane meet. The
    // parabola test has already removed the case where one of these points does not exist.
    if (ax_PntOn3Pln(adTol, PO, p->A, p->A, p->Np, p->D, R1, p->V1) != 0)
        return ax_Fail(acName, 50, "ax_PntOn3Pln");
    if (ax_PntOn3Pln(adTol, PO, p->A, p->A, p->Np, p->D, R2, p->V2) != 0)
        return ax_Fail(acName, 51, "ax_PntOn3Pln");
    double h1 = 0.0, h2 = 0.0;
    if (gm_PntInCon(adTol[1], p->V1, p->A, CU, p->N, &h1, nullptr) != 0)
        return ax_Fail(acName, 52, "gm_PntInCon");
    if (gm_PntInCon(adTol[1], p->V2, p->A, CU, p->N, &h2, nullptr) != 0)
        return ax_Fail(acName, 53, "gm_PntInCon");
    // Heights of equal sign put both vertices on the same half of the cone, which gives an
    // ellipse. With alpha 30 degrees and a plane tilted 20 degrees through height 3, they are
    // about 3.80 and 2.48. Opposite signs give a hyperbola.
    if (h1 * h2 > 0.0)
        *piType = 5;
    else if (h1 * h2 < 0.0)
        *piType = 6;
    return 0;
}

int int_IntPlnCon_LineCase(const double adTol[3], int iType, const INT_PLNCON_DATA* p, NW_CURVE** ppzOut,
                           int* piStatus)
{
    static const char* const acName = "int_IntPlnCon_LineCase";
    const double fit = adTol[2];
    if (iType == 0) {
        // Only the apex is common: a line of half the fitting tolerance there.
        double S[3];
        // Starting a quarter of the tolerance before the apex centres the stub on it.
        hx::AddScaled(p->A, -0.25 * fit, p->N, S);
        int iStatus = 2;
        NW_CURVE* pzLine = nullptr;
        if (int_CrLine(adTol, S, p->N, 0.0, 0.5 * fit, -1, &pzLine, &iStatus) != 0)
            return ax_Fail(acName, 1, "int_CrLine");
        *ppzOut = pzLine;
        *piStatus = 2;
        return 0;
    }
    if (iType == 1) {
        double X[3], w[3];
        // The apex lies on the plane, so the line from it to the foot of the axis point at height
        // g is the generator being touched. For g = 4 and alpha 30 degrees the foot is (0, 1.732,
        // 3), on y = z tan 30.
        hx::Sub(p->Fg, p->A, X);
        if (hxVecNrm(adTol[1], X, w) == 0.0)
            return ax_Fail(acName, 2, "hxVecNrm");
        return st_LineBetweenFeet(acName, 11, 2, adTol, p->A, w, p, ppzOut, piStatus);
    }
    if (iType != 2)
        return ax_Fail(acName, 2, "Invalid Type");
    double X[3], W[3];
    hx::Cross(p->Np, p->N, X);
    if (hxVecNrm(adTol[1], X, W) == 0.0)
        return ax_Fail(acName, 3, "Cannot Project (Line)");
    const double c = hx::Dot(p->N, p->Np);
    double o = 0.0;
    if (std::fabs(c) >= adTol[1]) {
        // At axis height g the plane leaves a straight trace at distance o = g cot(theta) from the
        // axis, theta being the angle between N and Np. An axis lying in the plane keeps o = 0,
        // which also avoids dividing by c = 0.
        o = p->g / std::sqrt(std::fabs(1.0 / (c * c) - 1.0));
        if (c < 0.0)
            o = -o;
    }
    const double R = p->g * std::tan(p->alpha);
    // The cone's cross-section at height g is a circle of radius R, and H is half the chord the
    // trace cuts from it. For g = 4, alpha 30 degrees and theta 80 degrees, R = 2.309, o = 0.705
    // and H = 2.199. A trace that only touches the circle gives H = 0 and two equal directions.
    const double H = std::fabs(R) > std::fabs(o) ? std::sqrt(R * R - o * o) : 0.0;
    double WxN[3];
    hx::Cross(W, p->N, WxN);
    double v1[3], v2[3], w1[3], w2[3];
    for (int i = 0; i < 3; ++i) {
        v1[i] = p->g * p->N[i] + o * WxN[i] + H * W[i];
        v2[i] = p->g * p->N[i] + o * WxN[i] - H * W[i];
    }
    if (hxVecNrm(adTol[1], v1, w1) == 0.0 || hxVecNrm(adTol[1], v2, w2) == 0.0)
        return ax_Fail(acName, 3, "Cannot Project (Line)");
    const double s1 = st_ApexLineDist(adTol, p->Ps, p->A, w1), s2 = st_ApexLineDist(adTol, p->Ps, p->A, w2);
    const double e1 = st_ApexLineDist(adTol, p->Pe, p->A, w1), e2 = st_ApexLineDist(adTol, p->Pe, p->A, w2);
    const double* w = nullptr;
    // A generator is taken only if it is at least as near as the other at both ends. Ties count
    // for either, and a full tie takes w1.
    if (s1 <= s2 && e1 <= e2)
        w = w1;
    else if (s1 >= s2 && e1 >= e2)
        w = w2;
    else
        return ax_Fail(acName, 3, "Cannot Project (Line)");
    return st_LineBetweenFeet(acName, 12, 4, adTol, p->A, w, p, ppzOut, piStatus);
}

int int_IntPlnCon_CircleCase(const double adTol[3], const INT_PLNCON_DATA* p, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCon_CircleCase";
    const double r = p->rho;
    double F[3], Fm[3], dist = 0.0, s = 0.0, m = 0.0, e = 0.0;
    if (gm_PntProjCir(adTol, p->Ps, p->X, p->Np, r, p->U, F, &dist, &s) != 0)
        return ax_Fail(acName, 1, "gm_PntProjCir");
    // The ends alone fit two arcs; the middle point and its tangent let int_CircleType choose
    // between them. Fm is kept for that call, while F is only scratch.
    if (gm_PntProjCir(adTol, p->Pm, p->X, p->Np, r, p->U, Fm, &dist, &m) != 0)
        return ax_Fail(acName, 2, "gm_PntProjCir");
    if (gm_PntProjCir(adTol, p->Pe, p->X, p->Np, r, p->U, F, &dist, &e) != 0)
        return ax_Fail(acName, 3, "gm_PntProjCir");
    double a0 = 0.0, a1 = 0.0;
    int iKind = -1;
    if (int_CircleType(adTol[2], s, m, e, r, p->X, p->Np, Fm, p->Tm, &a0, &a1, &iKind) != 0)
        return ax_Fail(acName, 4, "int_CircleType");
    if (iKind == 0)
        return ax_Fail(acName, 5, "Unsuitable Curve");
    // Kind 2 becomes a short forward arc whose length r (a1 - a0) is half the fitting tolerance,
    // so the curve never has zero length.
    if (iKind == 2) {
        iKind = -1;
        a1 = a0 + adTol[2] * 0.5 / r;
    }
    double V[3];
    // U, V and Np form a right-handed frame, so angles increase counter-clockwise about the
    // plane's normal.
    hx::Cross(p->Np, p->U, V);
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrCir(adTol, p->X, p->U, V, r, a0, a1, iKind, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 6, "int_CrCir");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}

int int_IntPlnCon_EllipseCase(const double adTol[3], const INT_PLNCON_DATA* p, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCon_EllipseCase";
    double Q[3], Maj[3];
    for (int i = 0; i < 3; ++i)
        Q[i] = 0.5 * (p->V1[i] + p->V2[i]);
    // The main axis is perpendicular to both D and the normal. Maj, D and Np are right-handed, so
    // the ellipse turns in the same sense as the circle.
    hx::Cross(p->D, p->Np, Maj);
    const double a = hx::Dist(p->V1, Q);
    double dDelta = 0.0, dTau = 0.0;
    ax_PntProjLin(Q, p->A, p->N, nullptr, &dDelta, &dTau);
    const double Rc = std::tan(p->alpha) * std::fabs(dTau);
    // A section across the axis through the centre Q is a circle of radius Rc, and b is half the
    // chord that runs along D at distance dDelta from the axis. In the 20 degree example Rc is
    // about 1.812 and dDelta 0.381, so b is about 1.772. The guard keeps rounding from producing a
    // negative root.
    const double b = std::fabs(Rc) >= std::fabs(dDelta) ? std::sqrt(Rc * Rc - dDelta * dDelta) : 0.0;
    double F[3], Fm[3], dist = 0.0, s = 0.0, m = 0.0, e = 0.0;
    if (gm_PntProjEll(adTol, p->Ps, Q, Maj, p->D, a, b, F, &dist, &s) != 0)
        return ax_Fail(acName, 1, "gm_PntProjEll");
    if (gm_PntProjEll(adTol, p->Pm, Q, Maj, p->D, a, b, Fm, &dist, &m) != 0)
        return ax_Fail(acName, 2, "gm_PntProjEll");
    if (gm_PntProjEll(adTol, p->Pe, Q, Maj, p->D, a, b, F, &dist, &e) != 0)
        return ax_Fail(acName, 3, "gm_PntProjEll");
    double a0 = 0.0, a1 = 0.0;
    int iKind = -1;
    if (int_CircleType(adTol[2], s, m, e, a, Q, p->Np, Fm, p->Tm, &a0, &a1, &iKind) != 0)
        return ax_Fail(acName, 4, "int_CircleType");
    if (iKind == 0)
        return ax_Fail(acName, 5, "Unsuitable Curve");
    if (iKind == 2) {
        iKind = -1;
        a1 = a0 + adTol[2] * 0.5 / a;
    }
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrEll(adTol, Q, Maj, p->D, a, b, a0, a1, iKind, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 6, "int_CrEll");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}

int int_IntPlnCon_ParabolaCase(const double adTol[3], const INT_PLNCON_DATA* p, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCon_ParabolaCase";
    double X[3], q[3], u[3];
    // The axis pierces the plane inside the parabola, so the direction from the vertex to X points
    // into the opening.
    hx::Sub(p->X, p->Vp, X);
    if (hxVecNrm(adTol[1], X, q) == 0.0)
        return ax_Fail(acName, 5, "hxVecNrm");
    hx::Cross(q, p->Np, u);
    // y = alpha x^2 through the reference end further from the axis.
    double S[3], E[3];
    hx::Sub(p->Ps, p->Vp, S);
    hx::Sub(p->Pe, p->Vp, E);
    const double xs = hx::Dot(S, u), xe = hx::Dot(E, u);
    // The size comes from the reference, not from the cone. The end with the larger offset gives
    // the steadier quotient: 2 across and 2 along gives 2 / 4 = 0.5. An offset below the fitting
    // tolerance is refused, since its square is the divisor.
    const double* P = std::fabs(xs) >= std::fabs(xe) ? S : E;
    const double x = hx::Dot(P, u);
    if (std::fabs(x) < adTol[2])
        return ax_Fail(acName, 5, "Invalid constant");
    const double dAlpha = hx::Dot(P, q) / (x * x);
    double F[3], dist = 0.0, ts = 0.0, te = 0.0, t0 = 0.0, t1 = 0.0;
    if (gm_PntProjPar(adTol, p->Ps, p->Vp, u, q, dAlpha, F, &dist, &ts) != 0)
        return ax_Fail(acName, 1, "gm_PntProjPar");
    if (gm_PntProjPar(adTol, p->Pe, p->Vp, u, q, dAlpha, F, &dist, &te) != 0)
        return ax_Fail(acName, 2, "gm_PntProjPar");
    int iReverse = -1;
    if (ax_RevNRev(ts, te, &t0, &t1, &iReverse) != 0)
        return ax_Fail(acName, 11, "ax_RevNRev");
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrPar(adTol, p->Vp, u, q, dAlpha, t0, t1, iReverse, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 3, "int_CrPar");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}

int int_IntPlnCon_HyperbolaCase(const double adTol[3], const INT_PLNCON_DATA* p, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCon_HyperbolaCase";
    double Q[3];
    for (int i = 0; i < 3; ++i)
        Q[i] = 0.5 * (p->V1[i] + p->V2[i]);
    const double s1 = hx::Dist(p->Ps, p->V1), s2 = hx::Dist(p->Ps, p->V2);
    const double e1 = hx::Dist(p->Pe, p->V1), e2 = hx::Dist(p->Pe, p->V2);
    const double* V = nullptr;
    // The nearer vertex identifies the branch, and both ends must agree on it, because one curve
    // cannot run across two branches.
    if (s1 <= s2 && e1 <= e2)
        V = p->V1;
    else if (s1 >= s2 && e1 >= e2)
        V = p->V2;
    else
        return ax_Fail(acName, 1, "Unsuitable Curve");
    double X[3], x[3], y[3];
    // Pointing x from the centre to the chosen vertex puts that branch on the positive side,
    // whichever vertex it is.
    hx::Sub(V, Q, X);
    const double a = hxVecNrm(adTol[1], X, x);
    if (a == 0.0)
        return ax_Fail(acName, 5, "hxVecNrm");
    hx::Cross(p->Np, x, y);
    // X^2/a^2 - Y^2/b^2 = 1 through the reference end further off the axis.
    double S[3], E[3];
    hx::Sub(p->Ps, Q, S);
    hx::Sub(p->Pe, Q, E);
    const double* P = std::fabs(hx::Dot(S, y)) >= std::fabs(hx::Dot(E, y)) ? S : E;
    const double Xp = hx::Dot(P, x) / a, Yp = hx::Dot(P, y);
    const double dDen = Xp * Xp - 1.0;
    // The end must lie beyond the vertex, |X| > a, or no real b exists; the negated comparison
    // also catches a NaN. For a = 1, X = 2 and Y = 3, b is 3 / sqrt(3), about 1.732.
    if (!(dDen > 0.0) || std::fabs(Yp) < adTol[2])
        return ax_Fail(acName, 5, "Invalid constant");
    const double b = std::fabs(Yp) / std::sqrt(dDen);
    double F[3], dist = 0.0, ts = 0.0, te = 0.0, t0 = 0.0, t1 = 0.0;
    if (gm_PntProjHyp(adTol, p->Ps, Q, x, y, a, b, F, &dist, &ts) != 0)
        return ax_Fail(acName, 2, "gm_PntProjHyp");
    if (gm_PntProjHyp(adTol, p->Pe, Q, x, y, a, b, F, &dist, &te) != 0)
        return ax_Fail(acName, 3, "gm_PntProjHyp");
    int iReverse = -1;
    if (ax_RevNRev(ts, te, &t0, &t1, &iReverse) != 0)
        return ax_Fail(acName, 12, "ax_RevNRev");
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrHyp(adTol, Q, x, y, a, b, t0, t1, iReverse, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 4, "int_CrHyp");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}
