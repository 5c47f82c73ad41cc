#include "vuq_topology/shell_path_extrusion/ax_Check2PointConnectableAlongShell.h"

#include "vuq_topology/shell_path_extrusion/GeodesicPathTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_mesh/mesh_topology/KmsMeshTopology.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geodtest::Dist;
using geodtest::Point3;
using vuq_shell_path::EdgeIntersectionData;

class ConnectableFixture : public geodtest::GeodesicFixture {
protected:
    void BuildFlatPair() { BuildRects({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 4); }
    AX_ELEMENT* EdgeOf(const Point3& a, const Point3& b)
    {
        return m_zFaces.Edge(m_zFaces.Vertex(a), m_zFaces.Vertex(b)).first;
    }
    static Point3 VertexPoint(AX_ELEMENT* pVertex)
    {
        Point3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    // The edge's end points in its own direction.
    static std::pair<Point3, Point3> Ends(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* a = nullptr;
        AX_ELEMENT* b = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &a, &b));
        return {VertexPoint(a), VertexPoint(b)};
    }
};

// On the unit cube with 4 x 4 grid meshes: the top's (u, v) is (x, y), the
// +x side's is (y, z).
TEST_F(ConnectableFixture, AnswersFromUvPointsOfTheHandMadeMeshes)
{
    BuildCells({{0, 0, 0}}, 4);
    AX_ELEMENT* pTop = FaceAt({0.5, 0.5, 1});
    AX_ELEMENT* pSide = FaceAt({1, 0.5, 0.5});
    AX_MESH* pzMesh = mtopotest::MeshOf(pTop);
    struct {
        const char* acName;
        double adStartUv[2];
        double dChkLen;
        int bConnectable;
        double dLength;
    } const az[] = {
        {"connected", {0.2, 0.1}, 1.75, 1, 1.7},
        {"just_too_short", {0.2, 0.1}, 1.69, 0, 0},
        // Off the face: moved onto its boundary at (1, 0.1, 1), next to the
        // side.
        {"outside_the_mesh", {1.2, 0.1}, 1.75, 1, std::hypot(0.7, 0.8)},
    };
    const double adTargetUv[2] = {0.9, 0.3};
    for (const auto& c : az) {
        SCOPED_TRACE(c.acName);
        int b = -1;
        double d = -1.0;
        // Shortest: through a topology asked for mesh points directly.
        ASSERT_EQ(0, ax_Check2PointConnectableAlongShell(nullptr, pTop, c.adStartUv, pSide, adTargetUv, c.dChkLen, 1,
                                                         nullptr, &b, &d));
        EXPECT_EQ(c.bConnectable, b);
        if (c.bConnectable) {
            // The first connection found is no longer than the check.
            EXPECT_GE(d, c.dLength - 1e-9);
            EXPECT_LT(d, c.dChkLen);
        }
        // The hand-made meshes were kept: nothing was tessellated.
        EXPECT_EQ(pzMesh, mtopotest::MeshOf(pTop));
    }
    // Its shortest path is the unfolding's.
    int b = 0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vInt;
    const double adStartUv[2] = {0.2, 0.1};
    ASSERT_EQ(
        0, ax_CreateGeodesicCurveOnShell(nullptr, pTop, adStartUv, pSide, adTargetUv, 1.75, &b, &vEdge, &vFace, &vInt));
    ASSERT_EQ(1, b);
    double dSum = 0.0;
    for (AX_ELEMENT* pEdge : vEdge) {
        const auto e = Ends(pEdge);
        dSum += Dist(e.first, e.second);
    }
    EXPECT_NEAR(1.7, dSum, 1e-6);
}

TEST_F(ConnectableFixture, MakesOneEdgePerFaceCrossedWithTheJointsOnTheBrepEdges)
{
    BuildFlatPair();
    AX_ELEMENT* pA = m_vFace[0];
    AX_ELEMENT* pB = m_vFace[1];
    AX_ELEMENT* pShared = EdgeOf({1, 0, 0}, {1, 1, 0});
    const double adStartUv[2] = {0.2, 0.3}, adTargetUv[2] = {0.9, 0.8};
    int b = 0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vInt;
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShell(nullptr, pA, adStartUv, pB, adTargetUv, 3.0, &b, &vEdge, &vFace, &vInt));
    ASSERT_EQ(1, b);
    ASSERT_EQ(2u, vEdge.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pA, pB}), vFace);
    ASSERT_EQ(3u, vInt.size());
    EXPECT_EQ(nullptr, vInt[0].pzEdge);
    EXPECT_EQ(-1.0, vInt[0].dParam);
    EXPECT_EQ(pShared, vInt[1].pzEdge);
    const double yCross = 0.3 + 0.4 / 1.7;
    EXPECT_NEAR(yCross, vInt[1].dParam, 1e-9);
    EXPECT_EQ(nullptr, vInt[2].pzEdge);
    // Straight pieces joined at the crossing, sharing their vertex.
    const auto e0 = Ends(vEdge[0]), e1 = Ends(vEdge[1]);
    EXPECT_NEAR(0.0, Dist(e0.first, {0.2, 0.3, 0}), 1e-9);
    EXPECT_NEAR(0.0, Dist(e0.second, {1, yCross, 0}), 1e-9);
    EXPECT_NEAR(0.0, Dist(e1.second, {1.9, 0.8, 0}), 1e-9);
    AX_ELEMENT* pEnd0 = nullptr;
    AX_ELEMENT* pStart1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[0], nullptr, &pEnd0));
    ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[1], &pStart1, nullptr));
    EXPECT_EQ(pEnd0, pStart1);
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vEdge[0], &pzCurve));
    double t0 = 0.0, t1 = 0.0, m[3];
    ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
    ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, (t0 + t1) / 2, pzCurve, m, nullptr, nullptr));
    // The fitted piece stays on the line.
    EXPECT_NEAR(0.0, (m[0] - 0.2) * (yCross - 0.3) - (m[1] - 0.3) * 0.8, 1e-9);
    EXPECT_NEAR(0.0, m[2], 1e-12);

    // Not connectable: the vectors stay as they were.
    std::vector<AX_ELEMENT*> vKept = vEdge;
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShell(nullptr, pA, adStartUv, pB, adTargetUv, 1.0, &b, &vEdge, &vFace, &vInt));
    EXPECT_EQ(0, b);
    EXPECT_EQ(vKept, vEdge);
}

