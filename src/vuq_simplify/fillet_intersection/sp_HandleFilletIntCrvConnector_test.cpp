// Connectors and connector relations on a built box body: creation and
// reuse by vertex, reading back, deletion guarded by relations, merging
// (relations, vertex links, vertex merge), and refused relations.
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Shortcuts for building and reading connectors on the fixture's body. They use EXPECT, so a
// failing call is recorded but the test runs on with whatever pointer came back; a test that needs
// the pointer has to assert it itself.
class FilletIntCrvConnectorTest : public fictest::FilletIntCrvFixture {
protected:
    mox::KxmAttribute* NewCon(const fictest::Point& p, AX_ELEMENT* pzVertex = nullptr)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), pzVertex, &pz));
        return pz;
    }
    // A simple curve (type 0) needs a fillet face, so each call makes a new one and no two curves
    // share a face. The geometry is the same unit line every time, because these tests look only
    // at links.
    mox::KxmAttribute* NewCurve()
    {
        AX_ELEMENT* pzFace = NewFilletFace();
        const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(0, pzFace, 0, nullptr, pzLine.get(), 0.0, 1.0, 0, &pz));
        return pz;
    }
    mox::KxmAttribute* Tie(mox::KxmAttribute* pzCrv, int iEnd, mox::KxmAttribute* pzCon)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, iEnd, pzCon, &pz));
        return pz;
    }
    std::vector<mox::KxmAttribute*> Relations(mox::KxmAttribute* pzCon)
    {
        // Starts at -1, a value the call cannot produce, so a count that was not written would
        // stand out.
        int n = -1;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, nullptr, &n, &apz));
        return Take(n, apz);
    }
    AX_ELEMENT* VertexOf(mox::KxmAttribute* pzCon)
    {
        // A non-null dummy that is never dereferenced: a null result then proves that the function
        // wrote the output.
        AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(1);
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, &pz, nullptr, nullptr));
        return pz;
    }
    mox::KxmAttribute* ConnectorOf(AX_ELEMENT* pzVertex)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pz));
        return pz;
    }
};

// Walks one connector through creation, reading, reuse by vertex, a change of point and listing
// under the body.
TEST_F(FilletIntCrvConnectorTest, AConnectorReadsBackAndAVertexKeepsItsOne)
{
    AX_ELEMENT* pzVertex = m_zBox.vVertex[0];
    mox::KxmAttribute* pzCon = NewCon({1, 2, 3}, pzVertex);
    ASSERT_NE(pzCon, nullptr);
    double ad[3] = {0, 0, 0};
    AX_ELEMENT* pzRead = nullptr;
    int nRel = -1;
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, ad, &pzRead, &nRel, nullptr));
    EXPECT_EQ(fictest::Point({ad[0], ad[1], ad[2]}), fictest::Point({1, 2, 3}));
    EXPECT_EQ(pzRead, pzVertex);
    EXPECT_EQ(nRel, 0);
    EXPECT_EQ(ConnectorOf(pzVertex), pzCon);
    EXPECT_EQ(ConnectorOf(m_zBox.vVertex[1]), nullptr);

    // The vertex's connector comes back with its old point; nothing is made.
    EXPECT_EQ(NewCon({7, 7, 7}, pzVertex), pzCon);
    // Still one connector: asking again for the same vertex made none, and the point read next is
    // still 1, 2, 3 and not 7, 7, 7.
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 1);
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, ad, nullptr, nullptr, nullptr));
    EXPECT_EQ(ad[0], 1.0);

    const double adNew[3] = {4, 5, 6};
    ASSERT_EQ(0, sp_UpdateFilletIntCrvConnectorCod(pzCon, adNew));
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, ad, nullptr, nullptr, nullptr));
    EXPECT_EQ(fictest::Point({ad[0], ad[1], ad[2]}), fictest::Point({4, 5, 6}));

    mox::KxmAttribute* pzFree = NewCon({0, 0, 0});
    EXPECT_EQ(VertexOf(pzFree), nullptr);
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllFilletIntCrvConnectorInBody(Body(), &n, &apz));
    // The list is compared in order as well, with the connector made first in front.
    EXPECT_EQ(Take(n, apz), (std::vector<mox::KxmAttribute*>{pzCon, pzFree}));
}

