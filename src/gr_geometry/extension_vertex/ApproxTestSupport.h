// Known NURBS curves for the approximation tests: clamped curves built from
// control points and a knot vector on any range, and their evaluation.
#ifndef APPROX_TEST_SUPPORT_H
#define APPROX_TEST_SUPPORT_H

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace apxt {

// Consistent for the library: underflow at most the coincidence squared.
const double kTol[3] = {1e-5, 1e-10, 1e-3};

// Control points (x, y, z) with optional weights; knots scaled from [0, 1]
// onto [t0, t1].
inline NW_CURVE* MakeCurve(int iOrder, const std::vector<double>& vXyz, std::vector<double> vKnot01, double t0 = 0.0,
                           double t1 = 1.0, const std::vector<double>& vWeight = {})
{
    const int n = static_cast<int>(vXyz.size() / 3);
    std::vector<double> vCpt;
    for (int i = 0; i < n; ++i) {
        const double w = vWeight.empty() ? 1.0 : vWeight[static_cast<size_t>(i)];
        // Homogeneous form: the library stores w x, w y, w z, w.
        for (int k = 0; k < 3; ++k)
            vCpt.push_back(vXyz[3 * static_cast<size_t>(i) + k] * w);
        vCpt.push_back(w);
    }
    for (double& u : vKnot01)
        u = t0 + (t1 - t0) * u;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(iOrder, n, vCpt.data(), vKnot01.data(), &pz));
    return pz;
}

inline void Eval(const NW_CURVE* pz, double t, double adP[3], double* adD1 = nullptr)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    double aD1[3];
    ASSERT_EQ(0, nwGtPtVc(&zTol, adD1 != nullptr ? 1 : 0, t, pz, adP, adD1 != nullptr ? adD1 : aD1, nullptr));
}

inline double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Distance from a point to the polyline through nDense + 1 equally spaced
// points of the curve over [t0, t1]: an independent reference for the
// distance to the curve itself (error of the order of the chord sag).
inline double DistToCurve(const NW_CURVE* pz, double t0, double t1, const double adX[3], int nDense = 4000)
{
    double dBest = 1e300, adA[3], adB[3];
    Eval(pz, t0, adA);
    for (int i = 1; i <= nDense; ++i) {
        Eval(pz, t0 + (t1 - t0) * i / nDense, adB);
        double adD[3], adW[3], dDD = 0.0, dWD = 0.0;
        for (int k = 0; k < 3; ++k) {
            adD[k] = adB[k] - adA[k];
            adW[k] = adX[k] - adA[k];
            dDD += adD[k] * adD[k];
            dWD += adW[k] * adD[k];
        }
        const double s = dDD > 0.0 ? std::min(1.0, std::max(0.0, dWD / dDD)) : 0.0;
        double adF[3];
        for (int k = 0; k < 3; ++k)
            adF[k] = adA[k] + s * adD[k];
        dBest = std::min(dBest, Dist(adF, adX));
        for (int k = 0; k < 3; ++k)
            adA[k] = adB[k];
    }
    return dBest;
}

// The knots of the wave below on [0, 1], and its distinct values: the span breaks.
const std::vector<double> kWaveKnots = {0, 0, 0, 0, 0.1, 0.3, 0.45, 0.6, 0.8, 1, 1, 1, 1};
const std::vector<double> kWaveBreaks = {0, 0.1, 0.3, 0.45, 0.6, 0.8, 1};

// The planar S-shaped cubic of the tests, nine control points, uneven knots.
inline NW_CURVE* MakeWave(double t0, double t1)
{
    return MakeCurve(4, {0, 0, 0, 1, 1, 0, 2, 1.5, 0, 3, 1, 0, 4, -0.5, 0, 5, -1, 0, 6, 0, 0, 7, 1, 0.5, 8, 1, 1},
                     kWaveKnots, t0, t1);
}

// Parameter ranges of a source and its approximation: the same, shifted
// source, and both moved off [0, 1].
struct Ranges {
    double s1, e1; // source
    double s2, e2; // approximation
};
const Ranges kRanges[] = {{0, 1, 0, 1}, {2, 5, 0, 1}, {-1, 3, 10, 12}};

// Values given on [0, 1] carried onto [s, e].
inline std::vector<double> OnRange(const std::vector<double>& v01, double s, double e)
{
    std::vector<double> v;
    for (double u : v01)
        v.push_back(s + (e - s) * u);
    return v;
}

} // namespace apxt

#endif
