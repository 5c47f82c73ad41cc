// Short-curve removal by the body driver, the model entry and the face-set
// entry, on boxes with corners drawn out into very short edges.
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCrvInFaces.h"
#include "vuq_cleaner/healing_driver/short_edges/st_RemoveShortCrvInBody.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepListOf;
using shortedgetest::CORNER_HIGH;
using shortedgetest::CORNER_LOW;
using shortedgetest::Solid;

// The corner box with its bottom corner (0, 0, 0) (vertex 0) also drawn up
// its vertical edge: vertex 9 at (0, 0, f) ends the vertical edge from
// vertex 4, and the edge from vertex 0 to vertex 9 is f long.
enum : int { BOTTOM_LOW = 9, BOTTOM_CORNER = 0 };
Solid AddTwoCornerBox(BrepBodyBuilder& zBuilder, double e, double f)
{
    return shortedgetest::AddSolid(zBuilder,
                                   {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10},
                                    {10, 10, 10}, {0, 10, 10}, {10, 10, 10 - e}, {0, 0, f}},
                                   {{0, 3, 2, 1},
                                    {4, 5, 6, 7},
                                    {0, 1, 5, 4, 9},
                                    {1, 2, 8, 6, 5},
                                    {3, 7, 6, 8, 2},
                                    {3, 0, 9, 4, 7}});
}

// The corner box with the vertical edge under the corner (10, 10, 10)
// broken into a chain of three short edges: vertex 8 at z = 9.991, 9 at
// 9.995, 10 at 9.998, so that the edges 8-9, 9-10 and 10-6 are 0.004,
// 0.003 and 0.002 long.
enum : int { CHAIN_A = 8, CHAIN_B = 9, CHAIN_C = 10 };
Solid AddChainBox(BrepBodyBuilder& zBuilder)
{
    return shortedgetest::AddSolid(zBuilder,
                                   {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10},
                                    {10, 10, 10}, {0, 10, 10}, {10, 10, 9.991}, {10, 10, 9.995}, {10, 10, 9.998}},
                                   {{0, 3, 2, 1},
                                    {4, 5, 6, 7},
                                    {0, 1, 5, 4},
                                    {1, 2, 8, 9, 10, 6, 5},
                                    {3, 7, 6, 10, 9, 8, 2},
                                    {3, 0, 4, 7}});
}

class ShortCurveRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ax_ClearAllSwitch();
        erClear();
    }
    void TearDown() override
    {
        ax_ClearAllSwitch();
        erClear();
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    static bool VertexExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckvxid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    // The plain box again: 8 corners, 12 edges, six four-sided faces, closed,
    // volume 10^3.
    void ExpectPlainBox() const
    {
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pLoop : BrepListOf(m_pzBody, AX_LIST_BODY_LOOP))
            EXPECT_EQ(4u, BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
        EXPECT_NEAR(1000.0, degentest::ConvexVolume(Body()), 1e-9);
    }
    std::vector<degentest::P3> Points() const
    {
        std::vector<degentest::P3> v;
        for (AX_ELEMENT* pVertex : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX))
            v.push_back(degentest::VertexPoint(pVertex));
        return v;
    }
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
            str +=
                std::string("\n  ") + QrvErrorLogScope::Entry(i).acName + ": " + QrvErrorLogScope::Entry(i).acComment;
        return str;
    }
    // No edge of the body shorter than the box's edges.
    double ShortestEdge() const
    {
        double d = 1e300;
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const degentest::P3 a = degentest::VertexPoint(BrepBodyBuilder::StartOf(pEdge));
            const degentest::P3 b = degentest::VertexPoint(BrepBodyBuilder::EndOf(pEdge));
            d = std::min(d, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
        }
        return d;
    }

    _AX_BODY* m_pzBody = nullptr;
};

struct MergeCase {
    const char* acName;
    int iMergeShortCurve; // switch 0 bits: 1 delete, 2 connect, 8 connect with extension
    int iDivideClosingFace = 0; // switch 66: faces at the moved vertices divided at self-intersections
};

class ShortCurveModeTest : public ShortCurveRemovalTest, public ::testing::WithParamInterface<MergeCase> {};

// The short edge (0.005, below model tolerance 0 = 0.01) goes in each mode
// the driver runs and in all of them at once: the box is the plain box.
TEST_P(ShortCurveModeTest, OneShortEdgeIsRemoved)
{
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, GetParam().iMergeShortCurve);
    ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, GetParam().iDivideClosingFace);
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.005);
    ASSERT_EQ(13, Count(AX_LIST_BODY_EDGE));

    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0)) << Stack();
    ExpectPlainBox();
    EXPECT_FALSE(VertexExists(CORNER_LOW + 1));
    EXPECT_TRUE(VertexExists(CORNER_HIGH + 1));
    EXPECT_NEAR(10.0, ShortestEdge(), 0.01);
}

