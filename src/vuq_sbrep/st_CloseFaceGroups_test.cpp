#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_sbrep/CloseSFacePairTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class CloseGroupsTest : public closetest::CloseFixture {
protected:
    static StFaceGroup GroupOf(AX_ELEMENT* pFace) { return {{pFace, st_GetFaceDir(pFace)}}; }

    // The faces opposite across a wall of thickness t: top and bottom.
    void BuildWall(double t)
    {
        m_zWall = BuildThinWall(t);
        m_pTop = FaceAt(m_zWall, 2, t);
        m_pBottom = FaceAt(m_zWall, 2, 0.0);
        ASSERT_NE(nullptr, m_pTop);
        ASSERT_NE(nullptr, m_pBottom);
        m_mapBox = BoxMap(m_zWall.vFace);
    }
    int Run(double dRay, int nPoint, double dSpacing, int bMutual, int bFlip, const StFaceGroup& vGroup,
            const std::vector<StFaceGroup>& vCandidate, StPairedFaceGroupMap* pmap,
            StFaceCorrespondence* pmapCorr = nullptr, StSamplingCache* pmapCache = nullptr, int bKeepBoundary = 0)
    {
        return st_GetAllCloseFaceGroupFromOneFaceGroup(m_adTol, dRay, nPoint, dSpacing, 1.0, bMutual, bKeepBoundary,
                                                       bFlip, vGroup,
                                                       vCandidate, m_mapBox, pmapCache, pmap, pmapCorr);
    }

    axtest::BrepHandles m_zWall;
    AX_ELEMENT* m_pTop = nullptr;
    AX_ELEMENT* m_pBottom = nullptr;
    StFaceBoxMap m_mapBox;
};

// Rays of length 2 from the top into the material: a wall of 0.5 is found,
// every pair half a unit apart straight down; a block 3 thick is not.
TEST_F(CloseGroupsTest, AThinWallIsFoundAndAThickBlockIsNot)
{
    struct Case {
        double t;
        bool bFound;
    } const azCase[] = {{0.5, true}, {3.0, false}};
    for (const Case& c : azCase) {
        BuildWall(c.t);
        StPairedFaceGroupMap mapPaired;
        StSamplingCache mapCache;
        ASSERT_EQ(0, Run(2.0, 10, -1.0, 0, 0, GroupOf(m_pTop), {GroupOf(m_pBottom)}, &mapPaired, nullptr, &mapCache));
        EXPECT_EQ(1u, mapCache.count({m_pTop, 10})) << c.t;
        if (!c.bFound) {
            EXPECT_TRUE(mapPaired.empty()) << c.t;
            continue;
        }
        ASSERT_EQ(1u, mapPaired.size());
        const StPairedFaceGroup& z = mapPaired.at(0);
        // Ten interior points, and the boundary points merged in: the
        // spacing is the boundary length 40 over 10 points, three points on
        // each edge.
        EXPECT_EQ(10u + 12u, z.vPair.size());
        for (const StPointPair& p : z.vPair) {
            EXPECT_NEAR(c.t, p[2], 1e-9);
            EXPECT_NEAR(p[0], p[3], 1e-6);
            EXPECT_NEAR(p[1], p[4], 1e-6);
            EXPECT_NEAR(0.0, p[5], 1e-6);
        }
        EXPECT_NEAR(0.0, z.dMaxTaper, 1e-6);
        EXPECT_NEAR(0.0, z.dMeanTaper, 1e-6);
    }
}

// Across a slot of 0.4 the faces x = 4 and x = 4.4 face each other through
// the open space: found when the rays look out of the material only.
TEST_F(CloseGroupsTest, ASlotIsFoundLookingOutOfTheMaterial)
{
    const std::vector<axtest::BrepHandles> v = BuildSlot(0.4);
    AX_ELEMENT* pLeft = FaceAt(v[0], 0, 4.0);
    AX_ELEMENT* pRight = FaceAt(v[1], 0, 4.4);
    m_mapBox = BoxMap({pLeft, pRight});
    for (int bFlip : {0, 1}) {
        StPairedFaceGroupMap mapPaired;
        ASSERT_EQ(0, Run(1.0, 8, -1.0, 0, bFlip, GroupOf(pLeft), {GroupOf(pRight)}, &mapPaired));
        if (bFlip == 0) {
            EXPECT_TRUE(mapPaired.empty());
            continue;
        }
        ASSERT_EQ(1u, mapPaired.size());
        const StPairedFaceGroup& z = mapPaired.at(0);
        EXPECT_GE(z.vPair.size(), 8u);
        for (const StPointPair& p : z.vPair) {
            EXPECT_NEAR(4.0, p[0], 1e-9);
            EXPECT_NEAR(4.4, p[3], 1e-6);
            EXPECT_NEAR(p[1], p[4], 1e-6);
            EXPECT_NEAR(p[2], p[5], 1e-6);
        }
    }
}

