/*
 * Builds curves and samples them: a line segment, a reversed curve, a cubic through a row of
 * points, the Bezier cubic through four points, and parameters spaced evenly by chord length. The
 * routines that fill a target curve have U_CURPRE prepare it and then write points and knots
 * directly. The two cubic fits differ in method: N_FITCLC works locally from estimated tangents,
 * N_FITCB4 solves a small linear system. Most divisions go through st_Quotient, so a quotient that
 * fails its check becomes an error under the caller's tag instead of an infinity in the result.
 */
#include "tessellator/evaluation/ev_construction.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_linear.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cmath>
#include <utility>

namespace {

// num / den under the overflow pre-check; code 11 under acTag when it fails.
bool st_Quotient(double dNum, double dDen, const char* acTag, double* pd)
{
    // On failure *pd keeps its old value, so callers must return and not go on with it.
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return false;
    }
    *pd = dNum / dDen;
    return true;
}

// a - x, with the two end knots exchanged exactly so that a clamped end
// stays clamped at the very same value.
struct KnotMirror {
    // The ends are held by value, so N_CURREV can overwrite the knots while it mirrors them. Knots
    // 0 0 1 4 4 become 0 0 3 4 4.
    double dFirst, dLast;
    double operator()(double x) const
    {
        if (x == dLast)
            return dFirst;
        if (x == dFirst)
            return dLast;
        return (dFirst + dLast) - x;
    }
};

} // namespace

EvStatus N_CURLIN(const EvPoint3* pzP, const EvPoint3* pzD, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    // Degree 1 with two points needs knots up to index 1 + 1 + 1 = 3. The segment runs from P at 0
    // to P + D at 1.
    if (U_CURPRE(pzTarget, 1, 1, 3, "N_CURLIN", pzPool) != 0)
        return 1;
    EvWeightedPoint* P = pzTarget->pzPolygon->pzPoint;
    P[0] = EvFromPoint3(*pzP);
    P[1] = EvFromPoint3(EvAdd(*pzP, *pzD));
    double* U = pzTarget->pzKnot->adKnot;
    U[0] = U[1] = 0.0;
    U[2] = U[3] = 1.0;
    return 0;
}

// Every knot is mirrored, not only the inner ones, so that a curve without
// clamped ends is reversed as well; for clamped ends the result is the same.
EvStatus N_CURREV(const EvCurve* pzCurve, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    const int32_t n = pzCurve->pzPolygon->n;
    const int32_t m = pzCurve->pzKnot->m;
    const double* U = pzCurve->pzKnot->adKnot;
    const KnotMirror zMirror = {U[0], U[m]};
    if (pzTarget == pzCurve) {
        EvWeightedPoint* P = pzTarget->pzPolygon->pzPoint;
        // Stops before the middle point, which stays where it is.
        for (int32_t i = 0; i < n - i; ++i)
            std::swap(P[i], P[n - i]);
        double* V = pzTarget->pzKnot->adKnot;
        // Unlike the points, the middle knot has to be visited: its place stays but its value is
        // mirrored. x and y are both read before either entry is written.
        for (int32_t k = 0; k <= m - k; ++k) {
            const double x = V[k], y = V[m - k];
            V[k] = zMirror(y);
            V[m - k] = zMirror(x);
        }
        return 0;
    }
    const EvWeightedPoint* P = pzCurve->pzPolygon->pzPoint;
    if (U_CURPRE(pzTarget, n, pzCurve->p, m, "N_CURREV", pzPool) != 0)
        return 1;
    EvWeightedPoint* R = pzTarget->pzPolygon->pzPoint;
    for (int32_t j = 0; j <= n; ++j)
        R[j] = P[n - j];
    double* V = pzTarget->pzKnot->adKnot;
    for (int32_t k = 0; k <= m; ++k)
        V[k] = zMirror(U[m - k]);
    return 0;
}

