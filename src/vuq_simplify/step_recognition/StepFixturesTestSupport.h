// Test support of step and groove recognition and removal: bodies with
// steps, slots, ribs, pockets and grooves built with the kernel's builders,
// each with its faces by role and its hand-worked measures.
//
//   Polyhedron         planar faces on shared corners (outer loop
//                      counter-clockwise about the outward normal, inner
//                      loops clockwise); AddPolyhedron builds it as one
//                      closed shell of one volume, edges shared by the
//                      faces that meet on them.
//   Prism(profile, d)  a side profile in the (x, z) plane, counter-clockwise
//                      in (x, z), swept along y from 0 to d.
//   SteppedBlock       a block L x d x H whose top drops at x = a to h: one
//                      wall x = a between the upper top (convex side) and
//                      the lower top (concave side), step height H - h.
//   SlottedBlock       a block with a through slot along y, walls x = a and
//                      x = b, floor z = H - s, two tops.
//   URibPlate          a plate L x d x h with a rib [a, b] x [0, c] of height
//                      r on its top from its front face y = 0: three walls in
//                      a U (x = a, y = c, x = b), rib top, plate top.
//   BossInPocket       a plate L x L x H with a square pocket [p0, p1]^2 of
//                      depth s and a square boss [q0, q1]^2 of height e in
//                      its floor.
//   PlainBox           a box L x d x H: no step at all.
//   StairPlate         a plate whose top falls in n steps of height h and
//                      tread t along x: n walls, n + 1 levels.
//   GroovedShaft       a round shaft of radius R about z, length Z, with one
//                      ring groove of radius r and width w at z0: walls
//                      (the two annuli), bottom (the cylinder r) and tops
//                      (the cylinders R on either side); see
//                      StepShaftTestSupport.h.
//
// With bReverse the faces are made in the opposite order (other element
// ids, the same body), for checks that results do not follow the order.
#ifndef STEP_FIXTURES_TEST_SUPPORT_H
#define STEP_FIXTURES_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace steptest {

using P3 = axtest::BrepPoint3;

struct PolyFace {
    std::vector<int> vOuter;              // corner indices
    std::vector<std::vector<int>> vvInner; // holes
};

struct Polyhedron {
    std::vector<P3> vCorner;
    std::vector<PolyFace> vFace;
};

// What was built: the builder's handles, and the faces in the order of the
// polyhedron's faces (whatever order they were made in).
struct BuiltBody {
    _AX_BODY* pzBody = nullptr;
    axtest::BrepHandles zHandles;
    std::vector<AX_ELEMENT*> vFace;
    AX_ELEMENT* Face(size_t i) const { return vFace.at(i); }
};

