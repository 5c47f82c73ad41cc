// Free, over-used and reversed edges, self-intersecting surfaces and
// reversed normals on factory bodies: each planted defect is recorded on
// its elements and logged from its record; clean bodies record nothing.
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <array>

namespace {

using axtest::BrepEdgeUse;

class EdgeUseItemsTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        CheckItemFixture::TearDown();
    }
    // Replaces the surface of the trimmed surface by a bilinear-in-v sweep
    // (order (uord, 2)) of the planar control points along z from 0 to 1.
    static void SetSweep(AX_ELEMENT* pTSur, const std::vector<std::array<double, 2>>& vPoint)
    {
        std::vector<double> v;
        for (const auto& p : vPoint)
            for (double z : {0.0, 1.0})
                v.insert(v.end(), {p[0], p[1], z, 1.0});
        const int n = static_cast<int>(vPoint.size());
        std::vector<double> vdU(static_cast<size_t>(2 * n), 0.0);
        for (int i = n; i < 2 * n; ++i)
            vdU[static_cast<size_t>(i)] = 1.0;
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(n, 2, n, 2, v.data(), vdU.data(), adV, &pz));
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(pSurface, pz));
        nfFreNbf(&pz);
    }
    void Enable(std::initializer_list<int32_t> zId)
    {
        for (int32_t iId : zId)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    }
};

const std::initializer_list<int32_t> kIds = {AX_CHECK_EDGE_FREE, AX_CHECK_EDGE_MANY_FACES, AX_CHECK_EDGE_BAD_DIR,
                                             AX_CHECK_SURFACE_SELF_INTERSECT, AX_CHECK_SURFACE_REVERSED_NORMAL};

TEST_F(EdgeUseItemsTest, CleanBoxCylinderAndSphereRecordNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 3.0);
    Enable(kIds);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : kIds)
        EXPECT_TRUE(Related(iId).empty()) << iId;
    // Each surface test runs to its end on the curved surfaces.
    for (AX_ELEMENT* pTSur : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR)) {
        unsigned int uFound = 7;
        EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect(pTSur, 1e-3, &uFound));
        EXPECT_EQ(0u, uFound);
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckSurfaceReversedNormal(pTSur, 1e-3, &bFound));
        EXPECT_EQ(0, bFound);
    }
}