EvStatus N_FITCLC(const EvPoint3* Q, int32_t n, int16_t iMethod, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    static const char* const acTag = "N_FITCLC";
    if (n <= 1) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    if (iMethod != EV_TANGENT_CHORD && iMethod != EV_TANGENT_AKIMA) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    // Two control points per segment plus the two ends make 2n + 2 points; with degree 3 the last
    // knot index is 2n + 5.
    if (U_CURPRE(pzTarget, 2 * n + 1, 3, 2 * n + 5, acTag, pzPool) != 0)
        return 1;
    EvScopedPool zScratch;
    double* u = S_GETR1D(n, zScratch.Get());
    EvPoint3* d = S_GETP1D(n + 3, zScratch.Get());
    EvPoint3* T = S_GETP1D(n, zScratch.Get());
    if (u == nullptr || d == nullptr || T == nullptr)
        return 1;

    // d[k + 1] runs into Q[k]; two more on each side, wrapped for a closed
    // row, extrapolated for an open one.
    for (int32_t k = 1; k <= n; ++k)
        d[k + 1] = EvSub(Q[k], Q[k - 1]);
    const bool bClosed = EvDistance(Q[0], Q[n]) < EvGetSettings().dDistTol;
    if (bClosed) {
        d[1] = d[n + 1];
        d[0] = d[n];
        d[n + 2] = d[2];
        d[n + 3] = d[3];
    } else {
        // Order matters: d[0] is built from d[1], and d[n + 3] from d[n + 2]. For n = 2, d[1] is 2
        // d[2] - d[3] and d[0] is then 3 d[2] - 2 d[3].
        d[1] = EvCombine(2.0, d[2], -1.0, d[3]);
        d[0] = EvCombine(2.0, d[1], -1.0, d[2]);
        d[n + 2] = EvCombine(2.0, d[n + 1], -1.0, d[n]);
        d[n + 3] = EvCombine(2.0, d[n + 2], -1.0, d[n + 1]);
    }

    if (iMethod == EV_TANGENT_CHORD) {
        // u holds chord parameters for the tangents alone; the segment loop below overwrites it
        // with the curve's own parameters.
        if (N_FITCPA(Q, n, EV_POINTS_CARTESIAN, EV_PARAM_CHORD, u) != 0)
            return 1;
        for (int32_t k = 1; k < n; ++k) {
            const double dk = u[k] - u[k - 1], dk1 = u[k + 1] - u[k];
            double alpha, s, t;
            if (!st_Quotient(dk, dk + dk1, acTag, &alpha) || !st_Quotient(1.0 - alpha, dk, acTag, &s) ||
                !st_Quotient(alpha, dk1, acTag, &t))
                return 1;
            // The slope at the middle one of three points, where the nearer neighbour counts more:
            // for dk = 1 and dk1 = 3 alpha is 0.25, and the two chord slopes get the weights 0.75
            // and 0.25.
            T[k] = EvCombine(s, d[k + 1], t, d[k + 2]);
        }
        const double d1 = u[1] - u[0], dn = u[n] - u[n - 1];
        if (bClosed) {
            double s, t;
            if (!st_Quotient(1.0, 2.0 * d1, acTag, &s) || !st_Quotient(1.0, 2.0 * dn, acTag, &t))
                return 1;
            T[0] = EvCombine(s, d[2], t, d[n + 1]);
            T[n] = T[0];
        } else {
            double s, t;
            if (!st_Quotient(2.0, d1, acTag, &s) || !st_Quotient(2.0, dn, acTag, &t))
                return 1;
            // Chosen so that the mean of the two end tangents equals the chord slope. It needs
            // T[1] and T[n - 1], so it has to follow the loop over the inner points.
            T[0] = EvCombine(s, d[2], -1.0, T[1]);
            T[n] = EvCombine(t, d[n + 1], -1.0, T[n - 1]);
        }
    } else {
        const double dParallel = EvGetSettings().dParallelTol;
        for (int32_t k = 0; k <= n; ++k) {
            // a measures the bend before Q[k], b the bend after it. If the two chords before are
            // in line, a is 0 and T[k] follows them. If neither side bends, alpha stays 0.5 and
            // both chords count equally.
            const double a = EvLength(EvCross(d[k], d[k + 1]));
            const double b = EvLength(EvCross(d[k + 2], d[k + 3]));
            double alpha = 0.5;
            if (a + b > dParallel && !st_Quotient(a, a + b, acTag, &alpha))
                return 1;
            T[k] = EvCombine(1.0 - alpha, d[k + 1], alpha, d[k + 2]);
        }
    }
    // The chord equation below takes the tangents as unit vectors, so a failure here ends the fit.
    for (int32_t k = 0; k <= n; ++k)
        if (G_VECNIP(&T[k]) != 0)
            return 1;

    // Each segment gets the speed alpha that makes the cubic of the two
    // tangents meet the chord at unit speed: then Q[k] lies on its double
    // knot with the tangent T[k].
    EvWeightedPoint* P = pzTarget->pzPolygon->pzPoint;
    P[0] = EvFromPoint3(Q[0]);
    u[0] = 0.0;
    for (int32_t k = 1; k <= n; ++k) {
        const EvPoint3 D = EvSub(Q[k], Q[k - 1]);
        const EvPoint3 S = EvAdd(T[k - 1], T[k]);
        // Setting the speed at the middle of the segment equal to alpha gives this quadratic. With
        // unit tangents S is at most 2 long, so a is at least 12. For a straight chord of length
        // 3, a = 12, b = 72, c = -324 and the root is (144 - 72) / 24 = 3, which puts the inner
        // points at its thirds.
        const double a = 16.0 - EvDot(S, S), b = 12.0 * EvDot(D, S), c = -36.0 * EvDot(D, D);
        const double dDisc = b * b - 4.0 * a * c;
        if (dDisc < 0.0) {
            EvSetError(EV_ERR_OVERFLOW, acTag);
            return 1;
        }
        const double dRoot = std::sqrt(dDisc);
        double alpha;
        if (!st_Quotient(dRoot - b, 2.0 * a, acTag, &alpha))
            return 1;
        // A negative speed would turn the tangents round, so the other root is tried.
        if (alpha < 0.0 && !st_Quotient(-b - dRoot, 2.0 * a, acTag, &alpha))
            return 1;
        const EvPoint3 zInner1 = EvAddScaled(Q[k - 1], alpha / 3.0, T[k - 1]);
        P[2 * k - 1] = EvFromPoint3(zInner1);
        P[2 * k] = EvFromPoint3(EvAddScaled(Q[k], -alpha / 3.0, T[k]));
        // Three times the first leg is the segment's speed, so a knot interval of that length
        // gives each segment unit speed at its ends. That is what makes neighbouring segments join
        // smoothly although Q[k] is not stored as a control point.
        u[k] = u[k - 1] + 3.0 * EvDistance(zInner1, Q[k - 1]);
    }
    P[2 * n + 1] = EvFromPoint3(Q[n]);

    double* U = pzTarget->pzKnot->adKnot;
    for (int i = 0; i < 4; ++i) {
        U[i] = 0.0;
        U[2 * n + 2 + i] = 1.0;
    }
    // Scales the parameters to [0, 1] and doubles each inner one. For n = 2 the single inner value
    // fills U[4] and U[5], between four zeros and four ones.
    for (int32_t k = 1; k < n; ++k) {
        double t;
        if (!st_Quotient(u[k], u[n], acTag, &t))
            return 1;
        U[2 * k + 2] = U[2 * k + 3] = t;
    }
    return 0;
}