// Each refused call must return 99, and the two refused creations must leave no connector under
// the body.
TEST_F(FilletIntCrvConnectorTest, BadCallsAreRefusedAndMakeNothing)
{
    QrvErrorLogScope zLog;
    mox::KxmAttribute* pz = nullptr;
    EXPECT_EQ(99, sp_CreateFilletIntCrvConnector(Body(), nullptr, nullptr, &pz));
    EXPECT_TRUE(QrvErrorLogScope::Raised("adCod != 0"));
    const double ad[3] = {0, 0, 0};
    // A missing body is noticed only when the attribute is made, later than the null point above;
    // by then the output has been set to null.
    EXPECT_EQ(99, sp_CreateFilletIntCrvConnector(nullptr, ad, nullptr, &pz));
    EXPECT_EQ(pz, nullptr);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 0);
    EXPECT_EQ(99, sp_DeleteFilletIntCrvConnector(nullptr));
    // The connector made as an argument here comes after the count of 0 was taken, so it does not
    // disturb that check.
    EXPECT_EQ(99, sp_MergeFilletIntCrvConnectors(NewCon({0, 0, 0}), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzConDelete"));
}

// Shows the order that callers have to keep: first the curve, which takes its relations along,
// then the connector.
TEST_F(FilletIntCrvConnectorTest, DeletionWaitsUntilNoRelationRemains)
{
    mox::KxmAttribute* pzCon = NewCon({0, 0, 0});
    mox::KxmAttribute* pzCrv = NewCurve();
    mox::KxmAttribute* pzRel = Tie(pzCrv, 1, pzCon);
    // A second pointer is handed to the deletion, since success nulls it; pzCon stays available
    // for comparing.
    mox::KxmAttribute* pzKeep = pzCon;
    EXPECT_EQ(-1, sp_DeleteFilletIntCrvConnector(&pzKeep));
    EXPECT_EQ(pzKeep, pzCon);
    EXPECT_EQ(Relations(pzCon), std::vector<mox::KxmAttribute*>{pzRel});

    // The curve takes its relation with it; then the connector may go.
    ASSERT_EQ(0, sp_DeleteFilletIntCrv(&pzCrv));
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL), 0);
    // Nobody removed the relation from the connector by hand: deleting the relation also took it
    // out of the "$Relation" list.
    EXPECT_TRUE(Relations(pzCon).empty());
    ASSERT_EQ(0, sp_DeleteFilletIntCrvConnector(&pzKeep));
    EXPECT_EQ(pzKeep, nullptr);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 0);
}

// One curve with its ends on two connectors, read back from the relations and then from the curve.
TEST_F(FilletIntCrvConnectorTest, RelationsTieOneEndEachAndReadBack)
{
    mox::KxmAttribute* pzA = NewCon({0, 0, 0});
    mox::KxmAttribute* pzB = NewCon({1, 0, 0});
    mox::KxmAttribute* pzCrv = NewCurve();
    mox::KxmAttribute* pzStart = Tie(pzCrv, 1, pzA);
    mox::KxmAttribute* pzEnd = Tie(pzCrv, 2, pzB);
    struct Case {
        mox::KxmAttribute* pzRel;
        mox::KxmAttribute* pzCon;
        int iEnd;
    };
    // Both relations must name the same curve but their own connector and end, which would reveal
    // a mix-up of start and end.
    for (const Case& c : {Case{pzStart, pzA, 1}, Case{pzEnd, pzB, 2}}) {
        mox::KxmAttribute* pzCon = nullptr;
        mox::KxmAttribute* pzReadCrv = nullptr;
        int iEnd = 0;
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorRelInfo(c.pzRel, &pzCon, &iEnd, &pzReadCrv));
        EXPECT_EQ(pzCon, c.pzCon);
        EXPECT_EQ(iEnd, c.iEnd);
        EXPECT_EQ(pzReadCrv, pzCrv);
    }
    mox::KxmAttribute* apzCon[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzCrv, &apzCon[0], &apzCon[1]));
    EXPECT_EQ(apzCon[0], pzA);
    EXPECT_EQ(apzCon[1], pzB);

    // A second relation of one end is refused before anything is made.
    QrvErrorLogScope zLog;
    mox::KxmAttribute* pzSecond = nullptr;
    // End 1 is already tied to pzA, so it is refused although pzB is a different connector.
    EXPECT_EQ(99, sp_CreateFilletIntCrvConnectorRel(pzCrv, 1, pzB, &pzSecond));
    EXPECT_TRUE(QrvErrorLogScope::Raised("iNumExistingRel == 0"));
    EXPECT_EQ(pzSecond, nullptr);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL), 2);
    // pzB still lists only the end relation, so the refused call did not touch the connector
    // either.
    EXPECT_EQ(Relations(pzB), std::vector<mox::KxmAttribute*>{pzEnd});
}

