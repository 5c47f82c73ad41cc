/*
 * Builds one segment of a surface and plane section twice, as a curve in (u, v) and as a curve in
 * space, from end points and end vectors. create_ps_cv bends thirds of the chord into the plane,
 * orients them, shrinks them until the control polygon is orderly, then chooses an iso line or a
 * cubic whose ends tune_terminal_vec adjusts. It has to run before create_ms_cv, which takes over
 * its 3D end vectors, line flag and (u, v) curve. End vectors are a third of the derivative, so
 * they add directly to Bezier points. Returned curves belong to the caller.
 */
#include "nurbs/it/itTsfPlnSegment.h"

#include "nurbs/it/itTsfPlnCheck.h"
#include "nurbs/it/itTsfPlnIntersect.h"
#include "nurbs/it/itTsfPlnInternal.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace itpln;

const char kPsName[] = "create_ps_cv";

// Chain rule: maps a parameter vector to its space vector through the surface derivatives at the
// same point. The scale is kept, so a third of the derivative in (u, v) gives a third of the
// derivative in space.
inline void Tangent(double du, double dv, const double* Su, const double* Sv, double* T)
{
    for (int k = 0; k < 3; ++k)
        T[k] = du * Su[k] + dv * Sv[k];
}

inline ZB_TOL ToTol(const double* adTol)
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The box is ordered (u0, u1, v0, v1) and is widened by z on each side, so a point lying on the
// boundary with rounding noise still counts as inside.
bool Outside(const double* adBox, const double* p, double z)
{
    return p[0] < adBox[0] - z || p[0] > adBox[1] + z || p[1] < adBox[2] - z || p[1] > adBox[3] + z;
}

// Allocation shared by the cubic and the line: non-rational, weights 1,
// clamped knots on [0, 1].
NW_CURVE* NewCurve(const double* adTol, int32_t iOrd, int32_t iType, int32_t iPlanar, const double (*aadPnt)[3])
{
    NW_CURVE* c = nullptr;
    // Order and point count are equal, which makes the curve a single Bezier span: the knots are
    // iOrd zeros followed by iOrd ones, for a cubic 0 0 0 0 1 1 1 1.
    if (nwAlcNbs2(iOrd, iOrd, -1, -1, &c) != 0)
        return nullptr;
    c->type = iType;
    c->clsflg = 0;
    c->plnflg = iPlanar;
    for (int32_t i = 0; i < iOrd; ++i) {
        c->knot[i] = 0.0;
        c->knot[iOrd + i] = 1.0;
        // Points are written with a stride of four doubles, weight last. The conversion below then
        // brings them to the curve's own dimension without weights, so it has to come after this
        // loop.
        double* q = c->cpnt + 4 * i;
        q[0] = aadPnt[i][0];
        q[1] = aadPnt[i][1];
        q[2] = aadPnt[i][2];
        q[3] = 1.0;
    }
    const ZB_TOL zTol = ToTol(adTol);
    if (nwMdDmRtCp(&zTol, c->dim, 0, c) != 0) {
        // The half-built curve is still owned here, so it is freed before null is returned.
        nwFreNbs(&c);
        return nullptr;
    }
    return c;
}

// One end's vector from the plane condition n . (du Su + dv Sv) = 0, with
// dn = n . Su and dm = n . Sv. False when it cannot be fixed.
bool FixVector(double z, double dn, double dm, double* V)
{
    const double du = V[0], dv = V[1];
    // A component can serve as the base only if it is not negligible itself and the divisor
    // belonging to the other one is not negligible either.
    const bool bFromDu = std::fabs(du) > z && std::fabs(dm) > z;
    const bool bFromDv = std::fabs(dv) > z && std::fabs(dn) > z;
    if (!bFromDu && !bFromDv)
        return false;
    // When both ways are open the larger divisor wins, which keeps the quotient small and its
    // rounding error low.
    if (bFromDv && (!bFromDu || std::fabs(dn) > std::fabs(dm))) {
        double x = -(dm * dv / dn);
        // Noise within z becomes an exact 0, so a vector along an iso line keeps that coordinate
        // constant and the later iso line test can succeed.
        V[0] = std::fabs(x) <= z ? 0.0 : x;
    } else {
        double x = -(dn * du / dm);
        V[1] = std::fabs(x) <= z ? 0.0 : x;
    }
    return true;
}