EvStatus N_FITCB4(const EvPoint3* Q, EvWeightedPoint* pzControl)
{
    const double l1 = EvDistance(Q[0], Q[1]), l2 = EvDistance(Q[1], Q[2]), l3 = EvDistance(Q[2], Q[3]);
    const double L = l1 + l2 + l3;
    double t1 = 1.0 / 3.0, t2 = 2.0 / 3.0;
    // A failed check is no error here, so st_Quotient is not used; the parameters simply stay at
    // 1/3 and 2/3. Chords of 1, 2 and 1 give 0.25 and 0.75.
    if (EvOverflowCheck(l1, L, 4) == 0 && EvOverflowCheck(l2, L, 4) == 0) {
        const double s1 = l1 / L, s2 = s1 + l2 / L;
        // Parameters that nearly coincide would give nearly equal rows and a system that cannot be
        // solved reliably, so the thirds are used instead.
        if (s1 > 1e-8 && s2 - s1 > 1e-8 && 1.0 - s2 > 1e-8) {
            t1 = s1;
            t2 = s2;
        }
    }
    // A 4 x 4 system: its rows and the solve's work on the stack.
    double aadA[4][4];
    double* ppd[4] = {aadA[0], aadA[1], aadA[2], aadA[3]};
    for (int i = 0; i < 4; ++i)
        ppd[0][i] = ppd[3][i] = 0.0;
    // The first and last rows fix the end control points to Q[0] and Q[3]; the inner rows are the
    // Bernstein values at t1 and t2.
    ppd[0][0] = ppd[3][3] = 1.0;
    if (B_ALLBER(3, t1, ppd[1]) != 0 || B_ALLBER(3, t2, ppd[2]) != 0)
        return 1;
    EvMatrix zA = EvMakeMatrix(3, 3, ppd, EV_MATRIX_FULL, 0);
    if (M_LUDCMP(&zA) != 0)
        return 1;
    EvPoint3 azWork[8];
    return EvSolveFactorisedCartesian(&zA, Q, pzControl, azWork);
}

