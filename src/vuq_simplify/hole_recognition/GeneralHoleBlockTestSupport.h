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
//   KeywayPlate     a plate L x D x H with a keyway [a, b] x [0, e] cut
//                   from the front y = 0 down to the floor z = f: walls
//                   x = a, y = e, x = b and the floor. Faces: 0 bottom,
//                   1 top, 2 front, 3 right, 4 back, 5 left, 6 wall x = a,
//                   7 wall y = e, 8 wall x = b, 9 floor.
//   StepPocketBlock a block L x D whose top is at H for x < s and at h for
//                   x > s, with a pocket [s, b] x [c, e] of floor z = f cut
//                   into the lower top against the step: the riser x = s
//                   runs on down to the floor as the pocket's fourth side.
//                   Faces: 0 bottom, 1 upper top, 2 lower top, 3 front,
//                   4 back, 5 left, 6 right, 7 riser, 8 wall y = c,
//                   9 wall x = b, 10 wall y = e, 11 floor.
//   HolePlate       a plate L x D x H with the three general holes side by
//                   side: a notch [3, 6] x [0, 4] from the front, a square
//                   through hole [10, 14] x [3, 7] and a pocket
//                   [20, 24] x [3, 7] of depth p. Faces: 0 bottom, 1 top,
//                   2 front x < 3, 3 front x > 6, 4 right, 5 back, 6 left,
//                   7-9 the notch walls x = 3, y = 4, x = 6, 10-13 the
//                   hole walls x = 10, x = 14, y = 3, y = 7, 14-17 the
//                   pocket walls likewise, 18 its floor.
//   HoleIntoGroove  a block L x D x H with a groove [a, b] x [0, D] of
//                   height g along its bottom and a square hole
//                   [a, b] x [c, e] from the top down into the groove. The
//                   walls x = a and x = b are one T-shaped face each, the
//                   groove's ceiling two faces either side of the hole.
//                   Faces: 0, 1 bottom x < a, x > b, 2 top, 3 front,
//                   4 back, 5 left, 6 right, 7 wall x = a, 8 wall x = b,
//                   9 ceiling y < c, 10 ceiling y > e, 11 hole wall y = c,
//                   12 hole wall y = e.
//   HoleIntoTunnel  the same with the groove closed below: a tunnel
//                   [a, b] x [0, D] x [g0, g1] from front to back and the
//                   square hole from the top down into it, three openings.
//                   Faces: 0 bottom, 1 top, 2 front, 3 right, 4 back,
//                   5 left, 6 tunnel floor, 7 wall x = a, 8 wall x = b,
//                   9 ceiling y < c, 10 ceiling y > e, 11 hole wall y = c,
//                   12 hole wall y = e.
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

struct KeywayPlateSize {
    double L = 10, D = 8, H = 3, a = 4, b = 6, e = 3, f = 1;
};
struct KeywayPlate : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzWall = {}; // x = a, y = e, x = b
    AX_ELEMENT* pzFloor = nullptr;
    double dVolume = 0;
};

inline KeywayPlate AddKeywayPlate(axtest::BrepBodyBuilder& b, const KeywayPlateSize& s = {}, bool bReverse = false)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},     {s.L, 0, 0},   {s.L, s.D, 0},   {0, s.D, 0},                    // 0-3
                 {0, 0, s.H},   {s.a, 0, s.H}, {s.a, s.e, s.H}, {s.b, s.e, s.H}, {s.b, 0, s.H}, // 4-8
                 {s.L, 0, s.H}, {s.L, s.D, s.H}, {0, s.D, s.H},                                 // 9-11
                 {s.a, 0, s.f}, {s.a, s.e, s.f}, {s.b, s.e, s.f}, {s.b, 0, s.f}};               // 12-15
    z.vFace = {
        {{0, 3, 2, 1}, {}},                     // 0 bottom
        {{4, 5, 6, 7, 8, 9, 10, 11}, {}},       // 1 top
        {{0, 1, 9, 8, 15, 12, 5, 4}, {}},       // 2 front
        {{1, 2, 10, 9}, {}},                    // 3 right
        {{2, 3, 11, 10}, {}},                   // 4 back
        {{3, 0, 4, 11}, {}},                    // 5 left
        {{12, 13, 6, 5}, {}},                   // 6 wall x = a
        {{13, 14, 7, 6}, {}},                   // 7 wall y = e
        {{14, 15, 8, 7}, {}},                   // 8 wall x = b
        {{12, 15, 14, 13}, {}},                 // 9 floor
    };
    KeywayPlate zPlate;
    static_cast<BuiltBody&>(zPlate) = steptest::AddPolyhedron(b, z, bReverse);
    zPlate.apzWall = {zPlate.Face(6), zPlate.Face(7), zPlate.Face(8)};
    zPlate.pzFloor = zPlate.Face(9);
    zPlate.dVolume = s.L * s.D * s.H - (s.b - s.a) * s.e * (s.H - s.f);
    return zPlate;
}

