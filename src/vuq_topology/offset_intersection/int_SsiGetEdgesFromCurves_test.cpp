// Edges made from intersection curves on two planar faces: which vertices
// are reused and which are made, closed curves, rejected input; and the
// breaks of face edges at curve terminals.
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
using pftest::EdgeCount;

int IdOf(AX_ELEMENT* pz)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(pz, &i));
    return i;
}

class EdgesFromCurves : public pftest::PlanarShellFixture {
protected:
    void SetUp() override
    {
        PlanarShellFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        // Two unit squares side by side in z = 0, sharing x = 1.
        m_pzLeft = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m_pzRight = m_zFaces.AddRect(m_pShell, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    }
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        PlanarShellFixture::TearDown();
    }
    static int MaxVertexId()
    {
        int i = 0;
        EXPECT_EQ(0, ax_mxvxid2(&i));
        return i;
    }
    static P3 Point(AX_ELEMENT* pzVertex)
    {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    static std::pair<AX_ELEMENT*, AX_ELEMENT*> Ends(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *s = nullptr, *e = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &s));
        EXPECT_EQ(0, ax_GetEdgeEndVertex(pzEdge, &e));
        return {s, e};
    }
    double m_adTol[3] = {0, 0, 0};
    AX_ELEMENT* m_pzLeft = nullptr;
    AX_ELEMENT* m_pzRight = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(EdgesFromCurves, ReuseTheFacesVerticesAndMakeTheRest)
{
    // Corner to corner along the shared side; from a corner to the middle
    // of the left square; and a closed circle inside it.
    geotest::CurvePtr pzShared = geotest::Line({1, 0, 0}, {1, 1, 0});
    geotest::CurvePtr pzHalf = geotest::Line({0, 0, 0}, {0.5, 0.5, 0});
    geotest::CurvePtr pzCircle = geotest::Arc({0.5, 0.5, 0}, 0.25, 0, 2 * M_PI, 4);
    NW_CURVE* apz[3] = {pzShared.get(), pzHalf.get(), pzCircle.get()};
    const int iMaxBefore = MaxVertexId();
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, int_SsiGetEdgesFromXCurves(m_adTol, m_adTol[0], m_pzLeft, m_pzRight, 3, apz, &apzEdge));
    ASSERT_NE(nullptr, apzEdge);

    const auto shared = Ends(apzEdge[0]);
    EXPECT_LE(IdOf(shared.first), iMaxBefore);
    EXPECT_LE(IdOf(shared.second), iMaxBefore);
    const auto half = Ends(apzEdge[1]);
    EXPECT_LE(IdOf(half.first), iMaxBefore) << "the corner (0, 0, 0)";
    EXPECT_EQ(iMaxBefore + 1, IdOf(half.second));
    const P3 mid = Point(half.second);
    EXPECT_NEAR(0.5, mid[0], 1e-9);
    EXPECT_NEAR(0.5, mid[1], 1e-9);
    const auto circle = Ends(apzEdge[2]);
    EXPECT_EQ(circle.first, circle.second) << "one vertex for a closed curve";
    EXPECT_EQ(iMaxBefore + 2, IdOf(circle.first));
    EXPECT_EQ(iMaxBefore + 2, MaxVertexId());
    void* pv = apzEdge;
    ax_free(&pv);
}

TEST_F(EdgesFromCurves, RefuseEmptyInputBeforeMakingAnything)
{
    geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {0.5, 0.5, 0});
    NW_CURVE* apz[1] = {pz.get()};
    AX_ELEMENT** apzEdge = nullptr;
    const int iMaxBefore = MaxVertexId();
    EXPECT_EQ(11, int_SsiGetEdgesFromXCurves(m_adTol, m_adTol[0], m_pzLeft, m_pzRight, 0, apz, &apzEdge));
    EXPECT_EQ(11, int_SsiGetEdgesFromXCurves(m_adTol, m_adTol[0], m_pzLeft, nullptr, 1, apz, &apzEdge));
    EXPECT_TRUE(m_zLog.Has("int_SsiGetEdgesFromXCurves2", "Illegal input"));
    EXPECT_EQ(nullptr, apzEdge);
    EXPECT_EQ(iMaxBefore, MaxVertexId());
    // Without an out array the edges are still made.
    EXPECT_EQ(0, int_SsiGetEdgesFromXCurves(m_adTol, m_adTol[0], m_pzLeft, m_pzRight, 1, apz, nullptr));
    EXPECT_EQ(iMaxBefore + 1, MaxVertexId());
}

TEST_F(EdgesFromCurves, TerminalsBreakTheEdgesTheyLieOn)
{
    // Ends on the left square's bottom side and in the open: only the first
    // breaks an edge; the second's vertex is not kept. A closed curve
    // through the top side breaks it once.
    geotest::CurvePtr pzOpen = geotest::Line({0.25, 0, 0}, {0.25, 0.5, 0});
    geotest::CurvePtr pzClosed = geotest::Arc({0.5, 1.25, 0}, 0.25, 1.5 * M_PI, 3.5 * M_PI, 4);
    NW_CURVE* apz[2] = {pzOpen.get(), pzClosed.get()};
    const int iMaxBefore = MaxVertexId();
    ASSERT_EQ(0, ax_BreakEdgeAtCurveTerminals(m_adTol, m_adTol[0], 1, &m_pzLeft, 2, apz));
    EXPECT_EQ(6, EdgeCount(m_pzLeft));
    EXPECT_EQ(4, EdgeCount(m_pzRight));
    int nLeft = 0;
    for (int iId = iMaxBefore + 1; iId <= iMaxBefore + 3; ++iId) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_ckvxid(iId, &pzVertex) == 0 && pzVertex != nullptr) {
            int nEdge = 0;
            EXPECT_EQ(0, ax_GetVertexAllEdge(pzVertex, &nEdge, nullptr));
            EXPECT_GT(nEdge, 0) << "an unused break vertex is deleted";
            ++nLeft;
        }
    }
    m_zLog.Clear();
    EXPECT_LE(nLeft, 2);
    EXPECT_EQ(0, ax_BreakEdgeAtCurveTerminals(m_adTol, m_adTol[0], 1, &m_pzLeft, 0, nullptr));
}

} // namespace
