// UV-curve lookups, degenerate UV-curve removal and boundary-flag clean-ups
// on the cube, the seam cylinder, the plate with a hole and the face pair.
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/ax_ClearTSurBoundaryFlag.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetVertexAllUvcInFace.h"
#include "vuq_element/factory/ax_RemoveDegenEdge.h"
#include "vuq_element/factory/ax_RemoveIllegalFullBndFlag.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UvcLookupTest : public shapetest::ElementShapesFixture {
protected:
    static int FlagOf(AX_ELEMENT* pUvc)
    {
        int iFlag = 99;
        EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        return iFlag;
    }
    static std::vector<AX_ELEMENT*> UvcsAt(AX_ELEMENT* pVertex, AX_ELEMENT* pFace, int bSkipDegen)
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllUvcInFace(pVertex, pFace, bSkipDegen, &n, &ap));
        EXPECT_NE(nullptr, ap);
        std::vector<AX_ELEMENT*> v(ap, ap + (n > 0 ? n : 0));
        ax_free(reinterpret_cast<void**>(&ap));
        return v;
    }

    QrvErrorLogScope m_zErrors;
};

TEST_F(UvcLookupTest, EdgeUvcInFaceIsTheFirstOfTheEdgeThere)
{
    BuildSeamCylinder();
    const std::vector<AX_ELEMENT*> vSeam = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vSeam.size());
    AX_ELEMENT* pUvc = reinterpret_cast<AX_ELEMENT*>(0x1);
    ASSERT_EQ(0, ax_GetEdgeUvcCorresponding2Face(m_pShared, m_pSide, &pUvc));
    EXPECT_EQ(vSeam[0], pUvc);
    // The seam does not touch the discs.
    ASSERT_EQ(0, ax_GetEdgeUvcCorresponding2Face(m_pShared, m_pTop, &pUvc));
    EXPECT_EQ(nullptr, pUvc);
    AX_ELEMENT* pBottomEdge = m_zShape.vEdge[1];
    ASSERT_EQ(0, ax_GetEdgeUvcCorresponding2Face(pBottomEdge, m_pBottom, &pUvc));
    EXPECT_EQ(fptest::UvcOf(pBottomEdge, m_pBottom), pUvc);
    EXPECT_EQ(1, ax_GetEdgeUvcCorresponding2Face(m_pShared, m_pSide, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetEdgeUvcCorresponding2Face", "NULL input"));
}

TEST_F(UvcLookupTest, VertexUvcsInFaceTakeBothSidesOfASeamOnce)
{
    BuildSeamCylinder();
    AX_ELEMENT* v1 = m_zShape.vVertex[0];
    AX_ELEMENT* pBottomEdge = m_zShape.vEdge[1];
    const std::vector<AX_ELEMENT*> vSeam = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    // The bottom circle meets v1 at both of its ends: its UV curve once.
    const std::vector<AX_ELEMENT*> vAll = UvcsAt(v1, m_pSide, 0);
    ASSERT_EQ(3u, vAll.size());
    EXPECT_EQ(1, std::count(vAll.begin(), vAll.end(), fptest::UvcOf(pBottomEdge, m_pSide)));
    EXPECT_EQ(1, std::count(vAll.begin(), vAll.end(), vSeam[0]));
    EXPECT_EQ(1, std::count(vAll.begin(), vAll.end(), vSeam[1]));
    // In the bottom disc only the circle.
    const std::vector<AX_ELEMENT*> vDisc = UvcsAt(v1, m_pBottom, 0);
    ASSERT_EQ(1u, vDisc.size());
    // The top disc is not touched by v1: no UV curve, but an array.
    EXPECT_TRUE(UvcsAt(v1, m_pTop, 0).empty());
    // Degenerate edges are passed over when asked.
    shapetest::SetEdgeDegenFlag(pBottomEdge, 1);
    EXPECT_EQ(2u, UvcsAt(v1, m_pSide, 1).size());
    EXPECT_EQ(3u, UvcsAt(v1, m_pSide, 0).size());
    int n = -1;
    EXPECT_EQ(0, ax_GetVertexAllUvcInFace(v1, m_pSide, 0, &n, nullptr));
    EXPECT_EQ(3, n);
    EXPECT_EQ(0, ax_GetVertexAllUvcInFace(v1, m_pSide, 0, nullptr, nullptr));
}

TEST_F(UvcLookupTest, DegenerateUvcsGoAloneOrWithTheirLastEdge)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pFace1 = m_zShape.vFace[0];
    AX_ELEMENT* pOwnEdge = m_zShape.vEdge[0]; // (0,0) -> (1,0), face 1 only
    const size_t nEdges = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    AX_ELEMENT* pLoop = shapetest::LoopsOf(pFace1).at(0);
    AX_ELEMENT* pSharedInFace2 = fptest::UvcOf(m_pShared, m_zShape.vFace[1]);
    shapetest::SetEdgeDegenFlag(pOwnEdge, 1);
    shapetest::SetEdgeDegenFlag(m_pShared, 1);

    ASSERT_EQ(0, ax_RemoveDegenEdgeInFace(pFace1));
    // The face's own edge went; the shared one keeps its use in face 2.
    EXPECT_EQ(nEdges - 1, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    const std::vector<AX_ELEMENT*> vShared = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    ASSERT_EQ(1u, vShared.size());
    EXPECT_EQ(pSharedInFace2, vShared[0]);
    EXPECT_EQ(2u, shapetest::UvcsOf(pLoop).size());
    // Face 2 now holds the shared edge's last use: the edge goes.
    ASSERT_EQ(0, ax_RemoveDegenEdgeInFace(m_zShape.vFace[1]));
    EXPECT_EQ(nEdges - 2, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
}

TEST_F(UvcLookupTest, TheLastUvcGoesButItsLoopStays)
{
    BuildCube();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    AX_ELEMENT* pLoop = shapetest::LoopsOf(pFace).at(0);
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        shapetest::SetEdgeDegenFlag(pEdge, 1);
    }
    ASSERT_EQ(0, ax_RemoveDegenEdgeInFace(pFace));
    ASSERT_EQ(1u, shapetest::LoopsOf(pFace).size());
    EXPECT_EQ(pLoop, shapetest::LoopsOf(pFace)[0]);
    EXPECT_TRUE(shapetest::UvcsOf(pLoop).empty());
    // Every cube edge had a second use: none was deleted.
    EXPECT_EQ(12u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
}

TEST_F(UvcLookupTest, OnlyFalseFullBoundaryFlagsAreReset)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pFace);
    ASSERT_EQ(2u, vLoop.size());
    // The outer loop lies on the plane's whole sides: its flags stay.
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(vLoop[0])) {
        const int iBefore = FlagOf(pUvc);
        ASSERT_GE(iBefore, 1);
        ASSERT_LE(iBefore, 4);
        int bRemoved = 7;
        ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(pUvc, &bRemoved));
        EXPECT_EQ(0, bRemoved);
        EXPECT_EQ(iBefore, FlagOf(pUvc));
    }
    // A hole side claiming a whole side of the surface.
    AX_ELEMENT* pHole = shapetest::UvcsOf(vLoop[1]).at(0);
    const struct {
        int iFlag;
        int iExpected;
    } azCase[] = {{0, 0}, {-1, -1}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {1, -1}, {2, -1}, {3, -1}, {4, -1}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iFlag);
        ASSERT_EQ(0, ax_SetUvcBndFlag(pHole, c.iFlag));
        int bRemoved = 7;
        ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(pHole, &bRemoved));
        EXPECT_EQ(c.iExpected, FlagOf(pHole));
        EXPECT_EQ(c.iExpected != c.iFlag ? 1 : 0, bRemoved);
    }
    ASSERT_EQ(0, ax_SetUvcBndFlag(pHole, 2));
    EXPECT_EQ(0, ax_RemoveIllegalFullBndFlag(pHole));
    EXPECT_EQ(-1, FlagOf(pHole));
}

