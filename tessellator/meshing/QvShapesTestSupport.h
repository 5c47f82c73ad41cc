// Evaluation records of simple shapes for the tessellator's tests: lines
// and circular arcs as rational quadratics, planes, cylinders, spheres and
// tori as rational surfaces, all from one test pool.
#ifndef TESSELLATOR_MESHING_QVSHAPESTESTSUPPORT_H
#define TESSELLATOR_MESHING_QVSHAPESTESTSUPPORT_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cmath>
#include <vector>

namespace QvTestShapes {

constexpr double kPi = 3.14159265358979323846;

// Weighted control points of a circular arc of radius r about c in the xy
// plane from angle a0 to a1 (radians), in pieces of at most 90 degrees.
struct ArcNet {
    std::vector<double> vdKnot;
    std::vector<EvWeightedPoint> vzPnt;  // weighted form
};

inline ArcNet MakeArcNet(double r, double cx, double cy, double a0, double a1)
{
    int nPieces = static_cast<int>(std::ceil(std::fabs(a1 - a0) / (kPi / 2) - 1e-12));
    if (nPieces < 1) nPieces = 1;
    const double dStep = (a1 - a0) / nPieces;
    const double w = std::cos(dStep / 2);
    ArcNet z;
    z.vdKnot = {0, 0, 0};
    for (int k = 1; k < nPieces; ++k) {
        z.vdKnot.push_back(double(k) / nPieces);
        z.vdKnot.push_back(double(k) / nPieces);
    }
    z.vdKnot.insert(z.vdKnot.end(), {1, 1, 1});
    for (int k = 0; k < nPieces; ++k) {
        const double s = a0 + k * dStep, m = s + dStep / 2, e = s + dStep;
        if (k == 0) z.vzPnt.push_back({cx + r * std::cos(s), cy + r * std::sin(s), 0, 1});
        const double rm = r / w;
        z.vzPnt.push_back({w * (cx + rm * std::cos(m)), w * (cy + rm * std::sin(m)), 0, w});
        z.vzPnt.push_back({cx + r * std::cos(e), cy + r * std::sin(e), 0, 1});
    }
    return z;
}

inline EvCurve* MakeCurve(const std::vector<double>& vdKnot, const std::vector<EvWeightedPoint>& vzPnt, int p,
                          EvBlockPool* pzPool)
{
    const int n = static_cast<int>(vzPnt.size()) - 1;
    EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, pzPool);
    for (int i = 0; i <= n + p + 1; ++i) pz->pzKnot->adKnot[i] = vdKnot[i];
    for (int i = 0; i <= n; ++i) pz->pzPolygon->pzPoint[i] = vzPnt[i];
    return pz;
}

inline EvCurve* Arc(double r, double cx, double cy, double a0, double a1, EvBlockPool* pzPool)
{
    const ArcNet z = MakeArcNet(r, cx, cy, a0, a1);
    return MakeCurve(z.vdKnot, z.vzPnt, 2, pzPool);
}

inline EvCurve* Line(double x0, double y0, double z0, double x1, double y1, double z1, EvBlockPool* pzPool)
{
    return MakeCurve({0, 0, 1, 1}, {{x0, y0, z0, 1}, {x1, y1, z1, 1}}, 1, pzPool);
}

// Surface from a u profile (knots, degree) times a v profile; point [i][j]
// from fn(i, j) in weighted form.
template <class Fn>
EvSurface* MakeSurface(const std::vector<double>& vdU, int pu, const std::vector<double>& vdV, int pv, int nu, int nv,
                       Fn fn, EvBlockPool* pzPool)
{
    EvSurface* pz = S_GETSUR(nu, nv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), nu + pu + 1, nv + pv + 1,
                             pzPool);
    for (int i = 0; i <= nu + pu + 1; ++i) pz->pzKnotU->adKnot[i] = vdU[i];
    for (int j = 0; j <= nv + pv + 1; ++j) pz->pzKnotV->adKnot[j] = vdV[j];
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) pz->pzNet->ppzRow[i][j] = fn(i, j);
    return pz;
}

// The plane z = 0 over [0, a] x [0, b], (u, v) -> (u, v, 0).
inline EvSurface* Plane(double a, double b, EvBlockPool* pzPool)
{
    return MakeSurface({0, 0, a, a}, 1, {0, 0, b, b}, 1, 1, 1,
                       [&](int i, int j) { return EvWeightedPoint{i * a, j * b, 0, 1}; }, pzPool);
}

// Surface of revolution about z: u turns the profile from angle a0 to a1,
// v runs along the profile (points (rho, z) with weights) of degree pv.
inline EvSurface* Revolve(double a0, double a1, const std::vector<double>& vdV, int pv,
                          const std::vector<EvWeightedPoint>& vzProfile, EvBlockPool* pzPool)
{
    const ArcNet zArc = MakeArcNet(1.0, 0.0, 0.0, a0, a1);
    const int nu = static_cast<int>(zArc.vzPnt.size()) - 1;
    const int nv = static_cast<int>(vzProfile.size()) - 1;
    return MakeSurface(zArc.vdKnot, 2, vdV, pv, nu, nv,
                       [&](int i, int j) {
                           const EvWeightedPoint& c = zArc.vzPnt[i];  // w*cos, w*sin, 0, w
                           const EvWeightedPoint& p = vzProfile[j];   // wp*rho, 0, wp*z, wp
                           return EvWeightedPoint{c.x * p.x, c.y * p.x, c.w * p.z, c.w * p.w};
                       },
                       pzPool);
}

// Cylinder of radius r about z, u the angle over [a0, a1], v the height 0..hgt.
inline EvSurface* Cylinder(double r, double hgt, double a0, double a1, EvBlockPool* pzPool)
{
    return Revolve(a0, a1, {0, 0, 1, 1}, 1, {{r, 0, 0, 1}, {r, 0, hgt, 1}}, pzPool);
}

// Cone about z: radius r0 at height 0, r1 at hgt.
inline EvSurface* Cone(double r0, double r1, double hgt, double a0, double a1, EvBlockPool* pzPool)
{
    return Revolve(a0, a1, {0, 0, 1, 1}, 1, {{r0, 0, 0, 1}, {r1, 0, hgt, 1}}, pzPool);
}

// Profile of an arc of radius r about (rho c, z c) from angle b0 to b1.
inline std::vector<EvWeightedPoint> ArcProfile(double r, double rc, double zc, double b0, double b1,
                                               std::vector<double>& vdV)
{
    const ArcNet z = MakeArcNet(r, rc, zc, b0, b1);
    vdV = z.vdKnot;
    std::vector<EvWeightedPoint> v;
    for (const EvWeightedPoint& p : z.vzPnt) v.push_back({p.x, 0, p.y, p.w});
    return v;
}

// Sphere of radius r about the origin: u longitude a0..a1, v latitude b0..b1.
inline EvSurface* Sphere(double r, double a0, double a1, double b0, double b1, EvBlockPool* pzPool)
{
    std::vector<double> vdV;
    const std::vector<EvWeightedPoint> vz = ArcProfile(r, 0, 0, b0, b1, vdV);
    return Revolve(a0, a1, vdV, 2, vz, pzPool);
}

// Torus about z: tube radius r, centre circle radius R; v the tube angle.
inline EvSurface* Torus(double R, double r, double a0, double a1, double b0, double b1, EvBlockPool* pzPool)
{
    std::vector<double> vdV;
    const std::vector<EvWeightedPoint> vz = ArcProfile(r, R, 0, b0, b1, vdV);
    return Revolve(a0, a1, vdV, 2, vz, pzPool);
}

}  // namespace QvTestShapes

#endif
