// Test support of the geometry checks: owned NURBS records of planes,
// cylinder patches and lines with hand-checkable parameterisations.
//
//   Plane(o, du, dv)          o + u du + v dv over [0, 1]^2; normal du x dv.
//   Cylinder(...)             radius r about the z axis through c, angle
//   CylinderPatch(...)        a0 -> a1 in u over [0, 1], height z0 -> z1 in
//   FullCylinder(...)         v over [0, 1]; du x dv points away from the
//                             axis when the angle grows with u.
//   Arc(...), Line(a, b)      curves over [0, 1].
#ifndef SURFACE_TEST_SUPPORT_H
#define SURFACE_TEST_SUPPORT_H

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace geotest {

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;
using CurvePtr = std::unique_ptr<NW_CURVE, CurveDeleter>;
using Point3 = std::array<double, 3>;

// Flags decided, as the readers leave them.
inline void SetFlags(NF_SURFACE* pz, int bRational)
{
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = bRational;
    pz->vratflg = 0;
}

inline SurfacePtr Plane(const Point3& o, const Point3& du, const Point3& dv)
{
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)      // u
        for (int j = 0; j < 2; ++j)  // v fastest
            v.insert(v.end(), {o[0] + i * du[0] + j * dv[0], o[1] + i * du[1] + j * dv[1],
                               o[2] + i * du[2] + j * dv[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The control points of a circular arc c + r (cos a, sin a) from a0 to a1
// in nSeg rational quadratic segments, as (w x, w y, w, w) with the height
// left to the caller (third entry = weight), and its knots over [0, 1].
inline void ArcNet(const Point3& c, double r, double a0, double a1, int nSeg, std::vector<std::array<double, 3>>* pv,
                   std::vector<double>* pvKnot)
{
    const double h = 0.5 * (a1 - a0) / nSeg, w = std::cos(h);
    pv->clear();
    for (int i = 0; i <= 2 * nSeg; ++i) {
        const double a = a0 + i * h, dR = i % 2 == 1 ? r / w : r, dW = i % 2 == 1 ? w : 1.0;
        pv->push_back({(c[0] + dR * std::cos(a)) * dW, (c[1] + dR * std::sin(a)) * dW, dW});
    }
    *pvKnot = {0, 0, 0};
    for (int i = 1; i < nSeg; ++i)
        pvKnot->insert(pvKnot->end(), {double(i) / nSeg, double(i) / nSeg});
    pvKnot->insert(pvKnot->end(), {1, 1, 1});
}

// The surface swept by an arc net of ArcNet in the (y, z) plane along x
// from x0 to x1: the arc in u, the sweep in v over [0, 1].
inline SurfacePtr SweptAlongX(const std::vector<std::array<double, 3>>& vNet, const std::vector<double>& vKnot,
                              double x0, double x1)
{
    std::vector<double> v;
    for (const auto& p : vNet)
        for (double x : {x0, x1})
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vNet.size()), 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        SetFlags(pz, 1);
    return SurfacePtr(pz);
}

// The cylinder of radius r about the z axis through c, angle a0 -> a1 in u
// over [0, 1] (nSeg segments, each at most a quarter turn), height z0 -> z1
// in v over [0, 1].
inline SurfacePtr Cylinder(const Point3& c, double r, double a0, double a1, double z0, double z1, int nSeg)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    ArcNet(c, r, a0, a1, nSeg, &vArc, &vKnot);
    std::vector<double> v;
    for (const auto& p : vArc)
        for (double z : {z0, z1})
            v.insert(v.end(), {p[0], p[1], (c[2] + z) * p[2], p[2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 2 * nSeg + 1, 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        SetFlags(pz, 1);
    return SurfacePtr(pz);
}

inline SurfacePtr CylinderPatch(const Point3& c, double r, double a0, double a1, double z0, double z1)
{
    return Cylinder(c, r, a0, a1, z0, z1, 1);
}

// The full turn, closed in u (its seam at angle 0).
inline SurfacePtr FullCylinder(const Point3& c, double r, double z0, double z1)
{
    SurfacePtr p = Cylinder(c, r, 0.0, 2.0 * M_PI, z0, z1, 4);
    if (p)
        p->uclsflg = 1;
    return p;
}

// The arc c + r (cos a, sin a) from a0 to a1 at the height of c, over [0, 1].
inline CurvePtr Arc(const Point3& c, double r, double a0, double a1, int nSeg)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    ArcNet(c, r, a0, a1, nSeg, &vArc, &vKnot);
    std::vector<double> v;
    for (const auto& p : vArc)
        v.insert(v.end(), {p[0], p[1], c[2] * p[2], p[2]});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 2 * nSeg + 1, v.data(), vKnot.data(), 3, 1, &pz));
    if (pz != nullptr)
        pz->clsflg = std::fabs(std::fabs(a1 - a0) - 2.0 * M_PI) < 1e-12 ? 1 : 0;
    return CurvePtr(pz);
}

// The open line a -> b over [t0, t1].
inline CurvePtr Line(const Point3& a, const Point3& b, double t0 = 0.0, double t1 = 1.0)
{
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

// The plane (u, v, 0) over the unit square as a non-rational bicubic net of
// 48 x 7 spans, its 51 x 10 control points at the Greville abscissae (the net
// runs fastest in v), of general type: far more points than the plane needs.
inline SurfacePtr DensePlaneNet()
{
    std::vector<double> vdU(4, 0.0), vdV(4, 0.0);
    for (int i = 1; i <= 47; ++i)
        vdU.push_back(i / 48.0);
    for (int i = 1; i <= 6; ++i)
        vdV.push_back(i / 7.0);
    vdU.insert(vdU.end(), 4, 1.0);
    vdV.insert(vdV.end(), 4, 1.0);
    auto Greville = [](const std::vector<double>& k, int i) { return (k[i + 1] + k[i + 2] + k[i + 3]) / 3.0; };
    std::vector<double> vdCpnt;
    for (int i = 0; i < 51; ++i)
        for (int j = 0; j < 10; ++j)
            vdCpnt.insert(vdCpnt.end(), {Greville(vdU, i), Greville(vdV, j), 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 51, 10, vdCpnt.data(), vdU.data(), vdV.data(), &pz));
    if (pz != nullptr) {
        pz->uratflg = pz->vratflg = 0;
        pz->type = NF_TYPE_GENERAL;
    }
    return SurfacePtr(pz);
}

} // namespace geotest

#endif