// In the mutual mode the thickness check confirms the bottom, which stays,
// and the faces reached are handed out; outside it the correspondence
// output is not touched.
TEST_F(CloseGroupsTest, TheMutualModeConfirmsAndHandsOutCorrespondences)
{
    BuildWall(0.5);
    StPairedFaceGroupMap mapPaired;
    StFaceCorrespondence mapCorr;
    ASSERT_EQ(0, Run(2.0, 10, -1.0, 1, 0, GroupOf(m_pTop), {GroupOf(m_pBottom)}, &mapPaired, &mapCorr));
    EXPECT_EQ(1u, mapPaired.count(0));
    EXPECT_EQ((StFaceCorrespondence{{m_pTop, {m_pBottom}}}), mapCorr);

    StPairedFaceGroupMap mapOther;
    StFaceCorrespondence mapUntouched;
    ASSERT_EQ(0, Run(2.0, 10, -1.0, 0, 0, GroupOf(m_pTop), {GroupOf(m_pBottom)}, &mapOther, &mapUntouched));
    EXPECT_EQ(1u, mapOther.count(0));
    EXPECT_TRUE(mapUntouched.empty());
}

// A face listed in two candidate groups belongs to the first; a negative
// count samples 100 points.
TEST_F(CloseGroupsTest, ASharedFaceGoesToTheEarlierGroup)
{
    BuildWall(0.5);
    StPairedFaceGroupMap mapPaired;
    StSamplingCache mapCache;
    ASSERT_EQ(0, Run(2.0, -1, -1.0, 0, 0, GroupOf(m_pTop), {GroupOf(m_pBottom), GroupOf(m_pBottom)}, &mapPaired,
                     nullptr, &mapCache));
    ASSERT_EQ(1u, mapPaired.size());
    EXPECT_EQ(1u, mapPaired.count(0));
    ASSERT_EQ(1u, mapCache.count({m_pTop, 100}));
    EXPECT_EQ(100u, mapCache.at({m_pTop, 100}).size());
}

// A strip under one edge of a block's top is reached only by points on
// that edge: kept with the keep-boundary flag only, with the faces reached
// from the boundary.
TEST_F(CloseGroupsTest, WhatOnlyBoundaryPointsReachIsKeptWhenAsked)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBlock = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.5});
    const axtest::BrepHandles zStrip = axtest::AddBox(b, {0.99, -1, -1}, {0.02, 3, 0.5});
    AX_ELEMENT* pTop = FaceAt(zBlock, 2, 0.5);
    AX_ELEMENT* pUnder = FaceAt(zStrip, 2, -1.0);
    m_mapBox = BoxMap({pTop, pUnder});
    for (int bKeep : {0, 1}) {
        StPairedFaceGroupMap mapPaired;
        ASSERT_EQ(0, Run(4.0, 10, -1.0, 0, 0, GroupOf(pTop), {GroupOf(pUnder)}, &mapPaired, nullptr, nullptr, bKeep));
        if (bKeep == 0) {
            EXPECT_TRUE(mapPaired.empty());
            continue;
        }
        ASSERT_EQ(1u, mapPaired.size());
        const StPairedFaceGroup& z = mapPaired.at(0);
        EXPECT_FALSE(z.vPair.empty());
        for (const StPointPair& p : z.vPair) {
            EXPECT_NEAR(1.0, p[0], 1e-6);
            EXPECT_NEAR(-1.0, p[5], 1e-6);
        }
    }
}

// A count of 0, a spacing of 0 or NaN, or no result map: refused with 99
// and nothing recorded.
TEST_F(CloseGroupsTest, BadArgumentsAreRefused)
{
    BuildWall(0.5);
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int nPoint;
        double dSpacing;
    } const azCase[] = {{0, -1.0}, {10, 0.0}, {10, dNaN}};
    for (const Case& c : azCase) {
        QrvErrorLogScope zLog;
        StPairedFaceGroupMap mapPaired;
        EXPECT_EQ(99, Run(2.0, c.nPoint, c.dSpacing, 0, 0, GroupOf(m_pTop), {GroupOf(m_pBottom)}, &mapPaired))
            << c.nPoint << " " << c.dSpacing;
        EXPECT_TRUE(mapPaired.empty());
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, Run(2.0, 10, -1.0, 0, 0, GroupOf(m_pTop), {GroupOf(m_pBottom)}, nullptr));
    EXPECT_TRUE(zLog.Raised("pmapPairedFaceGroup != 0"));
}

} // namespace