// Covers a connector without relations and one where a closed curve has both its ends.
TEST_F(FilletIntCrvConnectorTest, CurvesAtAConnectorFollowItsRelations)
{
    mox::KxmAttribute* pzCon = NewCon({0, 0, 0});
    int n = -1;
    // The dummy value makes the null check below meaningful: the array pointer must be cleared
    // even when there are no curves.
    mox::KxmAttribute** apz = reinterpret_cast<mox::KxmAttribute**>(1);
    ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzCon, &n, &apz));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apz, nullptr);

    mox::KxmAttribute* pzLoop = NewCurve();
    mox::KxmAttribute* pzOther = NewCurve();
    // The other curve is tied between the two ends of the loop, so the expected list also proves
    // the order: three relations give loop, other, loop, with the loop neither grouped nor reduced
    // to one entry.
    Tie(pzLoop, 1, pzCon);
    Tie(pzOther, 2, pzCon);
    Tie(pzLoop, 2, pzCon);
    ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzCon, &n, &apz));
    EXPECT_EQ(Take(n, apz), (std::vector<mox::KxmAttribute*>{pzLoop, pzOther, pzLoop}));
}

TEST_F(FilletIntCrvConnectorTest, MergingMovesRelationsAndTheVertex)
{
    // B (vertex V, r1, r2) into A (no vertex, r3).
    AX_ELEMENT* pzV = m_vpzLooseVertex[0];
    mox::KxmAttribute* pzA = NewCon({0, 0, 0});
    mox::KxmAttribute* pzB = NewCon({5, 0, 0}, pzV);
    mox::KxmAttribute* pzCrv1 = NewCurve();
    mox::KxmAttribute* pzCrv2 = NewCurve();
    // r3 is tied first but to A, so after the merge it must stand in front of r1 and r2, which
    // come over from B.
    mox::KxmAttribute* pzR3 = Tie(pzCrv2, 2, pzA);
    mox::KxmAttribute* pzR1 = Tie(pzCrv1, 1, pzB);
    mox::KxmAttribute* pzR2 = Tie(pzCrv1, 2, pzB);

    // Merging A into itself must succeed, keep the pointer and leave r3 in place.
    mox::KxmAttribute* pzSelf = pzA;
    ASSERT_EQ(0, sp_MergeFilletIntCrvConnectors(pzA, &pzSelf));
    EXPECT_EQ(pzSelf, pzA);
    EXPECT_EQ(Relations(pzA), std::vector<mox::KxmAttribute*>{pzR3});

    mox::KxmAttribute* pzGone = pzB;
    ASSERT_EQ(0, sp_MergeFilletIntCrvConnectors(pzA, &pzGone));
    EXPECT_EQ(pzGone, nullptr);
    EXPECT_EQ(Relations(pzA), (std::vector<mox::KxmAttribute*>{pzR3, pzR1, pzR2}));
    EXPECT_EQ(VertexOf(pzA), pzV);
    EXPECT_EQ(ConnectorOf(pzV), pzA);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 1);
    double ad[3] = {9, 9, 9};
    ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzA, ad, nullptr, nullptr, nullptr));
    // A keeps its own x of 0, not the 5 of B; the starting value 9 shows that the point was really
    // read.
    EXPECT_EQ(ad[0], 0.0);
    mox::KxmAttribute* pzStartCon = nullptr;
    // r1 was tied to B, yet the start of the curve now leads to A. The end is not asked for and is
    // passed as null.
    ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzCrv1, &pzStartCon, nullptr));
    EXPECT_EQ(pzStartCon, pzA);
}

