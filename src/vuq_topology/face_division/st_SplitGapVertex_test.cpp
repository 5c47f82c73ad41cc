// The four-face split of a gap vertex on closed bodies of planar faces:
// when it does nothing, and that the edges it fitted get their curves back
// when the split does not happen.
#include "vuq_topology/face_division/st_SplitGapVertex.h"

#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

using gvtest::P3;

constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

class SplitGapVertexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
        m_pzBody = NewBody();
    }
    void TearDown() override
    {
        FreeLoopInfoTable(m_n, &m_ppzInfo);
        void* pv = m_ppzLoop;
        ax_free(&pv);
        erClear();
        BrepBodyFixture::TearDown();
    }
    void Collect(AX_ELEMENT* pVertex)
    {
        ASSERT_EQ(0, CreateLoopTableRelatedToVertex(pVertex, &m_n, &m_ppzLoop));
        ASSERT_EQ(0, CreateLoopInfoData(pVertex, m_n, m_ppzLoop, &m_ppzInfo));
        ASSERT_EQ(0, SortInfoTableByDistance(m_n, m_ppzInfo));
    }
    int Split(AX_ELEMENT* pVertex, int* pbSplit)
    {
        int32_t aiId[2] = {0, 0};
        return st_SplitGapVertex(m_adTol, kTol, kTol, pVertex, m_n, m_ppzInfo, pbSplit, aiId);
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
    P3 EndAt(AX_ELEMENT* pEdge, bool bEnd) const
    {
        NW_CURVE* pz = nullptr;
        P3 a{}, b{};
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, a.data(), b.data(), nullptr, nullptr));
        return bEnd ? b : a;
    }

    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
    int m_n = 0;
    AX_ELEMENT** m_ppzLoop = nullptr;
    LOOP_INFO** m_ppzInfo = nullptr;
};

// Three loops at the corner: not a four-face vertex.
TEST_F(SplitGapVertexTest, OnlyAVertexOfFourLoopsIsSplit)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.05);
    Collect(z.vVertex[gvtest::kCorner]);
    ASSERT_EQ(3, m_n);
    int bSplit = 9;
    EXPECT_EQ(0, Split(z.vVertex[gvtest::kCorner], &bSplit));
    EXPECT_EQ(0, bSplit);
    EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
}

// The apex of a square pyramid: its four planes meet in one point, so both
// corners of each grouping are the apex and there is nothing to split.
TEST_F(SplitGapVertexTest, FourPlanesThroughOnePointAreNotSplit)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::AddSolid(zBuilder, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 1}},
                                             {{{0, 0, -1}, {0, 1, 2, 3}},
                                              {{0, -1, 1}, {0, 1, 4}},
                                              {{1, 0, 1}, {1, 2, 4}},
                                              {{0, 1, 1}, {2, 3, 4}},
                                              {{-1, 0, 1}, {3, 0, 4}}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    Collect(z.vVertex[4]);
    ASSERT_EQ(4, m_n);
    int bSplit = 9;
    EXPECT_EQ(0, Split(z.vVertex[4], &bSplit));
    EXPECT_EQ(0, bSplit);
    EXPECT_EQ(5u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(8u, Count(AX_LIST_BODY_EDGE));
}

// The upper top's two edges end halfway and are fitted to the upper corner;
// the split is then refused (the model counts every inserted edge within
// 90.5 degrees of a face's normal as steep, and the new vertical edge at
// the riser stands at 90 degrees), so the two edges get their old curves
// back.
TEST_F(SplitGapVertexTest, FittedEdgesGetTheirCurvesBackWhenTheSplitIsRefused)
{
    const double dSteep = ax_GetAnglePerpInsertCurve(m_pzModel);
    ax_SetAnglePerpInsertCurve(m_pzModel, 90.5);
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::Step(zBuilder, 0.05, true);
    AX_ELEMENT* pVertex = z.vVertex[gvtest::kStepVertex];
    Collect(pVertex);
    ASSERT_EQ(4, m_n);
    const P3 aBefore[2] = {EndAt(z.Edge(2, 3), z.mzEdge.count({2, 3}) != 0),
                           EndAt(z.Edge(8, 3), z.mzEdge.count({8, 3}) != 0)};
    const P3 c = {1, 0, 1.025};
    ASSERT_LT(gvtest::Distance(aBefore[0], c), 1e-12);
    ASSERT_LT(gvtest::Distance(aBefore[1], c), 1e-12);
    int bSplit = 9;
    EXPECT_EQ(0, Split(pVertex, &bSplit));
    ax_SetAnglePerpInsertCurve(m_pzModel, dSteep);
    EXPECT_EQ(0, bSplit);
    EXPECT_EQ(11u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_LT(gvtest::Distance(EndAt(z.Edge(2, 3), z.mzEdge.count({2, 3}) != 0), c), 1e-12);
    EXPECT_LT(gvtest::Distance(EndAt(z.Edge(8, 3), z.mzEdge.count({8, 3}) != 0), c), 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
