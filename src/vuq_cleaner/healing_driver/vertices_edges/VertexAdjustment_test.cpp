// Curve ends fitted to their vertices and vertices moved back onto their
// curve ends, on the factory cube with an edge drifted off its vertices or
// a vertex moved off its corner, on an open box for the free-edge limit
// and on the chamfer prism for the sliver face at a vertex.
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortEdgeAfterFittingEdgeToVtx.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_mdedvx.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using healtest::P3;

class VertexAdjustmentTest : public healtest::HealBodyFixture {
protected:
    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(BodyElement(), AX_LIST_BODY_EDGE); }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    // Both ends of the edge's curve on its vertices.
    static ::testing::AssertionResult EndsOnVertices(AX_ELEMENT* pEdge, double dTol)
    {
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        if (ax_GetEdgeVertices(pEdge, &pStart, &pEnd) != 0)
            return ::testing::AssertionFailure() << "no vertices";
        const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0), p = At(pStart), q = At(pEnd);
        if (healtest::Dist(a.data(), p.data()) > dTol || healtest::Dist(b.data(), q.data()) > dTol)
            return ::testing::AssertionFailure() << "ends " << healtest::Dist(a.data(), p.data()) << ", "
                                                 << healtest::Dist(b.data(), q.data()) << " off";
        return ::testing::AssertionSuccess();
    }
    static int Status(AX_ELEMENT* pVertex)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetVertexStatus(pVertex, &i));
        return i;
    }
};

// Edge 0 of the cube drifted 0.003 off its faces: each entry that reaches
// it puts the ends of its curve back on its vertices, which stay at their
// corners; the cube keeps its volume.
TEST_F(VertexAdjustmentTest, DriftedCurveEndsGoBackOntoTheVertices)
{
    struct Case {
        const char* acName;
        int (*pfRun)(const axtest::BrepHandles&, AX_ELEMENT* pBody);
    };
    const Case aCase[] = {
        {"ax_FitEdgeTerminalInLoop",
         [](const axtest::BrepHandles& z, AX_ELEMENT*) {
             return ax_FitEdgeTerminalInLoop(axtest::BrepListOf(z.vFace[0], AX_LIST_FACE_LOOP).at(0));
         }},
        {"ax_FitEdgeTerminalOfOuterLoop",
         [](const axtest::BrepHandles& z, AX_ELEMENT*) { return ax_FitEdgeTerminalOfOuterLoop(z.vFace[2]); }},
        {"st_FitEdgeTerminalToVtx",
         [](const axtest::BrepHandles& z, AX_ELEMENT*) { return st_FitEdgeTerminalToVtx(z.vEdge[0]); }},
        {"ax_FitEdgeToVtxInBody", [](const axtest::BrepHandles&, AX_ELEMENT* p) { return ax_FitEdgeToVtxInBody(p); }},
        {"ax_AdjustVertexInBody", [](const axtest::BrepHandles&, AX_ELEMENT* p) { return ax_AdjustVertexInBody(p); }},
        {"ax_AdjustVertexAll",
         [](const axtest::BrepHandles&, AX_ELEMENT* p) {
             EXPECT_EQ(0, ax_SetBodyLoadF(reinterpret_cast<_AX_BODY*>(p), 1));
             return ax_AdjustVertexAll();
         }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles& z = DriftedCube(0, {0, 0.003, 0});
        AX_ELEMENT* pEdge = z.vEdge[0];
        ASSERT_FALSE(EndsOnVertices(pEdge, 1e-3));
        EXPECT_EQ(0, c.pfRun(z, BodyElement()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(EndsOnVertices(pEdge, 1e-6));
        EXPECT_EQ((P3{0, 0, 0}), At(z.vVertex[0]));
        EXPECT_EQ((P3{1, 0, 0}), At(z.vVertex[1]));
        EXPECT_EQ(12u, Edges().size());
        EXPECT_NEAR(1.0, degentest::ConvexVolume(BodyElement()), 1e-12);
    }
}

// The clean cube: every operation of the adjustment leaves it as it was.
TEST_F(VertexAdjustmentTest, CleanCubeIsLeftAlone)
{
    CleanCube();
    MeasureHealMarks();
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_FitEdgeToVtxInBody(BodyElement()));
    EXPECT_EQ(0, ax_RecalcGapTerminalInBody(BodyElement()));
    EXPECT_EQ(0, ax_AdjustVertexInBody2(BodyElement(), 1));
    EXPECT_EQ(0, ax_AdjustVertexAll2(1));
    for (AX_ELEMENT* pEdge : Edges())
        EXPECT_EQ(0, ax_mdedvx(pEdge));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    for (int (*pf)(AX_ELEMENT*) : {ax_FitEdgeToVtxInBody, ax_RecalcGapTerminalInBody, ax_AdjustVertexInBody})
        EXPECT_NE(0, pf(nullptr));
    TakeErrors();
}

// A vertex moved off its corner by more than the fit tolerance (0.001) is
// refined back onto the corner its edges and faces agree on, once: its
// status then keeps it; a vertex already examined, or one within the
// limit, is not touched.
TEST_F(VertexAdjustmentTest, VertexOffItsCurveEnds)
{
    struct Case {
        const char* acName;
        double dMove;
        int iStatus;
        bool bBack;
    };
    const Case aCase[] = {
        {"moved", 0.005, 0, true},
        {"examined before", 0.005, 1, false},
        {"within the fit tolerance", 0.0005, 0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles& z = CleanCube();
        AX_ELEMENT* pVertex = z.vVertex[0];
        const P3 p = {c.dMove, 0, 0};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, p.data()));
        ASSERT_EQ(0, ax_SetVertexStatus(pVertex, c.iStatus));
        EXPECT_EQ(0, ax_mdedvx(z.vEdge[0]));
        EXPECT_EQ(0, TakeErrors());
        const P3 q = At(pVertex);
        EXPECT_NEAR(c.bBack ? 0.0 : c.dMove, q[0], 1e-9);
        EXPECT_NEAR(0.0, q[1], 1e-9);
        EXPECT_NEAR(0.0, q[2], 1e-9);
        if (c.iStatus == 0) {
            EXPECT_EQ(c.bBack, Status(pVertex) != 0);
        }
    }
}

// The body form moves the vertex back through the edge that ends there and
// skips an edge whose curve is degenerate.
TEST_F(VertexAdjustmentTest, GapTerminalsOverTheBody)
{
    const axtest::BrepHandles& z = CleanCube();
    const P3 p = {0.005, 0.003, 0};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(z.vVertex[0], p.data()));
    EXPECT_EQ(0, ax_RecalcGapTerminalInBody(BodyElement()));
    EXPECT_EQ(0, TakeErrors());
    const P3 q = At(z.vVertex[0]);
    EXPECT_NEAR(0.0, healtest::Dist(q.data(), P3{0, 0, 0}.data()), 1e-9);

    // Degenerate: st_RecalcGapTerminal leaves its vertices alone.
    const axtest::BrepHandles& z2 = CleanCube();
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(z2.vVertex[0], p.data()));
    degentest::MarkDegenerate(z2.vEdge[0]);
    EXPECT_EQ(0, st_RecalcGapTerminal(z2.vEdge[0]));
    EXPECT_EQ(p, At(z2.vVertex[0]));
    EXPECT_EQ(0, Status(z2.vVertex[0]));
}