struct StepPocketSize {
    double L = 10, D = 8, H = 4, s = 4, h = 3, b = 6, c = 3, e = 5, f = 1;
};
struct StepPocketBlock : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzWall = {}; // y = c, x = b, y = e
    AX_ELEMENT *pzRiser = nullptr, *pzFloor = nullptr, *pzLowerTop = nullptr;
    double dVolume = 0;
};

inline StepPocketBlock AddStepPocketBlock(axtest::BrepBodyBuilder& b, const StepPocketSize& s = {},
                                          bool bReverse = false)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},       {s.L, 0, 0},     {s.L, s.D, 0},   {0, s.D, 0},      // 0-3
                 {0, 0, s.H},     {s.s, 0, s.H},   {s.s, s.D, s.H}, {0, s.D, s.H},    // 4-7
                 {s.s, 0, s.h},   {s.L, 0, s.h},   {s.L, s.D, s.h}, {s.s, s.D, s.h},  // 8-11
                 {s.s, s.c, s.h}, {s.b, s.c, s.h}, {s.b, s.e, s.h}, {s.s, s.e, s.h},  // 12-15
                 {s.s, s.c, s.f}, {s.b, s.c, s.f}, {s.b, s.e, s.f}, {s.s, s.e, s.f}}; // 16-19
    z.vFace = {
        {{0, 3, 2, 1}, {}},                       // 0 bottom
        {{4, 5, 6, 7}, {}},                       // 1 upper top
        {{8, 9, 10, 11, 15, 14, 13, 12}, {}},     // 2 lower top
        {{0, 1, 9, 8, 5, 4}, {}},                 // 3 front
        {{2, 3, 7, 6, 11, 10}, {}},               // 4 back
        {{3, 0, 4, 7}, {}},                       // 5 left
        {{1, 2, 10, 9}, {}},                      // 6 right
        {{8, 12, 16, 19, 15, 11, 6, 5}, {}},      // 7 riser
        {{17, 16, 12, 13}, {}},                   // 8 wall y = c
        {{18, 17, 13, 14}, {}},                   // 9 wall x = b
        {{19, 18, 14, 15}, {}},                   // 10 wall y = e
        {{16, 17, 18, 19}, {}},                   // 11 floor
    };
    StepPocketBlock zBlock;
    static_cast<BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z, bReverse);
    zBlock.apzWall = {zBlock.Face(8), zBlock.Face(9), zBlock.Face(10)};
    zBlock.pzRiser = zBlock.Face(7);
    zBlock.pzFloor = zBlock.Face(11);
    zBlock.pzLowerTop = zBlock.Face(2);
    zBlock.dVolume = s.s * s.D * s.H + (s.L - s.s) * s.D * s.h - (s.b - s.s) * (s.e - s.c) * (s.h - s.f);
    return zBlock;
}

struct HolePlateSize {
    double L = 30, D = 10, H = 4, p = 2;
};
struct HolePlate : BuiltBody {
    std::array<AX_ELEMENT*, 3> apzNotchWall = {};
    std::array<AX_ELEMENT*, 4> apzHoleWall = {};
    Pocket zPocket;
    double dVolume = 0;
};

