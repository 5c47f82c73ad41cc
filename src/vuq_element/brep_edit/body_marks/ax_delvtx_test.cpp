// Vertices, their uses and their merging: a used vertex is never deleted, a
// use takes its orphan vertex along when asked, merged uses keep their
// order after the kept vertex's own, and the missing ends of an edge are
// made from its curve.
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepCount;
using axtest::BrepHandleOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

// Gives each test a new body, a builder made for that body and a log scope in which the messages
// of refused calls can be looked up. The body must exist before the builder, so SetUp makes them
// in that order after the base fixture's own set-up.
class VertexEditTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder.reset(new BrepBodyBuilder(m_pzBody));
    }
    // Compares addresses in the body's vertex list and never reads through p, so it can be asked
    // about a vertex that has just been deleted.
    bool InBody(AX_ELEMENT* p)
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX);
        return std::find(v.begin(), v.end(), p) != v.end();
    }
    // A use is the element an edge has at each end. It is also what a vertex keeps in its
    // AX_LIST_VERTEX_VXE list, so the handles from here can be compared with that list.
    AX_ELEMENT* StartUseOf(AX_ELEMENT* pEdge)
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetStartTVertex());
    }
    AX_ELEMENT* EndUseOf(AX_ELEMENT* pEdge) { return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetEndTVertex()); }
    // A body edge with a curve and no vertices.
    AX_ELEMENT* BareEdge(const std::vector<axtest::BrepPoint3>& vPoint, int iDegenerate)
    {
        std::vector<double> vdCpnt, vdKnot;
        // Homogeneous points with weight 1, four doubles each, make a plain polyline through the
        // given points.
        for (const axtest::BrepPoint3& p : vPoint)
            vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
        const int n = static_cast<int>(vPoint.size());
        // Knots for order 2: n + 2 values with both ends doubled, so that the curve starts and
        // ends exactly on its outer points. Two points give 0, 0, 1, 1; four points give 0, 0,
        // 1/3, 2/3, 1, 1.
        for (int i = 0; i < n + 2; ++i)
            vdKnot.push_back(i < 2 ? 0.0 : (i >= n ? 1.0 : double(i - 1) / (n - 1)));
        NW_CURVE* pzNurbs = nullptr;
        EXPECT_EQ(nwStNURB2(2, n, vdCpnt.data(), vdKnot.data(), 3, 0, &pzNurbs), 0);
        mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve;
        mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
        EXPECT_EQ(ax_AllocateCurve(&pzCurve), 0);
        EXPECT_EQ(ax_AllocateEdge(&pzEdge), 0);
        pzCurve->SetCurveForVuqInternalUse(pzNurbs);
        // The flag is set apart from the shape, so a test can have coinciding ends with or without
        // a degenerate curve.
        pzCurve->SetDegenerateForVuqInternalUse(iDegenerate);
        AX_ELEMENT* pEdge = BrepHandleOf(pzEdge);
        EXPECT_EQ(ax_PushBack(pEdge, m_pzBody, AX_LIST_BODY_EDGE), 0);
        pzEdge->SetCurve(pzCurve);
        EXPECT_EQ(ax_setidx(pEdge, 50), 0);
        EXPECT_EQ(ax_AddElementToIndexTable(m_pzBody, pEdge), 0);
        return pEdge;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::unique_ptr<BrepBodyBuilder> m_pzBuilder;
    QrvErrorLogScope m_zLog;
};

