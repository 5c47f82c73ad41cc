// The general-step check driver's own rules on bodies built with the
// kernel's creators: what it refuses, what it leaves alone and which steps
// its final filter drops.
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace steptest;

class GeneralStepDriverTest : public StepFixture {
protected:
    static size_t SFaceCount(const BuiltBody& z)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(BodyElement(z), &n, &apz));
        return TakeArray(n, apz).size();
    }
};

// Target SFaces point into the present S-brep: a rebuild asked for with
// them is refused, and the S-brep and its SFaces stay as they were.
TEST_F(GeneralStepDriverTest, TargetsWithRebuildAreRefused)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    BuildSbrep(z);
    AX_ELEMENT* const pzSFace = SFaceOf(z.pzWall);
    ASSERT_NE(nullptr, pzSFace);
    EXPECT_EQ(99, sp_CheckAllGeneralStepInBodyWithTargetSFace2(BodyElement(z), 2.0, -1.0, 1, 1, 1, &pzSFace, true));
    EXPECT_EQ(pzSFace, SFaceOf(z.pzWall));
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).empty());
}

TEST_F(GeneralStepDriverTest, PresumingWithoutLimitOrFacesTouchesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const apzFace[1] = {z.pzWall};
    EXPECT_EQ(0, sp_PresumeFacesToBeGeneralStep(BodyElement(z), 0.2, 20.0, 0.0, 1, apzFace));
    EXPECT_EQ(0, sp_PresumeFacesToBeGeneralStep(BodyElement(z), 0.2, 20.0, -1.0, 1, apzFace));
    EXPECT_EQ(0, sp_PresumeFacesToBeGeneralStep(BodyElement(z), 0.2, 20.0, 1.0, 0, apzFace));
    EXPECT_EQ(0u, SFaceCount(z));
}

// Every face of a closed body: the group has no boundary, so the body's box
// bounds the raised limit and the search ends.
TEST_F(GeneralStepDriverTest, PresumingAClosedGroupEnds)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const PlainBox z = AddPlainBox(b);
    EXPECT_EQ(0, sp_PresumeFacesToBeGeneralStep(BodyElement(z), 0.2, 20.0, 0.5, static_cast<int>(z.vFace.size()),
                                                z.vFace.data()));
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).empty());
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
}

struct NonTargetCase {
    const char* acName;
    int aiMark[2]; // per wall: 0 target, 1 weak non-target, 2 strong
    bool bNonTargetStep;
};

class GeneralStepNonTargetTest : public GeneralStepDriverTest, public ::testing::WithParamInterface<NonTargetCase> {};

TEST_P(GeneralStepNonTargetTest, FinalFilterDropsStepsOnNonTargetWalls)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SlottedBlock z = AddSlottedBlock(b);
    for (int i = 0; i < 2; ++i) {
        if (GetParam().aiMark[i] != 0) {
            ASSERT_EQ(0, sp_SetNonTargetElement(z.apzWall[i], GetParam().aiMark[i] == 2 ? 1 : 0));
        }
    }
    AX_ELEMENT* const pzStep = NewStep({z.apzWall[0], z.apzWall[1]}, {z.apzTop[0]}, {z.pzFloor}, 1.0);
    EXPECT_EQ(GetParam().bNonTargetStep, st_IsStepWithNonTargetElement(pzStep));
    ASSERT_EQ(0, st_RemoveSpecifiedGeneralStepAttrInBody(BodyElement(z)));
    EXPECT_EQ(GetParam().bNonTargetStep ? 0u : 1u, AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).size());
}

INSTANTIATE_TEST_SUITE_P(Marks, GeneralStepNonTargetTest,
                         ::testing::Values(NonTargetCase{"AllTarget", {0, 0}, false},
                                           NonTargetCase{"OneWeak", {1, 0}, false},
                                           NonTargetCase{"OneStrong", {0, 2}, true},
                                           NonTargetCase{"AllWeak", {1, 1}, true}),
                         [](const ::testing::TestParamInfo<NonTargetCase>& z) { return std::string(z.param.acName); });

} // namespace

