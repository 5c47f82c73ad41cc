#include "vuq_simplify/step_recognition/st_AddSimpleWallWithOneConcaveEdgeInBody.h"

#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

namespace {

class SimpleWallTest : public steptest::StepAttrFixture {
protected:
    struct Step {
        std::set<int> sWall, sConvex, sConcave;
        double dHeight = -1;
        double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
    };

    static std::vector<Step> GeneralSteps(const steptest::BuiltBody& z)
    {
        std::vector<Step> v;
        for (AX_ELEMENT* pzAttr : Attrs(z.pzBody, AX_SP_GENERAL_STEP)) {
            Step s;
            int an[3] = {0, 0, 0};
            AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
            EXPECT_EQ(0, sp_GetInfoGeneralStepAttr(pzAttr, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2],
                                                   &s.dHeight, s.aadLoc));
            s.sWall = IndicesOf(z, st_Take(an[0], aapz[0]));
            s.sConvex = IndicesOf(z, st_Take(an[1], aapz[1]));
            s.sConcave = IndicesOf(z, st_Take(an[2], aapz[2]));
            v.push_back(s);
        }
        return v;
    }
};

// The block 6 x 4 whose top drops from 3 to 2 at x = 2 (sides 0 bottom, 1
// right, 2 lower top, 3 wall, 4 upper top, 5 left, 6 front, 7 back). The
// wall stands on the lower top along its one concave edge: a general step
// of height 1 measured from z = 2 up to z = 3 at x = 2, convex side the
// upper top and the two ends. Without a limit the lower top (one concave
// edge, width 4 from it) is a wall too.
TEST_F(SimpleWallTest, LowWallOnItsBaseIsAGeneralStep)
{
    struct Case {
        const char* acName;
        double dLimit;
        double dAngle;
        size_t nStep;
    };
    const Case aCase[] = {
        {"limit 1, right angles", 1.0, 1.0, 1},
        {"limit 1, no angle check", 1.0, -1.0, 1},
        {"limit below the wall", 0.5, -1.0, 0},
        {"no limit", -1.0, -1.0, 2},
    };
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, {6, 4, 3, 2, 2});
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(z.pzBody);
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 0.0, 20.0, 0, 0)) << c.acName;
        ASSERT_EQ(0, st_AddSimpleWallWithOneConcaveEdgeInBody(pzBody, c.dLimit, c.dAngle)) << c.acName;
        const std::vector<Step> v = GeneralSteps(z);
        ASSERT_EQ(c.nStep, v.size()) << c.acName;
        const auto it = std::find_if(v.begin(), v.end(), [](const Step& s) { return s.sWall == std::set<int>{3}; });
        if (c.nStep == 0)
            continue;
        ASSERT_NE(v.end(), it) << c.acName;
        EXPECT_EQ((std::set<int>{4, 6, 7}), it->sConvex) << c.acName;
        EXPECT_EQ((std::set<int>{2}), it->sConcave) << c.acName;
        EXPECT_NEAR(1.0, it->dHeight, 1e-9) << c.acName;
        EXPECT_NEAR(2.0, it->aadLoc[0][0], 1e-9) << c.acName;
        EXPECT_NEAR(3.0, it->aadLoc[0][2], 1e-9) << c.acName;
        EXPECT_NEAR(2.0, it->aadLoc[1][0], 1e-9) << c.acName;
        EXPECT_NEAR(2.0, it->aadLoc[1][2], 1e-9) << c.acName;
        // A second run finds every wall in use and adds nothing.
        ASSERT_EQ(0, st_AddSimpleWallWithOneConcaveEdgeInBody(pzBody, c.dLimit, c.dAngle)) << c.acName;
        EXPECT_EQ(c.nStep, GeneralSteps(z).size()) << c.acName;
    }
}

// A box has no concave edge: no wall at all.
TEST_F(SimpleWallTest, PlainBoxHasNoWall)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b, 6, 4, 3);
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(z.pzBody);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 0.0, 20.0, 0, 0));
    ASSERT_EQ(0, st_AddSimpleWallWithOneConcaveEdgeInBody(pzBody, -1.0, -1.0));
    EXPECT_TRUE(GeneralSteps(z).empty());
}

// The wall leans back: from (2, 2) up to (1.5, 3) in (x, z), width
// sqrt(1.25) from its concave edge. Its normal stands 63.43 degrees from
// those of both tops, 26.57 off a right angle: a tolerance of 1 degree
// refuses it, 30 degrees or none takes it.
TEST_F(SimpleWallTest, LeaningWallPassesOnlyWithoutAngleCheck)
{
    struct Case {
        const char* acName;
        double dAngle;
        size_t nStep;
    };
    const Case aCase[] = {{"1 degree", 1.0, 0}, {"30 degrees", 30.0, 1}, {"no angle check", -1.0, 1}};
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::BuiltBody z = steptest::AddPolyhedron(
            b, steptest::Prism({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {1.5, 3}, {0, 3}}, 4));
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(z.pzBody);
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 0.0, 20.0, 0, 0)) << c.acName;
        ASSERT_EQ(0, st_AddSimpleWallWithOneConcaveEdgeInBody(pzBody, 1.2, c.dAngle)) << c.acName;
        const std::vector<Step> v = GeneralSteps(z);
        ASSERT_EQ(c.nStep, v.size()) << c.acName;
        if (c.nStep == 0)
            continue;
        EXPECT_EQ((std::set<int>{3}), v[0].sWall) << c.acName;
        EXPECT_NEAR(std::sqrt(1.25), v[0].dHeight, 1e-6) << c.acName;
    }
}

} // namespace