// The open box's rim edges have one face each; the run records them under
// 102 and logs them in each form.
TEST_F(EdgeUseItemsTest, FreeEdgesOfAnOpenBox)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    // A degenerate free edge is passed over.
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z.vEdge[4], &pzCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    Enable({AX_CHECK_EDGE_FREE});
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{z.vEdge[5]}, {z.vEdge[6]}, {z.vEdge[7]}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_EDGE_FREE));
    EXPECT_EQ(",," + Id(z.vEdge[5]) + "\n,," + Id(z.vEdge[6]) + "\n,," + Id(z.vEdge[7]) + "\n",
              Log(AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    EXPECT_EQ(",," + Id(z.vEdge[5]) + ",\n,," + Id(z.vEdge[6]) + ",\n,," + Id(z.vEdge[7]) + ",\n",
              Log(AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,,,,,,\n,,<*>,<->,<->,,,,,,\n,,<*>,<->,<->,,,,,,\n", Log(AX_CHECK_EDGE_FREE));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeFree(z.vEdge[0], &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_WriteLogEdgeFree(Records(AX_CHECK_EDGE_FREE)[0], nullptr));
}

// Two fins on edges of a cube: one in no shell, one in the cube's closed
// shell. Both edges are over-used; the milder rule keeps only the first.
TEST_F(EdgeUseItemsTest, OverUsedEdgesAndTheMilderRule)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pzLoose = z.vEdge[0]; // (0,0,0) -> (1,0,0)
    AX_ELEMENT* pzShut = z.vEdge[2];  // (1,1,0) -> (0,1,0)
    auto fin = [&](AX_ELEMENT* pzEdge, AX_ELEMENT* pzShell, double dY) {
        AX_ELEMENT* pzA = nullptr;
        AX_ELEMENT* pzB = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
        AX_ELEMENT* c = b.AddVertex({dY < 0 ? 1.0 : 0.0, dY, -1});
        AX_ELEMENT* d = b.AddVertex({dY < 0 ? 0.0 : 1.0, dY, -1});
        b.AddPlanarFace(pzShell, {{pzEdge, 1}, {b.AddLineEdge(pzB, c), 1}, {b.AddLineEdge(c, d), 1},
                                  {b.AddLineEdge(d, pzA), 1}});
    };
    fin(pzLoose, nullptr, -1.0);
    fin(pzShut, z.vShell[0], 2.0);
    int iClosed = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(z.vShell[0], &iClosed));
    ASSERT_EQ(1, iClosed);

    Enable({AX_CHECK_EDGE_MANY_FACES});
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vBoth = {{pzLoose}, {pzShut}};
    EXPECT_EQ(vBoth, Related(AX_CHECK_EDGE_MANY_FACES));

    // Faces of the edge's UV curves in their order: the cube's two, then the fin.
    std::string strFaces[2];
    for (int i = 0; i < 2; ++i)
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(i == 0 ? pzLoose : pzShut, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
            strFaces[i] += "," + Id(pzFace);
        }
    EXPECT_EQ(",," + Id(pzLoose) + ",3" + strFaces[0] + "\n,," + Id(pzShut) + ",3" + strFaces[1] + "\n",
              Log(AX_CHECK_EDGE_MANY_FACES));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,,x,x,x,,3 Connected Faces\n,,<*>,<->,<->,,x,x,x,,3 Connected Faces\n",
              Log(AX_CHECK_EDGE_MANY_FACES));

    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_MANY_FACES, 2));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeManyFaces(pzShut, &bFound));
    EXPECT_EQ(-1, bFound); // no verdict: every face is in a closed shell
    EXPECT_EQ(0, ck_CheckEdgeManyFaces(pzLoose, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, ck_CheckEdgeManyFaces(z.vEdge[1], &bFound));
    EXPECT_EQ(0, bFound);
}

