// Test support of the face approximation: a closed round body whose side is
// cut into sectors of one cylinder, and helpers that look at what the
// approximation left in the body.
//
//   SplitCylinder   radius r about z, heights 0 .. h, the side cut at the
//                   angles 2 pi k / n and into nRow rows of equal height:
//                   face l n + k from angle 2 pi k / n to 2 pi (k + 1) / n
//                   in row l (u along the angle, v up, du x dv outward),
//                   generator l n + k at angle 2 pi k / n in row l; the
//                   bottom and top discs are planes facing out of the body.
//                   Every face meshes, and the meshes enclose pi r^2 h.
//                   Given a top radius rTop, the side is the frustum of the
//                   cone from r at height 0 to rTop at h (its rows' circles
//                   in between), which encloses pi h (r^2 + r rTop + rTop^2) / 3.
//   HalfRoundBar    the half of that cylinder where y >= 0: its wall cut
//                   at the angles pi k / n (face k from pi k / n to
//                   pi (k + 1) / n, as above), the flat face in the plane
//                   y = 0 and the two half discs; it encloses pi r^2 h / 2.
//   HoledPlate      the plate [0, a]^2 x [0, t] with the square through hole
//                   [c0, c1]^2; its top and its bottom are each cut into four
//                   faces round the hole (faces 0 .. 3 the top, 4 .. 7 the
//                   bottom, 8 .. 11 the outer sides, 12 .. 15 the hole walls).
#ifndef FACE_APPROXIMATION_TEST_SUPPORT_H
#define FACE_APPROXIMATION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include <cmath>
#include <vector>