// Two connectors on two vertices: the vertices become one, and the kept
// connector names the vertex that is still there.
TEST_F(FilletIntCrvConnectorTest, MergingTwoVertexConnectorsKeepsALiveVertex)
{
    AX_ELEMENT* pzKeptVertex = m_vpzLooseVertex[0];
    AX_ELEMENT* pzGoneVertex = m_vpzLooseVertex[1];
    // Headers held so that a deleted vertex still answers.
    const mox::KxmSmartPtr<mox::KxmObject> pzKeptObj(reinterpret_cast<mox::KxmObjectHeader*>(pzKeptVertex));
    const mox::KxmSmartPtr<mox::KxmObject> pzGoneObj(reinterpret_cast<mox::KxmObjectHeader*>(pzGoneVertex));
    // The held reference keeps the object readable after the merge, so its deleted flag can be
    // asked for without touching freed memory.
    auto alive = [](const mox::KxmSmartPtr<mox::KxmObject>& pz) { return pz.Get() != nullptr && !pz->IsDeletedObject(); };
    mox::KxmAttribute* pzA = NewCon({100, 0, 0}, pzKeptVertex);
    mox::KxmAttribute* pzB = NewCon({101, 0, 0}, pzGoneVertex);
    // Both connectors bring a different vertex, so this takes the path through ax_mrrkdx that the
    // previous test does not reach.
    ASSERT_EQ(0, sp_MergeFilletIntCrvConnectors(pzA, &pzB));
    // One of the two vertices went; the connector names the other.
    const bool bKeptGone = !alive(pzKeptObj);
    // Two booleans that differ mean that exactly one vertex was deleted. Which of them goes is
    // left open, and the checks below follow the survivor.
    EXPECT_NE(bKeptGone, !alive(pzGoneObj));
    AX_ELEMENT* pzLive = bKeptGone ? pzGoneVertex : pzKeptVertex;
    EXPECT_EQ(VertexOf(pzA), pzLive);
    EXPECT_EQ(ConnectorOf(pzLive), pzA);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 1);
}

// Covers three cases in turn: a free vertex is linked, a second vertex is refused, and a vertex
// with its own connector brings that connector along.
TEST_F(FilletIntCrvConnectorTest, AttachingAVertexLinksOrMergesItsConnector)
{
    AX_ELEMENT* pzV = m_vpzLooseVertex[0];
    AX_ELEMENT* pzW = m_vpzLooseVertex[1];
    mox::KxmAttribute* pzA = NewCon({0, 0, 0});
    ASSERT_EQ(0, sp_AttachVertex2FilletIntCrvConnector(pzA, pzV));
    EXPECT_EQ(VertexOf(pzA), pzV);
    EXPECT_EQ(ConnectorOf(pzV), pzA);
    {
        QrvErrorLogScope zLog;
        // pzA already holds pzV, so another vertex is refused; the log scope is limited to this
        // block because only this call is meant to raise.
        EXPECT_EQ(99, sp_AttachVertex2FilletIntCrvConnector(pzA, pzW));
        EXPECT_TRUE(QrvErrorLogScope::Raised("!pzLinkedVertex"));
    }
    mox::KxmAttribute* pzB = NewCon({1, 0, 0});
    // C owns pzW and a relation, B has neither. Attaching pzW to B must therefore absorb C and
    // move both to B.
    mox::KxmAttribute* pzC = NewCon({2, 0, 0}, pzW);
    mox::KxmAttribute* pzCrv = NewCurve();
    mox::KxmAttribute* pzRel = Tie(pzCrv, 1, pzC);
    ASSERT_EQ(0, sp_AttachVertex2FilletIntCrvConnector(pzB, pzW));
    EXPECT_EQ(VertexOf(pzB), pzW);
    EXPECT_EQ(ConnectorOf(pzW), pzB);
    EXPECT_EQ(Relations(pzB), std::vector<mox::KxmAttribute*>{pzRel});
    // Three connectors were made and C was absorbed, so A and B remain.
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 2);
}

} // namespace
