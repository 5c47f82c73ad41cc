// Surface pairs of the pair tree and sweep tests, built with the kernel's
// constructors, and the checks a point on both surfaces must pass.
#ifndef SSI_PAIR_TEST_SUPPORT_H
#define SSI_PAIR_TEST_SUPPORT_H

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace ssitest {

using aptest::P3;
using aptest::kTol;

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};
using Surface = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

inline Surface FromCylinder(const NF_CYLINDER& z)
{
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return Surface(p);
}
inline Surface FromSphere(const NF_SPHERE& z)
{
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvSphereToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return Surface(p);
}
inline Surface FromTorus(const NF_TORUS& z)
{
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvTorusToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return Surface(p);
}
inline Surface FromPlane(const NF_PLANE& z)
{
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &p));
    return Surface(p);
}
// A bicubic Bezier patch with the control net f(i, j), i, j in 0..3.
template <class F>
Surface Bicubic(F f)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const P3 p = f(i, j);
            v.insert(v.end(), {p[0], p[1], p[2], 1.0});
        }
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &p));
    if (p != nullptr) {
        p->uclsflg = p->vclsflg = 0;
        p->upolflg = p->vpolflg = 0;
        p->uratflg = p->vratflg = 0;
    }
    return Surface(p);
}

// Exact rational NURBS built here from their control nets, independent of
// the kernel's analytic constructors, and carrying no analytic type, as a
// reader hands them over. A net row per u control point, (x, y, z, w) with
// Cartesian coordinates; circles are nine-point quadratic arcs, a quarter
// turn per span.
using Q4 = std::array<double, 4>;
inline Surface Net(int iUOrd, int iVOrd, const std::vector<std::vector<Q4>>& vvNet, const std::vector<double>& vU,
                   const std::vector<double>& vV)
{
    std::vector<double> v;
    for (const std::vector<Q4>& vRow : vvNet)
        for (const Q4& q : vRow)
            v.insert(v.end(), {q[0] * q[3], q[1] * q[3], q[2] * q[3], q[3]});
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, static_cast<int32_t>(vvNet.size()), static_cast<int32_t>(vvNet[0].size()),
                          v.data(), vU.data(), vV.data(), &p));
    return Surface(p);
}
// The unit circle's nine points (x, y, w) and knots.
inline std::vector<std::array<double, 3>> Circle9()
{
    const double h = std::sqrt(0.5);
    return {{1, 0, 1}, {1, 1, h}, {0, 1, 1}, {-1, 1, h}, {-1, 0, 1}, {-1, -1, h}, {0, -1, 1}, {1, -1, h}, {1, 0, 1}};
}
inline std::vector<double> Circle9Knots() { return {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1}; }

