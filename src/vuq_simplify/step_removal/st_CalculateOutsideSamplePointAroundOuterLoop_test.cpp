#include "vuq_simplify/step_removal/st_CalculateOutsideSamplePointAroundOuterLoop.h"

#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"
#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class OutgoingVectors : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
};

TEST(OutgoingLines, CrossingIsStrictOnBothLines)
{
    struct Case {
        const char* acName;
        ST_SEGMENT a, b;
        bool bCross;
    };
    const Case aCase[] = {
        {"an X", {0, 0, 0, 2, 2, 0}, {0, 2, 0, 2, 0, 0}, true},
        {"parallel", {0, 0, 0, 2, 0, 0}, {0, 1, 0, 2, 1, 0}, false},
        {"short of the other line", {0, 0, 0, 1, 0, 0}, {2, -1, 0, 2, 1, 0}, false},
        {"touching at an end", {0, 0, 0, 2, 0, 0}, {1, 0, 0, 1, 2, 0}, false},
        {"z is not looked at", {0, 0, 5, 2, 2, -5}, {0, 2, 1, 2, 0, 9}, true},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(c.bCross, st_IsIntersecting2DLinePair(c.a, c.b)) << c.acName;
        EXPECT_EQ(c.bCross, st_IsIntersecting2DLinePair(c.b, c.a)) << c.acName;
    }
}

TEST(OutgoingLines, SmallAngleFromTheBoxSide)
{
    struct Case {
        int iSide, iAxis;
        double dAngle;
        bool bSmall;
    };
    const double d = M_PI / 180;
    const Case aCase[] = {
        {0, 0, 180 * d, true}, {0, 0, 125 * d, true},  {0, 0, 115 * d, false}, {0, 1, -90 * d, true},
        {0, 1, -155 * d, false}, {1, 0, 0, true},      {1, 0, -55 * d, true},  {1, 0, 65 * d, false},
        {1, 1, 90 * d, true},    {1, 1, 0, false},     {0, 0, -170 * d, true},
    };
    for (const Case& c : aCase) {
        const ST_SEGMENT z{1, 1, 0, 1 + std::cos(c.dAngle), 1 + std::sin(c.dAngle), 0};
        EXPECT_EQ(c.bSmall, st_IsSmallAngleFromBndDir(c.iSide, c.iAxis, z))
            << c.iSide << " " << c.iAxis << " " << c.dAngle / d;
    }
}

TEST_F(OutgoingVectors, SmoothingTakesUnflaggedNeighboursWithin120Degrees)
{
    const double s = std::sqrt(0.5);
    // 0 and 1 are 90 degrees apart, 2 is 135 degrees from 1 and 180 from 0.
    const std::vector<ST_VEC3> vV{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    std::vector<ST_VEC3> vW;
    ASSERT_EQ(0, st_SmoothOutgoingVector(vV, {0, 0, 0}, &vW));
    ASSERT_EQ(3u, vW.size());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR((ST_VEC3{s, s, 0})[static_cast<size_t>(k)], vW[0][static_cast<size_t>(k)], 1e-12);
        EXPECT_NEAR((ST_VEC3{0, 1, 0})[static_cast<size_t>(k)], vW[1][static_cast<size_t>(k)], 1e-12);
        EXPECT_NEAR((ST_VEC3{-s, s, 0})[static_cast<size_t>(k)], vW[2][static_cast<size_t>(k)], 1e-12);
    }
    // A flagged vector gives zero and is left out of its neighbours' sums.
    ASSERT_EQ(0, st_SmoothOutgoingVector(vV, {0, 1, 0}, &vW));
    EXPECT_EQ((ST_VEC3{0, 0, 0}), vW[1]);
    EXPECT_NEAR(1.0, vW[0][0], 1e-12);
    EXPECT_NEAR(-1.0, vW[2][0], 1e-12);
}