TEST_F(VertexEditTest, AUsedVertexIsRefusedAndAnIsolatedOneGoesWithItsPoint)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* b = m_pzBuilder->AddVertex({1, 0, 0});
    AX_ELEMENT* c = m_pzBuilder->AddVertex({2, 0, 0});
    m_pzBuilder->AddLineEdge(a, b);
    // The call takes the address of a handle and clears it on success, so a copy goes in and the
    // original stays usable for the checks.
    AX_ELEMENT* p = a;
    EXPECT_EQ(ax_delvtx(&p), 1);
    EXPECT_EQ(p, a);
    EXPECT_TRUE(InBody(a));
    EXPECT_TRUE(m_zLog.Has("ax_delvtx", "Vertex is not isolated"));

    // Held across the deletion, so that the point can still be asked afterwards whether it is
    // deleted.
    mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = BrepObjectOf<mox::KxmBrepVertex>(c)->GetPoint();
    p = c;
    ASSERT_EQ(ax_delvtx(&p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(InBody(c));
    AX_ELEMENT* pFound = nullptr;
    // c was the third vertex added and had index 3, which must no longer be found.
    EXPECT_NE(ax_CheckIndexTable(m_pzBody, AX_TYPE_VERTEX, 3, &pFound), 0);
    EXPECT_TRUE(pzPoint->IsDeletedObject()) << "its point went too";
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(VertexEditTest, AUseTakesItsOrphanVertexAlongOnlyWhenAsked)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* b = m_pzBuilder->AddVertex({1, 0, 0});
    AX_ELEMENT* e = m_pzBuilder->AddLineEdge(a, b);
    AX_ELEMENT* pUse = StartUseOf(e);
    // With 0 as second argument the vertex stays in the body, although this was its only use.
    ASSERT_EQ(ax_dlvxeg2(&pUse, 0), 0);
    EXPECT_EQ(pUse, nullptr);
    EXPECT_TRUE(InBody(a)) << "kept, now isolated";
    EXPECT_TRUE(BrepListOf(a, AX_LIST_VERTEX_VXE).empty());
    EXPECT_FALSE(BrepObjectOf<mox::KxmBrepEdge>(e)->IsSetStartVertex());
    pUse = EndUseOf(e);
    // The form without a flag takes the vertex along: b loses its only use and leaves the body, so
    // a is the one vertex left.
    ASSERT_EQ(ax_dlvxeg(&pUse), 0);
    EXPECT_FALSE(InBody(b));
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 1);
    EXPECT_EQ(ax_dlvxeg(nullptr), 99);
    // A vertex is a live element but not a use, and is refused with the same code as a null
    // address.
    AX_ELEMENT* pBad = a;
    EXPECT_EQ(ax_dlvxeg(&pBad), 99);
}

TEST_F(VertexEditTest, MergedUsesFollowTheKeptVerticesOwnInTheirOrder)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    // Same position as a but a vertex of its own, so the merge changes the topology while the
    // point stays where it is.
    AX_ELEMENT* b = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* x = m_pzBuilder->AddVertex({1, 0, 0});
    AX_ELEMENT* y = m_pzBuilder->AddVertex({0, 1, 0});
    AX_ELEMENT* z = m_pzBuilder->AddVertex({0, 0, 1});
    AX_ELEMENT* ea = m_pzBuilder->AddLineEdge(a, x);
    AX_ELEMENT* eb1 = m_pzBuilder->AddLineEdge(b, y);
    AX_ELEMENT* eb2 = m_pzBuilder->AddLineEdge(z, b);
    // The expected order: a's own use, then b's two in the order their edges were added. b starts
    // one edge and ends the other, so both kinds of use are moved. The handles are read before the
    // merge, so equality also shows that the uses are relinked and not made anew.
    const std::vector<AX_ELEMENT*> vUses = {StartUseOf(ea), StartUseOf(eb1), EndUseOf(eb2)};
    AX_ELEMENT* pMerged = b;
    ASSERT_EQ(ax_mrrkdx(a, &pMerged), 0);
    EXPECT_EQ(pMerged, nullptr);
    EXPECT_EQ(BrepListOf(a, AX_LIST_VERTEX_VXE), vUses);
    EXPECT_FALSE(InBody(b));
    // Only the use was moved, and the edge's end vertex follows it.
    EXPECT_EQ(BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(eb2)->GetEndVertex()), a);
    EXPECT_EQ(BrepBodyBuilder::PointOf(a), (axtest::BrepPoint3{0, 0, 0}));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(VertexEditTest, MergingIntoItselfDoesNothingAndBadHandlesAreRefused)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    AX_ELEMENT* pSame = a;
    ASSERT_EQ(ax_mrrkdx(a, &pSame), 0);
    // Unlike after a real merge the handle is not cleared, because the vertex still exists.
    EXPECT_EQ(pSame, a);
    EXPECT_TRUE(InBody(a));
    AX_ELEMENT* pNull = nullptr;
    EXPECT_EQ(ax_mrrkdx(a, &pNull), 1);
    EXPECT_EQ(ax_mrrkdx(a, nullptr), 1);
    AX_ELEMENT* pEdge = m_pzBuilder->AddLineEdge(a, m_pzBuilder->AddVertex({1, 1, 1}));
    // A live handle of the wrong kind gives the same code as a null one.
    AX_ELEMENT* pWrong = pEdge;
    EXPECT_EQ(ax_mrrkdx(a, &pWrong), 1);
    // pSame still holds a, so the null kept vertex alone causes this refusal.
    EXPECT_EQ(ax_mrrkdx(nullptr, &pSame), 1);
}

