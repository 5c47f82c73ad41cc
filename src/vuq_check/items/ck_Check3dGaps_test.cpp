// Gaps in model space on factory bodies: an edge bulging off its face, an
// edge whose curve ends away from its vertex, a vertex off a face's
// surface. Each is recorded on its elements and logged from its record;
// the clean box and cylinder record nothing.
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include <algorithm>
#include <cmath>

namespace {

const std::initializer_list<int32_t> kIds = {AX_CHECK_EDGE_SURFACE_GAP, AX_CHECK_EDGE_TERMINAL_GAP,
                                             AX_CHECK_EDGE_VERTEX_GAP, AX_CHECK_VERTEX_SURFACE_GAP};

class GapItemsTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        CheckItemFixture::TearDown();
    }
    void EnableAll(double dThreshold)
    {
        for (int32_t iId : kIds) {
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
            ASSERT_EQ(0, ck_SetThresholdDouble(iId, dThreshold));
        }
    }
    // The quadratic a -> b whose middle control point is m.
    static geotest::CurvePtr Quadratic(const geotest::Point3& a, const geotest::Point3& m, const geotest::Point3& b)
    {
        const double adCpnt[12] = {a[0], a[1], a[2], 1, m[0], m[1], m[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }
    static std::string Fmt(const char* acFormat, double d)
    {
        char ac[64];
        std::snprintf(ac, sizeof ac, acFormat, d);
        return ac;
    }
};

TEST_F(GapItemsTest, CleanBoxCylinderAndSphereRecordNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 3.0);
    EnableAll(1e-3);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : kIds)
        EXPECT_TRUE(Related(iId).empty()) << iId;
}

// The curved fixtures are what they claim, and every test on them runs to
// its end (a failing test would record nothing either).
TEST_F(GapItemsTest, CurvedFixturesAreMeasuredCleanly)
{
    axtest::BrepBodyBuilder b = Builder();
    const cktest::ClosedCylinder zC = cktest::AddClosedCylinder(b, 2.0);
    const cktest::ClosedSphere zS = cktest::AddClosedSphere(b, 3.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zS.pFace, &pz));
    for (double u : {0.0, 0.3, 0.7})
        for (double v : {0.1, 0.5, 0.9}) {
            double p[3];
            ASSERT_EQ(0, ax_sfvect(adTol, 0, u, v, pz, p, nullptr, nullptr));
            EXPECT_NEAR(3.0, std::hypot(p[0], p[1], p[2]), 1e-9);
        }
    int bFound = -1;
    for (AX_ELEMENT* pFace : {zC.pSide, zC.pBottomCap, zC.pTopCap, zS.pFace}) {
        EXPECT_EQ(0, ck_CheckVertexSurfaceGap(pFace, 1e-6, &bFound));
        EXPECT_EQ(0, bFound);
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                EXPECT_EQ(0, ck_CheckEdgeSurfaceGap(pUvc, 1e-6, &bFound));
                EXPECT_EQ(0, bFound);
            }
    }
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
        EXPECT_EQ(0, ck_CheckEdgeTerminalGap(pVertex, 1e-6, &bFound));
        EXPECT_EQ(0, bFound);
    }
}

// The bottom edge (0,0,0) -> (1,0,0) bulges 0.1 above the bottom face, on
// the front face: one record, on the bottom face and the edge, at the
// middle of the curve.
TEST_F(GapItemsTest, EdgeOffItsFace)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    fptest::SetEdgeCurve(z.vEdge[0], Quadratic({0, 0, 0}, {0.5, 0, 0.2}, {1, 0, 0}));
    EnableAll(0.01);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{z.vFace[0], z.vEdge[0]}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_EDGE_SURFACE_GAP));
    for (int32_t iId : {AX_CHECK_EDGE_TERMINAL_GAP, AX_CHECK_EDGE_VERTEX_GAP, AX_CHECK_VERTEX_SURFACE_GAP})
        EXPECT_TRUE(Related(iId).empty()) << iId;

    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    double t = 0, u = 0, v = 0, dGap = 0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeSurfaceGap(Records(AX_CHECK_EDGE_SURFACE_GAP)[0], &pzEdge, &pzFace, &t, &u, &v,
                                               &dGap));
    EXPECT_NEAR(0.1, dGap, 1e-4);
    EXPECT_NEAR(0.5, t, 1e-3);
    char ac[200];
    std::snprintf(ac, sizeof ac, ",,%s,%s,%f,%f,%f,%f\n", Id(z.vEdge[0]).c_str(), Id(z.vFace[0]).c_str(), dGap, t, u,
                  v);
    EXPECT_EQ(ac, Log(AX_CHECK_EDGE_SURFACE_GAP));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    // The point of the curve at t.
    std::snprintf(ac, sizeof ac, ",,<*>,<*>,<->,,%f,%f,%f,,Gap: %f [mm]\n", 0.5, 0.0, 0.2 * 2 * t * (1 - t), dGap);
    EXPECT_EQ(ac, Log(AX_CHECK_EDGE_SURFACE_GAP));

    // A threshold equal to the gap records nothing.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeSurfaceGap(axtest::BrepListOf(z.vEdge[0], AX_LIST_EDGE_UVC).front(), dGap, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckEdgeSurfaceGap(axtest::BrepListOf(z.vEdge[0], AX_LIST_EDGE_UVC).front(), dGap, nullptr));
}

