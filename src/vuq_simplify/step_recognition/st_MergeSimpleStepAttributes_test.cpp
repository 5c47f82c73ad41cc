// Merges of general steps on bodies built with the kernel's creators: the
// merged step holds the union of its members, is made before they go (so
// a refused creation loses nothing), and takes a new id.
#include "vuq_simplify/step_recognition/st_MergeSimpleStepAttributes.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

namespace {

using namespace steptest;

class GeneralStepMergeTest : public StepFixture {
protected:
    static int32_t IdOf(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
};

// Two steps on one wall, equal sides: one step, the height and its points
// of the higher one (the second on a tie), a new id above both.
TEST_F(GeneralStepMergeTest, StepsSharingAWallBecomeOneWithTheGreaterHeight)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const pzA = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, 1.0);
    AX_ELEMENT* const pzB = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, 1.1);
    const int32_t iMax = std::max(IdOf(pzA), IdOf(pzB));
    ASSERT_EQ(0, st_MergeSimpleStepAttributes(BodyElement(z)));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    EXPECT_GT(IdOf(vStep[0]), iMax);
    const StepFaces zF = ReadStep(vStep[0]);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, zF.zWall);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzUpperTop}, zF.zConvex);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzLowerTop}, zF.zConcave);
    EXPECT_DOUBLE_EQ(1.1, zF.dHeight);
    EXPECT_DOUBLE_EQ(1.1, zF.aadLoc[0][2]);
}

// Steps on one wall whose sides do not touch and whose heights differ by
// more than 0.2 stay apart.
TEST_F(GeneralStepMergeTest, StepsWithDisjointSidesAndOtherHeightsStayApart)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SlottedBlock z = AddSlottedBlock(b);
    NewStep({z.apzWall[0]}, {z.apzTop[0]}, {z.pzFloor}, 1.0);
    NewStep({z.apzWall[0]}, {z.apzTop[1]}, {z.pzFloor}, 1.5);
    ASSERT_EQ(0, st_MergeSimpleStepAttributes(BodyElement(z)));
    EXPECT_EQ(2u, AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP).size());
}

// One step's wall is the other's side face: the shared faces leave the
// sides and the steps become one when a side is left empty.
TEST_F(GeneralStepMergeTest, ConsecutiveStepsMergeWhenASideEmpties)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* pzA = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, 1.0);
    AX_ELEMENT* pzB = NewStep({z.pzLowerTop}, {}, {z.pzWall}, 0.5);
    ASSERT_EQ(0, st_Merge2Attributes(&pzA, &pzB));
    EXPECT_EQ(nullptr, pzB);
    ASSERT_NE(nullptr, pzA);
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    EXPECT_EQ(pzA, vStep[0]);
    const StepFaces zF = ReadStep(pzA);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.pzWall, z.pzLowerTop}), zF.zWall);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzUpperTop}, zF.zConvex);
    EXPECT_TRUE(zF.zConcave.empty());
    EXPECT_DOUBLE_EQ(1.0, zF.dHeight);
}

// The merged step is made before its members are deleted: when it cannot
// be made, the members stay.
TEST_F(GeneralStepMergeTest, RefusedCreationKeepsTheMembers)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const pzA = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, 1.0);
    const double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
    // No faces at all: the creation refuses.
    EXPECT_NE(0, st_ReplaceGeneralSteps({pzA}, {}, {}, {}, 1.0, aadLoc, nullptr));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    EXPECT_EQ(pzA, vStep[0]);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, ReadStep(pzA).zWall);
}

// Steps side by side on the same top and floor SFaces merge into one.
TEST_F(GeneralStepMergeTest, StepsSharingBothSidesBecomeOne)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const BossInPocket z = AddBossInPocket(b);
    BuildSbrep(z);
    NewStep({z.apzPocketWall[0]}, {z.pzTop}, {z.pzFloor}, 2.0);
    NewStep({z.apzPocketWall[1]}, {z.pzTop}, {z.pzFloor}, 2.0);
    ASSERT_EQ(0, st_MergeStepsSharingBothSide(BodyElement(z)));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(1u, vStep.size());
    const StepFaces zF = ReadStep(vStep[0]);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.apzPocketWall[0], z.apzPocketWall[1]}), zF.zWall);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzTop}, zF.zConvex);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzFloor}, zF.zConcave);
}

} // namespace