// The square of half-side h about o, normal n, first side along u.
inline Surface ExactPlane(const P3& o, P3 n, P3 u, double h)
{
    n = aptest::Unit(n);
    u = aptest::Unit(u);
    const P3 v = aptest::Cross(n, u);
    std::vector<std::vector<Q4>> vv(2);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double s = (2 * i - 1) * h, t = (2 * j - 1) * h;
            vv[i].push_back({o[0] + s * u[0] + t * v[0], o[1] + s * u[1] + t * v[1], o[2] + s * u[2] + t * v[2], 1});
        }
    return Net(2, 2, vv, {0, 0, 1, 1}, {0, 0, 1, 1});
}
// Radius r about the axis through o along n, from height h0 to h1; the
// seam where the circle starts lies along u.
inline Surface ExactCylinder(const P3& o, P3 n, P3 u, double r, double h0, double h1)
{
    double adO[3], adU[3], adV[3], adN[3];
    aptest::Frame(o, n, u, adO, adU, adV, adN);
    std::vector<std::vector<Q4>> vv;
    for (const auto& c : Circle9()) {
        std::vector<Q4> vRow;
        for (double h : {h0, h1}) {
            Q4 q{0, 0, 0, c[2]};
            for (int k = 0; k < 3; ++k)
                q[k] = adO[k] + r * (c[0] * adU[k] + c[1] * adV[k]) + h * adN[k];
            vRow.push_back(q);
        }
        vv.push_back(vRow);
    }
    return Net(3, 2, vv, Circle9Knots(), {0, 0, 1, 1});
}
// Knots mapped from [0, 1] onto [a, b].
inline std::vector<double> KnotsOver(std::vector<double> v, double a, double b)
{
    for (double& t : v)
        t = a + (b - a) * t;
    return v;
}
// Radius r about c, poles on the z axis, the seam along +x; u (round the
// axis) over [u0, u1], v (pole to pole) over [v0, v1].
inline Surface ExactSphere(const P3& c, double r, double u0 = 0, double u1 = 1, double v0 = 0, double v1 = 1)
{
    const double h = std::sqrt(0.5);
    const double aadMeridian[5][3] = {{0, -1, 1}, {1, -1, h}, {1, 0, 1}, {1, 1, h}, {0, 1, 1}}; // (rho, z, w)
    std::vector<std::vector<Q4>> vv;
    for (const auto& q : Circle9()) {
        std::vector<Q4> vRow;
        for (const auto& m : aadMeridian)
            vRow.push_back({c[0] + r * m[0] * q[0], c[1] + r * m[0] * q[1], c[2] + r * m[1], q[2] * m[2]});
        vv.push_back(vRow);
    }
    return Net(3, 3, vv, KnotsOver(Circle9Knots(), u0, u1), KnotsOver({0, 0, 0, .5, .5, 1, 1, 1}, v0, v1));
}
// Major radius R about the z axis through c, tube radius r; the seam round
// the axis along +x, the tube's seam at the tube angle dTubeStart (0: the
// outer equator, pi: the inner one).
inline Surface ExactTorus(const P3& c, double R, double r, double dTubeStart)
{
    const double cs = std::cos(dTubeStart), sn = std::sin(dTubeStart);
    std::vector<std::vector<Q4>> vv;
    for (const auto& a : Circle9()) {
        std::vector<Q4> vRow;
        for (const auto& t : Circle9()) {
            const double x = cs * t[0] - sn * t[1], y = sn * t[0] + cs * t[1];
            const double rho = R + r * x;
            vRow.push_back({c[0] + rho * a[0], c[1] + rho * a[1], c[2] + r * y, a[2] * t[2]});
        }
        vv.push_back(vRow);
    }
    return Net(3, 3, vv, Circle9Knots(), Circle9Knots());
}

// The weighted points (x, y, w) of the unit circle's arc from a0 to a1 in
// n equal quadratic pieces, and its knots over [0, 1].
inline void ArcPieces(double a0, double a1, int n, std::vector<std::array<double, 3>>* pvP, std::vector<double>* pvK)
{
    const double st = (a1 - a0) / n, w = std::cos(0.5 * st);
    pvP->clear();
    *pvK = {0, 0, 0};
    for (int k = 1; k < n; ++k)
        pvK->insert(pvK->end(), {1.0 * k / n, 1.0 * k / n});
    pvK->insert(pvK->end(), {1, 1, 1});
    for (int k = 0; k < n; ++k) {
        const double s = a0 + k * st, m = s + 0.5 * st, e = s + st;
        if (k == 0)
            pvP->push_back({std::cos(s), std::sin(s), 1});
        pvP->push_back({std::cos(m) / w, std::sin(m) / w, w});
        pvP->push_back({std::cos(e), std::sin(e), 1});
    }
}
// Radius r about c as a file may carry it: the half circle from pole to
// pole in nProfile arcs, turned about the z axis from the angle a0 in
// nPiece pieces (three of 120 degrees, four of 90...). A part of it: turned
// by dTurn only, the profile ending at the latitude dTop.
inline Surface RevolvedSphere(const P3& c, double r, int nPiece, double a0 = 0.0, int nProfile = 2,
                              double dTurn = 2 * M_PI, double dTop = 0.5 * M_PI)
{
    std::vector<std::array<double, 3>> vTurn, vProfile;
    std::vector<double> vU, vV;
    ArcPieces(a0, a0 + dTurn, nPiece, &vTurn, &vU);
    ArcPieces(-0.5 * M_PI, dTop, nProfile, &vProfile, &vV);
    std::vector<std::vector<Q4>> vv;
    for (const auto& q : vTurn) {
        std::vector<Q4> vRow;
        for (const auto& m : vProfile) // m: (rho, z, w)
            vRow.push_back({c[0] + r * m[0] * q[0], c[1] + r * m[0] * q[1], c[2] + r * m[1], q[2] * m[2]});
        vv.push_back(vRow);
    }
    return Net(3, 3, vv, vU, vV);
}

