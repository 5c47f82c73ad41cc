// Splitting non-manifold vertices on factory-built bodies: two unit cubes
// touching at the corner (1, 1, 1), a single cube (manifold everywhere)
// and wire edges hanging at a cube corner; and the walk from a uv-curve to
// the next one of its loop at a vertex.
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using axtest::BrepEdgeUse;
using axtest::BrepPoint3;

class SplitNonmanifoldVertexTest : public shapetest::ElementShapesFixture {
protected:
    // The unit cube at the origin and, when asked, the unit cube from
    // (1, 1, 1) built on the first cube's corner there.
    void Cubes(bool bSecond)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddCube(b);
        m_pzCorner = m_zShape.vVertex[6];
        if (!bSecond)
            return;
        AX_ELEMENT* v[8];
        for (int i = 0; i < 8; ++i) {
            const double x = (i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0, y = (i % 4 >= 2) ? 1.0 : 0.0, z = i >= 4 ? 1.0 : 0.0;
            v[i] = i == 0 ? m_pzCorner : b.AddVertex({1 + x, 1 + y, 1 + z});
        }
        AX_ELEMENT* e[12];
        for (int i = 0; i < 4; ++i) {
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
            e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
            e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
        }
        m_vpzSecondAtCorner = {e[0], e[3], e[8]};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        const std::vector<BrepEdgeUse> avLoop[6] = {
            {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}},
            {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}},   {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}},
            {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}},
        };
        for (const auto& vLoop : avLoop)
            b.AddPlanarFace(pShell, vLoop);
    }
    // The vertex of the edge at the corner point (1, 1, 1).
    static AX_ELEMENT* CornerVertexOf(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        const BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pzS);
        return p == BrepPoint3{1, 1, 1} ? pzS : pzE;
    }
    static int UseCount(AX_ELEMENT* pzVertex)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllVxe(pzVertex, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }

    AX_ELEMENT* m_pzCorner = nullptr;
    std::vector<AX_ELEMENT*> m_vpzSecondAtCorner;
};

// The second cube's three edges at the shared corner move to a new vertex
// at the same place; the first cube keeps the corner; both shells stay
// closed. The join modes make no difference at these right-angled corners.
TEST_F(SplitNonmanifoldVertexTest, CubesTouchingAtACornerAreSplit)
{
    for (int iMode : {0, 3}) {
        SCOPED_TRACE(iMode);
        Cubes(true);
        ASSERT_EQ(6, UseCount(m_pzCorner));
        AX_ELEMENT* pzVertex = m_pzCorner;
        int bSplit = -1;
        ASSERT_EQ(0, iMode == 3 ? ax_SplitNonmanifoldVertex(&pzVertex, &bSplit)
                                : ax_SplitNonmanifoldVertex2(&pzVertex, iMode, &bSplit));
        EXPECT_EQ(1, bSplit);
        EXPECT_EQ(m_pzCorner, pzVertex);
        EXPECT_EQ(3, UseCount(m_pzCorner));
        std::set<AX_ELEMENT*> setNew;
        for (AX_ELEMENT* pzEdge : m_vpzSecondAtCorner)
            setNew.insert(CornerVertexOf(pzEdge));
        ASSERT_EQ(1u, setNew.size());
        AX_ELEMENT* pzNew = *setNew.begin();
        EXPECT_NE(m_pzCorner, pzNew);
        EXPECT_EQ(3, UseCount(pzNew));
        EXPECT_EQ((BrepPoint3{1, 1, 1}), axtest::BrepBodyBuilder::PointOf(pzNew));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// One fan: nothing happens. Wire edges alone at the corner share one new
// vertex; the cube keeps its corner.
TEST_F(SplitNonmanifoldVertexTest, ManifoldVertexAndWireEdges)
{
    Cubes(false);
    AX_ELEMENT* pzVertex = m_pzCorner;
    int bSplit = -1;
    ASSERT_EQ(0, ax_SplitNonmanifoldVertex2(&pzVertex, 0, &bSplit));
    EXPECT_EQ(0, bSplit);
    EXPECT_EQ(3, UseCount(m_pzCorner));

    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzWire1 = b.AddLineEdge(m_pzCorner, b.AddVertex({2, 2, 2}));
    AX_ELEMENT* pzWire2 = b.AddLineEdge(b.AddVertex({1, 1, 3}), m_pzCorner);
    ASSERT_EQ(0, ax_SplitNonmanifoldVertex2(&pzVertex, 0, &bSplit));
    EXPECT_EQ(1, bSplit);
    EXPECT_EQ(3, UseCount(m_pzCorner));
    AX_ELEMENT* pzNew = CornerVertexOf(pzWire1);
    EXPECT_NE(m_pzCorner, pzNew);
    EXPECT_EQ(pzNew, CornerVertexOf(pzWire2));
    EXPECT_EQ(2, UseCount(pzNew));

    EXPECT_EQ(31, ax_SplitNonmanifoldVertex2(nullptr, 0, &bSplit));
    EXPECT_EQ(31, ax_SplitNonmanifoldVertex2(&pzVertex, 0, nullptr));
}

// The unit cube with its edge (0,0,0)-(1,0,0) cut in two at (0.5, 0, 0) and
// a wire edge hanging there: the wire moves to a new vertex, and joining
// the cube's two straight halves at the old vertex removes it; the
// caller's handle is cleared, not left on the deleted vertex.
TEST_F(SplitNonmanifoldVertexTest, AVertexRemovedByTheJoinIsClearedInTheHandle)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[8];
    for (int i = 0; i < 8; ++i) {
        const double x = (i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0, y = (i % 4 >= 2) ? 1.0 : 0.0, z = i >= 4 ? 1.0 : 0.0;
        v[i] = b.AddVertex({x, y, z});
    }
    AX_ELEMENT* pzMid = b.AddVertex({0.5, 0, 0});
    AX_ELEMENT* e[12];
    for (int i = 0; i < 4; ++i) {
        e[i] = i == 0 ? nullptr : b.AddLineEdge(v[i], v[(i + 1) % 4]);
        e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
    }
    AX_ELEMENT* pzHalf1 = b.AddLineEdge(v[0], pzMid);
    AX_ELEMENT* pzHalf2 = b.AddLineEdge(pzMid, v[1]);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    const std::vector<BrepEdgeUse> avLoop[6] = {
        {{e[3], -1}, {e[2], -1}, {e[1], -1}, {pzHalf2, -1}, {pzHalf1, -1}},
        {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}},
        {{pzHalf1, 1}, {pzHalf2, 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}},
        {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}},
        {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}},
        {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}},
    };
    for (const auto& vLoop : avLoop)
        b.AddPlanarFace(pShell, vLoop);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pzWire = b.AddLineEdge(pzMid, b.AddVertex({0.5, -1, -1}));

    int32_t iMidId = 0;
    ASSERT_EQ(0, ax_getidx(pzMid, &iMidId));
    AX_ELEMENT* pzVertex = pzMid;
    int bSplit = -1;
    ASSERT_EQ(0, ax_SplitNonmanifoldVertex2(&pzVertex, 3, &bSplit));
    EXPECT_EQ(1, bSplit);
    EXPECT_EQ(nullptr, st_FindInBody(m_pzBody, AX_TYPE_VERTEX, iMidId));
    EXPECT_EQ(nullptr, pzVertex);
    AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzWire, &pzS, &pzE));
    EXPECT_EQ(1, UseCount(pzS));
    EXPECT_EQ(13u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size()); // 12 of the cube, the wire
}

