// The three small steps around free edges on factory bodies: free edges
// marked forbid-change, edges broken again at their recorded connected
// points, vertices of wire edges merged.
#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_MergeVertexRelatedToIsoEdgeInBody.h"
#include "vuq_cleaner/topology_repair/ax_RestoreConnectedVertexAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class FreeEdgeVertexStepTest : public RepairStepCubeFixture {
protected:
    // The open box (no top) in a new body that is not the current one:
    // its top ring edges 5-8 and their vertices 5-8 are free.
    void BuildOpenBox()
    {
        m_pzOpen = NewBody();
        BrepBodyBuilder b(m_pzOpen);
        m_zOpen = AddCube(b, {3, 0, 0}, 1.0, BREP_CUBE_ALL & ~BREP_CUBE_TOP);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    AX_ELEMENT* Open() const { return reinterpret_cast<AX_ELEMENT*>(m_pzOpen); }
    static bool Marked(AX_ELEMENT* p)
    {
        int b = -1;
        EXPECT_EQ(0, st_IsForbidChange(p, &b));
        return b == 1;
    }
    static int Count(_AX_BODY* pz, int iList)
    {
        return static_cast<int>(BrepListOf(reinterpret_cast<AX_ELEMENT*>(pz), iList).size());
    }

    _AX_BODY* m_pzOpen = nullptr;
    BrepHandles m_zOpen;
};

// Mode 1 (and any positive mode other than 2) marks the four free edges and
// their four vertices; the bottom ring, the uprights and the bottom
// vertices stay unmarked. Mode 0 or below marks nothing.
TEST_F(FreeEdgeVertexStepTest, FreeEdgesAndTheirVerticesAreMarked)
{
    struct Case {
        int iMode;
        bool bMarks;
    };
    for (const Case& c : {Case{1, true}, Case{7, true}, Case{0, false}, Case{-3, false}}) {
        SCOPED_TRACE(c.iMode);
        BuildOpenBox();
        EXPECT_EQ(0, ax_ConstrainFreeEdgesInBody(Open(), c.iMode));
        EXPECT_EQ(0, TakeErrors());
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(c.bMarks && i >= 4 && i < 8, Marked(m_zOpen.vEdge[i])) << "edge " << i + 1;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c.bMarks && i >= 4, Marked(m_zOpen.vVertex[i])) << "vertex " << i + 1;
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzBody, pzCurrent) << "the caller's current body comes back";
    }
}

// Mode 2 leaves the originally free edge 5 unmarked and marks the free
// edges that became free later; mode 1 marks edge 5 too.
TEST_F(FreeEdgeVertexStepTest, ModeTwoSkipsOriginallyFreeEdges)
{
    for (int iMode : {2, 1}) {
        SCOPED_TRACE(iMode);
        BuildOpenBox();
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateUserAttribute(Open(), 0, AX_FREE_EDGE_ORG_ATTR, "1", &pzAttr));
        ASSERT_EQ(0, ax_AttachAttribute(m_zOpen.vEdge[4], pzAttr));
        int bOriginal = -1;
        EXPECT_EQ(0, st_IsOriginalFreeEdge(m_zOpen.vEdge[4], &bOriginal));
        EXPECT_EQ(1, bOriginal);
        EXPECT_EQ(0, st_IsOriginalFreeEdge(m_zOpen.vEdge[5], &bOriginal));
        EXPECT_EQ(0, bOriginal);

        EXPECT_EQ(0, ax_ConstrainFreeEdgesInBody(Open(), iMode));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(iMode == 1, Marked(m_zOpen.vEdge[4]));
        for (int i = 5; i < 8; ++i)
            EXPECT_TRUE(Marked(m_zOpen.vEdge[i])) << "edge " << i + 1;
        // Edge 5's vertices are marked through edges 8 and 6.
        EXPECT_TRUE(Marked(m_zOpen.vVertex[4]));
        EXPECT_TRUE(Marked(m_zOpen.vVertex[5]));
        EXPECT_FALSE(Marked(m_zOpen.vEdge[0]));
    }
}

