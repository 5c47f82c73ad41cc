// The large-move check of isolated edges and the persistent id of the log.
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The message callback is a plain function and cannot reach the fixture, so the lines are kept in
// a static vector. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Lines()
{
    static std::vector<std::string> v;
    return v;
}

int Collect(int, int, const char* acText)
{
    Lines().emplace_back(acText);
    return 0;
}

// Adds an edge without faces to the cube model, allows a move of 0.5 and catches the log lines.
// The debug level and callback are global settings, so the previous ones are saved and put back.
class IsolatedEdgeMoveTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        // The base class goes first because the tolerance and the function name are set on its
        // model.
        axtest::BrepCubeFixture::SetUp();
        ax_SetTolQuitMovingIsolatedEdge(m_pzModel, 0.5);
        ASSERT_EQ(0, ax_SetModelTopFuncName(m_pzModel, "Simplify"));
        m_iLevel = ax_GetDebugLevel();
        // The log line is written at level 1, so the debug level is set to match.
        ax_SetDebugLevel(1);
        m_pfOld = ax_SetMessageCallback(Collect);
        Lines().clear();
        // An edge of no face from (0, 0, 5) to (2, 0, 5).
        const double adCpnt[8] = {0, 0, 5, 1, 2, 0, 5, 1};
        // Order 2 with two control points is a straight line over 0 to 1, so the middle of the
        // range is the point (1, 0, 5).
        const double adKnot[4] = {0, 0, 1, 1};
        ASSERT_EQ(0, ax_AddEdge(50, 0, 0, 0, -1, 0, 0, AX_EDGE_KIND_LINE, 0, 1, 0, 4, 2, 2, adKnot, adCpnt, nullptr,
                                &m_pIsolated));
    }
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfOld);
        ax_SetDebugLevel(m_iLevel);
        nwFreNbs(&m_pzOld);
        axtest::BrepCubeFixture::TearDown();
    }
    // The old curve: the line dz higher.
    NW_CURVE* Old(double dz)
    {
        // Each call frees the curve of the call before, so the returned pointer is good only until
        // the next call or TearDown. The fixture owns it.
        nwFreNbs(&m_pzOld);
        const double adCpnt[8] = {0, 0, 5 + dz, 1, 2, 0, 5 + dz, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &m_pzOld));
        return m_pzOld;
    }

    AX_ELEMENT* m_pIsolated = nullptr;
    NW_CURVE* m_pzOld = nullptr;
    int m_iLevel = 0;
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(IsolatedEdgeMoveTest, AMoveBeyondTheAllowedDistanceIsLoggedWithThePoint)
{
    int bMoved = -1;
    // The parallel lines lie 0.7 apart, which is above the allowed 0.5.
    ASSERT_EQ(0, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, Old(0.7), AX_ISOEDGE_LOG_MOVED, &bMoved));
    EXPECT_EQ(bMoved, 1);
    ASSERT_EQ(Lines().size(), 1u);
    // The edge has no id yet, which leaves an empty field between two commas. The point lies on
    // the new curve at z = 5, not on the old one at 5.7.
    EXPECT_EQ(Lines()[0], "LogForBDF,MovedIsolatedEdge,Simplify,,0.700000,1.000000,0.000000,5.000000");
    Lines().clear();
    // 0.2 is below 0.5, so neither the flag nor a line is expected; the vector was emptied just
    // before so that only this call counts.
    ASSERT_EQ(0, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, Old(0.2), AX_ISOEDGE_LOG_QUIT, &bMoved));
    EXPECT_EQ(bMoved, 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(IsolatedEdgeMoveTest, WithoutAnOldCurveTheEdgeCountsAsMovedWithDistanceMinusOne)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_pIsolated, "E50"));
    int bMoved = 0;
    // Nothing is measured without an old curve, so the start value -1 shows up as the distance.
    ASSERT_EQ(0, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, nullptr, AX_ISOEDGE_LOG_MOVED, &bMoved));
    EXPECT_EQ(bMoved, 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], "LogForBDF,MovedIsolatedEdge,Simplify,E50,-1.000000,1.000000,0.000000,5.000000");
    Lines().clear();
    ASSERT_EQ(0, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, nullptr, AX_ISOEDGE_LOG_SHORT_SEGMENT, &bMoved));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], "LogForBDF,FailedToAvoidShortSegIsolatedEdge,Simplify,E50,1.000000,0.000000,5.000000");
}

TEST_F(IsolatedEdgeMoveTest, AnEdgeWithAFaceIsNeverLogged)
{
    int bMoved = -1;
    // A null old curve would count as a move for an isolated edge, so only the face keeps this one
    // out of the log.
    ASSERT_EQ(0, ax_CheckIsolatedEdgeLargeMove(m_zCube.vEdge[0], nullptr, AX_ISOEDGE_LOG_QUIT, &bMoved));
    EXPECT_EQ(bMoved, 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(IsolatedEdgeMoveTest, BadArgumentsAreRefused)
{
    int bMoved = 0;
    // 3 is the first value above the highest log type.
    EXPECT_EQ(11, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, nullptr, 3, &bMoved));
    EXPECT_EQ(1, ax_CheckIsolatedEdgeLargeMove(m_pIsolated, nullptr, 0, nullptr));
    axtest::BrepDeletedHandle zDeleted(m_zCube.vEdge[3]);
    // A null handle, a face and a deleted edge share code 2 because the face lookup refuses all
    // three.
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vFace[0], zDeleted.Get()})
        EXPECT_EQ(2, ax_CheckIsolatedEdgeLargeMove(p, nullptr, 0, &bMoved));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(IsolatedEdgeMoveTest, TheStrictFitToleranceIsNineTenthsOfTheAllowedMove)
{
    double d = 0.0;
    ASSERT_EQ(0, ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(m_pIsolated, &d));
    // 0.9 * 0.5 = 0.45.
    EXPECT_DOUBLE_EQ(d, 0.45);
    ASSERT_EQ(0, ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(m_zCube.vEdge[0], &d));
    EXPECT_DOUBLE_EQ(d, -1.0);
    // A negative allowed move gives -0.9, which fails the check for a positive tolerance.
    ax_SetTolQuitMovingIsolatedEdge(m_pzModel, -1.0);
    EXPECT_EQ(99, ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(m_pIsolated, &d));
    EXPECT_TRUE(m_zLog.Has(nullptr, "*pdStrictFitTol > 0.0"));
    EXPECT_EQ(99, ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(nullptr, &d));
    EXPECT_EQ(99, ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(m_pIsolated, nullptr));
}

TEST_F(IsolatedEdgeMoveTest, ThePersistentIdFallsBackToTheIdentification)
{
    // The text starts non-empty to show that the function clears it when it finds no id.
    std::string str = "x";
    ASSERT_EQ(0, ax_GetPersistentIdForBDFLog(m_zCube.vFace[1], &str));
    EXPECT_EQ(str, "") << "neither a user attribute nor an identification";
    ASSERT_EQ(0, ax_CreateIdentification(m_zCube.vFace[1], "Top"));
    ASSERT_EQ(0, ax_GetPersistentIdForBDFLog(m_zCube.vFace[1], &str));
    EXPECT_EQ(str, "Top");
    EXPECT_EQ(99, ax_GetPersistentIdForBDFLog(nullptr, &str));
    EXPECT_EQ(99, ax_GetPersistentIdForBDFLog(m_zCube.vFace[1], nullptr));
}

} // namespace
