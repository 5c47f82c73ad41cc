/*
 * Finds the control points of a clamped cubic that passes through given points with given end
 * tangents. The end points and tangents fix the first two and last two control points; the others
 * follow from a tridiagonal system with one row per inner point. The end controls must be written
 * before the system is set up, because its first and last rows take them over to the right-hand
 * side. The solver then writes the inner controls straight into the same array, between the fixed
 * ones.
 */
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

// Eliminates forward, then substitutes back, without exchanging rows. For diagonals 2,
// off-diagonals 1 and right-hand side 4, 8, 8 the pivots are 2, 1.5 and 4/3, the reduced
// right-hand side is 2, 4, 3, and back substitution gives 3, then 4 - 2/3 x 3 = 2, then 2 - 1/2 x
// 2 = 1.
int gr_mcClTriD(double dPivotLimit, int m, const double* a, const double* b, const double* c, const double* adRhs,
                double* adSolution)
{
    const char* const acName = "gr_mcClTriD";
    if (a == nullptr || b == nullptr || c == nullptr || adRhs == nullptr || adSolution == nullptr || m < 1)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<double> vBeta, vGamma, vY;
    try {
        vBeta.assign(static_cast<size_t>(m), 0.0);
        vGamma.assign(static_cast<size_t>(m), 0.0);
        vY.assign(3 * static_cast<size_t>(m), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 2, "ax_calloc");
    }
    for (int j = 0; j < m; ++j) {
        // The sign counts: a negative pivot falls below a positive limit and is refused, however
        // large it is.
        vBeta[j] = j == 0 ? b[0] : vGamma[j - 1] * a[j] + b[j];
        // A pivot that is not a finite number is as degenerate as a small one.
        if (!(vBeta[j] >= dPivotLimit) || !std::isfinite(vBeta[j]))
            return ax_Fail(acName, -1, "Degenerate point array");
        vGamma[j] = j + 1 < m ? -c[j] / vBeta[j] : 0.0;
        for (int k = 0; k < 3; ++k)
            vY[3 * j + k] = (adRhs[3 * j + k] - (j == 0 ? 0.0 : vY[3 * (j - 1) + k] * a[j])) / vBeta[j];
    }
    // Runs from the last row up, since a row needs the solution of the next one. Nothing is
    // written to adSolution before this loop, so a refused system leaves it as it was.
    for (int j = m; j-- > 0;)
        for (int k = 0; k < 3; ++k)
            adSolution[3 * j + k] = vY[3 * j + k] + (j + 1 < m ? vGamma[j] * adSolution[3 * (j + 1) + k] : 0.0);
    return 0;
}

// For n = 4 this fills P0, P1, P4 and P5 and leaves P2 and P3 to the solver; for n = 2 the four
// points are the whole Bezier cubic.
void gr_mcCrNb00EndControls(int n, const double* adPoints, const double adStartTangent[3],
                            const double adEndTangent[3], double* adControls)
{
    const double* Q = adPoints;
    double* P = adControls;
    for (int k = 0; k < 3; ++k) {
        P[k] = Q[k];
        P[3 + k] = Q[k] + adStartTangent[k] / 3.0;
        P[3 * n + k] = Q[3 * (n - 1) + k] - adEndTangent[k] / 3.0;
        P[3 * (n + 1) + k] = Q[3 * (n - 1) + k];
    }
}

bool gr_mcCrNb00System(int n, const double* adKnot, const double* adPoints, const double* adControls, double* a,
                       double* b, double* c, double* adRhs)
{
    // Needs n > 2: with n = 2 there would be no rows, and the adjustment of the first and last row
    // below would index outside the arrays.
    const size_t m = static_cast<size_t>(n - 2);
    const double* u = adKnot;
    const double* Q = adPoints;
    const double* P = adControls;
    bool bSound = true;
    for (size_t i = 0; i < m; ++i) {
        // Row i demands that the curve at knot u[4 + i] equals point i + 1. Its coefficients are
        // the three cubic basis functions that are nonzero there, so they add up to 1; evenly
        // spaced knots give 1/6, 4/6, 1/6.
        const double d52 = u[5 + i] - u[2 + i], d53 = u[5 + i] - u[3 + i], d63 = u[6 + i] - u[3 + i];
        for (int k = 0; k < 3; ++k)
            adRhs[3 * i + k] = Q[3 * (i + 1) + k];
        // Coincident parameters leave no row: its zero pivot is the solver's to refuse.
        if (!(d52 > 0.0) || !(d53 > 0.0) || !(d63 > 0.0)) {
            a[i] = b[i] = c[i] = 0.0;
            bSound = false;
            continue;
        }
        a[i] = (u[5 + i] - u[4 + i]) * (u[5 + i] - u[4 + i]) / (d52 * d53);
        c[i] = (u[4 + i] - u[3 + i]) * (u[4 + i] - u[3 + i]) / (d63 * d53);
        b[i] = (u[4 + i] - u[2 + i]) * (u[5 + i] - u[4 + i]) / (d52 * d53) +
               (u[6 + i] - u[4 + i]) * (u[4 + i] - u[3 + i]) / (d63 * d53);
    }
    for (int k = 0; k < 3; ++k) {
        // P1 and P(n) are already known, so their terms move to the right-hand side. With a single
        // row (n = 3) both are subtracted from that row.
        adRhs[k] -= a[0] * P[3 + k];
        adRhs[3 * (m - 1) + k] -= c[m - 1] * P[3 * n + k];
    }
    return bSound;
}

int gr_mcCrNb00(double dTol, int n, const double* adKnot, const double* adPoints, const double adStartTangent[3],
                const double adEndTangent[3], double* adControls)
{
    const char* const acName = "gr_mcCrNb00";
    if (adPoints == nullptr || adStartTangent == nullptr || adEndTangent == nullptr || adControls == nullptr ||
        n < 2 || (n > 2 && adKnot == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    double* P = adControls;
    gr_mcCrNb00EndControls(n, adPoints, adStartTangent, adEndTangent, P);
    // Two points leave no inner controls, which is why adKnot may be null in this case.
    if (n == 2)
        return 0;
    const size_t m = static_cast<size_t>(n - 2);
    std::vector<double> a, b, c, r;
    try {
        a.assign(m, 0.0);
        b.assign(m, 0.0);
        c.assign(m, 0.0);
        r.assign(3 * m, 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 1, "ax_calloc");
    }
    const double* u = adKnot;
    // Two points at one parameter make two equal rows; refuse before solving.
    for (int i = 3; i < n + 2; ++i)
        if (!(u[i] < u[i + 1]))
            return ax_Fail(acName, 2, "Degenerate point array");
    if (!gr_mcCrNb00System(n, adKnot, adPoints, P, a.data(), b.data(), c.data(), r.data()))
        return ax_Fail(acName, 2, "Degenerate point array");
    // P + 6 is the third control point, the first unknown. Whatever the solver's failure code is,
    // callers see 2.
    if (gr_mcClTriD(dTol, static_cast<int>(m), a.data(), b.data(), c.data(), r.data(), P + 6) != 0)
        return ax_Fail(acName, 2, "gr_mcClTriD");
    return 0;
}
