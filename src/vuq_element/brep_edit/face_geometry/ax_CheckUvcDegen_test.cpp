// Degenerate edges and uv-curves: the curve's flag decides, the pole test
// reads the surface's pole flags by the uv-curve's side.
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using axtest::BrepObjectOf;

// The helpers return the cube's own objects, not copies, so a flag set through them is what the
// tested functions read next.
class UvcDegenTest : public axtest::BrepCubeFixture {
protected:
    mox::KxmSmartPtr<mox::KxmBrepCurve> CurveOf(AX_ELEMENT* pEdge)
    {
        return BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve();
    }
    NF_SURFACE* SurfaceOf(AX_ELEMENT* pUvc)
    {
        return const_cast<NF_SURFACE*>(
            BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse());
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(UvcDegenTest, TheCurvesFlagMakesTheEdgeAndItsUvCurvesDegenerate)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    int bDegen = -1;
    ASSERT_EQ(ax_IsEdgeDegenCurve(pEdge, &bDegen), 0);
    EXPECT_EQ(bDegen, 0);
    EXPECT_FALSE(Ax_IsEdgeDegenCurve(pEdge));

    CurveOf(pEdge)->SetDegenerateForVuqInternalUse(1);
    ASSERT_EQ(ax_IsEdgeDegenCurve(pEdge, &bDegen), 0);
    EXPECT_EQ(bDegen, 1);
    EXPECT_TRUE(Ax_IsEdgeDegenCurve(pEdge));
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        // Reset in each round, so that a 1 left by the previous uv-curve cannot hide a call that
        // writes nothing.
        bDegen = -1;
        ASSERT_EQ(ax_CheckUvcDegen(pUvc, &bDegen), 0);
        EXPECT_EQ(bDegen, 1);
    }
    // Another value than 1 is no degenerate flag.
    CurveOf(pEdge)->SetDegenerateForVuqInternalUse(2);
    ASSERT_EQ(ax_IsEdgeDegenCurve(pEdge, &bDegen), 0);
    EXPECT_EQ(bDegen, 0);
    EXPECT_FALSE(Ax_IsEdgeDegenCurve(pEdge));
}

// Which side is a pole: the boundary flag names the side, the surface's
// flag per direction says whether its start (1), end (2) or both (3) are.
TEST_F(UvcDegenTest, AUvCurveIsAtAPoleOnlyOnASideThatThePoleFlagsMark)
{
    // Row {1, 0, 3, 1} passes because v flag 3 contains the start bit. Row {4, 1, 3, 0} shows that
    // the direction matters: side 4 looks at u, whose flag 1 lacks the end bit, and the v flag 3
    // does not count. Boundaries 5, 6, 0 and -1 name no side, so even flags of 3 in both
    // directions give 0.
    const struct {
        int iBoundary, iUPole, iVPole, bAtPole;
    } azCases[] = {
        {1, 0, 3, 1},  {11, 0, 1, 1}, {1, 0, 2, 0},  {2, 0, 2, 1}, {12, 0, 3, 1}, {2, 0, 1, 0},  {3, 1, 0, 1},
        {13, 3, 0, 1}, {3, 2, 0, 0},  {4, 2, 0, 1},  {14, 3, 0, 1}, {4, 1, 3, 0}, {5, 3, 3, 0},  {6, 3, 3, 0},
        {0, 3, 3, 0},  {-1, 3, 3, 0}, {1, 3, 0, 0},
    };
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
    NF_SURFACE* pzSurface = SurfaceOf(pUvc);
    for (const auto& c : azCases) {
        SCOPED_TRACE(std::to_string(c.iBoundary) + " u" + std::to_string(c.iUPole) + " v" + std::to_string(c.iVPole));
        // One uv-curve serves all rows, so each row must set the boundary and both pole flags, or
        // values of the row before would leak in.
        pzUvc->SetBoundaryForVuqInternalUse(c.iBoundary);
        pzSurface->upolflg = c.iUPole;
        pzSurface->vpolflg = c.iVPole;
        int bDegen = -1, bAtPole = -1;
        ASSERT_EQ(ax_CheckUvcDegen2(pUvc, &bDegen, &bAtPole), 0);
        EXPECT_EQ(bAtPole, c.bAtPole);
        // Lying at a pole does not make the uv-curve degenerate: that depends on the curve's flag,
        // which this test leaves alone.
        EXPECT_EQ(bDegen, 0);
    }
}

