// Test support of general hole recognition: polyhedra built with the
// kernel's builders, with their faces by role and hand-worked volumes.
//
//   PocketBlock     a block L x D x H with rectangular pockets
//                   [a_i, b_i] x [c, e] of depth p cut into its top.
//                   Faces: 0 bottom, 1 top (one inner loop per pocket),
//                   2 front y = 0, 3 right, 4 back, 5 left, then per
//                   pocket the walls x = a, x = b, y = c, y = e and the
//                   floor.
//   NotchPlate      a plate L x D x H with a notch [a, b] x [0, e] cut
//                   through its thickness from the front y = 0: a through
//                   slot with walls x = a, y = e, x = b.
#ifndef GENERAL_HOLE_BLOCK_TEST_SUPPORT_H
#define GENERAL_HOLE_BLOCK_TEST_SUPPORT_H

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include <array>
#include <utility>
#include <vector>

namespace ghtest {

using steptest::BuiltBody;
using steptest::Polyhedron;

struct PocketBlockSize {
    double L = 20, D = 10, H = 4, c = 2, e = 6, p = 2;
    std::vector<std::pair<double, double>> vX = {{2, 6}}; // [a_i, b_i]
};
struct Pocket {
    std::array<AX_ELEMENT*, 4> apzWall = {}; // x = a, x = b, y = c, y = e
    AX_ELEMENT* pzFloor = nullptr;
    std::vector<AX_ELEMENT*> Faces() const { return {apzWall[0], apzWall[1], apzWall[2], apzWall[3], pzFloor}; }
};
struct PocketBlock : BuiltBody {
    std::vector<Pocket> vPocket;
    double dVolume = 0;
};

inline Polyhedron PocketBlockPolyhedron(const PocketBlockSize& s)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},   {s.L, 0, 0},   {s.L, s.D, 0},   {0, s.D, 0},   // 0-3
                 {0, 0, s.H}, {s.L, 0, s.H}, {s.L, s.D, s.H}, {0, s.D, s.H}}; // 4-7
    z.vFace = {
        {{0, 3, 2, 1}, {}}, // 0 bottom
        {{4, 5, 6, 7}, {}}, // 1 top
        {{0, 1, 5, 4}, {}}, // 2 front
        {{1, 2, 6, 5}, {}}, // 3 right
        {{2, 3, 7, 6}, {}}, // 4 back
        {{3, 0, 4, 7}, {}}, // 5 left
    };
    const double f = s.H - s.p;
    for (const auto& x : s.vX) {
        const int r = static_cast<int>(z.vCorner.size()), g = r + 4; // rim, floor
        for (double dz : {s.H, f})
            for (const std::array<double, 2>& q :
                 {std::array<double, 2>{x.first, s.c}, {x.second, s.c}, {x.second, s.e}, {x.first, s.e}})
                z.vCorner.push_back({q[0], q[1], dz});
        z.vFace[1].vvInner.push_back({r, r + 3, r + 2, r + 1});
        z.vFace.push_back({{g, g + 3, r + 3, r}, {}});         // wall x = a
        z.vFace.push_back({{g + 2, g + 1, r + 1, r + 2}, {}}); // wall x = b
        z.vFace.push_back({{g + 1, g, r, r + 1}, {}});         // wall y = c
        z.vFace.push_back({{g + 3, g + 2, r + 2, r + 3}, {}}); // wall y = e
        z.vFace.push_back({{g, g + 1, g + 2, g + 3}, {}});     // floor
    }
    return z;
}

inline PocketBlock AddPocketBlock(axtest::BrepBodyBuilder& b, const PocketBlockSize& s = {}, bool bReverse = false)
{
    PocketBlock z;
    static_cast<BuiltBody&>(z) = steptest::AddPolyhedron(b, PocketBlockPolyhedron(s), bReverse);
    z.dVolume = s.L * s.D * s.H;
    for (size_t i = 0; i < s.vX.size(); ++i) {
        const size_t k = 6 + 5 * i;
        z.vPocket.push_back({{z.Face(k), z.Face(k + 1), z.Face(k + 2), z.Face(k + 3)}, z.Face(k + 4)});
        z.dVolume -= (s.vX[i].second - s.vX[i].first) * (s.e - s.c) * s.p;
    }
    return z;
}

struct NotchPlateSize {
    double L = 10, D = 8, H = 2, a = 4, b = 6, e = 3;
};
struct NotchPlate : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzWall = {}; // x = a, y = e, x = b
    double dVolume = 0;
};

inline NotchPlate AddNotchPlate(axtest::BrepBodyBuilder& b, const NotchPlateSize& s = {}, bool bReverse = false)
{
    Polyhedron z;
    for (double dz : {0.0, s.H})
        for (const std::array<double, 2>& q : {std::array<double, 2>{0, 0}, {s.a, 0}, {s.a, s.e}, {s.b, s.e},
                                               {s.b, 0}, {s.L, 0}, {s.L, s.D}, {0, s.D}})
            z.vCorner.push_back({q[0], q[1], dz});
    z.vFace = {
        {{7, 6, 5, 4, 3, 2, 1, 0}, {}},       // 0 bottom
        {{8, 9, 10, 11, 12, 13, 14, 15}, {}}, // 1 top
        {{0, 1, 9, 8}, {}},                   // 2 front x < a
        {{4, 5, 13, 12}, {}},                 // 3 front x > b
        {{5, 6, 14, 13}, {}},                 // 4 right
        {{6, 7, 15, 14}, {}},                 // 5 back
        {{7, 0, 8, 15}, {}},                  // 6 left
        {{1, 2, 10, 9}, {}},                  // 7 wall x = a
        {{2, 3, 11, 10}, {}},                 // 8 wall y = e
        {{3, 4, 12, 11}, {}},                 // 9 wall x = b
    };
    NotchPlate zPlate;
    static_cast<BuiltBody&>(zPlate) = steptest::AddPolyhedron(b, z, bReverse);
    zPlate.apzWall = {zPlate.Face(7), zPlate.Face(8), zPlate.Face(9)};
    zPlate.dVolume = s.L * s.D * s.H - (s.b - s.a) * s.e * s.H;
    return zPlate;
}

} // namespace ghtest

#endif
