/*
 * Decides whether a point sequence stays within adTol[2] of a cubic that has one knot span between
 * each two consecutive pass points. Pass points are measured at their knots, while points between
 * them go through st_Foot, which searches for the foot of the perpendicular from a chord-length
 * guess. A return of 0 means a verdict was reached; 1 means bad input or a search that did not
 * settle, and leaves both outputs unwritten.
 */
#include "gr_geometry/extension_vertex/gr_QuickCheckProjectedCurve.h"

#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>

namespace {

const int kMaxSteps = 12;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Distance from P to the cubic searched from t in [t0, t1]; false when the
// foot would lie at either bound (it may be beyond) or the search stalls.
bool st_Foot(const double adTol[3], NW_CURVE* pzCurve, const double* P, double t, double t0, double t1,
             double* pdDist)
{
    // Compared with a step converted to length, so the stopping test doesn't depend on how the
    // curve is parametrised.
    const double dStepTol = 1e-4 * adTol[0];
    for (int k = 0; k < kMaxSteps; ++k) {
        double C[3], D[3];
        if (nwCvVect(pzCurve, t, 1, C, D) != 0)
            return false;
        const double dDD = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
        if (!(dDD > 0.0))
            return false;
        // The offset from C to P is projected on the tangent and divided by squared speed: offset
        // (1,1,0) with D (2,0,0) gives 2/4 = 0.5.
        const double dStep = ((P[0] - C[0]) * D[0] + (P[1] - C[1]) * D[1] + (P[2] - C[2]) * D[2]) / dDD;
        if (std::fabs(dStep) * std::sqrt(dDD) < dStepTol) {
            *pdDist = st_Dist(P, C);
            return true;
        }
        const double tn = std::min(std::max(t + dStep, t0), t1);
        // A step pushing outward from a bound is clamped back to the same t, which ends the search
        // as a failure.
        if (tn == t)
            return false;
        t = tn;
    }
    return false;
}

} // namespace

int gr_QuickCheckProjectedCurve(const double adTol[3], int32_t n, const double* adPoints, NW_CURVE* pzCurve,
                                int32_t nPass, const int32_t* piPassIndex, int32_t* piAccepted, int32_t* piWorst)
{
    if (adTol == nullptr || adPoints == nullptr || pzCurve == nullptr || piPassIndex == nullptr ||
        piAccepted == nullptr || piWorst == nullptr || n < 2 || nPass < 2 || piPassIndex[0] != 0 ||
        piPassIndex[nPass - 1] != n - 1 || pzCurve->mord != 4 || pzCurve->ncpnt != nPass + 2)
        return 1;
    const double* K = pzCurve->knot;
    // Starts below zero so that even a distance of 0 sets iWorst.
    double dMax = -1.0;
    int32_t iWorst = -1;
    for (int32_t i = 0; i + 1 < nPass; ++i) {
        const int32_t ja = piPassIndex[i], jb = piPassIndex[i + 1];
        if (jb <= ja)
            return 1;
        const double ka = K[3 + i], kb = K[4 + i];
        // The neighbouring spans bound the search: a foot beyond them
        // belongs to the general check.
        const double t0 = K[3 + std::max(i - 1, 0)], t1 = K[3 + std::min(i + 2, nPass - 1)];
        double dChord = 0.0;
        for (int32_t j = ja + 1; j <= jb; ++j)
            dChord += st_Dist(adPoints + 3 * (j - 1), adPoints + 3 * j);
        // Coincident points would make the division by dChord below meaningless.
        if (!(dChord > 0.0))
            return 1;
        // Length travelled from ja to j; with ka = 2, kb = 4, s = 1 and dChord = 4 the search
        // starts at 2.5.
        double s = 0.0;
        // Stops before jb, which the next span measures as its own ja; the last point is handled
        // after the loops.
        for (int32_t j = ja; j < jb; ++j) {
            if (j > ja)
                s += st_Dist(adPoints + 3 * (j - 1), adPoints + 3 * j);
            double d = 0.0;
            if (j == ja) {
                // A pass point is measured at its knot.
                double C[3];
                if (nwCvVect(pzCurve, ka, 0, C, nullptr) != 0)
                    return 1;
                d = st_Dist(adPoints + 3 * j, C);
            } else if (!st_Foot(adTol, pzCurve, adPoints + 3 * j, ka + (kb - ka) * s / dChord, t0, t1, &d)) {
                return 1;
            }
            if (d > dMax) {
                dMax = d;
                iWorst = j;
            }
        }
    }
    double C[3];
    if (nwCvVect(pzCurve, K[3 + nPass - 1], 0, C, nullptr) != 0)
        return 1;
    const double dLast = st_Dist(adPoints + 3 * (n - 1), C);
    if (dLast > dMax) {
        dMax = dLast;
        iWorst = n - 1;
    }
    // A distance equal to the tolerance is accepted, and piWorst is written only on rejection.
    if (dMax > adTol[2]) {
        *piAccepted = 0;
        *piWorst = iWorst;
    } else {
        *piAccepted = 1;
    }
    return 0;
}
