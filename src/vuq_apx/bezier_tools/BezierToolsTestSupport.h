// Curves and surfaces for the tests of the Bezier tools: builders from
// Cartesian points, random NURBS and dense evaluation.
#ifndef BEZIER_TOOLS_TEST_SUPPORT_H
#define BEZIER_TOOLS_TEST_SUPPORT_H

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace bztest {

using P3 = std::array<double, 3>;
const double TOL[3] = {1e-6, 1e-12, 1e-3};
const ZB_TOL ZTOL{TOL[0], TOL[1], TOL[2]};

// Homogeneous points (w x, w y, w z, w) from Cartesian ones and weights.
inline NW_CURVE* MakeCurve(int k, const std::vector<P3>& vP, const std::vector<double>& vKnot,
                           const std::vector<double>& vW = {})
{
    std::vector<double> v;
    for (size_t i = 0; i < vP.size(); ++i) {
        const double w = vW.empty() ? 1.0 : vW[i];
        v.insert(v.end(), {vP[i][0] * w, vP[i][1] * w, vP[i][2] * w, w});
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(k, static_cast<int32_t>(vP.size()), v.data(), vKnot.data(), &pz));
    pz->type = NW_TYPE_GENERAL;
    pz->ratflg = vW.empty() ? 0 : 1;
    return pz;
}

// Clamped knots on [0, 1] with n - k random simple interior knots, at least
// 0.05 apart while that many still fit by chance; when draws stop fitting,
// the spacing halves, so that any count ends.
inline std::vector<double> RandomKnots(std::mt19937& r, int k, int n)
{
    std::uniform_real_distribution<double> d(0.05, 0.95);
    std::vector<double> vIn;
    double dGap = 0.05;
    int nMiss = 0;
    while (static_cast<int>(vIn.size()) < n - k) {
        const double t = d(r);
        bool bFar = true;
        for (double s : vIn)
            bFar = bFar && std::fabs(s - t) > dGap;
        if (bFar) {
            vIn.push_back(t);
            nMiss = 0;
        } else if (++nMiss == 1000) {
            dGap /= 2.0;
            nMiss = 0;
        }
    }
    std::sort(vIn.begin(), vIn.end());
    std::vector<double> v(static_cast<size_t>(k), 0.0);
    v.insert(v.end(), vIn.begin(), vIn.end());
    v.insert(v.end(), static_cast<size_t>(k), 1.0);
    return v;
}

inline std::vector<P3> RandomPoints(std::mt19937& r, int n)
{
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<P3> v(static_cast<size_t>(n));
    for (P3& p : v)
        p = {d(r), d(r), d(r)};
    return v;
}

inline P3 At(const NW_CURVE* pz, double t, P3* pD1 = nullptr)
{
    P3 a{}, d{};
    EXPECT_EQ(0, ap_GtPtVc(&ZTOL, pD1 ? 1 : 0, t, pz, a.data(), d.data(), nullptr));
    if (pD1)
        *pD1 = d;
    return a;
}

inline P3 At(const NF_SURFACE* pz, double u, double v)
{
    P3 a{};
    EXPECT_EQ(0, ap_GtPtVc(&ZTOL, 0, u, v, pz, a.data(), nullptr, nullptr));
    return a;
}

inline double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Largest distance at the same parameter over n + 1 samples of [0, 1].
inline double Deviation(const NW_CURVE* pzA, const NW_CURVE* pzB, int n = 1000)
{
    double d = 0.0;
    for (int i = 0; i <= n; ++i)
        d = std::fmax(d, Dist(At(pzA, i / double(n)), At(pzB, i / double(n))));
    return d;
}

inline double Deviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB, int n = 32)
{
    double d = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double u = i / double(n - 1), v = j / double(n - 1);
            d = std::fmax(d, Dist(At(pzA, u, v), At(pzB, u, v)));
        }
    return d;
}

// Every interior knot of multiplicity exactly order - 1, ends of order.
inline bool IsBezierLayout(int k, int n, const double* t)
{
    if ((n - 1) % (k - 1) != 0)
        return false;
    for (int i = 1; i < k; ++i)
        if (t[i] != t[0] || t[n + i] != t[n])
            return false;
    for (int i = k; i < n; i += k - 1)
        for (int j = 0; j < k - 1; ++j)
            if (t[i + j] != t[i] || t[i] == t[i - 1])
                return false;
    return true;
}

// Surface points u outer, v inner, polynomial unless weights are given.
inline NF_SURFACE* MakeSurface(int ku, int kv, int nu, int nv, const std::vector<P3>& vP,
                               const std::vector<double>& vU, const std::vector<double>& vV,
                               const std::vector<double>& vW = {})
{
    std::vector<double> v;
    for (size_t i = 0; i < vP.size(); ++i) {
        const double w = vW.empty() ? 1.0 : vW[i];
        v.insert(v.end(), {vP[i][0] * w, vP[i][1] * w, vP[i][2] * w, w});
    }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, v.data(), vU.data(), vV.data(), &pz));
    pz->type = NF_TYPE_GENERAL;
    pz->uclsflg = pz->vclsflg = pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = pz->vratflg = vW.empty() ? 0 : 1;
    pz->rotprm = -1;
    return pz;
}

} // namespace bztest

#endif