// Two short edges at opposite corners, of 0.004 and 0.006: both go.
TEST_P(ShortCurveModeTest, TwoShortEdgesAreRemoved)
{
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, GetParam().iMergeShortCurve);
    ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, GetParam().iDivideClosingFace);
    BrepBodyBuilder zBuilder(m_pzBody);
    AddTwoCornerBox(zBuilder, 0.006, 0.004);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(14, Count(AX_LIST_BODY_EDGE));
    ASSERT_NEAR(1000.0, degentest::ConvexVolume(Body()), 1e-9);

    EXPECT_EQ(0, ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0));
    ExpectPlainBox();
    EXPECT_FALSE(VertexExists(CORNER_LOW + 1));
    EXPECT_FALSE(VertexExists(BOTTOM_LOW + 1));
    EXPECT_TRUE(VertexExists(CORNER_HIGH + 1));
    EXPECT_TRUE(VertexExists(BOTTOM_CORNER + 1));
    EXPECT_NEAR(10.0, ShortestEdge(), 0.01);
}

// A box without short edges keeps every element where it was.
TEST_P(ShortCurveModeTest, CleanBoxIsUnchanged)
{
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, GetParam().iMergeShortCurve);
    ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, GetParam().iDivideClosingFace);
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddBox(zBuilder);
    const std::vector<degentest::P3> vBefore = Points();
    EXPECT_EQ(0, ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0));
    ExpectPlainBox();
    EXPECT_EQ(vBefore, Points());
}

INSTANTIATE_TEST_SUITE_P(Modes, ShortCurveModeTest,
                         ::testing::Values(MergeCase{"Delete", 1}, MergeCase{"Connect", 2},
                                           MergeCase{"ConnectExtended", 8}, MergeCase{"All", 11},
                                           MergeCase{"AllDividingClosingFaces", 11, 1}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.acName; });

// An edge of 0.05 that only the deleting tolerance (0.1) makes short:
// connecting alone never removes it, and after ten passes the driver and
// the model entry say so; deleting removes it.
TEST_F(ShortCurveRemovalTest, EdgeOnlyDeletingRemovesIsReportedLeftOver)
{
    ax_SetTol4DeletingShortEdge(m_pzModel, 0.1);
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.05);

    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, 2);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(-1, ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_DeleteShortCurveInBody", "cannot remove all short curve"))
            << Stack();
    }
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(-1, ax_DeleteShortCurveAll2(1, 0, 0, 0));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_DeleteShortCurveAll2", "cannot remove all short curve"));
    }
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));

    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, 1);
    EXPECT_EQ(0, ax_DeleteShortCurveAll2(1, 0, 0, 0));
    ExpectPlainBox();
}

// Of the chain the shortest edge goes first; its neighbour waits for the
// next round, and the edge beyond that neighbour is not taken with it.
TEST_F(ShortCurveRemovalTest, ChainLosesItsShortestEdgeFirst)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddChainBox(zBuilder);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(15, Count(AX_LIST_BODY_EDGE));
    ASSERT_NEAR(1000.0, degentest::ConvexVolume(Body()), 1e-9);
    AX_SHORT_CURVE_OPTION zOption;
    zOption.clean = 1;
    zOption.mode = 1;
    const int64_t lOption = st_ShortCurveOptionData(&zOption);
    for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        ASSERT_EQ(0, st_CollectShortCurve(pEdge, lOption));
    st_SortShortCurve(&zOption);
    ASSERT_EQ(3u, zOption.shortCurves.size());
    EXPECT_EQ(zBox.Edge(CHAIN_C, CORNER_HIGH), zOption.shortCurves[0].edge);

    int nSelected = 0;
    ASSERT_EQ(0, st_RemoveShortestCurveOfShortCurveSequence(Body(), &zOption, &nSelected));
    EXPECT_EQ(1, nSelected);
    EXPECT_EQ(14, Count(AX_LIST_BODY_EDGE));
    EXPECT_FALSE(VertexExists(CHAIN_C + 1));
    EXPECT_TRUE(VertexExists(CHAIN_A + 1));
    EXPECT_TRUE(VertexExists(CHAIN_B + 1));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The delete run removes the whole chain: the plain box is left.
TEST_F(ShortCurveRemovalTest, DeleteRunRemovesTheChain)
{
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, 1);
    BrepBodyBuilder zBuilder(m_pzBody);
    AddChainBox(zBuilder);
    EXPECT_EQ(0, ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0));
    ExpectPlainBox();
    EXPECT_TRUE(VertexExists(CORNER_HIGH + 1));
}

TEST_F(ShortCurveRemovalTest, ModelEntryRemovesTheShortEdgeOfTheLoadedBody)
{
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, 1);
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.005);
    EXPECT_EQ(0, ax_DeleteShortCurveAll(1, 0));
    ExpectPlainBox();
}