namespace apxtest {

struct SplitCylinder {
    std::vector<AX_ELEMENT*> vpzSide;
    // Vertical edges: edge k at the angle 2 pi k / n.
    std::vector<AX_ELEMENT*> vpzSeam;
    AX_ELEMENT* pzBottom = nullptr;
    AX_ELEMENT* pzTop = nullptr;
    AX_ELEMENT* pzShell = nullptr;
};

// The frustum of the cone about the z axis from radius r0 at height z0 to r1
// at z1: the arcs of both radii from a0 to a1 in u, ruled in v, both over
// [0, 1]; du x dv points away from the axis when the angle grows with u.
inline geotest::SurfacePtr Frustum(double r0, double r1, double a0, double a1, double z0, double z1, int nSeg)
{
    std::vector<std::array<double, 3>> vArc0, vArc1;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, r0, a0, a1, nSeg, &vArc0, &vKnot);
    geotest::ArcNet({0, 0, 0}, r1, a0, a1, nSeg, &vArc1, &vKnot);
    std::vector<double> v;
    for (size_t i = 0; i < vArc0.size(); ++i)
        for (const auto& e : {std::make_pair(vArc0[i], z0), std::make_pair(vArc1[i], z1)})
            v.insert(v.end(), {e.first[0], e.first[1], e.second * e.first[2], e.first[2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 2 * nSeg + 1, 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 1);
    return geotest::SurfacePtr(pz);
}

// The radius runs from r at the bottom to rTop at the top, or through the
// radii of vdLevelRadius at the nRow + 1 levels where they are given.
inline SplitCylinder AddSplitCylinder(axtest::BrepBodyBuilder& b, double r, double h, int n, int nRow = 1,
                                      double rTop = -1, const std::vector<double>& vdLevelRadius = {})
{
    SplitCylinder z;
    if (rTop < 0)
        rTop = r;
    if (!vdLevelRadius.empty()) {
        EXPECT_EQ(static_cast<size_t>(nRow + 1), vdLevelRadius.size());
        r = vdLevelRadius.front();
        rTop = vdLevelRadius.back();
    }
    // Each arc in pieces of at most a quarter turn.
    const int nSeg = (4 + n - 1) / n;
    const auto Angle = [&](int k) { return 2.0 * M_PI * k / n; };
    const auto Height = [&](int l) { return h * l / nRow; };
    const auto Radius = [&](int l) {
        return vdLevelRadius.empty() ? r + (rTop - r) * l / nRow : vdLevelRadius[static_cast<size_t>(l)];
    };
    const auto At = [&](const std::vector<AX_ELEMENT*>& v, int l, int k) {
        return v[static_cast<size_t>(l * n + (k % n))];
    };
    // Vertices and arcs on each level, generators in each row.
    std::vector<AX_ELEMENT*> vVertex, vArc;
    for (int l = 0; l <= nRow; ++l)
        for (int k = 0; k < n; ++k)
            vVertex.push_back(
                b.AddVertex({Radius(l) * std::cos(Angle(k)), Radius(l) * std::sin(Angle(k)), Height(l)}));
    for (int l = 0; l <= nRow; ++l)
        for (int k = 0; k < n; ++k) {
            AX_ELEMENT* pz = b.AddLineEdge(At(vVertex, l, k), At(vVertex, l, k + 1));
            fptest::SetEdgeCurve(pz, geotest::Arc({0, 0, Height(l)}, Radius(l), Angle(k), Angle(k + 1), nSeg));
            vArc.push_back(pz);
        }
    for (int l = 0; l < nRow; ++l)
        for (int k = 0; k < n; ++k)
            z.vpzSeam.push_back(b.AddLineEdge(At(vVertex, l, k), At(vVertex, l + 1, k)));
    z.pzShell = b.AddShell(b.AddVolume());
    for (int l = 0; l < nRow; ++l)
        for (int k = 0; k < n; ++k)
            z.vpzSide.push_back(fptest::AddFaceOnSurface(
                b, z.pzShell,
                Radius(l) == Radius(l + 1)
                    ? geotest::Cylinder({0, 0, 0}, Radius(l), Angle(k), Angle(k + 1), Height(l), Height(l + 1), nSeg)
                          : Frustum(Radius(l), Radius(l + 1), Angle(k), Angle(k + 1), Height(l), Height(l + 1), nSeg),
                {{At(vArc, l, k), 1, {0, 0}, {1, 0}, l == 0 ? 1 : 0},
                 {At(z.vpzSeam, l, k + 1), 1, {1, 0}, {1, 1}, 0},
                 {At(vArc, l + 1, k), -1, {0, 1}, {1, 1}, l + 1 == nRow ? 2 : 0},
                 {At(z.vpzSeam, l, k), -1, {0, 0}, {0, 1}, 0}}));
    // A use's uv ends are given at the edge's start and end, whatever its
    // sense.
    const auto Uv = [&](double rr, double a, bool bSwap) {
        const double x = (rr * std::cos(a) + rr) / (2 * rr), y = (rr * std::sin(a) + rr) / (2 * rr);
        return bSwap ? std::array<double, 2>{y, x} : std::array<double, 2>{x, y};
    };
    std::vector<fptest::UvcUse> vBottom, vTop;
    for (int k = n - 1; k >= 0; --k)
        vBottom.push_back({At(vArc, 0, k), -1, Uv(r, Angle(k), true), Uv(r, Angle(k + 1), true), 0});
    for (int k = 0; k < n; ++k)
        vTop.push_back({At(vArc, nRow, k), 1, Uv(rTop, Angle(k), false), Uv(rTop, Angle(k + 1), false), 0});
    z.pzBottom =
        fptest::AddFaceOnSurface(b, z.pzShell, geotest::Plane({-r, -r, 0}, {0, 2 * r, 0}, {2 * r, 0, 0}), vBottom);
    z.pzTop = fptest::AddFaceOnSurface(
        b, z.pzShell, geotest::Plane({-rTop, -rTop, h}, {2 * rTop, 0, 0}, {0, 2 * rTop, 0}), vTop);
    // The chords stand in for the arcs only until the kernel makes the
    // discs' uv curves from the arcs: a mesh along the chords would miss
    // the segments between them.
    for (AX_ELEMENT* pzDisc : {z.pzBottom, z.pzTop}) {
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pzDisc));
        EXPECT_EQ(0, ax_stfcpu(pzDisc));
    }
    return z;
}

struct HalfRoundBar {
    std::vector<AX_ELEMENT*> vpzSide;
    AX_ELEMENT* pzFlat = nullptr;
    AX_ELEMENT* pzBottom = nullptr;
    AX_ELEMENT* pzTop = nullptr;
};