// A null mode is a failed assertion, logged under the edge function's
// name; a null output of the original-free test too.
TEST_F(FreeEdgeVertexStepTest, NullModeAndNullFlagAreRefused)
{
    EXPECT_EQ(AX_RC_INTERNAL, st_CheckOneEdge(m_zCube.vEdge[0], 0));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_EQ(AX_RC_INTERNAL, st_IsOriginalFreeEdge(m_zCube.vEdge[0], nullptr));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_FALSE(Marked(m_zCube.vEdge[0]));
}

// The clean cube comes out of all three steps byte for byte, without a
// record, through the model entries as well.
TEST_F(FreeEdgeVertexStepTest, CleanCubeIsLeftAsItWas)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_ConstrainFreeEdgesInBody(Body(), 1));
    EXPECT_EQ(0, ax_RestoreConnectedVertexInBody(Body()));
    EXPECT_EQ(0, ax_MergeVertexRelatedToIsoEdgeInBody(Body()));
    EXPECT_EQ(0, ax_ConstrainFreeEdgesAll(2));
    EXPECT_EQ(0, ax_RestoreConnectedVertexAll());
    EXPECT_EQ(0, ax_MergeVertexRelatedFreeEdgeAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// Two points recorded on the bottom edge 1 from (0,0,0) to (1,0,0), given
// out of order, put two vertices back at x = 0.25 and 0.5: 14 edges, 10
// vertices, the bottom and front loops six uv-curves each, the shell still
// closed and the record gone from the pieces.
TEST_F(FreeEdgeVertexStepTest, ConnectedPointsBecomeVerticesAgain)
{
    const double adPoint[6] = {0.5, 0, 0, 0.25, 0, 0};
    ASSERT_EQ(0, ax_SetEdgeConnectedPoint(m_zCube.vEdge[0], 2, adPoint));
    BuildOpenBox();  // another body, current body left as it is
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzOpen));
    EXPECT_EQ(0, ax_RestoreConnectedVertexInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(14, Count(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(10, Count(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    std::vector<double> vdX;
    for (AX_ELEMENT* pzVertex : BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
        double ad[3] = {};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
        if (std::fabs(ad[1]) < 1e-12 && std::fabs(ad[2]) < 1e-12)
            vdX.push_back(ad[0]);
    }
    std::sort(vdX.begin(), vdX.end());
    ASSERT_EQ(4u, vdX.size());
    EXPECT_NEAR(0.25, vdX[1], 1e-12);
    EXPECT_NEAR(0.5, vdX[2], 1e-12);
    for (AX_ELEMENT* pzEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        int n = -1;
        KutAxBlock<double> zPoint, zParam;
        ASSERT_EQ(0, ax_GetEdgeConnectedPointParam(pzEdge, &n, zPoint.Out(), zParam.Out()));
        EXPECT_EQ(0, n);
    }
    EXPECT_EQ(12, Count(m_pzOpen, AX_LIST_BODY_EDGE)) << "the other body is not touched";
}

// A point too near the edge's start makes no piece: the edge stays whole
// (no uv-curve is computed again) and the record is cleared.
TEST_F(FreeEdgeVertexStepTest, PointAtAnEndLeavesTheEdgeWhole)
{
    const double adPoint[3] = {0.001, 0, 0};
    ASSERT_EQ(0, ax_SetEdgeConnectedPoint(m_zCube.vEdge[0], 1, adPoint));
    EXPECT_EQ(0, st_RestoreConnectedVertex(m_zCube.vEdge[0]));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(12, Count(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    int n = -1;
    KutAxBlock<double> zPoint, zParam;
    ASSERT_EQ(0, ax_GetEdgeConnectedPointParam(m_zCube.vEdge[0], &n, zPoint.Out(), zParam.Out()));
    EXPECT_EQ(0, n);
}

// A break that fails (the edge is marked forbid-change of type 1, which
// the break refuses) leaves the edge whole with its record.
TEST_F(FreeEdgeVertexStepTest, FailedBreakKeepsTheRecord)
{
    const double adPoint[3] = {0.5, 0, 0};
    ASSERT_EQ(0, ax_SetEdgeConnectedPoint(m_zCube.vEdge[0], 1, adPoint));
    ASSERT_EQ(0, ax_MarkForbidChangeEdge2(m_zCube.vEdge[0], 1));
    EXPECT_EQ(13, st_RestoreConnectedVertex(m_zCube.vEdge[0]));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_EQ(12, Count(m_pzBody, AX_LIST_BODY_EDGE));
    int n = -1;
    KutAxBlock<double> zPoint;
    ASSERT_EQ(0, ax_GetEdgeConnectedPoint(m_zCube.vEdge[0], &n, zPoint.Out()));
    ASSERT_EQ(1, n);
    EXPECT_EQ(0.5, zPoint[0]);
}

// Wire edges A-B and C-D with C 0.004 from B (model tolerance 0 is 0.01),
// and E-F with E 0.05 from D: B and C merge, the others stay; 5 vertices.
// The cube corner (1, 1, 1) has a wire vertex 0.004 away but no wire edge
// of its own, and keeps its vertex.
TEST_F(FreeEdgeVertexStepTest, VerticesOfWireEdgesMergeWithinTolerance)
{
    _AX_BODY* pzWire = m_pzBody;
    BrepBodyBuilder b(pzWire);
    AX_ELEMENT* a = b.AddVertex({1, 1, 1.004});
    AX_ELEMENT* pB = b.AddVertex({1, 1, 2});
    AX_ELEMENT* c = b.AddVertex({1, 1, 2.004});
    AX_ELEMENT* d = b.AddVertex({1, 1, 3});
    AX_ELEMENT* e = b.AddVertex({1, 1, 3.05});
    AX_ELEMENT* f = b.AddVertex({1, 1, 4});
    AX_ELEMENT* eAB = b.AddLineEdge(a, pB);
    AX_ELEMENT* eCD = b.AddLineEdge(c, d);
    AX_ELEMENT* eEF = b.AddLineEdge(e, f);
    const int32_t iAB = BrepIdOf(eAB), iCD = BrepIdOf(eCD), iEF = BrepIdOf(eEF);
    BuildOpenBox();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzOpen));

    EXPECT_EQ(0, ax_MergeVertexRelatedToIsoEdgeInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(8 + 5, Count(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12 + 3, Count(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    AX_ELEMENT *pEndAB = nullptr, *pStartCD = nullptr, *pEndCD = nullptr, *pStartEF = nullptr;
    for (AX_ELEMENT* pzEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        if (BrepIdOf(pzEdge) == iAB)
            pEndAB = BrepBodyBuilder::EndOf(pzEdge);
        if (BrepIdOf(pzEdge) == iCD) {
            pStartCD = BrepBodyBuilder::StartOf(pzEdge);
            pEndCD = BrepBodyBuilder::EndOf(pzEdge);
        }
        if (BrepIdOf(pzEdge) == iEF)
            pStartEF = BrepBodyBuilder::StartOf(pzEdge);
    }
    ASSERT_NE(nullptr, pEndAB);
    EXPECT_EQ(pEndAB, pStartCD);
    EXPECT_NE(pEndCD, pStartEF);
    bool bCorner = false;
    for (AX_ELEMENT* pzVertex : BrepListOf(Body(), AX_LIST_BODY_VERTEX))
        bCorner = bCorner || pzVertex == m_zCube.vVertex[6];
    EXPECT_TRUE(bCorner) << "the cube keeps its corner (1, 1, 1)";
    EXPECT_EQ(8, Count(m_pzOpen, AX_LIST_BODY_VERTEX)) << "the other body is not touched";
}

}  // namespace