// The bottom edge's curve ends 0.05 above its end vertex (1,0,0): 108 at
// that vertex for that edge alone, 107 at the vertex between that end and
// the others.
TEST_F(GapItemsTest, EdgeEndAwayFromItsVertex)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    fptest::SetEdgeCurve(z.vEdge[0], geotest::Line({0, 0, 0}, {1, 0, 0.05}));
    // The builder's vertices count as unchanged since the last check; this
    // one is due.
    axtest::BrepObjectOf<mox::KxmBrepVertex>(z.vVertex[1])->SetModifyNumbersForVuqInternalUse(1, 1);
    EnableAll(0.01);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vVertexGap = {{z.vVertex[1], z.vEdge[0]}};
    EXPECT_EQ(vVertexGap, Related(AX_CHECK_EDGE_VERTEX_GAP));
    const std::vector<std::vector<AX_ELEMENT*>> vTerminal = Related(AX_CHECK_EDGE_TERMINAL_GAP);
    ASSERT_EQ(1u, vTerminal.size());
    ASSERT_EQ(3u, vTerminal[0].size());
    EXPECT_EQ(z.vVertex[1], vTerminal[0][0]);
    EXPECT_TRUE(vTerminal[0][1] == z.vEdge[0] || vTerminal[0][2] == z.vEdge[0]);

    const std::string strGap = Fmt("%f", 0.05);
    EXPECT_EQ(",," + Id(z.vVertex[1]) + "," + Id(z.vEdge[0]) + "," + strGap + "\n", Log(AX_CHECK_EDGE_VERTEX_GAP));
    EXPECT_EQ(",," + Id(z.vVertex[1]) + "," + Id(vTerminal[0][1]) + "," + Id(vTerminal[0][2]) + "," + strGap + "\n",
              Log(AX_CHECK_EDGE_TERMINAL_GAP));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<*>,<->,,1.000000,0.000000,0.000000,,Gap: " + strGap + " [mm]\n",
              Log(AX_CHECK_EDGE_TERMINAL_GAP));
    // One form whatever the flag.
    EXPECT_EQ(",," + Id(z.vVertex[1]) + "," + Id(z.vEdge[0]) + "," + strGap + "\n", Log(AX_CHECK_EDGE_VERTEX_GAP));

    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeVertexGap(z.vVertex[0], 0.01, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckEdgeTerminalGap(z.vVertex[1], 0.05 + 1e-9, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckEdgeTerminalGap(z.vVertex[1], 0.01, nullptr));
}

// The corner (0,0,0) moved 0.05 up (its edges' curves keep their ends):
// off the bottom face only, among its faces.
TEST_F(GapItemsTest, VertexOffItsSurface)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    axtest::BrepObjectOf<mox::KxmBrepVertex>(z.vVertex[0])->GetPoint()->SetCoordForVuqInternalUse(0, 0, 0.05);
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_VERTEX_SURFACE_GAP, 1));
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_VERTEX_SURFACE_GAP, 0.01));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{z.vVertex[0], z.vFace[0]}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_VERTEX_SURFACE_GAP));
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    double u = 0, v = 0, dGap = 0;
    ASSERT_EQ(0, ck_GetErrorInfoVertexSurfaceGap(Records(AX_CHECK_VERTEX_SURFACE_GAP)[0], &pzVertex, &pzFace, &u, &v,
                                                 &dGap));
    EXPECT_NEAR(0.05, dGap, 1e-9);
    EXPECT_NEAR(0.0, u, 1e-6);
    EXPECT_NEAR(0.0, v, 1e-6);
    AX_ELEMENT* pzTSur = z.vTSur[0];
    EXPECT_EQ(",," + Id(z.vVertex[0]) + "," + Id(z.vFace[0]) + "," + Id(pzTSur) + "," + Fmt("%f", dGap) + "," +
                  Fmt("%f", u) + "," + Fmt("%f", v) + "\n",
              Log(AX_CHECK_VERTEX_SURFACE_GAP));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,,0.000000,0.000000,0.050000,,Gap: 0.050000 [mm]\n", Log(AX_CHECK_VERTEX_SURFACE_GAP));
}

// The face vertex list: each vertex once, in loop order, with the UV curve
// it was first met through and which end of that curve's edge it is.
TEST_F(GapItemsTest, FaceVertexList)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    int n = 0;
    AX_ELEMENT** apzVertex = nullptr;
    AX_ELEMENT** apzUvc = nullptr;
    int* aiConnection = nullptr;
    // Bottom: uses e3-, e2-, e1-, e0- (vertices 1 4 3 2).
    ASSERT_EQ(0, st_GetFaceAllVertex(z.vFace[0], &n, &apzVertex, &apzUvc, &aiConnection));
    ASSERT_EQ(4, n);
    const std::vector<AX_ELEMENT*> vVertex(apzVertex, apzVertex + n);
    // e3 runs v4 -> v1: its start v4 first, then v1; e2 (v3 -> v4) adds v3;
    // e1 (v2 -> v3) adds v2.
    const std::vector<AX_ELEMENT*> vExpected = {z.vVertex[3], z.vVertex[0], z.vVertex[2], z.vVertex[1]};
    EXPECT_EQ(vExpected, vVertex);
    const std::vector<int> vConnection(aiConnection, aiConnection + n);
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), vConnection);
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(apzUvc[3], &pzEdge));
    EXPECT_EQ(z.vEdge[1], pzEdge);
    for (void* pv : {static_cast<void*>(apzVertex), static_cast<void*>(apzUvc), static_cast<void*>(aiConnection)})
        ax_free(&pv);
    EXPECT_EQ(1, st_GetFaceAllVertex(z.vFace[0], nullptr, nullptr, nullptr, nullptr));
}

} // namespace
