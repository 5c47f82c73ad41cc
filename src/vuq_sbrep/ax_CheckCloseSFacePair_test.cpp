// Close and facing SFace pairs on S-breps made through the interface
// functions over boxes: a thin wall (its top and bottom close through the
// material), a clean block (nothing close) and a slot between two blocks
// (its walls facing through the open space).
#include "vuq_sbrep/ax_CheckCloseSFacePair.h"

#include "vuq_sbrep/CloseSFacePairTestSupport.h"
#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class CloseSFacePairTest : public closetest::CloseFixture {
protected:
    void SetUp() override
    {
        CloseFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // The box's S-brep; each SFace holds its face in the face's own sense.
    sbreptest::BoxSbrep Sbrep(const axtest::BrepHandles& z) { return sbreptest::BuildBoxSbrep(Body(), z); }
    static int32_t IdOf(AX_ELEMENT* pzFace)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pzFace, &i));
        return i;
    }
};

// The wall 0.5 thick pairs its top and bottom once (each seed finds the
// other, and both finds make one record), the face of the smaller id first
// and every point pair starting on it, 0.5 apart straight across. Side
// faces meet both at right angles and are not compared; across the block
// 10 thick nothing is within reach.
TEST_F(CloseSFacePairTest, AThinWallPairsItsTopAndBottomAndACleanBlockNothing)
{
    struct Case {
        double t;
        bool bFound;
    } const azCase[] = {{0.5, true}, {10.0, false}};
    for (const Case& c : azCase) {
        const axtest::BrepHandles zBox = BuildThinWall(c.t);
        sbreptest::BoxSbrep z = Sbrep(zBox);
        AxSFacePairList vPair;
        AxPointPairLists vPoints;
        StFaceCorrespondence mapCorr;
        ASSERT_EQ(0, ax_CheckCloseSFacePair(m_adTol, 1.0, 0.1, z.vSFace, &vPair, &vPoints, &mapCorr)) << c.t;
        EXPECT_TRUE(mapCorr.empty());
        if (!c.bFound) {
            EXPECT_TRUE(vPair.empty()) << c.t;
            EXPECT_TRUE(vPoints.empty()) << c.t;
            continue;
        }
        AX_ELEMENT* pTop = FaceAt(zBox, 2, c.t);
        AX_ELEMENT* pBottom = FaceAt(zBox, 2, 0.0);
        AX_ELEMENT* pFirst = IdOf(pTop) < IdOf(pBottom) ? pTop : pBottom;
        AX_ELEMENT* pSecond = pFirst == pTop ? pBottom : pTop;
        ASSERT_EQ(1u, vPair.size());
        EXPECT_EQ(z.mapSFace[pFirst], vPair[0].first);
        EXPECT_EQ(z.mapSFace[pSecond], vPair[0].second);
        ASSERT_EQ(1u, vPoints.size());
        ASSERT_FALSE(vPoints[0].empty());
        const double dFirstZ = pFirst == pTop ? c.t : 0.0;
        for (const StPointPair& p : vPoints[0]) {
            EXPECT_NEAR(dFirstZ, p[2], 1e-6);
            EXPECT_NEAR(c.t - dFirstZ, p[5], 1e-6);
            EXPECT_NEAR(p[0], p[3], 1e-6);
            EXPECT_NEAR(p[1], p[4], 1e-6);
        }
        // The one record holds what each seed found on its own.
        size_t nFromSeeds = 0;
        for (AX_ELEMENT* pSeed : {z.mapSFace[pTop], z.mapSFace[pBottom]}) {
            AxPointPairLists vOne;
            ASSERT_EQ(0, ax_GetAllCloseSFaceFromOneSFace(m_adTol, 1.0, 0.1, 0, {pSeed}, z.vSFace, nullptr, nullptr,
                                                         &vOne, nullptr));
            ASSERT_EQ(1u, vOne.size());
            nFromSeeds += vOne[0].size();
        }
        EXPECT_EQ(nFromSeeds, vPoints[0].size());
    }
}

// The order of the list does not change what is reported.
TEST_F(CloseSFacePairTest, AnotherOrderOfTheListGivesTheSamePairs)
{
    sbreptest::BoxSbrep z = Sbrep(BuildThinWall(0.5));
    AxSFacePairList vPair;
    AxPointPairLists vPoints;
    ASSERT_EQ(0, ax_CheckCloseSFacePair(m_adTol, 1.0, 0.1, z.vSFace, &vPair, &vPoints, nullptr));
    std::vector<AX_ELEMENT*> vReversed(z.vSFace.rbegin(), z.vSFace.rend());
    AxSFacePairList vPairR;
    AxPointPairLists vPointsR;
    ASSERT_EQ(0, ax_CheckCloseSFacePair(m_adTol, 1.0, 0.1, vReversed, &vPairR, &vPointsR, nullptr));
    EXPECT_EQ(vPair, vPairR);
    ASSERT_EQ(vPoints.size(), vPointsR.size());
    for (size_t i = 0; i < vPoints.size(); ++i)
        EXPECT_EQ(vPoints[i].size(), vPointsR[i].size());
}