namespace {

using namespace steptest;

// The whole check on bodies built with the creators, in both making orders.
class GeneralStepRecognitionTest : public GeneralStepDriverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GeneralStepRecognitionTest, SteppedBlockGivesItsStep)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b, {}, GetParam());
    const double dAngleBefore = sp_GetOppositeEdgeAngleTol();
    // Below the lower top's own width (2), which would make it a wall too.
    ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(BodyElement(z), 1.5));
    // The search angle is back, and the opposite pairs on the temporary
    // loops went with them.
    EXPECT_EQ(dAngleBefore, sp_GetOppositeEdgeAngleTol());
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_OPPOSITE_UVC_PAIR).empty());
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    const StepFaces zF = ReadStep(vStep[0]);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, zF.zWall);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzUpperTop}, zF.zConvex);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzLowerTop}, zF.zConcave);
    EXPECT_NEAR(z.dStepHeight, zF.dHeight, 1e-6);
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
}

TEST_P(GeneralStepRecognitionTest, PlainBoxGivesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const PlainBox z = AddPlainBox(b, 3, 2, 1, GetParam());
    ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(BodyElement(z), 2.0));
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).empty());
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
}

INSTANTIATE_TEST_SUITE_P(Order, GeneralStepRecognitionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& z) {
                             return std::string(z.param ? "MadeBackward" : "MadeForward");
                         });

} // namespace

namespace {

using namespace steptest;

struct ExpectedStep {
    std::set<AX_ELEMENT*> zWall, zConvex, zConcave;
    double dHeight;
};
struct RecognitionCase {
    const char* acName;
    double dHeightLimit;
    std::function<std::vector<ExpectedStep>(axtest::BrepBodyBuilder&, bool, AX_ELEMENT**)> fnBuild;
};

class GeneralStepFixtureTest : public GeneralStepDriverTest,
                               public ::testing::WithParamInterface<std::tuple<RecognitionCase, bool>> {};

// Each hand-worked step is found once with its faces and height, nothing
// else is, and no convexo-concave pair is left.
TEST_P(GeneralStepFixtureTest, FindsTheHandWorkedSteps)
{
    const RecognitionCase& zCase = std::get<0>(GetParam());
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* pzBody = nullptr;
    const std::vector<ExpectedStep> vExpected = zCase.fnBuild(b, std::get<1>(GetParam()), &pzBody);
    ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, zCase.dHeightLimit));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(pzBody, AX_SP_GENERAL_STEP);
    ASSERT_EQ(vExpected.size(), vStep.size());
    std::vector<bool> vbSeen(vExpected.size(), false);
    for (AX_ELEMENT* pzStep : vStep) {
        const StepFaces zF = ReadStep(pzStep);
        bool bFound = false;
        for (size_t i = 0; i < vExpected.size() && !bFound; ++i)
            if (!vbSeen[i] && vExpected[i].zWall == zF.zWall) {
                vbSeen[i] = bFound = true;
                EXPECT_EQ(vExpected[i].zConvex, zF.zConvex) << i;
                EXPECT_EQ(vExpected[i].zConcave, zF.zConcave) << i;
                EXPECT_NEAR(vExpected[i].dHeight, zF.dHeight, 1e-6) << i;
            }
        EXPECT_TRUE(bFound) << "a step on " << zF.zWall.size() << " walls that was not expected";
    }
    EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
    EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_OPPOSITE_UVC_PAIR).empty());
}