inline P3 Sub(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const P3& a, const P3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The loop's normal by Newell's rule (not normalised).
inline P3 LoopNormal(const std::vector<P3>& vCorner, const std::vector<int>& vLoop)
{
    P3 n = {0, 0, 0};
    for (size_t i = 0; i < vLoop.size(); ++i) {
        const P3& a = vCorner.at(static_cast<size_t>(vLoop[i]));
        const P3& b = vCorner.at(static_cast<size_t>(vLoop[(i + 1) % vLoop.size()]));
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

// The outer loop turned to start at a convex corner, where the builder's
// plane (first edge, back along the last) faces the loop's normal.
inline std::vector<int> StartAtConvexCorner(const std::vector<P3>& vCorner, const std::vector<int>& vLoop)
{
    const P3 n = LoopNormal(vCorner, vLoop);
    const size_t nn = vLoop.size();
    for (size_t i = 0; i < nn; ++i) {
        const P3& o = vCorner.at(static_cast<size_t>(vLoop[i]));
        const P3 du = Sub(vCorner.at(static_cast<size_t>(vLoop[(i + 1) % nn])), o);
        const P3 dv = Sub(vCorner.at(static_cast<size_t>(vLoop[(i + nn - 1) % nn])), o);
        if (Dot(Cross(du, dv), n) > 1e-9 * Dot(n, n)) {
            std::vector<int> v(vLoop.begin() + static_cast<std::ptrdiff_t>(i), vLoop.end());
            v.insert(v.end(), vLoop.begin(), vLoop.begin() + static_cast<std::ptrdiff_t>(i));
            return v;
        }
    }
    ADD_FAILURE() << "a loop without a convex corner";
    return vLoop;
}

// One closed shell of a new volume in the builder's body. Corners become
// vertices, each pair of consecutive corners of a loop one line edge
// shared by the two loops that run along it in opposite senses.
inline BuiltBody AddPolyhedron(axtest::BrepBodyBuilder& b, const Polyhedron& zPoly, bool bReverse = false)
{
    BuiltBody z;
    z.pzBody = b.Body();
    std::vector<AX_ELEMENT*> vVertex;
    for (const P3& p : zPoly.vCorner)
        vVertex.push_back(b.AddVertex(p));
    std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
    auto uses = [&](const std::vector<int>& vLoop) {
        std::vector<axtest::BrepEdgeUse> v;
        for (size_t i = 0; i < vLoop.size(); ++i) {
            const int a = vLoop[i], c = vLoop[(i + 1) % vLoop.size()];
            const std::pair<int, int> key(std::min(a, c), std::max(a, c));
            auto it = mEdge.find(key);
            if (it == mEdge.end())
                it = mEdge
                         .emplace(key, b.AddLineEdge(vVertex.at(static_cast<size_t>(key.first)),
                                                     vVertex.at(static_cast<size_t>(key.second))))
                         .first;
            v.push_back({it->second, a == key.first ? 1 : -1});
        }
        return v;
    };
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    std::vector<size_t> vOrder(zPoly.vFace.size());
    for (size_t i = 0; i < vOrder.size(); ++i)
        vOrder[i] = bReverse ? vOrder.size() - 1 - i : i;
    z.vFace.assign(zPoly.vFace.size(), nullptr);
    for (size_t i : vOrder) {
        const PolyFace& f = zPoly.vFace[i];
        AX_ELEMENT* pFace = b.AddPlanarFace(pShell, uses(StartAtConvexCorner(zPoly.vCorner, f.vOuter)));
        for (const std::vector<int>& vInner : f.vvInner)
            b.AddLoop(pFace, uses(vInner), 1);
        z.vFace[i] = pFace;
    }
    z.zHandles = b.Handles();
    return z;
}

// The profile's corners (x, z), counter-clockwise in (x, z), swept along y
// over [0, d]: faces 0 .. n-1 the sides (side i from profile corner i to
// i + 1), n the front y = 0, n + 1 the back y = d.
inline Polyhedron Prism(const std::vector<std::array<double, 2>>& vProfile, double d)
{
    Polyhedron z;
    const int n = static_cast<int>(vProfile.size());
    for (const auto& p : vProfile)
        z.vCorner.push_back({p[0], 0.0, p[1]});
    for (const auto& p : vProfile)
        z.vCorner.push_back({p[0], d, p[1]});
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        z.vFace.push_back({{i, n + i, n + j, j}, {}});
    }
    PolyFace zFront, zBack;
    for (int i = 0; i < n; ++i) {
        zFront.vOuter.push_back(i);
        zBack.vOuter.push_back(n + (n - i) % n);
    }
    z.vFace.push_back(zFront);
    z.vFace.push_back(zBack);
    return z;
}

// ---- The bodies ----

struct SteppedBlockSize {
    double L = 4, d = 2, H = 2, a = 2, h = 1;
};
struct SteppedBlock : BuiltBody {
    AX_ELEMENT *pzWall = nullptr, *pzUpperTop = nullptr, *pzLowerTop = nullptr;
    double dStepHeight = 0, dVolume = 0, dStepVolume = 0;
};
// Profile (0,0) (L,0) (L,h) (a,h) (a,H) (0,H): sides 0 bottom, 1 right, 2
// lower top, 3 wall, 4 upper top, 5 left.
inline SteppedBlock AddSteppedBlock(axtest::BrepBodyBuilder& b, const SteppedBlockSize& s = {}, bool bReverse = false)
{
    SteppedBlock z;
    static_cast<BuiltBody&>(z) =
        AddPolyhedron(b, Prism({{0, 0}, {s.L, 0}, {s.L, s.h}, {s.a, s.h}, {s.a, s.H}, {0, s.H}}, s.d), bReverse);
    z.pzLowerTop = z.Face(2);
    z.pzWall = z.Face(3);
    z.pzUpperTop = z.Face(4);
    z.dStepHeight = s.H - s.h;
    z.dVolume = s.d * (s.a * s.H + (s.L - s.a) * s.h);
    z.dStepVolume = s.d * (s.L - s.a) * (s.H - s.h); // what filling the lower side up adds
    return z;
}

struct SlottedBlockSize {
    double L = 6, d = 2, H = 3, a = 2, b = 4, s = 1;
};
struct SlottedBlock : BuiltBody {
    std::array<AX_ELEMENT*, 2> apzWall = {}, apzTop = {};
    AX_ELEMENT* pzFloor = nullptr;
    double dDepth = 0, dWidth = 0, dVolume = 0, dSlotVolume = 0;
};
// Profile (0,0) (L,0) (L,H) (b,H) (b,H-s) (a,H-s) (a,H) (0,H): sides 2 right
// top, 3 wall x = b, 4 floor, 5 wall x = a, 6 left top.
inline SlottedBlock AddSlottedBlock(axtest::BrepBodyBuilder& b, const SlottedBlockSize& s = {}, bool bReverse = false)
{
    SlottedBlock z;
    static_cast<BuiltBody&>(z) = AddPolyhedron(
        b,
        Prism({{0, 0}, {s.L, 0}, {s.L, s.H}, {s.b, s.H}, {s.b, s.H - s.s}, {s.a, s.H - s.s}, {s.a, s.H}, {0, s.H}},
              s.d),
        bReverse);
    z.apzTop = {z.Face(6), z.Face(2)};
    z.apzWall = {z.Face(5), z.Face(3)};
    z.pzFloor = z.Face(4);
    z.dDepth = s.s;
    z.dWidth = s.b - s.a;
    z.dSlotVolume = s.d * (s.b - s.a) * s.s;
    z.dVolume = s.d * s.L * s.H - z.dSlotVolume;
    return z;
}

struct URibSize {
    double L = 6, d = 4, h = 1, a = 2, b = 3, c = 3, r = 1;
};
struct URibPlate : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzWall = {}; // x = a, y = c, x = b
    AX_ELEMENT *pzRibTop = nullptr, *pzPlateTop = nullptr;
    double dRibHeight = 0, dVolume = 0, dRibVolume = 0;
};
inline URibPlate AddURibPlate(axtest::BrepBodyBuilder& b, const URibSize& s = {}, bool bReverse = false)
{
    // Corners: plate bottom 0-3, plate top 4-7, rib foot 8-11 (on the
    // plate top), rib top 12-15; the rib's foot corners on the front edge
    // split the plate's top front edge.
    const double h = s.h, t = s.h + s.r;
    Polyhedron z;
    z.vCorner = {{0, 0, 0},   {s.L, 0, 0},   {s.L, s.d, 0}, {0, s.d, 0},   // 0-3
                 {0, 0, h},   {s.L, 0, h},   {s.L, s.d, h}, {0, s.d, h},   // 4-7
                 {s.a, 0, h}, {s.b, 0, h},   {s.b, s.c, h}, {s.a, s.c, h}, // 8-11
                 {s.a, 0, t}, {s.b, 0, t},   {s.b, s.c, t}, {s.a, s.c, t}}; // 12-15
    z.vFace = {
        {{0, 3, 2, 1}, {}},                         // 0 bottom
        {{0, 1, 5, 9, 13, 12, 8, 4}, {}},           // 1 front y = 0 with the rib's end
        {{1, 2, 6, 5}, {}},                         // 2 right
        {{2, 3, 7, 6}, {}},                         // 3 back
        {{3, 0, 4, 7}, {}},                         // 4 left
        {{4, 8, 11, 10, 9, 5, 6, 7}, {}},           // 5 plate top (a U round the rib)
        {{8, 12, 15, 11}, {}},                      // 6 wall x = a
        {{11, 15, 14, 10}, {}},                     // 7 wall y = c
        {{10, 14, 13, 9}, {}},                      // 8 wall x = b
        {{12, 13, 14, 15}, {}},                     // 9 rib top
    };
    URibPlate zOut;
    static_cast<BuiltBody&>(zOut) = AddPolyhedron(b, z, bReverse);
    zOut.apzWall = {zOut.Face(6), zOut.Face(7), zOut.Face(8)};
    zOut.pzRibTop = zOut.Face(9);
    zOut.pzPlateTop = zOut.Face(5);
    zOut.dRibHeight = s.r;
    zOut.dRibVolume = (s.b - s.a) * s.c * s.r;
    zOut.dVolume = s.L * s.d * s.h + zOut.dRibVolume;
    return zOut;
}

struct BossInPocketSize {
    double L = 10, H = 3, p0 = 2, p1 = 8, s = 2, q0 = 4, q1 = 6, e = 1;
};
struct BossInPocket : BuiltBody {
    std::array<AX_ELEMENT*, 4> apzPocketWall = {}, apzBossWall = {};
    AX_ELEMENT *pzTop = nullptr, *pzFloor = nullptr, *pzBossTop = nullptr;
    double dPocketDepth = 0, dBossHeight = 0, dVolume = 0;
};
inline BossInPocket AddBossInPocket(axtest::BrepBodyBuilder& b, const BossInPocketSize& s = {}, bool bReverse = false)
{
    const double L = s.L, H = s.H, f = s.H - s.s, g = f + s.e;
    Polyhedron z;
    z.vCorner = {{0, 0, 0},       {L, 0, 0},       {L, L, 0},       {0, L, 0},        // 0-3 bottom
                 {0, 0, H},       {L, 0, H},       {L, L, H},       {0, L, H},        // 4-7 top
                 {s.p0, s.p0, H}, {s.p1, s.p0, H}, {s.p1, s.p1, H}, {s.p0, s.p1, H},  // 8-11 rim
                 {s.p0, s.p0, f}, {s.p1, s.p0, f}, {s.p1, s.p1, f}, {s.p0, s.p1, f},  // 12-15 floor
                 {s.q0, s.q0, f}, {s.q1, s.q0, f}, {s.q1, s.q1, f}, {s.q0, s.q1, f},  // 16-19 boss foot
                 {s.q0, s.q0, g}, {s.q1, s.q0, g}, {s.q1, s.q1, g}, {s.q0, s.q1, g}}; // 20-23 boss top
    z.vFace = {
        {{0, 3, 2, 1}, {}},               // 0 bottom
        {{0, 1, 5, 4}, {}},               // 1-4 outer sides
        {{1, 2, 6, 5}, {}},
        {{2, 3, 7, 6}, {}},
        {{3, 0, 4, 7}, {}},
        {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, // 5 top with the pocket's rim
        {{8, 9, 13, 12}, {}},             // 6-9 pocket walls, facing in
        {{9, 10, 14, 13}, {}},
        {{10, 11, 15, 14}, {}},
        {{11, 8, 12, 15}, {}},
        {{12, 13, 14, 15}, {{16, 19, 18, 17}}}, // 10 floor with the boss's foot
        {{16, 17, 21, 20}, {}},           // 11-14 boss walls
        {{17, 18, 22, 21}, {}},
        {{18, 19, 23, 22}, {}},
        {{19, 16, 20, 23}, {}},
        {{20, 21, 22, 23}, {}},           // 15 boss top
    };
    BossInPocket zOut;
    static_cast<BuiltBody&>(zOut) = AddPolyhedron(b, z, bReverse);
    for (size_t i = 0; i < 4; ++i) {
        zOut.apzPocketWall[i] = zOut.Face(6 + i);
        zOut.apzBossWall[i] = zOut.Face(11 + i);
    }
    zOut.pzTop = zOut.Face(5);
    zOut.pzFloor = zOut.Face(10);
    zOut.pzBossTop = zOut.Face(15);
    zOut.dPocketDepth = s.s;
    zOut.dBossHeight = s.e;
    const double dPocket = (s.p1 - s.p0) * (s.p1 - s.p0), dBoss = (s.q1 - s.q0) * (s.q1 - s.q0);
    zOut.dVolume = L * L * H - dPocket * s.s + dBoss * s.e;
    return zOut;
}

struct PlainBox : BuiltBody {
    double dVolume = 0;
};
inline PlainBox AddPlainBox(axtest::BrepBodyBuilder& b, double L = 3, double d = 2, double H = 1, bool bReverse = false)
{
    PlainBox z;
    static_cast<BuiltBody&>(z) = AddPolyhedron(b, Prism({{0, 0}, {L, 0}, {L, H}, {0, H}}, d), bReverse);
    z.dVolume = L * d * H;
    return z;
}

struct StairPlate : BuiltBody {
    std::vector<AX_ELEMENT*> vWall, vLevel; // walls left to right; levels from the highest
    double dStepHeight = 0, dVolume = 0;
};
// Levels z = n h + h0 .. h0 over treads of t along x, over a base of h0.
inline StairPlate AddStairPlate(axtest::BrepBodyBuilder& b, int nStep, double h = 0.5, double t = 1, double d = 2,
                                double h0 = 1, bool bReverse = false)
{
    std::vector<std::array<double, 2>> v = {{0, 0}, {(nStep + 1) * t, 0}};
    for (int i = nStep; i >= 0; --i) {
        v.push_back({(i + 1) * t, h0 + (nStep - i) * h});
        v.push_back({i * t, h0 + (nStep - i) * h});
    }
    // Sides: 0 bottom, 1 right end, then level, wall, level, ..., level
    // (right to left), then the left end.
    StairPlate z;
    static_cast<BuiltBody&>(z) = AddPolyhedron(b, Prism(v, d), bReverse);
    std::vector<AX_ELEMENT*> vLevel, vWall;
    for (int i = 0; i <= nStep; ++i) {
        vLevel.push_back(z.Face(static_cast<size_t>(2 + 2 * i)));
        if (i < nStep)
            vWall.push_back(z.Face(static_cast<size_t>(3 + 2 * i)));
    }
    z.vLevel.assign(vLevel.rbegin(), vLevel.rend());
    z.vWall.assign(vWall.rbegin(), vWall.rend());
    z.dStepHeight = h;
    double dArea = 0;
    for (int i = 0; i <= nStep; ++i)
        dArea += t * (h0 + (nStep - i) * h);
    z.dVolume = dArea * d;
    return z;
}

// ---- Checks of what was built ----

// Euler's formula for one closed shell of genus g with faces of several
// loops: V - E + F - (L - F) = 2 (1 - g).
inline int EulerOf(const BuiltBody& z)
{
    const auto& h = z.zHandles;
    const int nV = static_cast<int>(h.vVertex.size()), nE = static_cast<int>(h.vEdge.size());
    const int nF = static_cast<int>(h.vFace.size()), nL = static_cast<int>(h.vLoop.size());
    return nV - nE + nF - (nL - nF);
}

// The enclosed volume of the planar faces, by the divergence theorem over
// each loop's fan (holes turn the other way and subtract).
inline double VolumeOf(const Polyhedron& z)
{
    double dSum = 0;
    auto loop = [&](const std::vector<int>& v) {
        const P3& o = z.vCorner.at(static_cast<size_t>(v[0]));
        for (size_t i = 1; i + 1 < v.size(); ++i) {
            const P3& p = z.vCorner.at(static_cast<size_t>(v[i]));
            const P3& q = z.vCorner.at(static_cast<size_t>(v[i + 1]));
            dSum += Dot(o, Cross(p, q));
        }
    };
    for (const PolyFace& f : z.vFace) {
        loop(f.vOuter);
        for (const auto& vInner : f.vvInner)
            loop(vInner);
    }
    return dSum / 6.0;
}

// The volume the body's closed shells of planar faces enclose, read from
// the kernel's topology: each face use's loops in uv-curve order, fanned
// from their first vertex, signed by the use's direction. Faces must be
// planar (the fixtures above, and what removing their features leaves).
inline double PlanarBodyVolume(_AX_BODY* pzBody)
{
    double dSum = 0;
    for (AX_ELEMENT* pShell : axtest::BrepListOf(pzBody, AX_LIST_BODY_SHELL))
        for (AX_ELEMENT* pTFace : axtest::BrepListOf(pShell, AX_LIST_SHELL_TFACE)) {
            AX_ELEMENT* pFace = nullptr;
            int iDir = 0;
            EXPECT_EQ(0, ax_GetTFaceFace(pTFace, &pFace));
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
                std::vector<P3> v;
                for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT *pEdge = nullptr, *pStart = nullptr, *pEnd = nullptr;
                    int iSense = 0;
                    EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iSense));
                    EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
                    P3 p = {0, 0, 0};
                    EXPECT_EQ(0, ax_GetVertexGeometry(iSense >= 0 ? pStart : pEnd, p.data()));
                    v.push_back(p);
                }
                for (size_t i = 1; i + 1 < v.size(); ++i)
                    dSum += (iDir < 0 ? -1.0 : 1.0) * Dot(v[0], Cross(v[i], v[i + 1]));
            }
        }
    return dSum / 6.0;
}

// A body of its own for each fixture, current while it is built.
class StepFixture : public axtest::BrepBodyFixture {
protected:
    axtest::BrepBodyBuilder NewBuilder()
    {
        _AX_BODY* pzBody = NewBody();
        EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
        return axtest::BrepBodyBuilder(pzBody);
    }
};

} // namespace steptest

#endif