TEST_F(UvcDegenTest, PoleFlagsNotYetDeterminedAreComputedAndKept)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    NF_SURFACE* pzSurface = SurfaceOf(pUvc);
    // -1 marks a flag as not determined, which makes the call work it out from the surface's
    // control points.
    pzSurface->upolflg = -1;
    pzSurface->vpolflg = -1;
    // Starting at 5, a value the function does not produce, proves that the 0 below was really
    // written.
    int bDegen = 5, bAtPole = 5;
    ASSERT_EQ(ax_CheckUvcDegen2(pUvc, &bDegen, &bAtPole), 0);
    EXPECT_EQ(bAtPole, 0) << "a plane has no pole";
    EXPECT_EQ(pzSurface->upolflg, 0);
    EXPECT_EQ(pzSurface->vpolflg, 0);
    // A side collapsed to a point: the v start side of the front face.
    pzSurface = SurfaceOf(m_zCube.vUvc[8]);
    // Control points are stored four doubles apart. Those whose third coordinate is 0 get first
    // coordinate 0 as well, which draws that side together into one point.
    for (int i = 0; i < 4; ++i)
        if (pzSurface->cpnt[4 * i + 2] == 0.0)
            pzSurface->cpnt[4 * i + 0] = 0.0;
    // The flags must go back to -1 after the points have moved, since stored flags would be taken
    // as they are and the new pole missed.
    pzSurface->upolflg = pzSurface->vpolflg = -1;
    ASSERT_EQ(ax_CheckUvcDegen2(m_zCube.vUvc[8], &bDegen, &bAtPole), 0);
    EXPECT_EQ(bAtPole, 1) << "the uv-curve on v = vmin runs along the pole";
    // 1 is the start bit alone: the opposite v side keeps its length and is no pole.
    EXPECT_EQ(pzSurface->vpolflg, 1);
}

TEST_F(UvcDegenTest, HandlesThatAreNoLiveEdgeOrUvCurveAreRefused)
{
    // Edge 11 is given up for the deleted handle, so the checks below use edges 0 and 1.
    axtest::BrepDeletedHandle zEdge(m_zCube.vEdge[11]);
    int bDegen = 0, bAtPole = 0;
    // The last two columns are expected codes. Both functions answer 2, but it means no curve to
    // read for the edge and not a uv-curve for the other.
    const struct {
        const char* acName;
        AX_ELEMENT* p;
        int iEdge, iUvc;
    } azCases[] = {
        {"null", nullptr, 2, 2},
        {"face", m_zCube.vFace[0], 2, 2},
        {"deleted edge", zEdge.Get(), 2, 2},
        {"body record", m_pzBody, 2, 2},
        {"model record", m_pzModel, 2, 2},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(ax_IsEdgeDegenCurve(c.p, &bDegen), c.iEdge);
        EXPECT_EQ(ax_CheckUvcDegen2(c.p, &bDegen, &bAtPole), c.iUvc);
        EXPECT_EQ(ax_CheckUvcDegen(c.p, &bDegen), c.iUvc);
        EXPECT_THROW(Ax_IsEdgeDegenCurve(c.p), KxuRuntimeError);
    }
    // The uv-curve of the edge handle and the edge of the uv-curve handle.
    EXPECT_EQ(ax_CheckUvcDegen(m_zCube.vEdge[0], &bDegen), 2);
    // These handles are live, so it is their kind alone that gets them refused.
    EXPECT_EQ(ax_IsEdgeDegenCurve(m_zCube.vUvc[0], &bDegen), 2);
    EXPECT_EQ(ax_IsEdgeDegenCurve(m_zCube.vEdge[0], nullptr), 1);
    EXPECT_EQ(ax_CheckUvcDegen2(m_zCube.vUvc[0], nullptr, &bAtPole), 1);
    // An edge without curve.
    BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[1])->RemoveCurve();
    EXPECT_EQ(ax_IsEdgeDegenCurve(m_zCube.vEdge[1], &bDegen), 2);
    // The uv-curve and its edge are still found, so the walk gets as far as the curve and returns
    // 4, where the edge function has the single code 2 for both a bad edge and a missing curve.
    EXPECT_EQ(ax_CheckUvcDegen(axtest::BrepListOf(m_zCube.vEdge[1], AX_LIST_EDGE_UVC)[0], &bDegen), 4);
}

} // namespace