const RecognitionCase RECOGNITION_CASES[] = {
    {"Slot", 1.5,
     [](axtest::BrepBodyBuilder& b, bool bReverse, AX_ELEMENT** ppzBody) {
         const SlottedBlock z = AddSlottedBlock(b, {}, bReverse);
         *ppzBody = BodyElement(z);
         std::vector<ExpectedStep> v;
         for (int i = 0; i < 2; ++i)
             v.push_back({{z.apzWall[i]}, {z.apzTop[i]}, {z.pzFloor}, z.dDepth});
         return v;
     }},
    {"URib", 1.5,
     [](axtest::BrepBodyBuilder& b, bool bReverse, AX_ELEMENT** ppzBody) {
         const URibPlate z = AddURibPlate(b, {}, bReverse);
         *ppzBody = BodyElement(z);
         return std::vector<ExpectedStep>{{{z.apzWall[0], z.apzWall[1], z.apzWall[2]},
                                           {z.pzRibTop},
                                           {z.pzPlateTop},
                                           z.dRibHeight}};
     }},
    {"BossInPocket", 2.5,
     [](axtest::BrepBodyBuilder& b, bool bReverse, AX_ELEMENT** ppzBody) {
         const BossInPocket z = AddBossInPocket(b, {}, bReverse);
         *ppzBody = BodyElement(z);
         return std::vector<ExpectedStep>{
             {{z.apzPocketWall.begin(), z.apzPocketWall.end()}, {z.pzTop}, {z.pzFloor}, z.dPocketDepth},
             {{z.apzBossWall.begin(), z.apzBossWall.end()}, {z.pzBossTop}, {z.pzFloor}, z.dBossHeight}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, GeneralStepFixtureTest,
                         ::testing::Combine(::testing::ValuesIn(RECOGNITION_CASES), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RecognitionCase, bool>>& z) {
                             return std::string(std::get<0>(z.param).acName) +
                                    (std::get<1>(z.param) ? "MadeBackward" : "MadeForward");
                         });

} // namespace

namespace {

using namespace steptest;

// Check mode 2 (U-shaped convex walls only): no convexo-concave pairs, and
// a body of planar faces has no U-shaped wall.
TEST_F(GeneralStepDriverTest, UShapeModeAloneFindsNothingOnPlanarFaces)
{
    struct ModeGuard {
        int iOld = sp_GetStepCheckMask();
        ~ModeGuard() { sp_SetStepCheckMask(iOld); }
    } zGuard;
    ASSERT_EQ(0, sp_SetStepCheckMask(2));
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    EXPECT_EQ(0, sp_CheckAllGeneralStepInBody(BodyElement(z), 1.5));
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).empty());
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_OPPOSITE_UVC_PAIR).empty());
}

} // namespace

namespace {

using namespace steptest;

// The limit doubles from 0.3 until the wall of height 1 is found (at 1.2).
TEST_F(GeneralStepDriverTest, PresumingRaisesTheLimitUntilTheWallIsAStep)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const apzFace[1] = {z.pzWall};
    ASSERT_EQ(0, sp_PresumeFacesToBeGeneralStep(BodyElement(z), 0.2, 20.0, 0.3, 1, apzFace));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    const StepFaces zF = ReadStep(vStep[0]);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, zF.zWall);
    EXPECT_NEAR(z.dStepHeight, zF.dHeight, 1e-6);
}

} // namespace

namespace {

using namespace steptest;

// Whatever check mode is set, the opposite-uv-curve and convexo-concave
// pairs that the searches make are gone when the check returns.
TEST_F(GeneralStepDriverTest, EveryCheckModeLeavesNoWorkPair)
{
    struct ModeGuard {
        int iOld = sp_GetStepCheckMask();
        ~ModeGuard() { sp_SetStepCheckMask(iOld); }
    } zGuard;
    for (int iMode = 1; iMode <= 7; ++iMode) {
        ASSERT_EQ(0, sp_SetStepCheckMask(iMode));
        for (int iBody = 0; iBody < 3; ++iBody) {
            SCOPED_TRACE(::testing::Message() << "mode " << iMode << " body " << iBody);
            axtest::BrepBodyBuilder b = NewBuilder();
            AX_ELEMENT* const pzBody = iBody == 0   ? BodyElement(AddSlottedBlock(b))
                                       : iBody == 1 ? BodyElement(AddURibPlate(b))
                                                    : BodyElement(AddBossInPocket(b));
            EXPECT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, 1.5));
            EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
            EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_OPPOSITE_UVC_PAIR).empty());
        }
    }
}

} // namespace