// The merged vertex ends a degenerate edge: that is where the collapsed
// edge is, so the kept vertex moves there.
TEST_F(VertexEditTest, MergingAVertexOfADegenerateEdgeMovesTheKeptOneToIt)
{
    AX_ELEMENT* a = m_pzBuilder->AddVertex({0, 0, 0});
    // Set off from a by 0.002, so the exact comparison at the end tells which of the two positions
    // was kept.
    AX_ELEMENT* b = m_pzBuilder->AddVertex({0.002, 0, 0});
    AX_ELEMENT* x = m_pzBuilder->AddVertex({1, 0, 0});
    m_pzBuilder->AddLineEdge(a, x);
    // Its ends are two separate vertices at one position. The merge goes by the curve's flag and
    // not by the edge's length, so the flag is set by hand on the next line.
    AX_ELEMENT* pShort = m_pzBuilder->AddLineEdge(b, m_pzBuilder->AddVertex({0.002, 0, 0}));
    BrepObjectOf<mox::KxmBrepEdge>(pShort)->GetCurve()->SetDegenerateForVuqInternalUse(1);
    AX_ELEMENT* pMerged = b;
    ASSERT_EQ(ax_mrrkdx(a, &pMerged), 0);
    EXPECT_EQ(BrepBodyBuilder::PointOf(a), (axtest::BrepPoint3{0.002, 0, 0}));
}

TEST_F(VertexEditTest, PointsAndCurvesAreDeletedWithTheirHandlesCleared)
{
    EXPECT_EQ(ax_delpnt(nullptr), 1);
    AX_ELEMENT* pNone = nullptr;
    // An empty handle counts as done for a point but is an error for a curve, as the check of
    // ax_delcrv with the same handle shows.
    EXPECT_EQ(ax_delpnt(&pNone), 0);
    EXPECT_EQ(ax_delcrv(nullptr), 1);
    EXPECT_EQ(ax_delcrv(&pNone), 1);
    AX_ELEMENT* pEdge = BareEdge({{0, 0, 0}, {1, 0, 0}}, 0);
    AX_ELEMENT* pCurve = BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve());
    AX_ELEMENT* pWrong = pEdge;
    EXPECT_EQ(ax_delcrv(&pWrong), 1);
    ASSERT_EQ(ax_delcrv(&pCurve), 0);
    EXPECT_EQ(pCurve, nullptr);
    // The edge must not be left holding the deleted curve.
    EXPECT_FALSE(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->IsSetCurve());
}