// A wavy sheet over [0, 3] x [0, 3] and a bent wall across it.
inline Surface WavySheet()
{
    return Bicubic([](int i, int j) {
        return P3{1.0 * i, 1.0 * j, (i == 1 || i == 2) && (j == 1 || j == 2) ? 0.6 : 0.0};
    });
}
inline Surface BentWall()
{
    return Bicubic([](int i, int j) { return P3{1.5 + (i == 1 || i == 2 ? 0.5 : 0.0), 1.0 * i, -1.0 + 1.0 * j}; });
}

// The crossing pairs of the thread tests: job k intersects two cylinders
// (k even) or a wavy sheet and a bent wall (k odd).
inline std::pair<Surface, Surface> CrossingPair(int k)
{
    if (k % 2 == 0)
        return {FromCylinder(aptest::Cylinder({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0, -2.0, 2.0)),
                FromCylinder(aptest::Cylinder({-2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.8, 0.0, 4.0))};
    return {WavySheet(), BentWall()};
}

// fn(k) for every k below nJob, spread over four plain threads, whose start
// and join the thread checker sees (it does not see the OpenMP runtime's
// barriers).
inline void OnPlainThreads(int nJob, const std::function<void(int)>& fn)
{
    std::atomic<int> iNext{0};
    std::vector<std::thread> vThread;
    for (int t = 0; t < 4; ++t)
        vThread.emplace_back([&] {
            for (int k = iNext++; k < nJob; k = iNext++)
                fn(k);
        });
    for (std::thread& t : vThread)
        t.join();
}

// Distance of a point from a surface by projection.
inline double Gap(NF_SURFACE* pz, const P3& p)
{
    double F[3], u = 0, v = 0, d = 0;
    int iStatus = 0;
    // -1: the local iteration stopped at its step limit with the best foot.
    EXPECT_LE(nfSfPrp0(pz, p.data(), F, &u, &v, &d, &iStatus), 0);
    return std::sqrt((F[0] - p[0]) * (F[0] - p[0]) + (F[1] - p[1]) * (F[1] - p[1]) + (F[2] - p[2]) * (F[2] - p[2]));
}

// A grid of n x n points of the surface over its parameter range.
inline std::vector<P3> Grid(NF_SURFACE* pz, int n)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    std::vector<P3> v;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            P3 p{};
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, pz, p.data(), nullptr,
                                  nullptr));
            v.push_back(p);
        }
    return v;
}

inline double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// n + 1 points of the curve at equal parameter steps.
inline std::vector<P3> Samples(NW_CURVE* pz, int n)
{
    std::vector<P3> v;
    for (int i = 0; i <= n; ++i)
        v.push_back(aptest::At(pz, static_cast<double>(i) / n));
    return v;
}

inline double Length(NW_CURVE* pz)
{
    double t0 = 0, t1 = 0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pz, &t0, &t1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    double d = 0.0;
    EXPECT_EQ(0, nwLenNbs(&zTol, t0, t1, pz, &d));
    return d;
}

// Distance of p from the nearest point of g.
inline double NearestOnGrid(const std::vector<P3>& g, const P3& p)
{
    double d = 1e300;
    for (const P3& q : g)
        d = std::min(d, Dist(p, q));
    return d;
}