namespace {

using namespace steptest;

// A step cut into a shaft's end: the tread, bounded by the wall's foot and
// the rim alone, was read as a second wall as wide as R - a (1.2), which
// left the step without a lower side and with that width for a height.
// However many edges the tread's loop is cut into (the rim one arc, or cut
// at the side's seam vertex and again), wherever the seam lies, with a
// limit above the tread's width and with none, the step has its wall, the
// upper top, the tread and its depth, also on the shaft turned to lie
// along y.
TEST_F(GeneralStepDriverTest, AStepInAShaftEndHasItsWallAndTread)
{
    struct Case {
        const char* acName;
        bool bSeamSide;
        double dSeam;
        std::vector<double> vCut;
        double d;
        size_t nTreadEdge;
    };
    const Case aCase[] = {
        {"side in two faces", false, 0, {}, 0.8, 2},
        {"seam across the top", true, M_PI, {}, 0.8, 2},
        {"seam at 0", true, 0.0, {}, 0.8, 3},
        {"seam at 0.5", true, 0.5, {}, 0.8, 3},
        {"seam at -0.9", true, -0.9, {}, 0.8, 3},
        {"seam at 0, rim cut at 0.6", true, 0.0, {0.6}, 0.8, 4},
        {"seam at 0.3, rim cut at -0.5", true, 0.3, {-0.5}, 0.8, 4},
        {"seam across the top, rim cut twice", true, 2.5, {-0.4, 0.3}, 0.8, 4},
        {"seam at 0, 0.5 deep", true, 0.0, {}, 0.5, 3},
        {"seam at 0, 1.1 deep", true, 0.0, {}, 1.1, 3},
        {"seam at 0, rim cut at -0.2, 0.5 deep", true, 0.0, {-0.2}, 0.5, 4},
    };
    const double adAlongY[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    for (const Case& c : aCase)
        for (const bool bTurn : {false, true})
            for (double dLimit : {1.0, 1.5, -1.0}) {
                if (dLimit >= 0 && dLimit <= c.d)
                    continue;
                SCOPED_TRACE(std::string(c.acName) + ", limit " + std::to_string(dLimit) +
                             (bTurn ? ", along y" : ""));
                axtest::BrepBodyBuilder b = NewBuilder();
                SteppedShaftEndSize s;
                s.d = c.d;
                const SeamSide zSeam{c.dSeam, c.vCut};
                const SteppedShaftEnd z = AddSteppedShaftEnd(b, s, c.bSeamSide ? &zSeam : nullptr);
                ASSERT_EQ(c.nTreadEdge, z.nTreadEdge);
                ASSERT_EQ(c.nTreadEdge,
                          axtest::BrepListOf(axtest::BrepListOf(z.pzTread, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC)
                              .size());
                AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
                if (bTurn) {
                    ASSERT_EQ(0,
                              ax_TransformVolume(axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).at(0), adAlongY));
                }
                ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, dLimit));
                const std::vector<AX_ELEMENT*> vStep = AttrsOfType(pzBody, AX_SP_GENERAL_STEP);
                ASSERT_EQ(1u, vStep.size());
                const StepFaces zF = ReadStep(vStep[0]);
                EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, zF.zWall);
                EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzTop}, zF.zConvex);
                EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzTread}, zF.zConcave);
                EXPECT_NEAR(c.d, zF.dHeight, 1e-6);
                EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR).empty());
                EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_OPPOSITE_UVC_PAIR).empty());
            }
}

} // namespace