// From each uv-curve of the cube's edge v1 -> v2 at v1: the bottom loop
// (v1 v4 v3 v2) goes on along edge 4, the front loop (v1 v2 v6 v5) comes
// from edge 9; the next use lies on v1.
TEST_F(SplitNonmanifoldVertexTest, NextUvcAroundAVertex)
{
    Cubes(false);
    AX_ELEMENT* pzEdge = m_zShape.vEdge[0];
    AX_ELEMENT* pzUse = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVtxEdg(pzEdge, &pzUse));
    std::set<AX_ELEMENT*> setNextEdge;
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
        AX_ELEMENT *pzNext = nullptr, *pzNextUse = nullptr;
        std::vector<AX_ELEMENT*> vSkipped;
        ASSERT_EQ(0, ax_GetNonDegenNextUvcInLoopSharingVertex(pzUvc, pzUse, &pzNext, &pzNextUse, &vSkipped));
        EXPECT_TRUE(vSkipped.empty());
        AX_ELEMENT *pzLoop = nullptr, *pzNextLoop = nullptr;
        ASSERT_EQ(0, ax_GetUvcLoop(pzUvc, &pzLoop));
        ASSERT_EQ(0, ax_GetUvcLoop(pzNext, &pzNextLoop));
        EXPECT_EQ(pzLoop, pzNextLoop);
        AX_ELEMENT* pzV = nullptr;
        ASSERT_EQ(0, ax_GetVxeVertex(pzNextUse, &pzV));
        EXPECT_EQ(m_zShape.vVertex[0], pzV);
        AX_ELEMENT* pzNextEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzNext, &pzNextEdge));
        setNextEdge.insert(pzNextEdge);
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{m_zShape.vEdge[3], m_zShape.vEdge[8]}), setNextEdge);

    QrvErrorLogScope zLog;
    AX_ELEMENT* pzNext = nullptr;
    EXPECT_EQ(1, ax_GetNonDegenNextUvcInLoopSharingVertex(nullptr, pzUse, &pzNext, nullptr, nullptr));
    EXPECT_EQ(2, ax_GetNonDegenNextUvcInLoopSharingVertex(m_zShape.vUvc[0], pzUse, nullptr, nullptr, nullptr));
}

} // namespace
