// Removal of one short edge by the short-curve removal's modes, on a box
// whose corner was drawn out into a very short edge.
#include "vuq_cleaner/healing_driver/short_edges/st_CheckAndConnectShortEdgeExtended.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using shortedgetest::CORNER_FOOT;
using shortedgetest::CORNER_HIGH;
using shortedgetest::CORNER_LOW;
using shortedgetest::Solid;

class ShortEdgeExtendedTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        erClear();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    double Volume() const { return degentest::ConvexVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody)); }
    static bool VertexExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckvxid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    static std::array<double, 6> CurveEnds(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        std::array<double, 6> a{};
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_gtcvep(pCurve, a.data(), a.data() + 3));
        return a;
    }
    AX_ELEMENT* EdgeBetween(int32_t i1, int32_t i2) const
    {
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pS = nullptr, *pE = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
            const int32_t a = BrepIdOf(pS), b = BrepIdOf(pE);
            if ((a == i1 && b == i2) || (a == i2 && b == i1))
                return pEdge;
        }
        return nullptr;
    }

    _AX_BODY* m_pzBody = nullptr;
};

struct ModeCase {
    const char* acName;
    int iMode;
    int bHeal;
    int bExtendFlag;
};

class ShortEdgeModeTest : public ShortEdgeExtendedTest, public ::testing::WithParamInterface<ModeCase> {};

// The short edge (0.005, below model tolerance 0 = 0.01) goes in every
// mode: its low end, with two edge uses against the corner's three, is the
// one that goes. The box is the plain closed box again: 8 corners, 12
// edges, six four-sided faces, volume 10^3, the vertical edge running from
// its foot to the corner.
TEST_P(ShortEdgeModeTest, ShortCornerEdgeIsRemoved)
{
    const ModeCase& z = GetParam();
    ax_SetFlagToExtendSurfInRemovingEdge(m_pzModel, z.bExtendFlag);
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.005);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(13, Count(AX_LIST_BODY_EDGE));
    ASSERT_NEAR(1000.0, Volume(), 1e-9);

    AX_SHORT_CURVE_OPTION zOption;
    zOption.mode = z.iMode;
    zOption.healByExtension = z.bHeal;
    ASSERT_EQ(0, st_CheckOneEdge(zBox.Edge(CORNER_LOW, CORNER_HIGH), &zOption));

    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_FALSE(VertexExists(CORNER_LOW + 1));
    EXPECT_TRUE(VertexExists(CORNER_HIGH + 1));
    for (AX_ELEMENT* pLoop : BrepListOf(m_pzBody, AX_LIST_BODY_LOOP))
        EXPECT_EQ(4u, BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
    EXPECT_NEAR(1000.0, Volume(), 1e-9);
    AX_ELEMENT* pUp = EdgeBetween(CORNER_FOOT + 1, CORNER_HIGH + 1);
    ASSERT_NE(nullptr, pUp);
    const std::array<double, 6> a = CurveEnds(pUp);
    EXPECT_NEAR(0.0, std::hypot(a[0] - 10, a[1] - 10, a[2] - 0), 1e-9);
    EXPECT_NEAR(0.0, std::hypot(a[3] - 10, a[4] - 10, a[5] - 10), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShortEdgeModeTest,
    ::testing::Values(ModeCase{"Connect", 0, 0, 0}, ModeCase{"ConnectHealed", 0, 1, 0}, ModeCase{"Delete", 1, 0, 0},
                      ModeCase{"DeleteHealed", 1, 1, 0}, ModeCase{"ConnectExtended", 2, 0, 0},
                      ModeCase{"ConnectExtendedKeepingChosen", 2, 0, 1}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.acName; });

// No edge of a plain box is short: every mode leaves it as it was.
TEST_F(ShortEdgeExtendedTest, CleanBoxIsUnchanged)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddBox(zBuilder);
    for (int iMode : {0, 1, 2}) {
        AX_SHORT_CURVE_OPTION zOption;
        zOption.clean = 1;
        zOption.mode = iMode;
        zOption.healByExtension = 1;
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            EXPECT_EQ(0, st_CheckOneEdge(pEdge, &zOption)) << iMode;
    }
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_NEAR(1000.0, Volume(), 1e-9);
}

TEST_F(ShortEdgeExtendedTest, NullRecordIsLoggedAndPassedOver)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.005);
    EXPECT_EQ(0, st_CheckOneEdge(zBox.Edge(CORNER_LOW, CORNER_HIGH), nullptr));
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
}

