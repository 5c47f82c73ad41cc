// New loops made by cutting a loop at a split vertex: whether a run of UV
// curves would wrap its surface, and the outer/inner classification of two
// new loops on hand-made plane faces (x = 10 u, y = 10 v).
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

class NewLoopTest : public looptest::LoopFaceFixture {
protected:
    NF_SURFACE* Surface()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    struct Verdict {
        int bOk, aiRev[2], aiType[2];
    };
    Verdict Evaluate(int iMode)
    {
        Verdict z{-1, {-1, -1}, {9, 9}};
        AX_ELEMENT* ap[2] = {m_vLoop.at(0), m_vLoop.at(1)};
        EXPECT_EQ(0, ax_EvaluateNewLoops(ap, iMode, m_pFace, &z.bOk, z.aiRev));
        z.aiType[0] = TypeOf(ap[0]);
        z.aiType[1] = TypeOf(ap[1]);
        return z;
    }
};

// A run whose split-vertex images lie 0.9 apart in u is cut at their mean
// u; a run that comes back to its start, or one whose ends lie closer than
// the ratio while it goes a long way round, does not wrap.
TEST_F(NewLoopTest, WrappingRunIsRefused)
{
    NewPlaneFace({Rect(0, 0, 9, 1)}, false);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    int bWraps = -1, iDir = -1;
    double dParam = -1.0;
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[0], &bWraps, &iDir, &dParam));
    EXPECT_EQ(1, bWraps);
    EXPECT_EQ(0, iDir);
    EXPECT_NEAR(0.45, dParam, 1e-9);

    // The whole loop: both images at the same point.
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
    EXPECT_EQ(1, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[0], nullptr, &iDir, &dParam));

    // From (0.1, 0) up, across and down to (0, 0): 0.1 apart, 1.1 long.
    NewPlaneFace({Rect(0, 0, 1, 5)}, false);
    const std::vector<AX_ELEMENT*> vTall = UvcsOf(m_vLoop[0]);
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vTall[1], vTall[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
}

// Around a cylinder: the bottom circle runs from angle 0 back to 2 pi, so a
// loop made of it alone would wrap; it is cut at half the angle.
TEST_F(NewLoopTest, RunAroundCylinderWraps)
{
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    NF_SURFACE* pz = Surface();
    const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
    int bWraps = -1, iDir = -1;
    double dParam = -1.0;
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, pz, vUvc[0], vUvc[0], &bWraps, &iDir, &dParam));
    EXPECT_EQ(1, bWraps);
    EXPECT_EQ(0, iDir);
    EXPECT_NEAR(0.5 * (u0 + u1), dParam, 1e-6 * (u1 - u0));
    // Once round the whole loop: back at the start.
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, pz, vUvc[0], vUvc[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
}

struct EvalCase {
    const char* acName;
    std::vector<Polygon> vLoop;
    int iMode;
    int bOk;
    int aiRev[2];
    int aiType[2];
};

class NewLoopEvalTest : public NewLoopTest, public ::testing::WithParamInterface<EvalCase> {};

TEST_P(NewLoopEvalTest, Classified)
{
    const EvalCase& c = GetParam();
    NewPlaneFace(c.vLoop, true);
    const Verdict z = Evaluate(c.iMode);
    EXPECT_EQ(c.bOk, z.bOk);
    if (c.bOk == 0)
        return;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c.aiRev[i], z.aiRev[i]) << i;
        EXPECT_EQ(c.aiType[i], z.aiType[i]) << i;
        EXPECT_EQ(c.aiRev[i], ax_IsReversedLoopInDividingSelfInt(m_vLoop[static_cast<size_t>(i)])) << i;
        if (c.aiType[i] == 0) {
            EXPECT_GT(Area(m_vLoop[static_cast<size_t>(i)]), 0.0) << i;  // outer loops run counter-clockwise
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lobes, NewLoopEvalTest,
    ::testing::Values(
        // Two counter-clockwise lobes side by side: both outer, nothing reversed.
        EvalCase{"TwoLobes", {Rect(0, 0, 2, 2), Rect(3, 0, 5, 2)}, 0, 1, {0, 0}, {0, 0}},
        // A clockwise lobe of an outer loop is reversed and marked.
        EvalCase{"ClockwiseLobe", {Rect(0, 0, 2, 2), Rect(3, 0, 5, 2, true)}, 0, 1, {0, 1}, {0, 0}},
        // Lobes of an outer loop must not nest.
        EvalCase{"NestedOuterLobes", {Rect(0, 0, 5, 5), Rect(1, 1, 2, 2, true)}, 0, 0, {0, 0}, {9, 9}},
        // Lobes of an inner loop: the one inside the other becomes the
        // outer loop of a new face (reversed when clockwise), the other stays inner.
        EvalCase{"InnerLobeInside", {Rect(1, 1, 2, 2), Rect(0, 0, 5, 5, true)}, 1, 1, {0, 0}, {0, 1}},
        EvalCase{"ClockwiseInnerLobeInside", {Rect(1, 1, 2, 2, true), Rect(0, 0, 5, 5, true)}, 1, 1, {1, 0},
                 {0, 1}},
        EvalCase{"OuterLobeAround", {Rect(0, 0, 5, 5, true), Rect(1, 1, 2, 2)}, 1, 1, {0, 0}, {1, 0}},
        // Apart, both clockwise: no lobe can be outer.
        EvalCase{"BothClockwiseApart", {Rect(0, 0, 2, 2, true), Rect(3, 0, 5, 2, true)}, 1, 0, {0, 0}, {9, 9}}),
    [](const auto& i) { return std::string(i.param.acName); });

TEST_F(NewLoopTest, BadInputRefused)
{
    NewPlaneFace({Rect(0, 0, 2, 2), Rect(3, 0, 5, 2)}, true);
    AX_ELEMENT* ap[2] = {m_vLoop[0], m_vLoop[1]};
    int bOk = -1, aiRev[2] = {-1, -1};
    EXPECT_EQ(1, ax_EvaluateNewLoops(ap, 0, m_pFace, nullptr, aiRev));
    EXPECT_EQ(6, ax_EvaluateNewLoops(ap, 2, m_pFace, &bOk, aiRev));
    EXPECT_EQ(0, ax_IsReversedLoopInDividingSelfInt(m_vLoop[0]));
}

} // namespace
