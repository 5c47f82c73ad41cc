#include "vuq_simplify/step_recognition/sp_CheckAllStepInBody.h"

#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"
#include "vuq_simplify/step_recognition/st_SearchF1Chain2.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include <gtest/gtest.h>

namespace {

class SimpleStepTest : public steptest::SimpleStepFixture {};

using FaceSets = std::vector<std::set<int>>;

// The riser (face 5) goes with the tread whose far wall stands nearer to
// it: the upper tread (face 6, wall 4 away against 8) on the stepped block;
// the lower tread (face 4) when the riser stands at y = 8 instead.
TEST_F(SimpleStepTest, SteppedBlockGivesRiserWithTheTreadOfTheNearerWall)
{
    struct Case {
        const char* acName;
        double dRiserY;
        std::set<int> sStep;
    };
    const Case aCase[] = {
        {"riser at y = 4", 4.0, {5, 6}},
        {"riser at y = 8", 8.0, {4, 5}},
    };
    for (const Case& c : aCase) {
        const axtest::BrepHandles z =
            BuildPrism({{0, 0}, {12, 0}, {12, 5}, {c.dRiserY, 5}, {c.dRiserY, 7}, {0, 7}}, 10.0);
        const double dLimit = kLimit;
        ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &dLimit)) << c.acName;
        EXPECT_EQ((FaceSets{c.sStep}), StepFaceIndices(z)) << c.acName;
        EXPECT_TRUE(AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).empty()) << c.acName;
    }
}

TEST_F(SimpleStepTest, FaceOrderDoesNotChangeTheStep)
{
    const axtest::BrepHandles z = BuildSteppedBlockShuffled();
    const double dLimit = kLimit;
    ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &dLimit));
    FaceSets vInPrismOrder;
    for (const std::set<int>& s : StepFaceIndices(z)) {
        std::set<int> t;
        for (int i : s)
            t.insert(kShuffle[i]);
        vInPrismOrder.push_back(t);
    }
    EXPECT_EQ((FaceSets{{5, 6}}), vInPrismOrder);
}

// No step: a box without narrow faces; a riser higher than the limit; a
// plate thinner than the limit, whose narrow sides close a ring between
// two faces that face away from each other (the ring's closed-chain
// attribute goes again).
TEST_F(SimpleStepTest, NothingWithoutARiserBetweenTwoLevels)
{
    struct Case {
        const char* acName;
        std::vector<chamfertest::Point2> vProfile;
        double dLimit;
    };
    const Case aCase[] = {
        {"plain box", {{0, 0}, {12, 0}, {12, 7}, {0, 7}}, kLimit},
        {"riser higher than the limit", {{0, 0}, {12, 0}, {12, 5}, {4, 5}, {4, 7}, {0, 7}}, 1.5},
        {"thin plate", {{0, 0}, {12, 0}, {12, 0.5}, {0, 0.5}}, kLimit},
    };
    for (const Case& c : aCase) {
        const axtest::BrepHandles z = BuildPrism(c.vProfile, 10.0);
        ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &c.dLimit)) << c.acName;
        EXPECT_TRUE(StepFaceIndices(z).empty()) << c.acName;
        EXPECT_TRUE(AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).empty()) << c.acName;
    }
}

TEST_F(SimpleStepTest, SearchFromTheRiserGivesTheSameStep)
{
    const axtest::BrepHandles z = BuildSteppedBlock();
    ASSERT_EQ(0, sp_CheckStepFromFace(kLimit, Body(), z.vFace[5]));
    EXPECT_EQ((FaceSets{{5, 6}}), StepFaceIndices(z));
    // A face already in a step starts nothing new.
    ASSERT_EQ(0, sp_CheckStepFromFace(kLimit, Body(), z.vFace[5]));
    EXPECT_EQ(1u, StepFaceIndices(z).size());
}

TEST_F(SimpleStepTest, ModelFormRecognisesEveryBody)
{
    const axtest::BrepHandles zStep = BuildSteppedBlock();
    _AX_BODY* pzStepBody = m_pzBody;
    BuildPlainBox();
    ASSERT_EQ(0, sp_CheckAllStepInModel(kLimit));
    EXPECT_TRUE(AttrsOfType(AX_SP_STEP).empty());
    m_pzBody = pzStepBody;
    EXPECT_EQ((FaceSets{{5, 6}}), StepFaceIndices(zStep));
}