// Brute force: the distance of a point of one surface's grid from the
// other surface's grid, small where the surfaces meet.
inline std::vector<P3> NearPoints(NF_SURFACE* pz1, NF_SURFACE* pz2, int n, double dNear)
{
    const std::vector<P3> g1 = Grid(pz1, n), g2 = Grid(pz2, n);
    std::vector<P3> v;
    for (const P3& a : g1)
        for (const P3& b : g2)
            if (Dist(a, b) < dNear) {
                v.push_back({0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])});
                break;
            }
    return v;
}

// Distances from the exact surfaces, signed, and branches of exact
// intersection curves, t in [0, 1) once round.
using Distance = std::function<double(const P3&)>;
using Branch = std::function<P3(double)>;

inline Distance SphereDist(P3 c, double r)
{
    return [=](const P3& p) { return Dist(p, c) - r; };
}
inline Distance PlaneDist(P3 o, P3 n)
{
    n = aptest::Unit(n);
    return [=](const P3& p) { return aptest::Dot({p[0] - o[0], p[1] - o[1], p[2] - o[2]}, n); };
}
// Radius r about the axis through o along the unit n.
inline Distance CylinderDist(P3 o, P3 n, double r)
{
    return [=](const P3& p) {
        const P3 d{p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const double a = aptest::Dot(d, n);
        return std::sqrt(std::max(0.0, aptest::Dot(d, d) - a * a)) - r;
    };
}
inline Distance TorusDist(double R, double r)
{
    return [=](const P3& p) { return std::hypot(std::hypot(p[0], p[1]) - R, p[2]) - r; };
}

// The circle of radius rho about c in the plane through c across z (or
// across x).
inline Branch CircleZ(P3 c, double rho)
{
    return [=](double t) {
        return P3{c[0] + rho * std::cos(2 * M_PI * t), c[1] + rho * std::sin(2 * M_PI * t), c[2]};
    };
}
inline Branch CircleX(P3 c, double rho)
{
    return [=](double t) {
        return P3{c[0], c[1] + rho * std::cos(2 * M_PI * t), c[2] + rho * std::sin(2 * M_PI * t)};
    };
}

// The n curves (closed within the coincidence tolerance) give the
// branches once each: every sample lies on both surfaces within dTol, and
// every branch lies along one curve of its own.
inline void ExpectEachBranchOnce(NW_CURVE* const* apz, int n, const Distance& fnDist1, const Distance& fnDist2,
                                 const std::vector<Branch>& vBranch, double dTol)
{
    std::vector<std::vector<P3>> vvSample;
    for (int k = 0; k < n; ++k) {
        const std::vector<P3> v = Samples(apz[k], 2000);
        EXPECT_LT(Dist(v.front(), v.back()), kTol[0]) << "curve " << k << " is not closed";
        for (size_t i = 0; i < v.size(); i += 10) {
            EXPECT_LT(std::fabs(fnDist1(v[i])), dTol) << "curve " << k << " sample " << i;
            EXPECT_LT(std::fabs(fnDist2(v[i])), dTol) << "curve " << k << " sample " << i;
        }
        vvSample.push_back(v);
    }
    ASSERT_EQ(vBranch.size(), static_cast<size_t>(n));
    std::vector<bool> vbTaken(vvSample.size(), false);
    for (size_t b = 0; b < vBranch.size(); ++b) {
        const P3 q0 = vBranch[b](0.0);
        size_t iBest = 0;
        for (size_t k = 1; k < vvSample.size(); ++k)
            if (NearestOnGrid(vvSample[k], q0) < NearestOnGrid(vvSample[iBest], q0))
                iBest = k;
        EXPECT_FALSE(vbTaken[iBest]) << "branch " << b << " shares curve " << iBest;
        vbTaken[iBest] = true;
        for (int i = 0; i < 100; ++i)
            EXPECT_LT(NearestOnGrid(vvSample[iBest], vBranch[b](i / 100.0)), 5 * dTol)
                << "branch " << b << " at " << i / 100.0;
    }
}

} // namespace ssitest

#endif
