// Test support of features on a curved wall: a rod (a cylinder of radius R
// about the z axis, z from 0 to H) with one radial feature of radius r about
// the line y = 0, z = zc on the side x < 0, built with the B-rep factory in
// the current body:
//
//   hole  a blind hole drilled into the wall down to its flat floor at
//         x = -d (d < sqrt(R^2 - r^2));
//   boss  a boss standing on the wall up to its flat top at x = -T (T > R).
//
// The feature's wall meets the rod's wall in the closed curve
// (-sqrt(R^2 - r^2 cos^2 a), r cos a, zc + r sin a) from a = 0, a polyline
// through points of it or the periodic cubic through them: its foot (the
// boss's root, the hole's rim), whose extent along the feature's axis runs
// from sqrt(R^2 - r^2) to R. The feature's wall is a cylinder swept along x,
// closed by a straight seam at a = 0; its end is a circle. The rod's wall is
// closed by its seam at x = R, y = 0, far from the feature; it takes the
// foot as an inner loop. The UV curves of the rod's wall and of the
// feature's faces are computed from the edges by the kernel. One closed
// shell of one volume with outward normals; the volume is worked out by
// hand (Volume()).
//
// With R1 set the rod is a cone about the z axis from radius R at z = 0 to
// R1 at z = H, and the foot lies on it; with r = 0 the rod or cone is
// plain, without a feature. With bAlongNormal the feature is turned about
// the line parallel to y through its centre on the wall, (-R(zc), 0, zc),
// so that its axis runs along the wall's normal there (on a cone it leans
// with the side; on a rod nothing changes), and then further by dLean;
// dEnd stays measured in the feature's own frame, from the rod's axis
// before the turn.
#ifndef RADIAL_ROD_TEST_SUPPORT_H
#define RADIAL_ROD_TEST_SUPPORT_H

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"

#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace radialrod {

using P3 = std::array<double, 3>;

struct Size {
    double R = 4.0, H = 1.0, r = 0.3, zc = 0.5;
    bool bBoss = false;
    double dEnd = 3.0;  // d for a hole, T for a boss
    int nStep = 128;    // steps of the foot
    int iOrder = 2;     // of the foot: 2 a polyline, 4 a periodic cubic
    double R1 = -1.0;   // the radius at z = H of a cone; below 0 a rod
    bool bAlongNormal = false;
    double dLean = 0.0; // radians about +y, after the turn to the normal
};

// The rod's radius at height z.
inline double RadiusAt(const Size& s, double z)
{
    return s.R1 < 0.0 ? s.R : s.R + (s.R1 - s.R) * z / s.H;
}

struct Rod {
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzWall = nullptr;         // the rod's wall
    std::array<AX_ELEMENT*, 2> apzEnd{};  // the rod's discs z = 0, z = H
    AX_ELEMENT* pzFeatureWall = nullptr;
    AX_ELEMENT* pzFeatureEnd = nullptr;   // the floor or the top
    AX_ELEMENT* pzFoot = nullptr;         // the edge where the walls meet
    std::vector<AX_ELEMENT*> Faces() const
    {
        return {pzWall, apzEnd[0], apzEnd[1], pzFeatureWall, pzFeatureEnd};
    }
};

// The feature's turn (bAlongNormal, dLean): its frame, where the axis is
// the line y = 0, z = zc along x, mapped to the body by a turn about +y
// through (-R(zc), 0, zc); atan(-k) takes -x to the wall's outward normal
// (-1, 0, -k) / sqrt(1 + k^2) of a side of slope k = dR/dz.
struct Turn {
    double c = 1.0, s = 0.0, xc = 0.0, zc = 0.0;
    explicit Turn(const Size& z)
    {
        const double k = z.R1 < 0.0 ? 0.0 : (z.R1 - z.R) / z.H;
        zc = z.zc;
        xc = -RadiusAt(z, z.zc);
        const double b = (z.bAlongNormal ? std::atan(-k) : 0.0) + z.dLean;
        if (b != 0.0) {
            c = std::cos(b);
            s = std::sin(b);
        }
    }
    P3 Point(const P3& p) const
    {
        if (!Turned())
            return p;
        const double x = p[0] - xc, z = p[2] - zc;
        return {xc + c * x + s * z, p[1], zc - s * x + c * z};
    }
    // A weighted control point (w x, w y, w z, w).
    void Weighted(double* p) const
    {
        if (!Turned())
            return;
        const double w = p[3], x = p[0] - w * xc, z = p[2] - w * zc;
        p[0] = w * xc + c * x + s * z;
        p[2] = w * zc - s * x + c * z;
    }
    P3 Vector(const P3& v) const { return Turned() ? P3{c * v[0] + s * v[2], v[1], -s * v[0] + c * v[2]} : v; }
    bool Turned() const { return s != 0.0; }
};