inline void Negate(double* V)
{
    V[0] = -V[0];
    V[1] = -V[1];
}

} // namespace

extern "C" {

void hermite_to_bezier(int iDim, const double adP0[3], const double adP1[3], const double adV0[3],
                       const double adV1[3], double aadB[4][3])
{
    for (int k = 0; k < 3; ++k) {
        const bool bIn = k < iDim;
        aadB[0][k] = bIn ? adP0[k] : 0.0;
        aadB[1][k] = bIn ? adP0[k] + adV0[k] : 0.0;
        aadB[2][k] = bIn ? adP1[k] - adV1[k] : 0.0;
        aadB[3][k] = bIn ? adP1[k] : 0.0;
    }
}

// Compares the directions of the diagonals B0 B2 and B1 B3 through the squared sine of the angle
// between them. Because the sine is squared, z = 1e-12 admits an angle of about 1e-6. Opposite
// directions pass as well, which is why create_ps_cv also asks is_same_side_cpt.
int is_straight_cpt(int iDim, const double aadB[4][3], const double adTol[3])
{
    const double z = adTol[1];
    const int n = iDim == 2 ? 2 : 3;
    double A[3] = {0.0, 0.0, 0.0}, D[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < n; ++k) {
        A[k] = aadB[2][k] - aadB[0][k];
        D[k] = aadB[3][k] - aadB[1][k];
    }
    const double la = std::sqrt(Dot3(A, A)), ld = std::sqrt(Dot3(D, D));
    // A diagonal this short has no usable direction, and dividing by its length would blow up
    // noise, so the polygon counts as not straight.
    if (la <= z || ld <= z)
        return 0;
    for (int k = 0; k < 3; ++k) {
        A[k] /= la;
        D[k] /= ld;
    }
    double c2 = 0.0;
    if (n == 2) {
        const double c = A[0] * D[1] - A[1] * D[0];
        c2 = c * c;
    } else {
        const double cx = A[1] * D[2] - A[2] * D[1], cy = A[2] * D[0] - A[0] * D[2], cz = A[0] * D[1] - A[1] * D[0];
        c2 = cx * cx + cy * cy + cz * cz;
    }
    return c2 <= z ? 1 : 0;
}

int is_same_side_cpt(const double aadB[4][3])
{
    double s = 0.0;
    for (int k = 0; k < 3; ++k)
        s += (aadB[2][k] - aadB[0][k]) * (aadB[1][k] - aadB[0][k]);
    return s >= 0.0 ? 1 : 0;
}

int exit_direction(const double adBox[4], const double adPnt[3], const double adVec[3])
{
    const double kNear = 1e-4;
    // Judges one parameter by where the tip p + d lands, and only if p lies within kNear of a
    // limit. For the range 0 to 1, p = 1 and d = 0.2 the tip 1.2 is beyond the limit, giving -1; d
    // = 0 gives 0 and d = -0.2 gives 1.
    auto One = [&](double p, double d, double lo, double hi) {
        const double c = p + d;
        if (std::fabs(p - lo) < kNear)
            return c < lo ? -1 : (c < lo + kNear ? 0 : 1);
        if (std::fabs(p - hi) < kNear)
            return c > hi ? -1 : (c > hi - kNear ? 0 : 1);
        return 1;
    };
    const int iU = One(adPnt[0], adVec[0], adBox[0], adBox[1]);
    const int iV = One(adPnt[1], adVec[1], adBox[2], adBox[3]);
    // The minimum lets leaving in one parameter outweigh entering in the other, as matters at a
    // corner of the box.
    return std::min(iU, iV);
}

// s is the share of the chord at the foot: for A = (0, 0), E = (2, 0), P = (1, 1) it is 0.5 with
// the foot at (1, 0). It is not clamped, so points before A give s < 0 and points past E give s >
// 1. Both output pointers may be null.
double project_on_chord(const double adA[3], const double adE[3], const double adP[3], double adFoot[3],
                        double* pdS)
{
    const double D[2] = {adE[0] - adA[0], adE[1] - adA[1]};
    const double Q[2] = {adP[0] - adA[0], adP[1] - adA[1]};
    const double dd = D[0] * D[0] + D[1] * D[1];
    // A chord of no length puts every point at its start.
    const double s = dd > 0.0 ? (Q[0] * D[0] + Q[1] * D[1]) / dd : 0.0;
    double F[3] = {adA[0] + s * D[0], adA[1] + s * D[1], 0.0};
    // The larger component of D carries the foot exactly onto the chord.
    if (std::fabs(D[0]) >= std::fabs(D[1]) && dd > 0.0)
        F[1] = adA[1] + (F[0] - adA[0]) * D[1] / D[0];
    else if (dd > 0.0)
        F[0] = adA[0] + (F[1] - adA[1]) * D[0] / D[1];
    if (adFoot != nullptr)
        std::memcpy(adFoot, F, sizeof(F));
    if (pdS != nullptr)
        *pdS = s;
    return F[0];
}

void project_on_chord3(const double adTol[3], const double adA[3], const double adE[3], const double adP[3],
                       int* piValid, double* pdS)
{
    const double D[3] = {adE[0] - adA[0], adE[1] - adA[1], adE[2] - adA[2]};
    double U[3];
    const double L = hxVecNrm(adTol[1], D, U);
    // The second condition protects the division by L even when the fitting tolerance is 0. On
    // this path *pdS is left as the caller set it.
    if (L < adTol[2] || L == 0.0) {
        *piValid = 0;
        return;
    }
    const double Q[3] = {adP[0] - adA[0], adP[1] - adA[1], adP[2] - adA[2]};
    *piValid = 1;
    *pdS = Dot3(Q, U) / L;
}

NW_CURVE* create_bezier_cv(const double adTol[3], const double aadPnt[4][3])
{
    return NewCurve(adTol, 4, NW_TYPE_GENERAL, 1, aadPnt);
}

NW_CURVE* create_line_cv(const double adTol[3], const double adA[3], const double adB[3])
{
    const double aadPnt[2][3] = {{adA[0], adA[1], adA[2]}, {adB[0], adB[1], adB[2]}};
    return NewCurve(adTol, 2, NW_TYPE_LINE, 0, aadPnt);
}

// Chains curve, surface and plane. The distance 0.0 returned on failure looks like a point on the
// plane, so callers have to read *piErr before using the result.
double plane_dist_at(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, double t, const IT_PLANE_DATA* pzPln, int* piErr)
{
    double C[3] = {0.0, 0.0, 0.0}, S[3];
    int iRc = nwCvVect(pzUvCv, t, 0, C, nullptr);
    if (iRc == 0)
        iRc = nfSfVect(pzSrf, C[0], C[1], 0, S, nullptr, nullptr);
    if (piErr != nullptr)
        *piErr = iRc;
    if (iRc != 0)
        return 0.0;
    double d = 0.0;
    plane_dist(pzPln, S, 1e-4, &d);
    return d;
}

NW_CURVE* create_scaled_cv(const double adTol[3], int iStart, double f, const double adUv0[3], const double adUv1[3],
                           const double adV0[3], const double adV1[3])
{
    // Works on copies, so a trial leaves the caller's end vectors alone; tune_terminal_vec scales
    // its own vector once a trial has been accepted.
    double V0[3] = {adV0[0], adV0[1], 0.0}, V1[3] = {adV1[0], adV1[1], 0.0};
    double* V = iStart == 1 ? V0 : V1;
    V[0] *= 1.0 + f;
    V[1] *= 1.0 + f;
    double B[4][3];
    hermite_to_bezier(2, adUv0, adUv1, V0, V1, B);
    double s1 = 0.0, s2 = 0.0;
    project_on_chord(B[0], B[3], B[1], nullptr, &s1);
    project_on_chord(B[0], B[3], B[2], nullptr, &s2);
    // B1 projecting past B2 would let the curve fold back along its chord, so such a factor is
    // refused. Null can also mean that the curve could not be allocated.
    if (s1 > s2)
        return nullptr;
    return create_bezier_cv(adTol, B);
}

// Secant iteration on the factor of one end vector: the section point at 5%
// (95%) is driven onto the plane.
NW_CURVE* tune_terminal_vec(int iStart, NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, const IT_PLANE_DATA* pzPln,
                            const double adUv0[3], const double adUv1[3], double adV0[3], double adV1[3],
                            const double adTol[3], double /*dPcPnt*/, double /*dPcUfl*/, double dDistTol)
{
    // Failed trial evaluations are part of the search, so errors pushed after this mark are
    // dropped on each way out.
    const int32_t nMark = zb::ErrorMark();
    const double z = adTol[1];
    const double d = iStart == 1 ? 0.05 : 0.95;
    double* V = iStart == 1 ? adV0 : adV1;
    int iErr = 0;
    double g = plane_dist_at(pzSrf, pzUvCv, d, pzPln, &iErr);
    if (iErr != 0 || std::fabs(g) <= dDistTol) {
        zb::DropErrorsTo(nMark);
        return nullptr;
    }
    NW_CURVE* pzBest = nullptr;
    double f = 0.05;
    for (int it = 0; it < 10; ++it) {
        // A probe at factor f supplies the second point of the secant; factor 0, the current
        // curve, is the first with distance g. If lengthening would put the control points out of
        // order, shortening by the same amount is tried.
        NW_CURVE* pzProbe = create_scaled_cv(adTol, iStart, f, adUv0, adUv1, adV0, adV1);
        if (pzProbe == nullptr) {
            pzProbe = create_scaled_cv(adTol, iStart, -f, adUv0, adUv1, adV0, adV1);
            if (pzProbe == nullptr)
                break;
            f = -f;
        }
        const double h = plane_dist_at(pzSrf, pzProbe, d, pzPln, &iErr);
        nwFreNbs(&pzProbe);
        // If the probe hardly moves the distance, the secant has no slope and the next division
        // would be by nearly 0.
        if (iErr != 0 || std::fabs(h - g) <= z)
            break;
        // Zero of the line through (0, g) and (f, h). With g = 4e-4, f = 0.05 and h = 3e-4 it
        // gives 0.05 * 4 / 1 = 0.2, so the vector grows to 1.2 times its length. The clamp holds
        // that multiplier between 0.5 and 1.5, so the vector can neither vanish nor turn round.
        const double m = std::clamp(f * g / (g - h), -0.5, 0.5);
        NW_CURVE* pzNew = create_scaled_cv(adTol, iStart, m, adUv0, adUv1, adV0, adV1);
        if (pzNew == nullptr)
            break;
        const double o = plane_dist_at(pzSrf, pzNew, d, pzPln, &iErr);
        if (iErr != 0) {
            nwFreNbs(&pzNew);
            break;
        }
        if (pzBest != nullptr)
            nwFreNbs(&pzBest);
        pzBest = pzNew;
        // The vector is scaled together with the accepted curve, because the next round measures
        // its factor from this vector and the caller derives the 3D tangents from it.
        V[0] *= 1.0 + m;
        V[1] *= 1.0 + m;
        f = m;
        g = o;
        // Written as a negation so that a distance that is not a number ends the loop too.
        if (!(std::fabs(g) > 2e-7))
            break;
    }
    zb::DropErrorsTo(nMark);
    return pzBest;
}

NW_CURVE* create_ps_cv(NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, const double adUv0[3], const double adUv1[3],
                       const double adP0[3], const double adP1[3], const double adSu0[3], const double adSv0[3],
                       const double adSu1[3], const double adSv1[3], int iLineOk, int iOnBoundary,
                       const double adTol[3], double dPcPnt, double dPcUfl, double dDistTol, double adT0[3],
                       double adT1[3], int* piLineFlg, int* piDirCode)
{
    if (pzSrf == nullptr || pzPln == nullptr || piDirCode == nullptr) {
        erPush(kPsName, 2, "null pointer");
        return nullptr;
    }
    const double z = adTol[1];
    const double e = dPcUfl;
    const double* n = pzPln->normal;
    double adBox[4];
    SurfaceRange(pzSrf, adBox);

    // 1-2. Chord thirds, then each end vector fixed so its tangent lies in the plane.
    const double du = (adUv1[0] - adUv0[0]) / 3.0, dv = (adUv1[1] - adUv0[1]) / 3.0;
    // With the ends (0.5, 0.2) and (0.5, 0.7) both vectors start as (0, 0.1667), putting the inner
    // points at v = 0.3667 and 0.5333. For the plane normal (1, 0, 0) on a flat surface FixVector
    // leaves them so, and step 6 can make an iso line.
    double V0[3] = {du, dv, 0.0}, V1[3] = {du, dv, 0.0};
    const double l = Dot3(n, adSu0), m = Dot3(n, adSv0), o = Dot3(n, adSu1), q = Dot3(n, adSv1);
    const bool bFix0 = FixVector(z, l, m, V0);
    const bool bFix1 = FixVector(z, o, q, V1);

    double T[3];
    const double C[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    if (*piDirCode != IT_DIR_UNDECIDED) {
        // 3. Follow the section's direction.
        if (bFix0) {
            const int c = st_CalcDirectionCode(e, n, adSu0, adSv0, V0);
            // A vector whose code cannot be decided keeps its chord orientation; turning it would
            // be a guess.
            if (c != IT_DIR_UNDECIDED && c != *piDirCode)
                Negate(V0);
        }
        if (bFix1) {
            const int c = st_CalcDirectionCode(e, n, adSu1, adSv1, V1);
            if (c != IT_DIR_UNDECIDED && c != *piDirCode)
                Negate(V1);
        }
    } else {
        // 4. First segment: orient by the boundary or by the chord.
        int c0 = IT_DIR_UNDECIDED, c1 = IT_DIR_UNDECIDED;
        if (bFix0) {
            Tangent(V0[0], V0[1], adSu0, adSv0, T);
            // On the boundary the section has to enter the surface at its start, so a leaving
            // vector is turned; elsewhere the vector has to point along the space chord.
            if (iOnBoundary != 0 ? exit_direction(adBox, adUv0, V0) == -1 : Dot3(C, T) < 0.0)
                Negate(V0);
            c0 = st_CalcDirectionCode(e, n, adSu0, adSv0, V0);
            *piDirCode = c0;
        }
        if (bFix1) {
            Tangent(V1[0], V1[1], adSu1, adSv1, T);
            if (iOnBoundary != 0 ? exit_direction(adBox, adUv1, V1) == 1 : Dot3(C, T) < 0.0)
                Negate(V1);
            c1 = st_CalcDirectionCode(e, n, adSu1, adSv1, V1);
            // Both ends of one segment must run the same way round the plane normal. An undecided
            // end does not count as a contradiction, and the other end's code is then used.
            if (c0 != IT_DIR_UNDECIDED && c1 != IT_DIR_UNDECIDED && c0 != c1) {
                erPush(kPsName, 1, "inconsistent terminal direction");
                return nullptr;
            }
            if (*piDirCode == IT_DIR_UNDECIDED)
                *piDirCode = c1;
        }
    }

    // 5. Shape loop: halve end vectors until the inner control points are in
    // order (in parameter space and in 3D) and the curve stays in the box.
    double S0[3], S3[3];
    // The end points are evaluated afresh from the parameters, so the 3D order test below uses
    // points that belong exactly to adUv0 and adUv1.
    if (const int iRc = nfSfVect(pzSrf, adUv0[0], adUv0[1], 0, S0, nullptr, nullptr)) {
        erPush(kPsName, static_cast<uint32_t>(iRc), "nfSfVect");
        return nullptr;
    }
    if (const int iRc = nfSfVect(pzSrf, adUv1[0], adUv1[1], 0, S3, nullptr, nullptr)) {
        erPush(kPsName, static_cast<uint32_t>(iRc), "nfSfVect");
        return nullptr;
    }
    bool abN[2] = {true, true}, abM[2] = {true, true};
    double s1 = 0.0, s2 = 1.0, s1p = 0.0, s2p = 1.0;
    int v1p = 1, v2p = 1;
    double B[4][3];
    // Each round halves a vector; far fewer rounds than this bring B1, B2
    // onto the chord ends.
    for (int iRound = 0; iRound < 200; ++iRound) {
        hermite_to_bezier(2, adUv0, adUv1, V0, V1, B);
        if (abN[0])
            project_on_chord(B[0], B[3], B[1], nullptr, &s1);
        if (abN[1])
            project_on_chord(B[0], B[3], B[2], nullptr, &s2);
        double T0[3], T1[3], K[4][3];
        Tangent(V0[0], V0[1], adSu0, adSv0, T0);
        Tangent(V1[0], V1[1], adSu1, adSv1, T1);
        hermite_to_bezier(3, S0, S3, T0, T1, K);
        if (abM[0])
            project_on_chord3(adTol, K[0], K[3], K[1], &v1p, &s1p);
        else
            v1p = 1;
        if (abM[1])
            project_on_chord3(adTol, K[0], K[3], K[2], &v2p, &s2p);
        else
            v2p = 1;
        abN[0] = abN[1] = abM[0] = abM[1] = false;
        if (s1 > s2) {
            // The vector reaching further along the chord is halved. With s1 = 0.8 and s2 = 0.6
            // the start reaches 0.8 against 0.4, so V0 is halved; s1 falls to 0.4 and the order is
            // restored.
            const int k = s1 > 1.0 - s2 ? 0 : 1;
            abN[k] = true;
            double* V = k == 0 ? V0 : V1;
            V[0] *= 0.5;
            V[1] *= 0.5;
            continue;
        }
        if (v1p != 0 && v2p != 0 && s1p > s2p) {
            const int k = s1p > 1.0 - s2p ? 0 : 1;
            abM[k] = true;
            double* V = k == 0 ? V0 : V1;
            V[0] *= 0.5;
            V[1] *= 0.5;
            continue;
        }
        abN[0] = Outside(adBox, B[1], z);
        abN[1] = Outside(adBox, B[2], z);
        // A Bezier curve stays in the convex hull of its control points, so with the ends in the
        // box, inner points in the box settle the matter without sampling.
        if (!abN[0] && !abN[1])
            break;
        // Inner points outside do not prove that the curve leaves the box, so a trial curve is
        // sampled at 0.05 to 0.95 before a vector is shortened.
        NW_CURVE* pzTry = create_bezier_cv(adTol, B);
        bool bInside = pzTry != nullptr;
        const int32_t nMark = zb::ErrorMark();
        for (int i = 1; bInside && i <= 19; ++i) {
            double P[3] = {0.0, 0.0, 0.0};
            if (nwCvVect(pzTry, 0.05 * i, 0, P, nullptr) != 0 || Outside(adBox, P, z))
                bInside = false;
        }
        zb::DropErrorsTo(nMark);
        if (pzTry != nullptr)
            nwFreNbs(&pzTry);
        if (bInside)
            break;
        double* V = abN[1] ? V1 : V0;
        V[0] *= 0.5;
        V[1] *= 0.5;
    }

    // 6. A straight polygon along an iso line becomes a line.
    int iLine = IT_SEG_CUBIC;
    if (iLineOk != 0 && is_straight_cpt(2, B, adTol) != 0 && is_same_side_cpt(B) != 0) {
        auto Same = [&](int k) {
            return std::fabs(B[0][k] - B[1][k]) <= z && std::fabs(B[1][k] - B[2][k]) <= z &&
                   std::fabs(B[2][k] - B[3][k]) <= z;
        };
        if (Same(0))
            iLine = IT_SEG_ISO_U;
        else if (Same(1))
            iLine = IT_SEG_ISO_V;
    }
    NW_CURVE* pzCv = nullptr;
    if (iLine != IT_SEG_CUBIC) {
        pzCv = create_line_cv(adTol, B[0], B[3]);
    } else {
        // 7. The cubic, its ends tuned onto the plane.
        pzCv = create_bezier_cv(adTol, B);
        // The start is tuned before the end. The second pass works on the curve and on the V0 left
        // by the first, so both corrections end up in the final curve.
        for (int iEnd = 1; pzCv != nullptr && iEnd >= 0; --iEnd) {
            NW_CURVE* pzBetter = tune_terminal_vec(iEnd, pzSrf, pzCv, pzPln, adUv0, adUv1, V0, V1, adTol, dPcPnt,
                                                   dPcUfl, dDistTol);
            if (pzBetter != nullptr) {
                nwFreNbs(&pzCv);
                pzCv = pzBetter;
            }
        }
    }
    if (pzCv == nullptr) {
        erPush(kPsName, 3, "memory allocation error");
        return nullptr;
    }
    // 8. 3D end vectors of the final parameter vectors.
    if (adT0 != nullptr)
        Tangent(V0[0], V0[1], adSu0, adSv0, adT0);
    if (adT1 != nullptr)
        Tangent(V1[0], V1[1], adSu1, adSv1, adT1);
    if (piLineFlg != nullptr)
        *piLineFlg = iLine;
    return pzCv;
}

NW_CURVE* create_ms_cv(NF_SURFACE* pzSrf, const double adP0[3], const double adT0[3], const double adP1[3],
                       const double adT1[3], const NW_CURVE* pzUvCv, int iLineFlg, const double adTol[3])
{
    // For a line the iso curve of the surface itself is used, so the space segment does not depend
    // on the Hermite data, which is ignored on this path.
    if (iLineFlg == IT_SEG_ISO_U || iLineFlg == IT_SEG_ISO_V) {
        if (pzSrf == nullptr || pzUvCv == nullptr || pzUvCv->ncpnt < 2)
            return nullptr;
        const int32_t nc = zb::Components(pzUvCv);
        const double* a = pzUvCv->cpnt;
        const double* b = pzUvCv->cpnt + static_cast<size_t>(pzUvCv->ncpnt - 1) * nc;
        const bool bRat = pzUvCv->ratflg != 0 && nc > 2;
        // Rational control points are stored multiplied by their weight, so the end parameters
        // need a division; a zero weight has no finite point.
        const double wa = bRat ? a[nc - 1] : 1.0, wb = bRat ? b[nc - 1] : 1.0;
        if (wa == 0.0 || wb == 0.0)
            return nullptr;
        const int k = iLineFlg == IT_SEG_ISO_U ? 0 : 1;
        NW_CURVE* pzIso = nullptr;
        if (create_iso_cv(pzSrf, iLineFlg == IT_SEG_ISO_U ? 1 : 0, a[k] / wa, &pzIso) != 0 || pzIso == nullptr)
            return nullptr;
        if (st_TrimIsoCv(pzSrf, pzUvCv, iLineFlg, adTol, &pzIso) != 0 || pzIso == nullptr) {
            nwFreNbs(&pzIso);
            return nullptr;
        }
        // The iso curve runs with the other parameter; the segment may run back.
        if (!(b[1 - k] / wb > a[1 - k] / wa)) {
            NW_CURVE* pzRev = nullptr;
            const int iRc = nwRevNbs(pzIso, &pzRev);
            nwFreNbs(&pzIso);
            if (iRc != 0)
                return nullptr;
            pzIso = pzRev;
        }
        return pzIso;
    }
    double K[4][3];
    hermite_to_bezier(3, adP0, adP1, adT0, adT1, K);
    if (is_straight_cpt(3, K, adTol) != 0)
        return create_line_cv(adTol, K[0], K[3]);
    return create_bezier_cv(adTol, K);
}

} // extern "C"
