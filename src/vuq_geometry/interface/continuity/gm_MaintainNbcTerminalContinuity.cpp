/*
 * Works on copies of the curve's arrays: up to three control points at the chosen end are divided
 * by their weights, moved, multiplied back and stored in a new curve. The levels build on each
 * other: the tangent step places the neighbour starting from the new end point, and the curvature
 * step solves for the third point from those two and the unit tangent. The public function wraps
 * this work and turns exceptions into code 99.
 */
#include "vuq_geometry/interface/continuity/gm_MaintainNbcTerminalContinuity.h"

#include "ts_utility/ts_angle.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const s_acName = "gm_MaintainNbcTerminalContinuity";

// The negated comparison also refuses a NaN length; u is left unwritten on failure.
bool st_Unit(double dZero, const double a[3], double u[3])
{
    const double d = hx::Len(a);
    if (!(d > dZero))
        return false;
    for (int k = 0; k < 3; ++k)
        u[k] = a[k] / d;
    return true;
}

int st_Maintain(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, int iLevel, const double adPoint[3],
                const double adTangent[3], const double adNormal[3], double dCurvature, NW_CURVE** ppzOut,
                double adMoves[3])
{
    if (ppzOut == nullptr || adPoint == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (adMoves != nullptr)
        adMoves[0] = adMoves[1] = adMoves[2] = 0.0;
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");

    int32_t iOrder = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &n, &nKnot) != 0 || iOrder < 2 || n < 2 || nKnot != n + iOrder)
        return ax_Fail(s_acName, 11, "nwGetInt");
    std::vector<double> aCpt(4 * static_cast<size_t>(n)), aKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, aCpt.data(), aKnot.data()) != 0)
        return ax_Fail(s_acName, 14, "nwGetDbl");

    const double dZero = adTol[1];
    const int p = iOrder - 1;
    // Control point indices of the end point and its two neighbours.
    const int i0 = iEnd == 0 ? 0 : n - 1;
    // With two control points i2 lies outside the array, so each use of it is guarded by bHas2.
    const int i1 = iEnd == 0 ? 1 : n - 2;
    const int i2 = iEnd == 0 ? 2 : n - 3;
    const bool bHas2 = n >= 3;
    const double w0 = aCpt[4 * i0 + 3], w1 = aCpt[4 * i1 + 3], w2 = bHas2 ? aCpt[4 * i2 + 3] : 1.0;
    if (std::fabs(w0) < dZero || std::fabs(w1) < dZero || std::fabs(w2) < dZero)
        return ax_Fail(s_acName, iEnd == 0 ? 15 : 16, "too small weight of cotrol point");
    double P0[3], P1[3], P2[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
        P0[k] = aCpt[4 * i0 + k] / w0;
        P1[k] = aCpt[4 * i1 + k] / w1;
        if (bHas2)
            P2[k] = aCpt[4 * i2 + k] / w2;
    }
    // Distances from the end to the next two knots inward. For a cubic with knots 0 0 0 0 0.3 0.6
    // 1 1 1 1 they are 0.3 and 0.6 at the start, 0.4 and 0.7 at the end.
    const double d1 = iEnd == 0 ? aKnot[iOrder] : 1.0 - aKnot[n - 1];
    const double d2 = iEnd == 0 ? aKnot[iOrder + 1] : 1.0 - aKnot[n - 2];

    double Q0[3], Q1[3], Q2[3];
    for (int k = 0; k < 3; ++k)
        Q0[k] = adPoint[k], Q1[k] = P1[k], Q2[k] = P2[k];

    double T[3] = {0.0, 0.0, 0.0};
    if (iLevel >= 1) {
        if (adTangent == nullptr)
            return ax_Fail(s_acName, 21, "NULL pointer (tangent)");
        if (!st_Unit(dZero, adTangent, T))
            return ax_Fail(s_acName, 22, "zero tangent vector");
        const double a[3] = {P0[0] - P1[0], P0[1] - P1[1], P0[2] - P1[2]};
        double dLeg = hx::Len(a);
        double adFoot[3], dDist = 0.0, dParam = 0.0;
        if (ax_PntProjLin(P1, Q0, T, adFoot, &dDist, &dParam) != 0)
            return ax_Fail(s_acName, 23, "ax_PntProjLin");
        // The neighbour keeps its old leg length and its side of the end point, so the sense of
        // the tangent does not matter. With Q0 at the origin, P1 at (1, 0, 0) and T (-1, 0, 0),
        // dParam is -1, dLeg becomes -1 and Q1 is again (1, 0, 0).
        if (dParam < 0.0)
            dLeg = -dLeg;
        for (int k = 0; k < 3; ++k)
            Q1[k] = Q0[k] + dLeg * T[k];
    }
    if (iLevel >= 2) {
        if (!bHas2)
            return ax_Fail(s_acName, 30, "invalid input (num cpt <= 2 and fCont >= 2)");
        if (adNormal == nullptr)
            return ax_Fail(s_acName, 31, "NULL pointer (normal)");
        double N[3], Np[3];
        if (!st_Unit(dZero, adNormal, N))
            return ax_Fail(s_acName, 32, "zero normal vector");
        // Curvature acts across the tangent, so the part of N along T is removed. A normal
        // parallel to T leaves nothing and ends in 33.
        const double dNT = N[0] * T[0] + N[1] * T[1] + N[2] * T[2];
        const double aPerp[3] = {N[0] - dNT * T[0], N[1] - dNT * T[1], N[2] - dNT * T[2]};
        if (!st_Unit(dZero, aPerp, Np))
            return ax_Fail(s_acName, 33, "zero normal vector");
        if (!(std::fabs(d1) > dZero) || !(std::fabs(d2) > dZero))
            return ax_Fail(s_acName, 11, "zero knot span at the end");
        // The end's second derivative is (A Q0 + B Q1 + G Q2) / w0; its
        // coefficients sum to zero, so a move of the whole end leaves it.
        const double J = p * w1 / (d1 * w0);
        // First derivative at the new end, with the parameter measured inward. At the far end its
        // sign is therefore reversed, which is harmless as just its square is used.
        double D1[3];
        for (int k = 0; k < 3; ++k)
            D1[k] = J * (Q1[k] - Q0[k]);
        const double c = 2.0 * J * p * (w1 - w0) / d1;
        const double e = p * (p - 1.0);
        // With unit weights, p 3, d1 0.3 and d2 0.6, A is 66.67, B -100 and G 33.33.
        const double A = e * w0 / (d1 * d1) + c - (w0 / d1 - (d1 + d2) * w1 / (d1 * d2) + w2 / d2) * e / d1;
        const double B = -e * (d1 + d2) * w1 / (d1 * d1 * d2) - c;
        const double G = e * w2 / (d1 * d2);
        if (!(std::fabs(G) > dZero))
            return ax_Fail(s_acName, 11, "curve of degree below 2");
        const double dD1 = D1[0] * D1[0] + D1[1] * D1[1] + D1[2] * D1[2];
        double Qs[3];
        // Solves for the third point that makes the second derivative equal to curvature times
        // squared speed along Np, with no part along T.
        for (int k = 0; k < 3; ++k)
            Qs[k] = (w0 * dCurvature * dD1 * Np[k] - (B * Q1[k] + A * Q0[k])) / G;
        double dDist = 0.0, dParam = 0.0;
        // Sliding the third point along T changes just the tangential part of the second
        // derivative, not the curvature. Q2 is thus the point on that line nearest to the old P2,
        // which keeps the move small.
        if (ax_PntProjLin(P2, Qs, T, Q2, &dDist, &dParam) != 0)
            return ax_Fail(s_acName, 34, "ax_PntProjLin");
    }

    // Back to weighted storage; the weights themselves stay as read.
    for (int k = 0; k < 3; ++k) {
        aCpt[4 * i0 + k] = Q0[k] * w0;
        aCpt[4 * i1 + k] = Q1[k] * w1;
        if (bHas2)
            aCpt[4 * i2 + k] = Q2[k] * w2;
    }
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB(iOrder, n, aCpt.data(), aKnot.data(), &pzNew) != 0)
        return ax_Fail(s_acName, 22, "nwStNURB");
    *ppzOut = pzNew;
    if (adMoves != nullptr) {
        // Distances between Cartesian points, so the weights do not scale them.
        const double a[3] = {P0[0] - Q0[0], P0[1] - Q0[1], P0[2] - Q0[2]};
        const double b[3] = {P1[0] - Q1[0], P1[1] - Q1[1], P1[2] - Q1[2]};
        const double d[3] = {P2[0] - Q2[0], P2[1] - Q2[1], P2[2] - Q2[2]};
        adMoves[0] = hx::Len(a), adMoves[1] = hx::Len(b), adMoves[2] = bHas2 ? hx::Len(d) : 0.0;
    }
    return 0;
}

} // namespace

int gm_MaintainNbcTerminalContinuity(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, int iLevel,
                                     const double adPoint[3], const double adTangent[3], const double adNormal[3],
                                     double dCurvature, NW_CURVE** ppzOut, double adMoves[3])
{
    try {
        return st_Maintain(adTol, pzCurve, iEnd, iLevel, adPoint, adTangent, adNormal, dCurvature, ppzOut,
                           adMoves);
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acName, 99, "exception", __FILE__, __LINE__);
    }
    if (ppzOut != nullptr)
        nwFreNbs(ppzOut);
    return 99;
}