// The feature-frame x where the line (x, y, z) along x meets the wall,
// taken from outside (x < 0): the root of sqrt(X^2 + Y^2) - R(Z) of the
// turned point, by bisection between x = 0 (inside) and far outside.
inline double WallCrossing(const Size& s, const Turn& t, double y, double z)
{
    const auto f = [&](double x) {
        const P3 q = t.Point({x, y, z});
        return std::hypot(q[0], q[1]) - RadiusAt(s, q[2]);
    };
    double lo = -4.0 * std::max(s.R, RadiusAt(s, s.H)) - s.dEnd, hi = 0.0;
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) > 0.0 ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

// The point of the foot at angle a.
inline P3 FootAt(const Size& s, double a)
{
    const double y = s.r * std::cos(a), z = s.zc + s.r * std::sin(a);
    const Turn t(s);
    if (t.Turned())
        return t.Point({WallCrossing(s, t, y, z), y, z});
    const double R = RadiusAt(s, z);
    return {-std::sqrt(R * R - y * y), y, z};
}

// Simpson's rule for f over [a, b] in n (even) steps.
template <class F>
double Simpson(F f, double a, double b, int n)
{
    double dSum = 0.0;
    for (int i = 0; i <= n; ++i)
        dSum += (i == 0 || i == n ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0)) * f(a + (b - a) * i / n);
    return dSum * (b - a) / n / 3.0;
}

// The integral of sqrt(R(z)^2 - y^2) over the feature's section: the volume
// between the plane x = 0 and the rod's wall over it (over the angle, y = r
// cos t, then along z across the section's chord).
inline double FootVolume(const Size& s)
{
    const auto Chord = [&](double t) {
        const double y = s.r * std::cos(t), h = s.r * std::sin(t);
        const auto Depth = [&](double z) {
            const double R = RadiusAt(s, z);
            return std::sqrt(R * R - y * y);
        };
        return Simpson(Depth, s.zc - h, s.zc + h, s.R1 < 0.0 ? 2 : 64) * s.r * std::sin(t);
    };
    return Simpson(Chord, 0.0, M_PI, 2000);
}

inline double RodVolume(const Size& s)
{
    const double R1 = RadiusAt(s, s.H);
    return M_PI * s.H * (s.R * s.R + s.R * R1 + R1 * R1) / 3.0;
}

// FootVolume of a turned feature: the integral of -x at the wall crossing
// over the feature's section, in polar steps about its axis.
inline double TurnedFootVolume(const Size& s)
{
    const Turn t(s);
    const auto Ring = [&](double rho) {
        const auto Depth = [&](double a) {
            return -WallCrossing(s, t, rho * std::cos(a), s.zc + rho * std::sin(a));
        };
        return Simpson(Depth, 0.0, 2.0 * M_PI, 64) * rho;
    };
    return Simpson(Ring, 0.0, s.r, 64);
}

inline double Volume(const Size& s)
{
    const double dPrism = M_PI * s.r * s.r * s.dEnd;
    const double dFoot = Turn(s).Turned() ? TurnedFootVolume(s) : FootVolume(s);
    return s.bBoss ? RodVolume(s) + dPrism - dFoot : RodVolume(s) - (dFoot - dPrism);
}

