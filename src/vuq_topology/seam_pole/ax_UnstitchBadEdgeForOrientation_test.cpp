// Unstitching the edges that keep a shell from one orientation: a cube in
// a kernel body, its UV curves' direction flags changed by hand.
#include "vuq_topology/seam_pole/ax_UnstitchBadEdgeForOrientation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class UnstitchOrientationTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
    }
    AX_ELEMENT* Shell() const { return m_zCube.vShell.front(); }
    static void Flip(AX_ELEMENT* pUvc)
    {
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iDir));
    }
    int Edges() const { return BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

// The cube as it is, and with one face's loop run the other way (its face
// use can simply be turned): nothing to cut.
TEST_F(UnstitchOrientationTest, OrientableShellsKeepTheirEdges)
{
    int iBefore = -1, iAfter = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(Shell(), &iBefore));
    ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), 0));
    EXPECT_EQ(12, Edges());
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    for (AX_ELEMENT* pUvc : BrepListOf(BrepListOf(m_zCube.vFace[2], AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC))
        Flip(pUvc);
    ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), 0));
    EXPECT_EQ(12, Edges());
    ASSERT_EQ(0, ax_GetShellOpenClose(Shell(), &iAfter));
    EXPECT_EQ(iBefore, iAfter);
}

// One UV curve of one edge turned: both faces run that edge the same way,
// which no choice of senses mends. That edge, made the shortest, closes the
// contradicting cycles last and is the only one cut: its second UV curve
// gets an edge of its own and the shell is open. Once cut, nothing more is.
TEST_F(UnstitchOrientationTest, ShortestContradictingEdgeIsCut)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    // A shorter curve of the same edge only changes the order of the joins.
    fptest::SetEdgeCurve(pEdge, geotest::Line({0, 0, 0}, {0.5, 0, 0}));
    Flip(vUvc[1]);
    ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), 0));
    EXPECT_EQ(13, Edges());
    const std::vector<AX_ELEMENT*> vLeft = BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(1u, vLeft.size());
    EXPECT_EQ(vUvc[0], vLeft[0]);
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[1], &pNew));
    EXPECT_NE(pEdge, pNew);
    EXPECT_EQ(1u, BrepListOf(pNew, AX_LIST_EDGE_UVC).size());
    int iOpen = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(Shell(), &iOpen));
    EXPECT_EQ(0, iOpen);
    ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), 0));
    EXPECT_EQ(13, Edges());
}

// A fin on the cube's bottom front edge: that edge has three face uses in
// the shell. It stays stitched unless non-manifold edges are asked for;
// then its second and third UV curves get edges of their own.
TEST_F(UnstitchOrientationTest, NonManifoldEdgeIsCutOnlyWhenAsked)
{
    for (int bNonManifold : {0, 1}) {
        SCOPED_TRACE(bNonManifold);
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pEdge = m_zCube.vEdge[0];
        AX_ELEMENT* pTip = b.AddVertex({0.5, -1, 0.5});
        AX_ELEMENT* e1 = b.AddLineEdge(m_zCube.vVertex[1], pTip);
        AX_ELEMENT* e2 = b.AddLineEdge(pTip, m_zCube.vVertex[0]);
        fptest::AddFaceOnSurface(b, Shell(), geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, -1, 0.5}),
                                 {{pEdge, 1, {0, 0}, {1, 0}, 0}, {e1, 1, {1, 0}, {0.5, 1}, 0},
                                  {e2, 1, {0.5, 1}, {0, 0}, 0}});
        b.AddVolume();
        ASSERT_EQ(3u, BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
        ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), bNonManifold));
        EXPECT_EQ(bNonManifold != 0 ? 16 : 14, Edges());
        EXPECT_EQ(bNonManifold != 0 ? 1u : 3u, BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
    }
}

// A UV curve whose direction is unknown keeps its edge stitched.
TEST_F(UnstitchOrientationTest, UnknownDirectionIsSkipped)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC);
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[1], 0));
    int bOpposite = -1;
    EXPECT_EQ(12, st_CheckUvcDir(vUvc[0], vUvc[1], &bOpposite));
    ASSERT_EQ(0, ax_UnstitchBadEdgeForOrientation(Shell(), 0));
    EXPECT_EQ(12, Edges());
    EXPECT_EQ(11, ax_UnstitchBadEdgeForOrientation(nullptr, 0));
    EXPECT_EQ(1, st_CheckUvcDir(vUvc[0], nullptr, &bOpposite));
}

} // namespace