TEST_F(VertexEditTest, AnEdgeGetsVerticesAtItsCurvesEndsNumberedAboveTheBodys)
{
    // Takes index 1 and lies on neither end of the curve, so it must be neither reused nor
    // renumbered.
    m_pzBuilder->AddVertex({9, 9, 9});
    AX_ELEMENT* pEdge = BareEdge({{0, 0, 0}, {1, 2, 3}}, 0);
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, adTol), 0);
    ASSERT_EQ(ax_CreateVertexForEdge(adTol, pEdge), 0);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pz = BrepObjectOf<mox::KxmBrepEdge>(pEdge);
    ASSERT_TRUE(pz->IsSetStartVertex() && pz->IsSetEndVertex());
    EXPECT_EQ(BrepBodyBuilder::PointOf(BrepHandleOf(pz->GetStartVertex())), (axtest::BrepPoint3{0, 0, 0}));
    EXPECT_EQ(BrepBodyBuilder::PointOf(BrepHandleOf(pz->GetEndVertex())), (axtest::BrepPoint3{1, 2, 3}));
    // The highest vertex index is 1, so the ends get 2 and 3, start first. The edge's own index 50
    // plays no part, as vertices are numbered apart from edges.
    EXPECT_EQ(axtest::BrepIdOf(BrepHandleOf(pz->GetStartVertex())), 2);
    EXPECT_EQ(axtest::BrepIdOf(BrepHandleOf(pz->GetEndVertex())), 3);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 3);
    // Both ends there: nothing to do.
    ASSERT_EQ(ax_CreateVertexForEdge(adTol, pEdge), 0);
    // The second call finds both ends set and adds nothing: still the far vertex plus two.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 3);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(VertexEditTest, ADegenerateEdgeGetsOneVertexAndAClosedOneTwoMergedIntoOne)
{
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, adTol), 0);
    // Both points coincide and the flag is 1, so start and end share the one vertex made.
    AX_ELEMENT* pDegenerate = BareEdge({{1, 1, 1}, {1, 1, 1}}, 1);
    ASSERT_EQ(ax_CreateVertexForEdge(adTol, pDegenerate), 0);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pz = BrepObjectOf<mox::KxmBrepEdge>(pDegenerate);
    EXPECT_EQ(pz->GetStartVertex(), pz->GetEndVertex());
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 1);

    // First and last points coincide but the flag is 0: the edge has length, and its two ends
    // still have to come out as one vertex.
    AX_ELEMENT* pClosed = BareEdge({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 0);
    ASSERT_EQ(ax_CreateVertexForEdge(adTol, pClosed), 0);
    pz = BrepObjectOf<mox::KxmBrepEdge>(pClosed);
    EXPECT_EQ(pz->GetStartVertex(), pz->GetEndVertex());
    // One vertex from the degenerate edge and one from the closed edge.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 2);
    // The shared vertex keeps two uses, one for the start and one for the end of the same edge.
    EXPECT_EQ(BrepListOf(BrepHandleOf(pz->GetStartVertex()), AX_LIST_VERTEX_VXE).size(), 2u);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(VertexEditTest, AnEdgeWithoutCurveOrNoEdgeAtAllIsRefused)
{
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, adTol), 0);
    EXPECT_EQ(ax_CreateVertexForEdge(adTol, nullptr), 1);
    AX_ELEMENT* pEdge = BareEdge({{0, 0, 0}, {1, 0, 0}}, 0);
    EXPECT_EQ(ax_CreateVertexForEdge(nullptr, pEdge), 1);
    // The edge itself stays live, so the refusal comes from the curve lookup, as the logged text
    // confirms.
    BrepObjectOf<mox::KxmBrepEdge>(pEdge)->RemoveCurve();
    EXPECT_EQ(ax_CreateVertexForEdge(adTol, pEdge), 1);
    EXPECT_TRUE(m_zLog.Has("ax_CreateVertexForEdge", "ax_GetEdgeCurve Error"));
    // None of the refused calls may leave a vertex behind.
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 0);
}

} // namespace