// The rod with its feature; null handles on a failed step.
inline Rod AddRod(axtest::BrepBodyBuilder& b, const Size& s)
{
    using namespace steptest::shaftdetail;
    Rod z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double R1 = RadiusAt(s, s.H), S = std::max(s.R, R1);
    const Cylinder zRod = s.R1 < 0.0 ? AddCylinder(f, z.pzShell, s.R, 0.0, s.H)
                                     : bosstower::AddConeWall(f, z.pzShell, s.R, R1, 0.0, s.H);
    z.pzWall = zRod.pzFace;
    auto use = [&](int k, double dRadius, bool bUp) {
        return CircleUse(zRod.apzCircle[static_cast<size_t>(k)], -zRod.aiSense[static_cast<size_t>(k)], dRadius, S,
                         bUp);
    };
    z.apzEnd[0] = AddPlaneFace(f, z.pzShell, 0.0, S, false, use(0, s.R, false), nullptr);
    z.apzEnd[1] = AddPlaneFace(f, z.pzShell, s.H, S, true, use(1, R1, true), nullptr);
    if (s.r <= 0.0)
        return z;

    // The foot, increasing in a: counter-clockwise about +x, so clockwise
    // about the rod's outward normal there (an inner loop of its wall). A
    // polyline, or with iOrder 4 the periodic cubic through the same points
    // (control points C solve (C[i-1] + 4 C[i] + C[i+1]) / 6 = P[i]).
    const int n = s.nStep;
    std::vector<P3> vP;
    for (int i = 0; i < n; ++i)
        vP.push_back(FootAt(s, 2.0 * M_PI * i / n));
    std::vector<double> vCpnt, vKnot;
    if (s.iOrder == 4) {
        std::vector<P3> vC = vP;
        for (int it = 0; it < 200; ++it)
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < 3; ++k)
                    vC[i][k] = (6.0 * vP[i][k] - vC[(i + n - 1) % n][k] - vC[(i + 1) % n][k]) / 4.0;
        for (int j = 0; j < n + 3; ++j) {
            const P3& c = vC[(j + n - 1) % n];
            vCpnt.insert(vCpnt.end(), {c[0], c[1], c[2], 1.0});
        }
        for (int k = 0; k < n + 7; ++k)
            vKnot.push_back(double(k - 3) / n);
    } else {
        vKnot.push_back(0.0);
        for (int i = 0; i <= n; ++i) {
            const P3& p = vP[i % n];
            vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
            vKnot.push_back(double(i) / n);
        }
        vKnot.push_back(1.0);
    }
    NW_CURVE* pzFootCurve = nullptr;
    const int nCpnt = static_cast<int>(vCpnt.size() / 4);
    EXPECT_EQ(0, nwStNURB2(s.iOrder, nCpnt, vCpnt.data(), vKnot.data(), 3, 0, &pzFootCurve));
    if (pzFootCurve == nullptr)
        return z;
    pzFootCurve->clsflg = 1;
    const P3 pFoot = FootAt(s, 0.0);
    AX_ELEMENT* pzFootVertex = f.CreateVertex(pFoot.data(), nullptr);
    z.pzFoot = f.CreateEdge(pzFootCurve, pzFootVertex, pzFootVertex, nullptr);
    nwFreNbs(&pzFootCurve);

    // The feature's end circle at x = -dEnd, increasing in a, and the seam
    // from its start to the foot's.
    const double xe = -s.dEnd;
    const Turn t(s);
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vArcKnot;
    geotest::ArcNet({0.0, s.zc, 0.0}, s.r, 0.0, 2.0 * M_PI, 4, &vArc, &vArcKnot);
    std::vector<double> vCircle;
    for (const auto& h : vArc)
        vCircle.insert(vCircle.end(), {xe * h[2], h[0], h[1], h[2]});
    for (size_t i = 0; i < vCircle.size(); i += 4)
        t.Weighted(&vCircle[i]);
    NW_CURVE* pzEndCurve = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vArc.size()), vCircle.data(), vArcKnot.data(), 3, 1,
                           &pzEndCurve));
    if (pzEndCurve == nullptr)
        return z;
    pzEndCurve->clsflg = 1;
    const P3 pEnd = t.Point({xe, s.r, s.zc});
    AX_ELEMENT* pzEndVertex = f.CreateVertex(pEnd.data(), nullptr);
    AX_ELEMENT* pzEndCircle = f.CreateEdge(pzEndCurve, pzEndVertex, pzEndVertex, nullptr);
    nwFreNbs(&pzEndCurve);
    geotest::CurvePtr pzSeamCurve = geotest::Line(pEnd, pFoot);
    AX_ELEMENT* pzSeam = f.CreateEdge(pzSeamCurve.get(), pzEndVertex, pzFootVertex, nullptr);

    // The rod's wall takes the foot as its inner loop.
    const int iBoundary = 0, iFootInRod = 1;
    EXPECT_NE(nullptr, f.CreateTrimLoop(z.pzWall, 1, &z.pzFoot, &iFootInRod, &iBoundary, nullptr));

    // The feature's wall, swept from its end towards the rod's axis past
    // the foot for a boss (normals away from the feature's axis) and away
    // from it past the foot for a hole (normals towards the axis): end
    // circle, seam, foot backwards, seam backwards.
    const double Rin = std::min(RadiusAt(s, s.zc - s.r), RadiusAt(s, s.zc + s.r));
    const double Rout = std::max(RadiusAt(s, s.zc - s.r), RadiusAt(s, s.zc + s.r));
    double xFar = s.bBoss ? -std::sqrt(Rin * Rin - s.r * s.r) + 0.1 : -Rout - 0.1;
    if (t.Turned()) {
        double xIn = -1e300, xOut = 1e300;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * M_PI * i / n;
            const double x = WallCrossing(s, t, s.r * std::cos(a), s.zc + s.r * std::sin(a));
            xIn = std::max(xIn, x);
            xOut = std::min(xOut, x);
        }
        xFar = s.bBoss ? xIn + 0.1 : xOut - 0.1;
    }
    // The net of geotest::SweptAlongX, turned.
    std::vector<double> vNet;
    for (const auto& h : vArc)
        for (double x : {xe, xFar}) {
            double q[4] = {x * h[2], h[0], h[1], h[2]};
            t.Weighted(q);
            vNet.insert(vNet.end(), q, q + 4);
        }
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pzNet = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vArc.size()), 2, vNet.data(), vArcKnot.data(), adV, &pzNet));
    if (pzNet == nullptr)
        return z;
    geotest::SetFlags(pzNet, 1);
    geotest::SurfacePtr pzSurface(pzNet);
    pzSurface->uclsflg = 1;
    AX_ELEMENT* apzWallEdge[4] = {pzEndCircle, pzSeam, z.pzFoot, pzSeam};
    const int aiWallDirection[4] = {1, 1, -1, -1};
    const int aiWallBoundary[4] = {0, 0, 0, 0};
    z.pzFeatureWall = f.CreateTrimmedFaceWithPrototype(pzSurface.get(), 4, apzWallEdge, aiWallDirection,
                                                       aiWallBoundary, nullptr, nullptr);
    EXPECT_NE(nullptr, z.pzFeatureWall);
    if (z.pzFeatureWall == nullptr)
        return z;
    EXPECT_EQ(0, ax_addtfc(z.pzFeatureWall, z.pzShell, 1, nullptr));

    // The floor or the top: the plane x = xe facing -x, (u, v) = (z, y)
    // about the circle's centre, the circle run against the wall's use.
    const geotest::Point3 o = {xe, -S, s.zc - S}, dz = {0, 0, 2 * S}, dy = {0, 2 * S, 0};
    geotest::SurfacePtr pzPlane = geotest::Plane(t.Point(o), t.Vector(dz), t.Vector(dy));
    const int iEndDirection = -1;
    z.pzFeatureEnd = f.CreateTrimmedFaceWithPrototype(pzPlane.get(), 1, &pzEndCircle, &iEndDirection, &iBoundary,
                                                      nullptr, nullptr);
    EXPECT_NE(nullptr, z.pzFeatureEnd);
    if (z.pzFeatureEnd == nullptr)
        return z;
    EXPECT_EQ(0, ax_addtfc(z.pzFeatureEnd, z.pzShell, 1, nullptr));
    for (AX_ELEMENT* pzFace : {z.pzWall, z.pzFeatureWall, z.pzFeatureEnd})
        EXPECT_EQ(0, ax_stfcpu(pzFace));
    return z;
}

}  // namespace radialrod

#endif