// A square face whose second use runs against the loop: its own UV curve
// and the one before it do not meet their neighbours.
TEST_F(EdgeUseItemsTest, EdgeRunningTheWrongWay)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* q[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                        b.AddVertex({0, 1, 0})};
    AX_ELEMENT* e[4];
    for (int i = 0; i < 4; ++i)
        e[i] = b.AddLineEdge(q[i], q[(i + 1) % 4]);
    AX_ELEMENT* pzFace = b.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], -1}, {e[2], 1}, {e[3], 1}});
    Enable({AX_CHECK_EDGE_BAD_DIR});
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    AX_ELEMENT* pzUvc0 = axtest::BrepListOf(e[0], AX_LIST_EDGE_UVC).front();
    AX_ELEMENT* pzUvc1 = axtest::BrepListOf(e[1], AX_LIST_EDGE_UVC).front();
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{pzUvc0}, {pzUvc1}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_EDGE_BAD_DIR));
    const std::string f = Id(pzFace);
    EXPECT_EQ(",," + f + "," + Id(e[0]) + "," + Id(e[1]) + "\n,," + f + "," + Id(e[1]) + "," + Id(e[2]) + "\n",
              Log(AX_CHECK_EDGE_BAD_DIR));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    // The middle points of e[0] and e[1].
    EXPECT_EQ(",,<*>,<*>,<*>,,0.500000,0.000000,0.000000,,\n,,<*>,<*>,<*>,,1.000000,0.500000,0.000000,,\n",
              Log(AX_CHECK_EDGE_BAD_DIR));

    // A loop walk leaves the found flag of a recorded UV curve standing.
    AX_ELEMENT* pzLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).front();
    int bFound = -1;
    EXPECT_EQ(0, st_CheckEdgeBadDor(pzLoop, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(1, st_CheckEdgeBadDor(pzLoop, nullptr));
}

// A face whose surface is the sweep of a looped cubic meets itself; one
// whose surface is a hairpin turns its normal over.
TEST_F(EdgeUseItemsTest, SelfIntersectingAndReversedSurfaces)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    SetSweep(z.vTSur[0], {{0, 0}, {3, 2}, {-2, 2}, {1, 0}});
    SetSweep(z.vTSur[1], {{0, 0}, {1, 0}, {0, 0.05}});
    Enable({AX_CHECK_SURFACE_SELF_INTERSECT, AX_CHECK_SURFACE_REVERSED_NORMAL});
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_SURFACE_SELF_INTERSECT, 0.01));
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_SURFACE_REVERSED_NORMAL, 0.1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));

    const std::vector<std::vector<AX_ELEMENT*>> vSelf = {{z.vTSur[0]}};
    EXPECT_EQ(vSelf, Related(AX_CHECK_SURFACE_SELF_INTERSECT));
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    double* ad = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSelfIntersect(Records(AX_CHECK_SURFACE_SELF_INTERSECT)[0], &pzTSur, &n, &ad));
    ASSERT_EQ(1, n);
    char ac[200];
    std::snprintf(ac, sizeof ac, ",,%s,1,%f,%f,%f,%f\n", Id(z.vTSur[0]).c_str(), ad[0], ad[1], ad[2], ad[3]);
    void* pv = ad;
    ax_free(&pv);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_SELF_INTERSECT));

    const std::vector<std::vector<AX_ELEMENT*>> vReversed = {{z.vTSur[1]}};
    EXPECT_EQ(vReversed, Related(AX_CHECK_SURFACE_REVERSED_NORMAL));
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceReversedNormal(Records(AX_CHECK_SURFACE_REVERSED_NORMAL)[0], &pzTSur, &n, &ad));
    ASSERT_EQ(1, n);
    EXPECT_LT(ad[4], 0.1);
    EXPECT_GT(ad[5], 90.0);
    std::snprintf(ac, sizeof ac, ",,%s,1,%f,%f,%f,%f,%f,%f\n", Id(z.vTSur[1]).c_str(), ad[0], ad[1], ad[2], ad[3],
                  ad[4], ad[5]);
    pv = ad;
    ax_free(&pv);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_REVERSED_NORMAL));

    // With the strict rule an intersection near the boundary would be
    // dropped; this one lies inside, so it stays.
    ASSERT_EQ(0, ch_SetFlagCheckSurfaceSelfIntersectStrictly(1));
    unsigned int uFound = 0;
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect(z.vTSur[0], 0.01, &uFound));
    EXPECT_EQ(1u, uFound);
    ASSERT_EQ(0, ch_SetFlagCheckSurfaceSelfIntersectStrictly(0));
    EXPECT_EQ(1, ck_CheckSurfaceReversedNormal(nullptr, 0.1, nullptr));
}

// The distance of a surface point to the boundaries, with sides skipped.
TEST_F(EdgeUseItemsTest, DistanceFromBoundary)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(z.vTSur[0], &pz));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const struct {
        double u, v;
        int bSkipU, bSkipV, bNear;
    } aCase[] = {
        {0.5, 0.5, 0, 0, 0}, {0.02, 0.5, 0, 0, 1}, {0.02, 0.5, 1, 0, 0}, {0.5, 0.98, 0, 0, 1}, {0.5, 0.98, 0, 1, 0},
    };
    for (const auto& c : aCase) {
        int bNear = -1;
        EXPECT_EQ(0, st_CheckDistFromBoundary(adTol, 0.05, pz, c.u, c.v, c.bSkipU, c.bSkipV, &bNear));
        EXPECT_EQ(c.bNear, bNear) << c.u << " " << c.v;
    }
    EXPECT_EQ(1, st_CheckDistFromBoundary(adTol, 0.05, pz, 0.5, 0.5, 0, 0, nullptr));
}

} // namespace
