// Spike removal on real loops: a spike in a square, the same with a
// degenerate UV curve at its tip, a cylinder's seam, a face pair's shared
// edge and a sliver face whose two loops run over the same edges.
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SpikeTest : public shapetest::ElementShapesFixture {
protected:
    // The unit square at z = 0 with a spike from its corner (0, 0) to the
    // middle and back; with bDegenTip a degenerate edge at the tip between
    // the two uses.
    void BuildSpikedSquare(bool bDegenTip)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0})};
        AX_ELEMENT* pTip = b.AddVertex({0.5, 0.5, 0});
        std::vector<axtest::BrepEdgeUse> vUses;
        for (int i = 0; i < 4; ++i)
            vUses.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        m_pSpike = b.AddLineEdge(v[0], pTip);
        vUses.push_back({m_pSpike, 1});
        if (bDegenTip) {
            m_pTipEdge = b.AddLineEdge(pTip, pTip);
            shapetest::SetEdgeDegenFlag(m_pTipEdge, 1);
            vUses.push_back({m_pTipEdge, 1});
        }
        vUses.push_back({m_pSpike, -1});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        m_pFace = b.AddPlanarFace(pShell, vUses);
        m_pLoop = shapetest::LoopsOf(m_pFace).at(0);
    }
    size_t Edges() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(); }

    QrvErrorLogScope m_zErrors;
    AX_ELEMENT* m_pSpike = nullptr;
    AX_ELEMENT* m_pTipEdge = nullptr;
    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
};

TEST_F(SpikeTest, ASpikeInAPlaneGoesWithItsEdge)
{
    for (bool bDegenTip : {false, true}) {
        SCOPED_TRACE(bDegenTip ? "degenerate tip" : "plain");
        BuildSpikedSquare(bDegenTip);
        int bSpike = 0;
        ASSERT_EQ(0, ax_IsNonSeamSpikeEdge(m_pSpike, 0, &bSpike));
        EXPECT_EQ(1, bSpike);
        // The check changed nothing.
        EXPECT_EQ(bDegenTip ? 7u : 6u, shapetest::UvcsOf(m_pLoop).size());
        const size_t nEdges = Edges();

        AX_ELEMENT* pEdge = m_pSpike;
        ASSERT_EQ(0, ax_RemoveUVCInSameLoop(&pEdge));
        EXPECT_EQ(nullptr, pEdge);
        EXPECT_EQ(4u, shapetest::UvcsOf(m_pLoop).size());
        // The spike's edge went, and the tip's degenerate edge with it.
        EXPECT_EQ(nEdges - (bDegenTip ? 2 : 1), Edges());
    }
}

TEST_F(SpikeTest, LoopAndFaceWalksRemoveSpikes)
{
    BuildSpikedSquare(true);
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, ax_RemoveSpikeUvcFromFace(&pFace));
    EXPECT_EQ(m_pFace, pFace);
    EXPECT_EQ(4u, shapetest::UvcsOf(m_pLoop).size());
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(m_pLoop)) {
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        EXPECT_NE(m_pSpike, pEdge);
    }
}

TEST_F(SpikeTest, UsesInDifferentLoopsOrFacesStay)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    int bSpike = 1;
    ASSERT_EQ(0, ax_IsNonSeamSpikeEdge(m_pShared, 1, &bSpike));
    EXPECT_EQ(0, bSpike);
    AX_ELEMENT* pEdge = m_pShared;
    ASSERT_EQ(0, ax_RemoveNonSeamSpikeEdge(1, &pEdge));
    EXPECT_EQ(m_pShared, pEdge);
    EXPECT_EQ(2u, axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC).size());
    // One use only.
    AX_ELEMENT* pOwn = m_zShape.vEdge[0];
    ASSERT_EQ(0, ax_IsNonSeamSpikeEdge(pOwn, 1, &bSpike));
    EXPECT_EQ(0, bSpike);
    EXPECT_EQ(1u, axtest::BrepListOf(pOwn, AX_LIST_EDGE_UVC).size());
}

TEST_F(SpikeTest, ASeamIsASpikeOnlyWithPoleAnalysisOnAPoleFreeSurface)
{
    BuildSeamCylinder();
    const std::vector<AX_ELEMENT*> vSeam = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    int bFlag = 7;
    // The top circle lies between the seam's uses: no neighbours.
    ASSERT_EQ(0, ax_CheckEdgeIsInnerSeamRoughly(vSeam[0], vSeam[1], &bFlag));
    EXPECT_EQ(0, bFlag);
    // A degenerate top makes the two uses neighbours.
    shapetest::SetEdgeDegenFlag(m_zShape.vEdge[2], 1);
    ASSERT_EQ(0, ax_CheckEdgeIsInnerSeamRoughly(vSeam[0], vSeam[1], &bFlag));
    EXPECT_EQ(1, bFlag);
    ASSERT_EQ(0, ax_IsNonSeamSpikeEdge(m_pShared, 0, &bFlag));
    EXPECT_EQ(0, bFlag);
    ASSERT_EQ(0, ax_IsNonSeamSpikeEdge(m_pShared, 1, &bFlag));
    EXPECT_EQ(1, bFlag);
    AX_ELEMENT* pEdge = m_pShared;
    ASSERT_EQ(0, ax_RemoveUVCInSameLoop(&pEdge));
    EXPECT_EQ(m_pShared, pEdge);
    EXPECT_EQ(2u, axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC).size());
    EXPECT_EQ(-1, ax_CheckEdgeIsInnerSeamRoughly(vSeam[0], vSeam[0], &bFlag));
    EXPECT_EQ(-1, ax_CheckEdgeIsInnerSeamRoughly(vSeam[0], axtest::BrepListOf(m_zShape.vEdge[1], 1)[0], &bFlag));
}

TEST_F(SpikeTest, ASliverFaceWithAHoleOfTheSameEdgesGoes)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                        b.AddVertex({0, 1, 0})};
    AX_ELEMENT* e[4];
    for (int i = 0; i < 4; ++i)
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
    AX_ELEMENT* pFace = b.AddPlanarFace(pShell, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    b.AddLoop(pFace, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, 1);
    ASSERT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());

    AX_ELEMENT* pEdge = e[0];
    ASSERT_EQ(0, ax_RemoveNonSeamSpikeEdge(1, &pEdge));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(0u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(3u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
}

TEST_F(SpikeTest, ALoopOfDegenerateUvcsIsLeftAndReported)
{
    BuildCube();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    AX_ELEMENT* pLoop = shapetest::LoopsOf(pFace).at(0);
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        shapetest::SetEdgeDegenFlag(pEdge, 1);
    }
    AX_ELEMENT* pHandle = pLoop;
    ASSERT_EQ(0, ax_RemoveSpikeUvcFromLoop(&pHandle));
    EXPECT_EQ(nullptr, pHandle);
    EXPECT_EQ(4u, shapetest::UvcsOf(pLoop).size());
    AX_ELEMENT* pFaceHandle = pFace;
    ASSERT_EQ(0, ax_RemoveSpikeUvcFromFace(&pFaceHandle));
    EXPECT_EQ(nullptr, pFaceHandle);
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(1, ax_RemoveUVCInSameLoop(nullptr));
}

} // namespace