// In the mutual mode the faces reached are handed out both ways; an SFace
// given as seed and candidate is never paired with itself.
TEST_F(CloseSFacePairTest, TheMutualModeGivesSymmetricCorrespondences)
{
    const axtest::BrepHandles zBox = BuildThinWall(0.5);
    sbreptest::BoxSbrep z = Sbrep(zBox);
    AX_ELEMENT* pTop = FaceAt(zBox, 2, 0.5);
    AX_ELEMENT* pBottom = FaceAt(zBox, 2, 0.0);
    AxSFacePairList vPair;
    StFaceCorrespondence mapCorr;
    ASSERT_EQ(0, ax_GetAllCloseSFaceFromOneSFace(m_adTol, 1.0, 0.1, 1, {z.mapSFace[pTop]},
                                                 {z.mapSFace[pTop], z.mapSFace[pBottom]}, nullptr, &vPair, nullptr,
                                                 &mapCorr));
    ASSERT_EQ(1u, vPair.size());
    EXPECT_NE(vPair[0].first, vPair[0].second);
    EXPECT_EQ((StFaceCorrespondence{{pTop, {pBottom}}, {pBottom, {pTop}}}), mapCorr);
}

// A wall whose top rises from 0.4 to 0.6 over its length of 10: top and
// bottom meet at atan(0.02), a taper of about half that along each ray.
// Reported under a taper limit of 0.1, not under one of 0.001.
TEST_F(CloseSFacePairTest, APairTaperedBeyondTheLimitIsNotReported)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zWedge = axtest::AddHexahedron(
        b, {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0.4}, {10, 0, 0.6}, {10, 10, 0.6}, {0, 10, 0.4}}});
    sbreptest::BoxSbrep z = Sbrep(zWedge);
    AX_ELEMENT* pBottom = FaceAt(zWedge, 2, 0.0);
    AX_ELEMENT* pTop = zWedge.vFace.at(1); // the top, second in the builder's order
    int bFacing = 0;
    double dTaper = -1.0;
    ASSERT_EQ(0, ax_IsFacingSFacePair2(1.0, 8, -1.0, 1.0, 0, 1, z.mapSFace[pBottom], z.mapSFace[pTop], &bFacing,
                                       &dTaper, nullptr));
    EXPECT_EQ(1, bFacing);
    EXPECT_GT(dTaper, 0.005);
    EXPECT_LT(dTaper, 0.021);
    struct Case {
        double dLimit;
        size_t nPair;
    } const azCase[] = {{0.1, 1u}, {0.001, 0u}};
    for (const Case& c : azCase) {
        AxSFacePairList vPair;
        ASSERT_EQ(0, ax_CheckCloseSFacePair(m_adTol, 1.0, c.dLimit, z.vSFace, &vPair, nullptr, nullptr));
        EXPECT_EQ(c.nPair, vPair.size()) << c.dLimit;
    }
}

int AnswerStop()
{
    return 1;
}

// A user interrupt between seeds ends the search with 99 and leaves the
// pair outputs as they were.
TEST_F(CloseSFacePairTest, AnInterruptEndsTheSearchWithoutWritingPairs)
{
    sbreptest::BoxSbrep z = Sbrep(BuildThinWall(0.5));
    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(AnswerStop);
    AxSFacePairList vPair = {{nullptr, nullptr}};
    AxPointPairLists vPoints;
    const int iRc = ax_CheckCloseSFacePair(m_adTol, 1.0, 0.1, z.vSFace, &vPair, &vPoints, nullptr);
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_EQ((AxSFacePairList{{nullptr, nullptr}}), vPair);
    EXPECT_TRUE(vPoints.empty());
}

