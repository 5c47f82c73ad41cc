// Fixtures of the fitting tests: thread tolerances set for a test and put
// back after it, curves built by hand (lines, an exact rational quarter
// circle, seeded random curves) and a brute-force distance of a point to a
// curve.
#ifndef FIT_TEST_SUPPORT_H
#define FIT_TEST_SUPPORT_H

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace fittest {

using namespace evaltest;

// Runs each test under (1e-6, 1e-12, 1e-5) and restores the caller's group.
class FitTest : public TolTest {};

inline std::vector<double> Clamped(int32_t k, const std::vector<double>& vdInner, double a = 0.0, double b = 1.0)
{
    std::vector<double> v(k, a);
    v.insert(v.end(), vdInner.begin(), vdInner.end());
    v.insert(v.end(), k, b);
    return v;
}

inline CurvePtr Line(const V3& a, const V3& b)
{
    return MakeCurve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1});
}

// Quarter of the unit circle in z = 0 from (1, 0) to (0, 1), exact (rational).
inline CurvePtr QuarterCircle(double r = 1.0)
{
    const double w = std::sqrt(0.5);
    return MakeCurve(3, {{r, 0, 0, 1}, {r, r, 0, w}, {0, r, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
}

// Seeded random curve of order k with n control points over [a, b]; the
// interior knots are spread evenly, the points wander in a unit box.
inline CurvePtr RandomCurve(unsigned uSeed, int32_t k, int32_t n, bool bRational, double a = 0.0, double b = 1.0)
{
    std::mt19937 gen(uSeed);
    std::uniform_real_distribution<double> coord(-1.0, 1.0), weight(0.6, 1.6);
    std::vector<V4> vP;
    double x = 0, y = 0, z = 0;
    for (int32_t i = 0; i < n; ++i) {
        x += 1.0 + 0.5 * coord(gen), y += 0.8 * coord(gen), z += 0.5 * coord(gen);
        vP.push_back({x, y, z, bRational ? weight(gen) : 1.0});
    }
    std::vector<double> vdInner;
    for (int32_t i = 1; i <= n - k; ++i)
        vdInner.push_back(a + (b - a) * i / (n - k + 1));
    return MakeCurve(k, vP, Clamped(k, vdInner, a, b), 3, bRational ? 1 : 0);
}

// Seeded random surface over [0, 1] x [0, 1], a wavy sheet over the grid of
// its control points with evenly spread interior knots.
inline SurfacePtr RandomSheet(unsigned uSeed, int32_t ku, int32_t kv, int32_t nu, int32_t nv, bool bRational)
{
    std::mt19937 gen(uSeed);
    std::uniform_real_distribution<double> z(-0.3, 0.3), w(0.6, 1.6);
    std::vector<V4> vP;
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j)
            vP.push_back({i + z(gen), j + z(gen), 2 * z(gen), bRational ? w(gen) : 1.0});
    auto Inner = [](int32_t k, int32_t n) {
        std::vector<double> v;
        for (int32_t i = 1; i <= n - k; ++i)
            v.push_back(static_cast<double>(i) / (n - k + 1));
        return v;
    };
    return MakeSurface(ku, kv, nu, nv, vP, Clamped(ku, Inner(ku, nu)), Clamped(kv, Inner(kv, nv)));
}

inline V3 EvalSurface(const NF_SURFACE* pz, double u, double v)
{
    V3 p{};
    EXPECT_EQ(0, nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr)) << "u " << u << " v " << v;
    return p;
}

inline V3 Eval(const NW_CURVE* pz, double t)
{
    V3 p{};
    EXPECT_EQ(0, nwCvVect(pz, t, 0, p.data(), nullptr)) << "t " << t;
    return p;
}

inline double Dist(const V3& a, const V3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

inline double RangeStart(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}

inline double RangeEnd(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

// A path t -> At(t) over [a, b] sampled densely once; the distance of a
// point to it is that of the nearest sample, refined by a golden-section
// search between the sample's neighbours.
template <class F>
class SampledPath {
public:
    SampledPath(const F& At, double a, double b, int nSample) : m_At(At), m_a(a), m_b(b), m_vPoint(nSample + 1)
    {
        for (int i = 0; i <= nSample; ++i)
            m_vPoint[i] = At(T(i));
    }

    double Distance(const V3& p) const
    {
        const int n = static_cast<int>(m_vPoint.size()) - 1;
        int iBest = 0;
        double dBest = 1e300;
        for (int i = 0; i <= n; ++i) {
            const double d = Dist(m_vPoint[i], p);
            if (d < dBest)
                dBest = d, iBest = i;
        }
        double lo = T(std::max(0, iBest - 1)), hi = T(std::min(n, iBest + 1));
        const double g = 0.5 * (std::sqrt(5.0) - 1.0);
        for (int it = 0; it < 80; ++it) {
            const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
            if (Dist(m_At(m1), p) < Dist(m_At(m2), p))
                hi = m2;
            else
                lo = m1;
        }
        return std::min(dBest, Dist(m_At(0.5 * (lo + hi)), p));
    }

private:
    double T(int i) const { return m_a + (m_b - m_a) * i / (static_cast<double>(m_vPoint.size()) - 1); }

    F m_At;
    double m_a, m_b;
    std::vector<V3> m_vPoint;
};

// Distance of p to the curve: dense sampling, then golden-section refinement
// around the best sample.
inline double DistToCurve(const NW_CURVE* pz, const V3& p, int nSample = 2000)
{
    const auto At = [pz](double t) { return Eval(pz, t); };
    return SampledPath<decltype(At)>(At, RangeStart(pz), RangeEnd(pz), nSample).Distance(p);
}

// Largest distance of the sampled curve A from the curve B.
inline double Deviation(const NW_CURVE* pzA, const NW_CURVE* pzB, int nSample = 60)
{
    double d = 0;
    const double a = RangeStart(pzA), b = RangeEnd(pzA);
    for (int i = 0; i <= nSample; ++i)
        d = std::max(d, DistToCurve(pzB, Eval(pzA, a + (b - a) * i / nSample), 400));
    return d;
}

} // namespace fittest

#endif