inline HalfRoundBar AddHalfRoundBar(axtest::BrepBodyBuilder& b, double r, double h, int n)
{
    HalfRoundBar z;
    const int nSeg = (2 + n - 1) / n;
    const auto Angle = [&](int k) { return M_PI * k / n; };
    // Vertices k = 0 .. n on each level; arcs k from vertex k to k + 1;
    // generators k = 0 .. n; the flat face's chords from vertex n to 0.
    std::array<std::vector<AX_ELEMENT*>, 2> avVertex, avArc;
    std::array<AX_ELEMENT*, 2> apzChord{};
    std::vector<AX_ELEMENT*> vGenerator;
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k <= n; ++k)
            avVertex[l].push_back(b.AddVertex({r * std::cos(Angle(k)), r * std::sin(Angle(k)), h * l}));
        for (int k = 0; k < n; ++k) {
            AX_ELEMENT* pz = b.AddLineEdge(avVertex[l][k], avVertex[l][k + 1]);
            fptest::SetEdgeCurve(pz, geotest::Arc({0, 0, h * l}, r, Angle(k), Angle(k + 1), nSeg));
            avArc[l].push_back(pz);
        }
        apzChord[l] = b.AddLineEdge(avVertex[l][n], avVertex[l][0]);
    }
    for (int k = 0; k <= n; ++k)
        vGenerator.push_back(b.AddLineEdge(avVertex[0][k], avVertex[1][k]));
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    for (int k = 0; k < n; ++k)
        z.vpzSide.push_back(
            fptest::AddFaceOnSurface(b, pzShell, geotest::Cylinder({0, 0, 0}, r, Angle(k), Angle(k + 1), 0, h, nSeg),
                                     {{avArc[0][k], 1, {0, 0}, {1, 0}, 1},
                                      {vGenerator[k + 1], 1, {1, 0}, {1, 1}, 0},
                                      {avArc[1][k], -1, {0, 1}, {1, 1}, 2},
                                      {vGenerator[k], -1, {0, 0}, {0, 1}, 0}}));
    // The flat face: u along x from -r, v up; du x dv = -y, out of the bar.
    z.pzFlat = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-r, 0, 0}, {2 * r, 0, 0}, {0, 0, h}),
                                        {{apzChord[0], 1, {0, 0}, {1, 0}, 0},
                                         {vGenerator[0], 1, {1, 0}, {1, 1}, 0},
                                         {apzChord[1], -1, {0, 1}, {1, 1}, 0},
                                         {vGenerator[static_cast<size_t>(n)], -1, {0, 0}, {0, 1}, 0}});
    const auto Uv = [&](double a, bool bSwap) {
        const double x = (r * std::cos(a) + r) / (2 * r), y = (r * std::sin(a) + r) / (2 * r);
        return bSwap ? std::array<double, 2>{y, x} : std::array<double, 2>{x, y};
    };
    std::vector<fptest::UvcUse> vBottom, vTop;
    for (int k = n - 1; k >= 0; --k)
        vBottom.push_back({avArc[0][k], -1, Uv(Angle(k), true), Uv(Angle(k + 1), true), 0});
    vBottom.push_back({apzChord[0], -1, Uv(M_PI, true), Uv(0, true), 0});
    for (int k = 0; k < n; ++k)
        vTop.push_back({avArc[1][k], 1, Uv(Angle(k), false), Uv(Angle(k + 1), false), 0});
    vTop.push_back({apzChord[1], 1, Uv(M_PI, false), Uv(0, false), 0});
    z.pzBottom =
        fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-r, -r, 0}, {0, 2 * r, 0}, {2 * r, 0, 0}), vBottom);
    z.pzTop = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-r, -r, h}, {2 * r, 0, 0}, {0, 2 * r, 0}), vTop);
    for (AX_ELEMENT* pzEnd : {z.pzBottom, z.pzTop}) {
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pzEnd));
        EXPECT_EQ(0, ax_stfcpu(pzEnd));
    }
    return z;
}

inline steptest::Polyhedron HoledPlate(double a, double t, double c0, double c1)
{
    steptest::Polyhedron z;
    const std::array<std::array<double, 2>, 4> aOuter{{{0, 0}, {a, 0}, {a, a}, {0, a}}};
    const std::array<std::array<double, 2>, 4> aHole{{{c0, c0}, {c1, c0}, {c1, c1}, {c0, c1}}};
    // Corners: top outer 0-3, top hole 4-7, bottom outer 8-11, bottom hole 12-15.
    for (double dz : {t, 0.0}) {
        for (const auto& p : aOuter)
            z.vCorner.push_back({p[0], p[1], dz});
        for (const auto& p : aHole)
            z.vCorner.push_back({p[0], p[1], dz});
    }
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4;
        z.vFace.push_back({{k, k1, 4 + k1, 4 + k}, {}});
    }
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4;
        z.vFace.push_back({{12 + k, 12 + k1, 8 + k1, 8 + k}, {}});
    }
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4;
        z.vFace.push_back({{8 + k, 8 + k1, k1, k}, {}});
    }
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4;
        z.vFace.push_back({{4 + k, 4 + k1, 12 + k1, 12 + k}, {}});
    }
    return z;
}

} // namespace apxtest

#endif