TEST_F(SimpleStepTest, NullHeightLimitIsRefused)
{
    BuildSteppedBlock();
    EXPECT_NE(0, sp_CheckAllStepInBody(Body(), nullptr));
}

} // namespace

namespace {

class SimpleStepRingTest : public steptest::SimpleStepFixture {};

TEST_F(SimpleStepRingTest, FixturesAreClosedShells)
{
    BuildBossOnPlate();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    BuildPocketInBoss();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The boss walls are a closed chain; the boss top, bounded by it with no
// inner loop, goes with them; the plate top, whose outer loop is the
// plate's border, does not.
TEST_F(SimpleStepRingTest, BossRingGoesWithTheBossTop)
{
    const axtest::BrepHandles z = BuildBossOnPlate();
    const double dLimit = kLimit;
    ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &dLimit));
    EXPECT_EQ((FaceSets{{6, 7, 8, 9, 10}}), StepFaceIndices(z));
    EXPECT_TRUE(AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).empty());
}

// The boss [3, 3.5]^2, 1 high: each wall is narrower across (0.5) than
// high, so its sliver sides run up the wall and the first search finds no
// ring; the second search takes the walls the other way round and closes
// the ring round the boss top.
TEST_F(SimpleStepRingTest, TallNarrowBossWallsAreTakenTheOtherWayRound)
{
    const axtest::BrepHandles z = BuildBossOnPlate(3, 3.5, 6);
    // Upright sides (the wall's edges of length 1) unless rotated, then the
    // wall's top and foot (length 0.5).
    for (bool bRotating : {false, true}) {
        bool bSliver = false;
        std::array<StElementList, 2> avSide;
        StElementList vEnd;
        ASSERT_EQ(0, st_IsSliverFace(kLimit + 0.01, z.vFace[6], false, bRotating, &bSliver, &avSide, &vEnd));
        ASSERT_TRUE(bSliver);
        for (const StElementList& vSide : avSide) {
            ASSERT_EQ(1u, vSide.size());
            EXPECT_NEAR(bRotating ? 0.5 : 1.0, sp_CalcUvc3DCurveLength(vSide[0]), 1e-9);
        }
    }
    StF1Chain zChain;
    ASSERT_EQ(0, st_SearchF1Chain2(kLimit + 0.01, Body(), z.vFace[6], false, false, &zChain));
    EXPECT_EQ(ST_F1_CHAIN_CLOSED, zChain.iType);
    EXPECT_EQ(4u, zChain.vFace.size());
    const double dLimit = kLimit;
    ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &dLimit));
    EXPECT_EQ((FaceSets{{6, 7, 8, 9, 10}}), StepFaceIndices(z));
}

// From one face the closed chain keeps its closed-face-chain attribute.
TEST_F(SimpleStepRingTest, SearchFromOneWallKeepsTheClosedChainAttribute)
{
    const axtest::BrepHandles z = BuildBossOnPlate();
    ASSERT_EQ(0, sp_CheckStepFromFace(kLimit, Body(), z.vFace[7]));
    EXPECT_EQ((FaceSets{{6, 7, 8, 9, 10}}), StepFaceIndices(z));
    EXPECT_EQ(1u, AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).size());
}

// The boss ring is no step of its own (its top holds the pocket's mouth);
// the pocket ring stands on the same top, its floor on the plate's level:
// one step of both rings, the boss top and the floor, the pocket's own step
// absorbed.
TEST_F(SimpleStepRingTest, RelatedRingsOfOneHeightBecomeOneStep)
{
    const axtest::BrepHandles z = BuildPocketInBoss();
    const double dLimit = kLimit;
    ASSERT_EQ(0, sp_CheckAllStepInBody(Body(), &dLimit));
    EXPECT_EQ((FaceSets{{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}), StepFaceIndices(z));
    EXPECT_TRUE(AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).empty());
}

} // namespace