TEST_F(ConnectableFixture, RunsAlongBoundaryEdgesRoundAReflexCorner)
{
    // From the middle of the free side y = 1 of [1, 2] x [0, 1] to the
    // middle of the free side x = 1 of [0, 1] x [1, 2]: along both sides,
    // through the corner (1, 1).
    BuildFlatL();
    AX_ELEMENT* pRight = FaceAt({1.5, 0.5, 0});
    AX_ELEMENT* pUpper = FaceAt({0.5, 1.5, 0});
    const double adStartUv[2] = {0.5, 1.0}, adTargetUv[2] = {1.0, 0.5};
    int b = 0;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<EdgeIntersectionData> vInt;
    ASSERT_EQ(0, ax_CreateGeodesicCurveOnShell(nullptr, pRight, adStartUv, pUpper, adTargetUv, 2.0, &b, &vEdge, &vFace,
                                               &vInt));
    ASSERT_EQ(1, b);
    ASSERT_EQ(2u, vEdge.size());
    const auto e0 = Ends(vEdge[0]), e1 = Ends(vEdge[1]);
    EXPECT_NEAR(0.0, Dist(e0.first, {1.5, 1, 0}), 1e-9);
    EXPECT_NEAR(0.0, Dist(e0.second, {1, 1, 0}), 1e-9);
    EXPECT_NEAR(0.0, Dist(e1.first, {1, 1, 0}), 1e-9);
    EXPECT_NEAR(0.0, Dist(e1.second, {1, 1.5, 0}), 1e-9);
    // The records name the boundary edges the ends lie on.
    ASSERT_EQ(3u, vInt.size());
    EXPECT_EQ(EdgeOf({2, 1, 0}, {1, 1, 0}), vInt[0].pzEdge);
    EXPECT_EQ(EdgeOf({1, 1, 0}, {1, 2, 0}), vInt[2].pzEdge);
}

TEST_F(ConnectableFixture, FacesOfOtherShellsAreNotConnectedAndSharedFacesAreRefused)
{
    BuildFlatPair();
    AX_ELEMENT* pA = m_vFace[0];
    // A face of a second shell, without a mesh: no search reaches it.
    axtest::BrepBodyBuilder bb(m_pzBody);
    AX_ELEMENT* pOtherShell = m_zFaces.AddShell(bb.AddVolume());
    AX_ELEMENT* pOther = m_zFaces.AddRect(pOtherShell, {{5, 5, 0}, {1, 0, 0}, {0, 1, 0}});
    const double adUv[2] = {0.5, 0.5};
    int b = -1;
    double d = -1.0;
    EXPECT_EQ(0, ax_Check2PointConnectableAlongShell(nullptr, pA, adUv, pOther, adUv, 100.0, 0, nullptr, &b, &d));
    EXPECT_EQ(0, b);
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(nullptr, mtopotest::MeshOf(pOther));
    // The same face in both shells.
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_addtfc(pA, pOtherShell, 1, nullptr));
    EXPECT_EQ(99, ax_Check2PointConnectableAlongShell(nullptr, pA, adUv, m_vFace[1], adUv, 100.0, 1, nullptr, &b, &d));
    EXPECT_TRUE(zLog.Has("ax_Check2PointConnectableAlongShell", "anShell[0] == 1"));
    EXPECT_EQ(99,
              ax_Check2PointConnectableAlongShell(nullptr, pA, nullptr, m_vFace[1], adUv, 100.0, 1, nullptr, &b, &d));
    EXPECT_TRUE(zLog.Has("ax_Check2PointConnectableAlongShell", "adStartUv != 0"));
}

TEST_F(ConnectableFixture, CallersTopologyIsExtendedInPlace)
{
    BuildFlatPair();
    vuq::KmsMeshTopologyWithSaddleInfo zTopo;
    geodtest::MeshPoint s = geodtest::Locate(m_vFace[0], {0.2, 0.3, 0});
    geodtest::MeshPoint t = geodtest::Locate(m_vFace[1], {1.9, 0.8, 0});
    int b = 0;
    double d = 0.0;
    ASSERT_EQ(0, ax_Check2PointConnectableAlongShell2(&zTopo, m_vFace[0], s.iPoly, s.adParam, m_vFace[1], t.iPoly,
                                                      t.adParam, 3.0, &b, &d));
    EXPECT_EQ(1, b);
    // The first connection: no shorter than the straight line.
    EXPECT_GE(d, std::hypot(1.7, 0.5) - 1e-9);
    EXPECT_LT(d, 3.0);
    EXPECT_EQ(2, zTopo.GetFaceCount());
}

}  // namespace