inline HolePlate AddHolePlate(axtest::BrepBodyBuilder& b, const HolePlateSize& s = {}, bool bReverse = false)
{
    const double a = 3, bb = 6, e = 4;       // notch
    const double ha = 10, hb = 14, c = 3, he = 7; // hole, and the pocket's y range
    const double pa = 20, pb = 24, f = s.H - s.p;
    Polyhedron z;
    for (double dz : {0.0, s.H})
        for (const std::array<double, 2>& q :
             {std::array<double, 2>{0, 0}, {a, 0}, {a, e}, {bb, e}, {bb, 0}, {s.L, 0}, {s.L, s.D}, {0, s.D}})
            z.vCorner.push_back({q[0], q[1], dz});
    auto square = [&](double x0, double x1, double dz) {
        for (const std::array<double, 2>& q : {std::array<double, 2>{x0, c}, {x1, c}, {x1, he}, {x0, he}})
            z.vCorner.push_back({q[0], q[1], dz});
    };
    square(ha, hb, 0);   // 16-19
    square(ha, hb, s.H); // 20-23
    square(pa, pb, s.H); // 24-27 pocket rim
    square(pa, pb, f);   // 28-31 pocket floor
    z.vFace = {
        {{7, 6, 5, 4, 3, 2, 1, 0}, {{16, 17, 18, 19}}},                       // 0 bottom
        {{8, 9, 10, 11, 12, 13, 14, 15}, {{20, 23, 22, 21}, {24, 27, 26, 25}}}, // 1 top
        {{0, 1, 9, 8}, {}},                                                   // 2 front x < 3
        {{4, 5, 13, 12}, {}},                                                 // 3 front x > 6
        {{5, 6, 14, 13}, {}},                                                 // 4 right
        {{6, 7, 15, 14}, {}},                                                 // 5 back
        {{7, 0, 8, 15}, {}},                                                  // 6 left
        {{1, 2, 10, 9}, {}},                                                  // 7 notch x = 3
        {{2, 3, 11, 10}, {}},                                                 // 8 notch y = 4
        {{3, 4, 12, 11}, {}},                                                 // 9 notch x = 6
        {{16, 19, 23, 20}, {}},                                               // 10 hole x = 10
        {{18, 17, 21, 22}, {}},                                               // 11 hole x = 14
        {{17, 16, 20, 21}, {}},                                               // 12 hole y = 3
        {{19, 18, 22, 23}, {}},                                               // 13 hole y = 7
        {{28, 31, 27, 24}, {}},                                               // 14 pocket x = 20
        {{30, 29, 25, 26}, {}},                                               // 15 pocket x = 24
        {{29, 28, 24, 25}, {}},                                               // 16 pocket y = 3
        {{31, 30, 26, 27}, {}},                                               // 17 pocket y = 7
        {{28, 29, 30, 31}, {}},                                               // 18 pocket floor
    };
    HolePlate zPlate;
    static_cast<BuiltBody&>(zPlate) = steptest::AddPolyhedron(b, z, bReverse);
    zPlate.apzNotchWall = {zPlate.Face(7), zPlate.Face(8), zPlate.Face(9)};
    zPlate.apzHoleWall = {zPlate.Face(10), zPlate.Face(11), zPlate.Face(12), zPlate.Face(13)};
    zPlate.zPocket = {{zPlate.Face(14), zPlate.Face(15), zPlate.Face(16), zPlate.Face(17)}, zPlate.Face(18)};
    zPlate.dVolume = s.L * s.D * s.H - (bb - a) * e * s.H - (hb - ha) * (he - c) * s.H - (pb - pa) * (he - c) * s.p;
    return zPlate;
}

struct HoleIntoGrooveSize {
    double L = 10, D = 8, H = 4, a = 4, b = 6, g = 1, c = 3, e = 5;
};
struct HoleIntoGroove : BuiltBody {
    std::array<AX_ELEMENT*, 4> apzRimFace = {}; // x = a, x = b, y = c, y = e
    std::array<AX_ELEMENT*, 2> apzCeiling = {}; // y < c, y > e
    double dVolume = 0;
};