TEST_F(ShortCurveRemovalTest, ConnectExtendedAllRemovesTheShortEdge)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.005);
    EXPECT_EQ(0, ax_ConnectShortCurveExtendedAll(1, 0, 0));
    ExpectPlainBox();
}

constexpr int64_t SECOND = 1000000000;
int64_t g_iNow = 0;
int64_t g_iStep = 0;

// Each reading moves the clock on by the step.
int64_t TestClock()
{
    g_iNow += g_iStep;
    return g_iNow;
}

// The face merging after the connect run gets half a minute; the test
// clock moves 31 s a reading, so its limit runs out. The driver goes on: 0,
// the plain box, and the time-out shown only above debug level 0. The
// connect run shows the edge it takes.
TEST_F(ShortCurveRemovalTest, FaceMergingTimeOutDoesNotFailTheDriver)
{
    const AX_TIME_LIMIT_CLOCK pfWas = st_SetTimeLimitClock(TestClock);
    AX_TIME_LIMIT_STATE zLimitWas{};
    st_GetTimeLimitState(&zLimitWas);
    ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(m_pzModel, 0.5);
    ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, 2);
    ax_SetSwitch(AX_SW_REMOVE_SMALL_FACE, 2);
    for (int iLevel : {0, 1, 5}) {
        SCOPED_TRACE(iLevel);
        BrepBodyBuilder zBuilder(NewBody());
        m_pzBody = zBuilder.Body();
        const Solid zBox = shortedgetest::AddCornerBox(zBuilder, 0.005);
        const int32_t iShortId = axtest::BrepIdOf(zBox.Edge(CORNER_LOW, CORNER_HIGH));
        g_iNow = 1000 * SECOND;
        g_iStep = 31 * SECOND;
        int iRc = -99;
        {
            msgtest::MessageCapture zCapture(iLevel);
            iRc = ax_DeleteShortCurveInBody(Body(), 1, 0, 0, 0);
            EXPECT_EQ(iLevel > 0 ? 1 : 0, zCapture.Count("Timeouted in merging faces around short edges"));
            EXPECT_EQ(1, zCapture.Count("Short Edge ID[" + std::to_string(iShortId) + "] Length=[0.005000]"));
        }
        g_iStep = 0;
        EXPECT_EQ(0, iRc);
        ExpectPlainBox();
    }
    st_SetTimeLimitState(&zLimitWas);
    st_SetTimeLimitClock(pfWas);
}

TEST_F(ShortCurveRemovalTest, NullBodyIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_DeleteShortCurveInBody(nullptr, 1, 0, 0, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_DeleteShortCurveInBody", "NULL pointer"));
}

// The collector lists the short edges shortest first.
TEST_F(ShortCurveRemovalTest, CollectorOrdersByLength)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddTwoCornerBox(zBuilder, 0.006, 0.004);
    AX_SHORT_CURVE_OPTION zOption;
    zOption.mode = 1;
    const int64_t lOption = st_ShortCurveOptionData(&zOption);
    for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        ASSERT_EQ(0, st_CollectShortCurve(pEdge, lOption));
    st_SortShortCurve(&zOption);
    ASSERT_EQ(2u, zOption.shortCurves.size());
    EXPECT_EQ(zBox.Edge(BOTTOM_CORNER, BOTTOM_LOW), zOption.shortCurves[0].edge);
    EXPECT_NEAR(0.004, zOption.shortCurves[0].length, 1e-9);
    EXPECT_EQ(zBox.Edge(CORNER_LOW, CORNER_HIGH), zOption.shortCurves[1].edge);
    EXPECT_NEAR(0.006, zOption.shortCurves[1].length, 1e-9);
    EXPECT_EQ(-1, st_IsExistShortCurveInBody(Body(), &zOption));
}

// The face-set entry removes the short edge of the face it is given; a
// filter that passes no edge leaves the body alone.
TEST_F(ShortCurveRemovalTest, FaceEntryRemovesTheShortEdgeOfItsFace)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    shortedgetest::AddCornerBox(zBuilder, 0.005);
    AX_ELEMENT* pFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE).at(3);
    ASSERT_EQ(5u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());

    AX_SHORT_CURVE_EDGE_FILTER pfNone = [](AX_ELEMENT*, AX_SHORT_CURVE_OPTION*) { return 0; };
    EXPECT_EQ(0, ax_DeleteShortCrvInFaces(1, &pFace, 1, 0, 0, 1, pfNone));
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));

    EXPECT_EQ(0, ax_DeleteShortCrvInFace(pFace, 1, 0, 0, 1));
    ExpectPlainBox();
}

TEST_F(ShortCurveRemovalTest, FaceEntryRefusesBadInput)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_DeleteShortCrvInFaces(0, nullptr, 1, 0, 0, 1, nullptr));
    EXPECT_EQ(1, ax_DeleteShortCrvInFace(nullptr, 1, 0, 0, 1));
}

} // namespace