namespace {

class SimpleStepOnStepFixturesTest : public steptest::StepAttrFixture {};

// The block 6 x 4 whose top drops from 3 to 2 at x = 2, limit 1: only the
// wall (side 3) is narrow; the left end (far side of the upper top) lies 2
// from it, the right end 4: the step is the wall with the upper top (side
// 4), whichever order the faces were made in. The plain box gives nothing.
TEST_F(SimpleStepOnStepFixturesTest, SteppedBlockInBothFaceOrdersAndPlainBox)
{
    const double dLimit = 1.0;
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, {6, 4, 3, 2, 2}, bReverse);
        ASSERT_EQ(0, sp_CheckAllStepInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &dLimit));
        EXPECT_EQ((FaceSets{{3, 4}}), Steps(z)) << "reversed " << bReverse;
        EXPECT_TRUE(Attrs(z.pzBody, AX_SP_CLOSED_FACE_CHAIN).empty());
    }
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox zBox = steptest::AddPlainBox(b, 6, 4, 3);
    ASSERT_EQ(0, sp_CheckAllStepInBody(reinterpret_cast<AX_ELEMENT*>(zBox.pzBody), &dLimit));
    EXPECT_TRUE(Steps(zBox).empty());
    EXPECT_TRUE(Attrs(zBox.pzBody, AX_SP_CLOSED_FACE_CHAIN).empty());
}

// The rib [3, 7] x [0, 5], 1 high on the plate 10 x 8 x 4, runs out of the
// front face: its three walls (sides 6, 7, 8) are a chain whose two ends
// meet the front face, half-closed. The rib top (9), bounded by the chain
// and the front face, goes with it; the plate top, bounded also by the
// plate's sides, does not.
TEST_F(SimpleStepOnStepFixturesTest, URibWallsGoWithTheRibTop)
{
    const double dLimit = 1.0;
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::URibPlate z = steptest::AddURibPlate(b, {10, 8, 4, 3, 7, 5, 1}, bReverse);
        StF1Chain zChain;
        ASSERT_EQ(0, st_SearchF1Chain2(dLimit + 0.01, reinterpret_cast<AX_ELEMENT*>(z.pzBody), z.Face(7), false,
                                       false, &zChain));
        EXPECT_EQ(ST_F1_CHAIN_HALF_CLOSED, zChain.iType);
        EXPECT_EQ(3u, zChain.vFace.size());
        EXPECT_EQ((st_ElementIdSet{z.Face(1)}), zChain.sEndFace);
        ASSERT_EQ(0, sp_CheckAllStepInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &dLimit));
        EXPECT_EQ((FaceSets{{6, 7, 8, 9}}), Steps(z)) << "reversed " << bReverse;
        EXPECT_TRUE(Attrs(z.pzBody, AX_SP_CLOSED_FACE_CHAIN).empty());
    }
}

// In the pocket [2, 8]^2, 2 deep, of the plate 10 x 10 x 3 stands the boss
// [4, 6]^2, 1 high: with the limit 1 only the boss walls (11-14) are narrow,
// a ring around the boss top (15), which goes with them; the pocket walls
// are too high.
TEST_F(SimpleStepOnStepFixturesTest, BossInPocketGivesTheBossRingWithItsTop)
{
    const double dLimit = 1.0;
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::BossInPocket z = steptest::AddBossInPocket(b, {}, bReverse);
        ASSERT_EQ(0, sp_CheckAllStepInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &dLimit));
        EXPECT_EQ((FaceSets{{11, 12, 13, 14, 15}}), Steps(z)) << "reversed " << bReverse;
        EXPECT_TRUE(Attrs(z.pzBody, AX_SP_CLOSED_FACE_CHAIN).empty());
    }
}

} // namespace

namespace {

class SimpleStepWorkAttrTest : public steptest::SimpleStepFixture {};

// A face carrying two steps makes the combination fail; the closed-chain
// attribute of the boss ring made on the way is still deleted.
TEST_F(SimpleStepWorkAttrTest, ClosedChainAttributesGoAlsoWhenTheRecognitionFails)
{
    const axtest::BrepHandles z = BuildBossOnPlate();
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzStep = nullptr;
        ASSERT_EQ(0, sp_CreateStepAttr(1, &z.vFace[1], &pzStep));
    }
    const double dLimit = kLimit;
    EXPECT_EQ(120, sp_CheckAllStepInBody(Body(), &dLimit));
    EXPECT_TRUE(AttrsOfType(AX_SP_CLOSED_FACE_CHAIN).empty());
}

} // namespace