// Fewer edge uses first; on a tie the edge's end vertex comes first.
TEST_F(ShortEdgeExtendedTest, VerticesOrderedByEdgeUses)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.005);
    AX_ELEMENT* apzV[2] = {nullptr, nullptr};
    int aiTerm[2] = {0, 0};
    ASSERT_EQ(0, st_GetVerticesInAscendingOrderOfEdgeNumber(zBox.Edge(CORNER_LOW, CORNER_HIGH), apzV, aiTerm));
    EXPECT_EQ(zBox.vVertex[CORNER_LOW], apzV[0]);
    EXPECT_EQ(ST_TERMINAL_START, aiTerm[0]);
    EXPECT_EQ(zBox.vVertex[CORNER_HIGH], apzV[1]);
    EXPECT_EQ(ST_TERMINAL_END, aiTerm[1]);

    AX_ELEMENT* pTie = zBox.Edge(0, 1); // three uses at each end
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pTie, &pStart, &pEnd));
    ASSERT_EQ(0, st_GetVerticesInAscendingOrderOfEdgeNumber(pTie, apzV, aiTerm));
    EXPECT_EQ(pEnd, apzV[0]);
    EXPECT_EQ(ST_TERMINAL_END, aiTerm[0]);
    EXPECT_EQ(pStart, apzV[1]);
    EXPECT_EQ(ST_TERMINAL_START, aiTerm[1]);
}

// A short edge of 0.05 (short-curve tolerance 0.1). The low end continues
// straight into the vertical edge: it can go. At the corner the two top
// edges meet the short edge at right angles and, their ends moved to the
// low end, pass 0.05 from the corner, beyond model tolerance 0 (0.01): the
// corner cannot go, and the trial leaves their curves where they were.
TEST_F(ShortEdgeExtendedTest, ConnectabilityAtEachEnd)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.1));
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.05);
    AX_ELEMENT* pShort = zBox.Edge(CORNER_LOW, CORNER_HIGH);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const std::array<double, 6> aTopBefore = CurveEnds(zBox.Edge(5, CORNER_HIGH));

    int bLow = -1, bHigh = -1;
    ASSERT_EQ(0, st_CheckConnectabilityExtendedAtOneVtx(adTol, pShort, zBox.vVertex[CORNER_LOW], ST_TERMINAL_START,
                                                        zBox.vVertex[CORNER_HIGH], &bLow));
    ASSERT_EQ(0, st_CheckConnectabilityExtendedAtOneVtx(adTol, pShort, zBox.vVertex[CORNER_HIGH], ST_TERMINAL_END,
                                                        zBox.vVertex[CORNER_LOW], &bHigh));
    EXPECT_EQ(1, bLow);
    EXPECT_EQ(0, bHigh);
    EXPECT_EQ(aTopBefore, CurveEnds(zBox.Edge(5, CORNER_HIGH)));

    AX_ELEMENT* apzV[2] = {zBox.vVertex[CORNER_HIGH], zBox.vVertex[CORNER_LOW]};
    int aiTerm[2] = {ST_TERMINAL_END, ST_TERMINAL_START};
    int iGone = -2, iKept = -2;
    ASSERT_EQ(0, st_CheckConnectabilityExtended(adTol, pShort, apzV, aiTerm, &iGone, &iKept));
    EXPECT_EQ(1, iGone);
    EXPECT_EQ(0, iKept);
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
}

// Unit vectors into the UV curve's edge at either end of the UV curve.
TEST_F(ShortEdgeExtendedTest, VectorAtTerminalPointsIntoTheEdge)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddBox(zBuilder);
    AX_ELEMENT* pEdge = zBox.Edge(0, 1); // (0,0,0) to (10,0,0)
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        double adStart[3], adEnd[3];
        ASSERT_EQ(0, st_GetVectorAtTerminal(adTol, pUvc, 0, adStart));
        ASSERT_EQ(0, st_GetVectorAtTerminal(adTol, pUvc, 1, adEnd));
        EXPECT_NEAR(1.0, std::fabs(adStart[0]), 1e-12);
        EXPECT_NEAR(-adStart[0], adEnd[0], 1e-12);
        EXPECT_NEAR(0.0, std::hypot(adStart[1], adStart[2]), 1e-12);
    }
}

// A plain box: no loop folds back at an edge.
TEST_F(ShortEdgeExtendedTest, NoAcuteRiskOnABox)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddBox(zBuilder);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bRisk = -1;
    ASSERT_EQ(0, st_CheckRiskForEdgesAcuteCon(adTol, zBox.Edge(0, 1), &bRisk));
    EXPECT_EQ(0, bRisk);
    EXPECT_EQ(1, st_CheckRiskForEdgesAcuteCon(adTol, zBox.Edge(0, 1), nullptr));
}

// The faces at a corner, by id, each once.
TEST_F(ShortEdgeExtendedTest, LinkedFacesOfACorner)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = shortedgetest::AddBox(zBuilder);
    int nFace = 0;
    int32_t* piId = nullptr;
    ASSERT_EQ(0, st_CollectLinkedFaces(zBox.vVertex[6], &nFace, &piId));
    ASSERT_EQ(3, nFace);
    std::vector<int32_t> v(piId, piId + nFace);
    void* pv = piId;
    ax_free(&pv);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v.end(), std::adjacent_find(v.begin(), v.end()));
    EXPECT_GT(v.front(), 0);
}

} // namespace