// Chord lengths are evened out by moving each parameter to where the
// running chord length of the last pass reaches its share, pass by pass.
EvStatus N_CURESP(const EvCurve* pzCurve, double a, double b, int32_t N, double tau, double* adT, EvPoint3* pzP)
{
    static const char* const acTag = "N_CURESP";
    if (N_KNTRNG(pzCurve->pzKnot, a, acTag) != 0 || N_KNTRNG(pzCurve->pzKnot, b, acTag) != 0)
        return 1;
    if (N <= 1) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    EvScopedPool zScratch;
    double* t = S_GETR1D(N, zScratch.Get());
    double* tNew = S_GETR1D(N, zScratch.Get());
    double* e = S_GETR1D(N, zScratch.Get());
    EvPoint3* P = S_GETP1D(N, zScratch.Get());
    if (t == nullptr || tNew == nullptr || e == nullptr || P == nullptr)
        return 1;
    for (int32_t i = 1; i < N; ++i)
        t[i] = a + i * (b - a) / N;
    // Set directly, so that rounding in the spacing formula cannot move the ends.
    t[0] = a;
    t[N] = b;
    // The start does not move between passes, so P[0] is evaluated once.
    if (N_CUREVN(pzCurve, a, 1, &P[0]) != 0)
        return 1;
    // At least one pass, so that the outputs are always written.
    const int32_t nPasses = EvGetSettings().nIterLimit > 0 ? EvGetSettings().nIterLimit : 1;
    for (int32_t iPass = 1;; ++iPass) {
        e[0] = 0.0;
        for (int32_t i = 1; i <= N; ++i) {
            if (N_CUREVN(pzCurve, t[i], 1, &P[i]) != 0)
                return 1;
            e[i] = e[i - 1] + EvDistance(P[i], P[i - 1]);
        }
        const double g = e[N] / N;
        bool bConverged = true;
        // The deviation is relative to the mean chord g, so tau does not depend on the size of the
        // curve.
        for (int32_t i = 1; i <= N; ++i) {
            double dDev;
            if (!st_Quotient(std::fabs((e[i] - e[i - 1]) - g), g, acTag, &dDev))
                return 1;
            if (dDev > tau) {
                bConverged = false;
                break;
            }
        }
        // Running out of passes is not an error: the last parameters are returned with status 0
        // even if tau is not met. P belongs to the current t, since t changes only after this
        // test. Either output may be null.
        if (bConverged || iPass >= nPasses) {
            for (int32_t i = 0; i <= N; ++i) {
                if (adT != nullptr)
                    adT[i] = t[i];
                if (pzP != nullptr)
                    pzP[i] = P[i];
            }
            return 0;
        }
        // l is not reset for each j, because the wanted lengths s rise with j.
        int32_t l = 1;
        for (int32_t j = 1; j < N; ++j) {
            const double s = j * g;
            // The bound on l keeps rounding in e[N] from pushing the search past the last chord.
            while (l < N && s > e[l])
                ++l;
            double q;
            if (!st_Quotient(t[l] - t[l - 1], e[l] - e[l - 1], acTag, &q))
                return 1;
            // Linear interpolation inside the chord that contains s. For t = 0, 1, 2 and running
            // lengths 0, 3, 4, g is 2 and the middle parameter moves from 1 to 0 + (1 / 3) * 2,
            // about 0.667.
            tNew[j] = t[l - 1] + q * (s - e[l - 1]);
        }
        tNew[0] = a;
        tNew[N] = b;
        // Exchanges the two pointers only; the old parameters become the buffer for the next pass.
        std::swap(t, tNew);
    }
}
