// Distances of bounded planes, rounding to a step, class boxes and the
// point-in-loop test against hand-worked values.
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace vuq;

TEST(PlaneStepRoundingTest, RoundsHalfUpAndFloorsTowardsMinusInfinity)
{
    struct Case {
        double a, b, dRound, dFloor;
    };
    const Case aCase[] = {
        {7.6, 5.0, 10.0, 5.0}, {7.5, 5.0, 10.0, 5.0}, {7.4, 5.0, 5.0, 5.0},
        {1.8, 0.5, 2.0, 1.5},  {-0.5, 1.0, 0.0, -1.0}, {-7.6, 5.0, -10.0, -10.0},
        // More steps than a 32-bit count holds.
        {3.0e9 + 0.6, 1.0, 3.0e9 + 1.0, 3.0e9}, {-5.0e12 - 0.25, 0.5, -5.0e12, -5.0e12 - 0.5},
        // No step: the value stays.
        {3.3, 0.0, 3.3, 3.3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.a << " by " << c.b);
        EXPECT_DOUBLE_EQ(c.dRound, st_RoundToStep(c.a, c.b));
        EXPECT_DOUBLE_EQ(c.dFloor, st_FloorToStep(c.a, c.b));
    }
}

TEST(PlaneDistanceTest, BoundedPatchesGiveTheirGapOrZero)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const double r4[4] = {-2, -2, 2, 2};
    struct Case {
        const char* acName;
        double adOrigin2[3];
        const double* pdU2;
        const double* pdV2;
        double adRange2[4];
        double dExpected;
    };
    const Case aCase[] = {
        // One coplanar patch holds the other's origin.
        {"coplanar inside", {1, 1, 0}, x, y, {-0.5, -0.5, 0.5, 0.5}, 0.0},
        // Parallel, each origin over the other's range.
        {"parallel above", {0.5, 0, 3}, x, y, {-1, -1, 1, 1}, 3.0},
        // Coplanar, side by side with a gap of 1 along x.
        {"coplanar apart", {4, 0, 0}, x, y, {-1, -1, 1, 1}, 1.0},
        // Standing on the first patch's edge, 1 above its plane and 1 out.
        {"perpendicular", {3, 0, 1}, y, z, {-1, 0, 1, 2}, std::sqrt(2.0)},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_NEAR(c.dExpected, st_CalcDistBetweenPlane(o, x, y, r4, c.adOrigin2, c.pdU2, c.pdV2, c.adRange2), 1e-12);
        // The measure does not depend on the order of the two patches.
        EXPECT_NEAR(c.dExpected, st_CalcDistBetweenPlane(c.adOrigin2, c.pdU2, c.pdV2, c.adRange2, o, x, y, r4), 1e-12);
    }
}

TEST(PlaneDistanceTest, ItemsOfOneAxisAreMeasuredInTheirBasicPlanes)
{
    ST_PLANE_VALIDATION_DATA_SFACE zA(nullptr), zB(nullptr);
    // A: the plane z = 0 over x in [0, 4], y in [0, 2]; B: z = 2.5 over
    // x in [3, 5], y in [1, 3]: they overlap in x and y.
    const double aadA[2][3] = {{0, 0, 0}, {4, 2, 0}}, aadB[2][3] = {{3, 1, 2.5}, {5, 3, 2.5}};
    const double adPA[3] = {2, 1, 0}, adPB[3] = {4, 2, 2.5};
    for (int k = 0; k < 3; ++k) {
        zA.m_adPnt[k] = adPA[k], zB.m_adPnt[k] = adPB[k];
        for (int s = 0; s < 2; ++s)
            zA.m_aadBndBox[s][k] = aadA[s][k], zB.m_aadBndBox[s][k] = aadB[s][k];
    }
    zA.m_eAxis = zB.m_eAxis = 2;
    EXPECT_NEAR(2.5, st_CalcDistByBasicPlane(&zA, &zB), 1e-12);
    // B moved away along x beyond A: 1 across in x, 2.5 in z.
    zB.m_adPnt[0] = 6.0, zB.m_aadBndBox[0][0] = 5.0, zB.m_aadBndBox[1][0] = 7.0;
    EXPECT_NEAR(std::sqrt(1.0 + 2.5 * 2.5), st_CalcDistByBasicPlane(&zA, &zB), 1e-12);
    zA.m_eAxis = 3;
    EXPECT_EQ(-1.0, st_CalcDistByBasicPlane(&zA, &zB));
}

TEST(PlaneClassBoxTest, CentreAndHalfExtentsOfThePoints)
{
    ST_PLANE_CALC_DATA z;
    EXPECT_EQ(0, st_CalcBoundingBox4OneClass(&z));
    for (double d : z.m_adBox)
        EXPECT_EQ(0.0, d); // an empty class is left as it was
    for (const std::array<double, 3>& p :
         std::vector<std::array<double, 3>>{{1, -2, 3}, {5, 0, 3}, {2, 4, -1}}) {
        ST_SAMPLE_POINT s{{p[0], p[1], p[2]}, {0, 0, 1}, 1.0};
        z.m_vecPoint.push_back(s);
    }
    EXPECT_EQ(0, st_CalcBoundingBox4OneClass(&z));
    const double adExpected[6] = {3, 1, 1, 2, 3, 2};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(adExpected[k], z.m_adBox[k]) << k;
}

// The square (0, 0)-(4, 4) walked counter-clockwise; a second loop repeats
// a corner, which makes a zero-length edge.
TEST(PolyLoopIncludePntTest, InsideOnAndOutsideOfAnAxisParallelLoop)
{
    const std::vector<ST_POLY_LOOP_VERTEX> vSquare = {{{0, 0}, 0}, {{4, 0}, 1}, {{4, 4}, 0}, {{0, 4}, 1}};
    const std::vector<ST_POLY_LOOP_VERTEX> vRepeated = {{{0, 0}, 0}, {{4, 0}, 0}, {{4, 0}, 1}, {{4, 4}, 0},
                                                        {{0, 4}, 1}};
    // An L: the square without its upper right quarter.
    const std::vector<ST_POLY_LOOP_VERTEX> vL = {{{0, 0}, 0}, {{4, 0}, 1}, {{4, 2}, 0},
                                                 {{2, 2}, 1}, {{2, 4}, 0}, {{0, 4}, 1}};
    struct Case {
        const char* acName;
        const std::vector<ST_POLY_LOOP_VERTEX>* pvLoop;
        double adPnt[2];
        int iResult;
    };
    const Case aCase[] = {
        {"centre", &vSquare, {2, 2}, -1},
        {"right of it", &vSquare, {5, 2}, 1},
        {"above it", &vSquare, {2, 5}, 1},
        {"closer than tol across the lower edge", &vSquare, {2, 0.0005}, 0},
        {"on the right edge", &vSquare, {4, 2}, 0},
        {"centre, repeated corner", &vRepeated, {2, 2}, -1},
        {"outside, repeated corner", &vRepeated, {6, 1}, 1},
        {"in the L's foot", &vL, {3, 1}, -1},
        {"in the L's missing quarter", &vL, {3, 3}, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iResult = 7;
        EXPECT_EQ(0, st_CheckPolyLoopIncludePnt(0.001, c.adPnt, *c.pvLoop, nullptr, &iResult));
        EXPECT_EQ(c.iResult, iResult);
    }
    QrvErrorLogScope zLog;
    const double adPnt[2] = {1, 1};
    EXPECT_EQ(99, st_CheckPolyLoopIncludePnt(0.001, adPnt, vSquare, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CheckPolyLoopIncludePnt", "pfIO"));
}

} // namespace