// Bad arguments are refused, never answered with an empty result.
TEST_F(CloseSFacePairTest, BadArgumentsAreRefused)
{
    sbreptest::BoxSbrep z = Sbrep(BuildThinWall(0.5));
    QrvErrorLogScope zLog;
    AxSFacePairList vPair;
    for (double dDistance : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(99, ax_CheckCloseSFacePair(m_adTol, dDistance, 0.1, z.vSFace, &vPair, nullptr, nullptr));
    int bFacing = 0;
    EXPECT_EQ(99, ax_IsFacingSFaceGroupPair2(-1.0, 8, -1.0, 1.0, 0, 1, 1, nullptr, 1, z.vSFace.data(), nullptr,
                                             &bFacing, nullptr, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("apzSFace0 != 0 && apzSFace1 != 0"));
    AX_ELEMENT* apFace[1] = {FaceAt(BuildThinWall(0.5), 2, 0.5)};
    const int aiSense[1] = {0};
    EXPECT_EQ(99, ax_IsFacingFaceGroupPair2(1.0, 8, -1.0, 0, 1, apFace, aiSense, 1, apFace, aiSense, &bFacing,
                                            nullptr));
}

// The walls of a slot 0.4 wide face each other through the open space:
// found looking out in front of the faces, not looking into the material.
// Both sides' finds start on side 0.
TEST_F(CloseSFacePairTest, TheWallsOfASlotFaceEachOtherInFront)
{
    const std::vector<axtest::BrepHandles> v = BuildSlot(0.4);
    sbreptest::BoxSbrep zLeft = Sbrep(v[0]);
    sbreptest::BoxSbrep zRight = Sbrep(v[1]);
    AX_ELEMENT* pLeft = zLeft.mapSFace[FaceAt(v[0], 0, 4.0)];
    AX_ELEMENT* pRight = zRight.mapSFace[FaceAt(v[1], 0, 4.4)];
    for (int bFront : {0, 1}) {
        int bFacing = -1;
        double dTaper = 7.0;
        std::vector<StPointPair> vPoints;
        ASSERT_EQ(0, ax_IsFacingSFacePair2(1.0, 8, -1.0, 1.0, 0, bFront, pLeft, pRight, &bFacing, &dTaper, &vPoints));
        if (bFront == 1) {
            EXPECT_EQ(0, bFacing);
            EXPECT_EQ(7.0, dTaper);
            EXPECT_TRUE(vPoints.empty());
            continue;
        }
        EXPECT_EQ(1, bFacing);
        EXPECT_NEAR(0.0, dTaper, 1e-6);
        ASSERT_GE(vPoints.size(), 16u);
        for (const StPointPair& p : vPoints) {
            EXPECT_NEAR(4.0, p[0], 1e-6);
            EXPECT_NEAR(4.4, p[3], 1e-6);
        }
    }
    // The group form, sides given in either order, gives the same pairs.
    AX_ELEMENT* apSide0[2] = {pLeft, zLeft.vSFace[0] == pLeft ? zLeft.vSFace[1] : zLeft.vSFace[0]};
    AX_ELEMENT* apSide0R[2] = {apSide0[1], apSide0[0]};
    AxSFacePairList vPair;
    AxSFacePairList vPairR;
    int bFacing = 0;
    ASSERT_EQ(0, ax_IsFacingSFaceGroupPair2(1.0, 8, -1.0, 1.0, 0, 0, 2, apSide0, 1, &pRight, nullptr, &bFacing,
                                            nullptr, &vPair, nullptr));
    EXPECT_EQ(1, bFacing);
    ASSERT_EQ(0, ax_IsFacingSFaceGroupPair2(1.0, 8, -1.0, 1.0, 0, 0, 2, apSide0R, 1, &pRight, nullptr, &bFacing,
                                            nullptr, &vPairR, nullptr));
    EXPECT_EQ(vPair, vPairR);
    ASSERT_FALSE(vPair.empty());
}

// Two face groups across the thin wall face each other through the
// material, the point pairs starting on group A.
TEST_F(CloseSFacePairTest, FaceGroupsAcrossAThinWallFaceEachOther)
{
    const axtest::BrepHandles zBox = BuildThinWall(0.5);
    AX_ELEMENT* apTop[1] = {FaceAt(zBox, 2, 0.5)};
    AX_ELEMENT* apBottom[1] = {FaceAt(zBox, 2, 0.0)};
    const int aiTop[1] = {st_GetFaceDir(apTop[0])};
    const int aiBottom[1] = {st_GetFaceDir(apBottom[0])};
    int bFacing = 0;
    std::vector<StPointPair> vPoints;
    ASSERT_EQ(0, ax_IsFacingFaceGroupPair2(1.0, 8, -1.0, 0, 1, apTop, aiTop, 1, apBottom, aiBottom, &bFacing,
                                           &vPoints));
    EXPECT_EQ(1, bFacing);
    ASSERT_FALSE(vPoints.empty());
    for (const StPointPair& p : vPoints) {
        EXPECT_NEAR(0.5, p[2], 1e-6);
        EXPECT_NEAR(0.0, p[5], 1e-6);
    }
}

} // namespace