TEST_F(UvcLookupTest, AFlagOnADegenerateSideStays)
{
    // A triangle as a bilinear patch whose side v = 0 is the apex (0, 0, 0).
    std::vector<double> vCpt;
    const double aa[4][3] = {{0, 0, 0}, {-1, 1, 0}, {0, 0, 0}, {1, 1, 0}}; // (u, v) = 00, 01, 10, 11
    for (const auto& a : aa)
        vCpt.insert(vCpt.end(), {a[0], a[1], a[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzRaw = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, vCpt.data(), adKnot, adKnot, &pzRaw));
    geotest::SetFlags(pzRaw, 0);
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pB = b.AddVertex({-1, 1, 0});
    AX_ELEMENT* pC = b.AddVertex({1, 1, 0});
    AX_ELEMENT* pApex = b.AddLineEdge(pA, pA);
    shapetest::SetEdgeDegenFlag(pApex, 1);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(pzRaw),
                                                 {{pApex, 1, {0, 0}, {1, 0}, 1},
                                                  {b.AddLineEdge(pA, pC), 1, {1, 0}, {1, 1}, 4},
                                                  {b.AddLineEdge(pC, pB), 1, {1, 1}, {0, 1}, 2},
                                                  {b.AddLineEdge(pB, pA), 1, {0, 1}, {0, 0}, 3}});
    AX_ELEMENT* pUvc = fptest::UvcOf(pApex, pFace);
    ASSERT_NE(nullptr, pUvc);
    ASSERT_EQ(1, FlagOf(pUvc));
    int bRemoved = 7;
    ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(pUvc, &bRemoved));
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(1, FlagOf(pUvc));
    // The true sides keep theirs too.
    for (AX_ELEMENT* p : shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0))) {
        const int iBefore = FlagOf(p);
        ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(p, &bRemoved));
        EXPECT_EQ(iBefore, FlagOf(p));
    }
    // A side edge claiming the collapsed side is not checked against it.
    AX_ELEMENT* pSide = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)).at(1);
    ASSERT_EQ(4, FlagOf(pSide));
    ASSERT_EQ(0, ax_SetUvcBndFlag(pSide, 1));
    ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(pSide, &bRemoved));
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(1, FlagOf(pSide));
    // Claiming the side u = 0 it does not lie on: reset.
    ASSERT_EQ(0, ax_SetUvcBndFlag(pSide, 3));
    ASSERT_EQ(0, ax_RemoveIllegalFullBndFlag2(pSide, &bRemoved));
    EXPECT_EQ(1, bRemoved);
    EXPECT_EQ(-1, FlagOf(pSide));
}

TEST_F(UvcLookupTest, ClearingASurfaceResetsOnlyOuterLoops)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pFace);
    AX_ELEMENT* pHole = shapetest::UvcsOf(vLoop[1]).at(0);
    ASSERT_EQ(0, ax_SetUvcBndFlag(pHole, 12));
    ASSERT_EQ(0, ax_ClearTSurBoundaryFlag(m_zShape.vTSur.at(0)));
    for (AX_ELEMENT* pUvc : shapetest::UvcsOf(vLoop[0]))
        EXPECT_EQ(-1, FlagOf(pUvc));
    EXPECT_EQ(12, FlagOf(pHole));
    EXPECT_NE(0, ax_ClearSurfBoundaryFlag(nullptr));
}

} // namespace
