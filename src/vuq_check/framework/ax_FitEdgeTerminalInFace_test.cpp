#include "vuq_check/framework/ax_FitEdgeTerminalInFace.h"

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using healtest::P3;

class FitEdgeTerminalInFaceTest : public healtest::HealBodyFixture {
protected:
    static double EndGap(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
        const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0), p = At(pStart), q = At(pEnd);
        return std::max(healtest::Dist(a.data(), p.data()), healtest::Dist(b.data(), q.data()));
    }
};

// Edge 0 drifted off its vertices: fitting a face whose loop uses it puts
// its curve ends back on them; the vertices stay at their corners.
TEST_F(FitEdgeTerminalInFaceTest, TheCurveEndsOfTheFacesLoopGoOntoTheVertices)
{
    const axtest::BrepHandles& z = DriftedCube(0, {0, 0.003, 0});
    ASSERT_GT(EndGap(z.vEdge[0]), 1e-3);
    EXPECT_EQ(0, ax_FitEdgeTerminalInFace(z.vFace[0]));
    EXPECT_LT(EndGap(z.vEdge[0]), 1e-6);
    EXPECT_EQ((P3{0, 0, 0}), At(z.vVertex[0]));
    EXPECT_EQ((P3{1, 0, 0}), At(z.vVertex[1]));
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
}

// The clean cube's faces are left as they were; a null face is refused.
TEST_F(FitEdgeTerminalInFaceTest, TheCleanCubeIsLeftAlone)
{
    const axtest::BrepHandles& z = CleanCube();
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (AX_ELEMENT* pFace : z.vFace)
        EXPECT_EQ(0, ax_FitEdgeTerminalInFace(pFace));
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_NE(0, ax_FitEdgeTerminalInFace(nullptr));
    erClear();
}

} // namespace
