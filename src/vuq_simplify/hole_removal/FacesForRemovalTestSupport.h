// Test support of the face collection and division before a removal:
// polyhedra built with the kernel's builders, with their faces by role and
// hand-worked measures.
//
//   OpenPocketBlock    a block L x D x h with a raised part [0, L] x [0, c]
//                      up to H; a pocket [a, b] x [e, c] cut into the raised
//                      part from its riser y = c down to h. The pocket's
//                      floor is part of the lower top, which runs on
//                      outside the pocket (a partly used face).
//   SteppedHoleBlock   a block L x D whose top is at H for x < s and h for
//                      x > s, with a square through hole [a, b] x [c, e]
//                      that the step x = s crosses: the hole's top rim is
//                      not level.
#ifndef FACES_FOR_REMOVAL_TEST_SUPPORT_H
#define FACES_FOR_REMOVAL_TEST_SUPPORT_H

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rmtest {

using steptest::BuiltBody;
using steptest::P3;
using steptest::Polyhedron;

struct OpenPocketSize {
    double L = 10, D = 10, c = 5, e = 2, a = 4, b = 6, h = 1, H = 3;
};
struct OpenPocketBlock : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzWall = {}; // x = a, y = e, x = b
    AX_ELEMENT* pzLowerTop = nullptr;          // the floor, partly used
    AX_ELEMENT* pzUpperTop = nullptr;
    double dFloorArea = 0, dLowerTopArea = 0, dVolume = 0;
};

inline Polyhedron OpenPocketPolyhedron(const OpenPocketSize& s)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},       {s.L, 0, 0},     {s.L, s.D, 0},   {0, s.D, 0},                      // 0-3
                 {0, 0, s.H},     {s.L, 0, s.H},                                                      // 4-5
                 {s.L, s.c, s.H}, {s.b, s.c, s.H}, {s.b, s.e, s.H}, {s.a, s.e, s.H}, {s.a, s.c, s.H}, // 6-10
                 {0, s.c, s.H},                                                                       // 11
                 {s.L, s.c, s.h}, {s.b, s.c, s.h}, {s.b, s.e, s.h}, {s.a, s.e, s.h}, {s.a, s.c, s.h}, // 12-16
                 {0, s.c, s.h},   {s.L, s.D, s.h}, {0, s.D, s.h}};                                    // 17-19
    z.vFace = {
        {{0, 3, 2, 1}, {}},                       // 0 bottom
        {{0, 1, 5, 4}, {}},                       // 1 front y = 0
        {{1, 2, 18, 12, 6, 5}, {}},               // 2 right
        {{2, 3, 19, 18}, {}},                     // 3 back
        {{3, 0, 4, 11, 17, 19}, {}},              // 4 left
        {{4, 5, 6, 7, 8, 9, 10, 11}, {}},         // 5 upper top
        {{17, 16, 15, 14, 13, 12, 18, 19}, {}},   // 6 lower top with the pocket floor
        {{16, 17, 11, 10}, {}},                   // 7 riser x < a
        {{12, 13, 7, 6}, {}},                     // 8 riser x > b
        {{15, 16, 10, 9}, {}},                    // 9 wall x = a
        {{14, 15, 9, 8}, {}},                     // 10 wall y = e
        {{13, 14, 8, 7}, {}},                     // 11 wall x = b
    };
    return z;
}

inline OpenPocketBlock AddOpenPocketBlock(axtest::BrepBodyBuilder& b, const OpenPocketSize& s = {})
{
    OpenPocketBlock z;
    static_cast<BuiltBody&>(z) = steptest::AddPolyhedron(b, OpenPocketPolyhedron(s));
    z.apzWall = {z.Face(9), z.Face(10), z.Face(11)};
    z.pzLowerTop = z.Face(6);
    z.pzUpperTop = z.Face(5);
    z.dFloorArea = (s.b - s.a) * (s.c - s.e);
    z.dLowerTopArea = s.L * (s.D - s.c) + z.dFloorArea;
    z.dVolume = s.L * s.D * s.h + s.L * s.c * (s.H - s.h) - z.dFloorArea * (s.H - s.h);
    return z;
}

struct SteppedHoleSize {
    double L = 10, D = 8, s = 5, h = 2, H = 4, a = 3, b = 7, c = 3, e = 5;
};
struct SteppedHoleBlock : BuiltBody {
    std::array<AX_ELEMENT*, 4> apzWall = {}; // x = a, x = b, y = c, y = e
    double dVolume = 0;
    double dWallAreaBelowStep = 0; // the walls up to the lower top, z <= h
    double dWallArea = 0;
};

