#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using axtest::BrepListOf;

class FreeEdgeRunTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLimit = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLimit);
        BrepBodyFixture::TearDown();
    }

    // The runs recorded in the body, each as its edges in relation order.
    static std::vector<std::vector<AX_ELEMENT*>> Runs(_AX_BODY* pzBody)
    {
        std::vector<std::vector<AX_ELEMENT*>> vRun;
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        for (int i = 0; i < nAttr; ++i) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetAttrAllElements(apzAttr[i], &n, &apz));
            vRun.emplace_back(apz, apz + n);
            void* pv = apz;
            ax_free(&pv);
            int nData = -1;
            EXPECT_EQ(0, ax_GetAttrDataLen(apzAttr[i], &nData));
            EXPECT_EQ(0, nData);
        }
        void* pv = apzAttr;
        ax_free(&pv);
        return vRun;
    }
    static void SetDegenerate(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    }

    QrvErrorLogScope m_zLog;
    int m_iSavedLimit = -1;
};

// The box without its top: the top ring is one closed run of four edges,
// starting where the walk beyond the first edge's start ends.
TEST_F(FreeEdgeRunTest, ABoxWithoutItsTopHasOneRunOfFourEdges)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    const auto vRun = Runs(pzBody);
    ASSERT_EQ(1u, vRun.size());
    // Edges 5..8 are the top ring v5 v6 v7 v8; from edge 5 the walk goes
    // back through 8, 7 and 6 (farthest first), then edge 5 itself.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vEdge[5], z.vEdge[6], z.vEdge[7], z.vEdge[4]}), vRun[0]);

    // Checking again replaces the record instead of adding one.
    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    EXPECT_EQ(vRun, Runs(pzBody));
}

// A closed body has no run; an old record of the check goes.
TEST_F(FreeEdgeRunTest, AClosedBodyEndsWithoutRuns)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = axtest::AddCube(zBuilder);
    AX_ELEMENT* pzOld = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(1, &z.vEdge[0], &pzOld));
    ASSERT_EQ(1u, Runs(pzBody).size());
    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    EXPECT_TRUE(Runs(pzBody).empty());
}

// Without top and front, edge 5 bounds no face and edge 10 is degenerate:
// the remaining free edges form one open run, the same whichever of its
// edges the body lists first.
TEST_F(FreeEdgeRunTest, AnOpenRunIsRecordedInRunOrderFromEitherEnd)
{
    const std::vector<int> vExpected = {5, 6, 7, 8, 0}; // edges 6 7 8 9 1
    for (bool bSwap : {false, true}) {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0,
                                              axtest::BREP_CUBE_ALL & ~(axtest::BREP_CUBE_TOP | axtest::BREP_CUBE_FRONT));
        SetDegenerate(z.vEdge[9]);
        if (bSwap) {
            ASSERT_EQ(0, ax_Swap(z.vEdge[0], z.vEdge[7], AX_LIST_BODY_EDGE));
        }
        ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
        const auto vRun = Runs(pzBody);
        ASSERT_EQ(1u, vRun.size()) << bSwap;
        std::vector<AX_ELEMENT*> vEdge;
        for (int i : vExpected)
            vEdge.push_back(z.vEdge[i]);
        EXPECT_EQ(vEdge, vRun[0]) << bSwap;
        EXPECT_EQ(vRun[0].end(), std::find(vRun[0].begin(), vRun[0].end(), z.vEdge[9]));
    }
}

// A triangle sheet touching the open box at one corner: four free edges
// meet there, so each ring ends at that vertex and is a run of its own.
TEST_F(FreeEdgeRunTest, RunsStopWhereMoreThanTwoFreeEdgesMeet)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    AX_ELEMENT* pzCorner = z.vVertex[4]; // (0, 0, 1)
    AX_ELEMENT* pzA = zBuilder.AddVertex({-1, 0, 2});
    AX_ELEMENT* pzB = zBuilder.AddVertex({0, -1, 2});
    AX_ELEMENT* pzT1 = zBuilder.AddLineEdge(pzCorner, pzA);
    AX_ELEMENT* pzT2 = zBuilder.AddLineEdge(pzA, pzB);
    AX_ELEMENT* pzT3 = zBuilder.AddLineEdge(pzB, pzCorner);
    zBuilder.AddPlanarFace(nullptr, {{pzT1, 1}, {pzT2, 1}, {pzT3, 1}});

    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    auto vRun = Runs(pzBody);
    ASSERT_EQ(2u, vRun.size());
    std::sort(vRun.begin(), vRun.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vEdge[4], z.vEdge[5], z.vEdge[6], z.vEdge[7]}), vRun[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzT1, pzT2, pzT3}), vRun[1]);
}

// A degenerate free edge neither gets a record nor joins one.
TEST_F(FreeEdgeRunTest, ADegenerateEdgeBreaksTheRing)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    SetDegenerate(z.vEdge[6]);
    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    const auto vRun = Runs(pzBody);
    ASSERT_EQ(1u, vRun.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vEdge[7], z.vEdge[4], z.vEdge[5]}), vRun[0]);
}

// Edges modified before the last check are not free for the check: with
// the limit at their modification numbers nothing is recorded.
TEST_F(FreeEdgeRunTest, EdgesNotModifiedSinceTheLastCheckAreLeftOut)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    ax_SetCheckedModifyNum(1000000);
    ASSERT_EQ(0, ck_CheckEdgesFreeConnectedArrayInBody(pzBody));
    EXPECT_TRUE(Runs(pzBody).empty());
}

TEST_F(FreeEdgeRunTest, TheRecordRefusesBadRuns)
{
    _AX_BODY* pzBody1 = NewBody();
    BrepBodyBuilder zBuilder1(pzBody1);
    const BrepHandles z1 = axtest::AddCube(zBuilder1);
    _AX_BODY* pzBody2 = NewBody();
    BrepBodyBuilder zBuilder2(pzBody2);
    const BrepHandles z2 = axtest::AddCube(zBuilder2);
    AX_ELEMENT* apzTwoBodies[2] = {z1.vEdge[0], z2.vEdge[0]};
    AX_ELEMENT* pzAttr = z1.vEdge[0];
    const struct {
        const char* acName;
        int iExpected;
        int iActual;
    } azCase[] = {
        {"no edge", 1, ck_SetErrorEdgesFreeConnectedArray(0, apzTwoBodies, &pzAttr)},
        {"null array", 2, ck_SetErrorEdgesFreeConnectedArray(1, nullptr, nullptr)},
        {"two bodies", 12, ck_SetErrorEdgesFreeConnectedArray(2, apzTwoBodies, &pzAttr)},
    };
    for (const auto& z : azCase)
        EXPECT_EQ(z.iExpected, z.iActual) << z.acName;
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_TRUE(m_zLog.Has("ck_SetErrorEdgesFreeConnectedArray", "No Common Body"));
    EXPECT_TRUE(Runs(pzBody1).empty());
    EXPECT_TRUE(Runs(pzBody2).empty());

    // Ids keep growing within the body.
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(1, &z1.vEdge[0], &pzFirst));
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(1, &z1.vEdge[0], &pzSecond));
    int32_t iFirst = 0, iSecond = 0;
    ASSERT_EQ(0, ax_getidx(pzFirst, &iFirst));
    ASSERT_EQ(0, ax_getidx(pzSecond, &iSecond));
    EXPECT_EQ(iFirst + 1, iSecond);
}

} // namespace