TEST_F(OutgoingVectors, NeighboursToCheckLieWithinTwiceTheSpacing)
{
    // Points on a line at 0, 1, 2, 3 and a far one at 10 (cyclic order).
    const std::vector<ST_VEC3> v{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {10, 0, 0}};
    int ai[2][2];
    ASSERT_EQ(0, st_GetId2CheckInt(v, 2, 1.0, ai));
    EXPECT_EQ(1, ai[0][0]);
    EXPECT_EQ(0, ai[0][1]);
    EXPECT_EQ(3, ai[1][0]);
    EXPECT_EQ(-1, ai[1][1]);
    ASSERT_EQ(0, st_GetId2CheckInt(v, 0, 1.0, ai));
    EXPECT_EQ(-1, ai[0][0]);
    EXPECT_EQ(1, ai[1][0]);
    EXPECT_EQ(2, ai[1][1]);
}

TEST_F(OutgoingVectors, ACrossingLineIsReAimedAtTheNearestGoodNeighbour)
{
    const std::vector<ST_VEC3> v{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    std::vector<int> viFlag{0, 0, 0, 0}, viCross{0, 1, 0, 0};
    size_t r = 99;
    ASSERT_EQ(0, st_GetReferencePoint4Repair(v, 1, viFlag, viCross, 1.0, &r));
    EXPECT_EQ(2u, r); // forward wins the tie
    viFlag[2] = 1;
    ASSERT_EQ(0, st_GetReferencePoint4Repair(v, 1, viFlag, viCross, 1.0, &r));
    EXPECT_EQ(0u, r);
    // Beyond four spacings the line stays as it was.
    ASSERT_EQ(0, st_GetReferencePoint4Repair(v, 1, viFlag, viCross, 0.2, &r));
    EXPECT_EQ(1u, r);
    std::vector<ST_VEC3> vVec{{0, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    std::vector<double> vLen{2, 2, 2, 2};
    ASSERT_EQ(0, st_RepairOutgoingVectorByGoodNeighbor(v, &vVec, &vLen, 1, 0));
    EXPECT_NEAR(std::sqrt(5.0), vLen[1], 1e-12);
    EXPECT_NEAR(-1 / std::sqrt(5.0), vVec[1][0], 1e-12);
    EXPECT_NEAR(2 / std::sqrt(5.0), vVec[1][1], 1e-12);
    // Aimed at itself: no direction.
    vVec[0] = {1, 0, 0};
    vLen[0] = 1;
    EXPECT_EQ(99, st_RepairOutgoingVectorByGoodNeighbor(v, &vVec, &vLen, 1, 0));
}

TEST_F(OutgoingVectors, CrossingLinesOfABoxSideKeepTheOuterOne)
{
    // Two lines leaving the minimum x side that cross: the one starting
    // further in (larger x) goes; on the maximum side the smaller x goes.
    const std::vector<ST_SEGMENT> v{{0, 0, 0, -2, 1, 0}, {0.5, 1, 0, -2, 0, 0}, {5, 0, 0, 7, 1, 0},
                                    {4.5, 1, 0, 7, 0, 0}};
    std::array<std::vector<size_t>, 4> avBucket;
    avBucket[0] = {0, 1};
    avBucket[2] = {2, 3};
    std::vector<int> viFlag(4, 0);
    ASSERT_EQ(0, st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase(v, avBucket, &viFlag));
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), viFlag);
}

TEST_F(OutgoingVectors, OutsidePointsAreSpreadEvenlyAlongTheVector)
{
    ST_SAMPLE_POINTS v;
    ASSERT_EQ(0, st_CreateOutSamplePointFromPointAndOutVec({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.6, 1.0, nullptr, &v));
    ASSERT_EQ(3u, v.size());
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(ST_SAMPLE_OUTSIDE, v[k].iKind);
        EXPECT_NEAR(2.6 * static_cast<double>(k + 1) / 3, v[k].adPoint[0], 1e-12);
        EXPECT_EQ(-1, v[k].iLoopTag);
    }
    // A length far beyond the spacing is refused rather than counted out.
    EXPECT_EQ(99, st_CreateOutSamplePointFromPointAndOutVec({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1e9, 1e-3, nullptr, &v));
}

// An isolated face counted as no group has no edge with two faces, so the
// dominant edge direction is zero; the given frame is kept and the outer
// boundary still gets its outside points (a zero frame put every line out
// of its box).
TEST_F(OutgoingVectors, AZeroEdgeDirectionKeepsTheGivenFrame)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    steptest::Polyhedron zSquare;
    zSquare.vCorner = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    zSquare.vFace = {{{0, 1, 2, 3}, {}}};
    // One planar face in a shell of its own.
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    std::vector<AX_ELEMENT*> vV;
    for (const auto& p : zSquare.vCorner)
        vV.push_back(b.AddVertex(p));
    std::vector<axtest::BrepEdgeUse> vUse;
    for (size_t k = 0; k < 4; ++k)
        vUse.push_back({b.AddLineEdge(vV[k], vV[(k + 1) % 4]), 1});
    AX_ELEMENT* pzFace = b.AddPlanarFace(pzShell, vUse);
    const st_ElementIdSet setAll{pzFace}, setIgnored;
    st_ElementIdSet setIgnoredBoundary;
    ST_SAMPLE_POINTS vPoint, vOutside;
    double dExtension = 0;
    ASSERT_EQ(0, st_CalcPoints4SurfaceCalculation(1.5, 1, &pzFace, 0, 1.0, setAll, setIgnored, &setIgnoredBoundary,
                                                  &vPoint, &dExtension, &vOutside));
    // One face: spacing 1, edge step 0.5, so one point at the middle of each
    // side; the three distances between them are 2 sqrt 2.
    size_t nEdgePoint = 0;
    for (const ST_SAMPLE_POINT& z : vPoint)
        nEdgePoint += z.iKind == ST_SAMPLE_ON_OUTER_EDGE ? 1 : 0;
    ASSERT_EQ(5u, vPoint.size());
    EXPECT_EQ(ST_SAMPLE_IN_FACE, vPoint[0].iKind);
    ASSERT_EQ(4u, nEdgePoint);
    EXPECT_NEAR(4 * std::sqrt(2.0), dExtension, 1e-9);
    EXPECT_TRUE(vOutside.empty());
    const ST_FRAME zFrame{1, 0, 0, 0, 1, 0, 0, 0, 1};
    ST_VEC3 e{9, 9, 9};
    ASSERT_EQ(0, st_ModifyTranslationMatrixByEdgeDir(vPoint, zFrame, 0, &e));
    EXPECT_EQ((ST_VEC3{0, 0, 0}), e);
    const size_t n0 = vPoint.size();
    ASSERT_EQ(0, st_CalculateOutsideSamplePointAroundOuterLoop(1, &pzFace, 0, &vPoint, zFrame, n0,
                                                               std::vector<unsigned char>(n0, 0), 2.0, 1.0, 100.0));
    size_t nOutside = 0;
    for (size_t i = n0; i < vPoint.size(); ++i) {
        EXPECT_EQ(ST_SAMPLE_OUTSIDE, vPoint[i].iKind);
        EXPECT_NEAR(0.0, vPoint[i].adPoint[2], 1e-9);
        const bool bOut = vPoint[i].adPoint[0] < -1e-9 || vPoint[i].adPoint[0] > 4 + 1e-9 ||
                          vPoint[i].adPoint[1] < -1e-9 || vPoint[i].adPoint[1] > 4 + 1e-9;
        EXPECT_TRUE(bOut) << vPoint[i].adPoint[0] << " " << vPoint[i].adPoint[1];
        ++nOutside;
    }
    EXPECT_GT(nOutside, 0u);
}

} // namespace