inline SteppedHoleBlock AddSteppedHoleBlock(axtest::BrepBodyBuilder& b, const SteppedHoleSize& s = {})
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},       {s.L, 0, 0},     {s.L, s.D, 0},   {0, s.D, 0},      // 0-3
                 {s.a, s.c, 0},   {s.b, s.c, 0},   {s.b, s.e, 0},   {s.a, s.e, 0},    // 4-7
                 {0, 0, s.H},     {s.s, 0, s.H},   {s.s, s.D, s.H}, {0, s.D, s.H},    // 8-11
                 {s.s, 0, s.h},   {s.L, 0, s.h},   {s.L, s.D, s.h}, {s.s, s.D, s.h},  // 12-15
                 {s.a, s.c, s.H}, {s.s, s.c, s.H}, {s.s, s.e, s.H}, {s.a, s.e, s.H},  // 16-19
                 {s.s, s.c, s.h}, {s.b, s.c, s.h}, {s.b, s.e, s.h}, {s.s, s.e, s.h}}; // 20-23
    z.vFace = {
        {{0, 3, 2, 1}, {{4, 5, 6, 7}}},               // 0 bottom with the hole
        {{0, 1, 13, 12, 9, 8}, {}},                   // 1 front y = 0
        {{1, 2, 14, 13}, {}},                         // 2 right
        {{2, 3, 11, 10, 15, 14}, {}},                 // 3 back
        {{3, 0, 8, 11}, {}},                          // 4 left
        {{8, 9, 17, 16, 19, 18, 10, 11}, {}},         // 5 upper top
        {{12, 13, 14, 15, 23, 22, 21, 20}, {}},       // 6 lower top
        {{12, 20, 17, 9}, {}},                        // 7 step y < c
        {{23, 15, 10, 18}, {}},                       // 8 step y > e
        {{4, 7, 19, 16}, {}},                         // 9 wall x = a
        {{6, 5, 21, 22}, {}},                         // 10 wall x = b
        {{5, 4, 16, 17, 20, 21}, {}},                 // 11 wall y = c
        {{7, 6, 22, 23, 18, 19}, {}},                 // 12 wall y = e
    };
    SteppedHoleBlock zBlock;
    static_cast<BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z);
    zBlock.apzWall = {zBlock.Face(9), zBlock.Face(10), zBlock.Face(11), zBlock.Face(12)};
    const double w = s.b - s.a, d = s.e - s.c;
    zBlock.dVolume = s.L * s.D * s.h + s.s * s.D * (s.H - s.h) - w * d * s.h - (s.s - s.a) * d * (s.H - s.h);
    zBlock.dWallAreaBelowStep = 2 * (w + d) * s.h;
    zBlock.dWallArea = zBlock.dWallAreaBelowStep + (2 * (s.s - s.a) + d) * (s.H - s.h);
    return zBlock;
}

struct SquareHoleSize {
    double L = 10, D = 8, H = 3, a = 3, b = 6, c = 2, e = 5;
};
struct SquareHoleBlock : BuiltBody {
    std::array<AX_ELEMENT*, 4> apzWall = {}; // x = a, x = b, y = c, y = e
};

// A block L x D x H with a square through hole [a, b] x [c, e]: both rims
// level.
inline SquareHoleBlock AddSquareHoleBlock(axtest::BrepBodyBuilder& b, const SquareHoleSize& s = {})
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},     {s.L, 0, 0},     {s.L, s.D, 0},   {0, s.D, 0},    // 0-3
                 {0, 0, s.H},   {s.L, 0, s.H},   {s.L, s.D, s.H}, {0, s.D, s.H},  // 4-7
                 {s.a, s.c, 0}, {s.b, s.c, 0},   {s.b, s.e, 0},   {s.a, s.e, 0},  // 8-11
                 {s.a, s.c, s.H}, {s.b, s.c, s.H}, {s.b, s.e, s.H}, {s.a, s.e, s.H}}; // 12-15
    z.vFace = {
        {{0, 3, 2, 1}, {{8, 9, 10, 11}}},   // 0 bottom
        {{4, 5, 6, 7}, {{12, 15, 14, 13}}}, // 1 top
        {{0, 1, 5, 4}, {}},                 // 2 front
        {{1, 2, 6, 5}, {}},                 // 3 right
        {{2, 3, 7, 6}, {}},                 // 4 back
        {{3, 0, 4, 7}, {}},                 // 5 left
        {{8, 11, 15, 12}, {}},              // 6 wall x = a
        {{10, 9, 13, 14}, {}},              // 7 wall x = b
        {{9, 8, 12, 13}, {}},               // 8 wall y = c
        {{11, 10, 14, 15}, {}},             // 9 wall y = e
    };
    SquareHoleBlock zBlock;
    static_cast<BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z);
    zBlock.apzWall = {zBlock.Face(6), zBlock.Face(7), zBlock.Face(8), zBlock.Face(9)};
    return zBlock;
}

// The highest and lowest corner of a face along z.
inline std::array<double, 2> VertexZRange(AX_ELEMENT* pzFace)
{
    std::array<double, 2> a = {1e300, -1e300};
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT *pEdge = nullptr, *pStart = nullptr, *pEnd = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
            for (AX_ELEMENT* pV : {pStart, pEnd}) {
                P3 p = {0, 0, 0};
                EXPECT_EQ(0, ax_GetVertexGeometry(pV, p.data()));
                a[0] = std::min(a[0], p[2]);
                a[1] = std::max(a[1], p[2]);
            }
        }
    return a;
}

// The area of a planar face from its loops: half the length of the summed
// Newell vectors (inner loops turn the other way and subtract).
inline double PlanarFaceArea(AX_ELEMENT* pzFace)
{
    P3 n = {0, 0, 0};
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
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
        for (size_t i = 0; i < v.size(); ++i) {
            const P3 c = steptest::Cross(v[i], v[(i + 1) % v.size()]);
            for (size_t k = 0; k < 3; ++k)
                n[k] += c[k];
        }
    }
    return 0.5 * std::sqrt(steptest::Dot(n, n));
}

inline double PlanarAreaOf(const std::vector<AX_ELEMENT*>& vFace)
{
    double d = 0;
    for (AX_ELEMENT* pz : vFace)
        d += PlanarFaceArea(pz);
    return d;
}

} // namespace rmtest

#endif