// A free edge (one uv-curve) is measured against model tolerance 11 when
// that is set: a vertex 0.005 off stays under 0.01 and is refined without it.
TEST_F(VertexAdjustmentTest, FreeEdgeLimit)
{
    for (double dFree : {0.01, 0.0}) {
        SCOPED_TRACE(dFree);
        const axtest::BrepHandles& z = Cube(axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, dFree));
        AX_ELEMENT* pFree = z.vEdge[4];
        ASSERT_EQ(1u, axtest::BrepListOf(pFree, AX_LIST_EDGE_UVC).size());
        AX_ELEMENT* pVertex = z.vVertex[4];
        const P3 p = {0.005, 0, 1};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, p.data()));
        EXPECT_EQ(0, ax_mdedvx(pFree));
        TakeErrors();
        EXPECT_EQ(dFree > 0 ? 0 : 1, Status(pVertex) != 0 ? 1 : 0);
    }
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, 0.0));
}

// The sliver face at a vertex: the chamfer at its corners, none at a cube
// corner.
TEST_F(VertexAdjustmentTest, SliverFaceAtAVertex)
{
    AX_ELEMENT* pFace = reinterpret_cast<AX_ELEMENT*>(1);
    const axtest::BrepHandles& z = CleanCube();
    EXPECT_EQ(0, st_GetSliverFaceRelatedToVtx(z.vVertex[0], &pFace));
    EXPECT_EQ(nullptr, pFace);

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const degentest::Prism zPrism = degentest::AddChamferPrism(b, 0.02);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
    AX_ELEMENT* pCorner = axtest::BrepBodyBuilder::EndOf(zPrism.vBottom[2]);
    EXPECT_EQ(0, st_GetSliverFaceRelatedToVtx(pCorner, &pFace));
    EXPECT_EQ(zPrism.Chamfer(), pFace);
    EXPECT_EQ(0, st_GetSliverFaceRelatedToVtx(axtest::BrepBodyBuilder::StartOf(zPrism.vBottom[0]), &pFace));
    EXPECT_EQ(nullptr, pFace);
    EXPECT_EQ(1, st_GetSliverFaceRelatedToVtx(pCorner, nullptr));
    TakeErrors();
}

// With the division asked for, the faces of the fitted edge go to the
// division of self-intersecting faces; the fitting stays done, and the
// curve-modify callback is gone afterwards (a later curve change reaches
// no stale set).
TEST_F(VertexAdjustmentTest, DivisionOfTheFacesOfModifiedCurves)
{
    const axtest::BrepHandles& z = DriftedCube(0, {0, 0.003, 0});
    // The faces of the fitted curve are checked for self-intersection and,
    // having none, stay as they are.
    EXPECT_EQ(0, ax_AdjustVertexInBody2(BodyElement(), 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6u, axtest::BrepListOf(BodyElement(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(EndsOnVertices(z.vEdge[0], 1e-6));
    Drift(z.vEdge[5], {0, 0, 0.002});
    EXPECT_EQ(0, ax_AdjustVertexInBody2(BodyElement(), 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(EndsOnVertices(z.vEdge[5], 1e-6));
}

// An edge that the fitting left shorter than the fit tolerance goes, its
// vertices merged; one flagged degenerate stays.
TEST_F(VertexAdjustmentTest, ShortEdgeAfterFitting)
{
    for (bool bDegenerate : {false, true}) {
        SCOPED_TRACE(bDegenerate);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::SplitCube zSplit = degentest::AddSplitCornerCube(b, 0.0005, bDegenerate);
        AX_ELEMENT* pShort = zSplit.Corner();
        EXPECT_EQ(0, ax_RemoveShortEdgeAfterFittingEdgeToVtx(pShort));
        TakeErrors();
        EXPECT_EQ(bDegenerate ? 13u : 12u, Edges().size());
        EXPECT_EQ(bDegenerate ? 9u : 8u, axtest::BrepListOf(BodyElement(), AX_LIST_BODY_VERTEX).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

}  // namespace