inline HoleIntoGroove AddHoleIntoGroove(axtest::BrepBodyBuilder& b, const HoleIntoGrooveSize& s = {},
                                        bool bReverse = false)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},       {s.a, 0, 0},     {s.a, s.D, 0},   {0, s.D, 0},      // 0-3
                 {s.b, 0, 0},     {s.L, 0, 0},     {s.L, s.D, 0},   {s.b, s.D, 0},    // 4-7
                 {0, 0, s.H},     {s.L, 0, s.H},   {s.L, s.D, s.H}, {0, s.D, s.H},    // 8-11
                 {s.a, 0, s.g},   {s.b, 0, s.g},   {s.b, s.D, s.g}, {s.a, s.D, s.g},  // 12-15
                 {s.a, s.c, s.g}, {s.b, s.c, s.g}, {s.b, s.e, s.g}, {s.a, s.e, s.g},  // 16-19
                 {s.a, s.c, s.H}, {s.b, s.c, s.H}, {s.b, s.e, s.H}, {s.a, s.e, s.H}}; // 20-23
    z.vFace = {
        {{3, 2, 1, 0}, {}},                        // 0 bottom x < a
        {{7, 6, 5, 4}, {}},                        // 1 bottom x > b
        {{8, 9, 10, 11}, {{20, 23, 22, 21}}},      // 2 top
        {{0, 1, 12, 13, 4, 5, 9, 8}, {}},          // 3 front
        {{6, 7, 14, 15, 2, 3, 11, 10}, {}},        // 4 back
        {{3, 0, 8, 11}, {}},                       // 5 left
        {{5, 6, 10, 9}, {}},                       // 6 right
        {{1, 2, 15, 19, 23, 20, 16, 12}, {}},      // 7 wall x = a
        {{13, 17, 21, 22, 18, 14, 7, 4}, {}},      // 8 wall x = b
        {{16, 17, 13, 12}, {}},                    // 9 ceiling y < c
        {{15, 14, 18, 19}, {}},                    // 10 ceiling y > e
        {{17, 16, 20, 21}, {}},                    // 11 hole wall y = c
        {{19, 18, 22, 23}, {}},                    // 12 hole wall y = e
    };
    HoleIntoGroove zBlock;
    static_cast<BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z, bReverse);
    zBlock.apzRimFace = {zBlock.Face(7), zBlock.Face(8), zBlock.Face(11), zBlock.Face(12)};
    zBlock.apzCeiling = {zBlock.Face(9), zBlock.Face(10)};
    const double w = s.b - s.a;
    zBlock.dVolume = s.L * s.D * s.H - w * s.D * s.g - w * (s.e - s.c) * (s.H - s.g);
    return zBlock;
}

struct HoleIntoTunnelSize {
    double L = 10, D = 8, H = 5, a = 4, b = 6, g0 = 1, g1 = 2, c = 3, e = 5;
};
struct HoleIntoTunnel : BuiltBody {
    std::vector<AX_ELEMENT*> vWall; // faces 6-12
    double dVolume = 0;
};

inline HoleIntoTunnel AddHoleIntoTunnel(axtest::BrepBodyBuilder& b, const HoleIntoTunnelSize& s = {},
                                        bool bReverse = false)
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0},         {s.L, 0, 0},        {s.L, s.D, 0},      {0, s.D, 0},         // 0-3
                 {0, 0, s.H},       {s.L, 0, s.H},      {s.L, s.D, s.H},    {0, s.D, s.H},       // 4-7
                 {s.a, 0, s.g0},    {s.b, 0, s.g0},     {s.b, 0, s.g1},     {s.a, 0, s.g1},      // 8-11
                 {s.a, s.D, s.g0},  {s.b, s.D, s.g0},   {s.b, s.D, s.g1},   {s.a, s.D, s.g1},    // 12-15
                 {s.a, s.c, s.g1},  {s.b, s.c, s.g1},   {s.b, s.e, s.g1},   {s.a, s.e, s.g1},    // 16-19
                 {s.a, s.c, s.H},   {s.b, s.c, s.H},    {s.b, s.e, s.H},    {s.a, s.e, s.H}};    // 20-23
    z.vFace = {
        {{0, 3, 2, 1}, {}},                   // 0 bottom
        {{4, 5, 6, 7}, {{20, 23, 22, 21}}},   // 1 top
        {{0, 1, 5, 4}, {{8, 11, 10, 9}}},     // 2 front
        {{1, 2, 6, 5}, {}},                   // 3 right
        {{2, 3, 7, 6}, {{12, 13, 14, 15}}},   // 4 back
        {{3, 0, 4, 7}, {}},                   // 5 left
        {{8, 9, 13, 12}, {}},                 // 6 tunnel floor
        {{8, 12, 15, 19, 23, 20, 16, 11}, {}}, // 7 wall x = a
        {{10, 17, 21, 22, 18, 14, 13, 9}, {}}, // 8 wall x = b
        {{16, 17, 10, 11}, {}},               // 9 ceiling y < c
        {{15, 14, 18, 19}, {}},               // 10 ceiling y > e
        {{17, 16, 20, 21}, {}},               // 11 hole wall y = c
        {{19, 18, 22, 23}, {}},               // 12 hole wall y = e
    };
    HoleIntoTunnel zBlock;
    static_cast<BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z, bReverse);
    for (size_t i = 6; i <= 12; ++i)
        zBlock.vWall.push_back(zBlock.Face(i));
    const double w = s.b - s.a;
    zBlock.dVolume = s.L * s.D * s.H - w * s.D * (s.g1 - s.g0) - w * (s.e - s.c) * (s.H - s.g1);
    return zBlock;
}

} // namespace ghtest

#endif
