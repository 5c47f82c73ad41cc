// Vertices made, attached to edge ends and found by id: the body's list and
// table follow every vertex, ids of 0 and below mean none, the unit scales.
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"

#include "vuq_env/environment/ax_switch.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

// Each test starts with one empty body, which is the current one, so the functions under test add
// to it without being given it.
class AddVertexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    _AX_BODY* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(AddVertexTest, AVertexJoinsTheCurrentBodyWithItsIdAndPoint)
{
    // These numbers are exact in binary, so the point can be compared for equality. ax_AddVertex
    // does not scale, so they must come back unchanged.
    const double ad[3] = {1.5, -2.0, 3.25};
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(ax_AddVertex(7, 0, 0, 0, 0, -1, ad, &pVertex), 0);
    ASSERT_NE(pVertex, nullptr);
    EXPECT_EQ(pVertex->m_eTypeSelf, AX_TYPE_VERTEX);
    EXPECT_EQ(BrepIdOf(pVertex), 7);
    EXPECT_EQ(BrepBodyBuilder::PointOf(pVertex), (axtest::BrepPoint3{1.5, -2.0, 3.25}));
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX), std::vector<AX_ELEMENT*>{pVertex});
    AX_ELEMENT* pFound = nullptr;
    // The table is a separate way to the vertex: being in the body's list does not prove that the
    // id leads to it.
    ASSERT_EQ(ax_CheckIndexTable(m_pzBody, AX_TYPE_VERTEX, 7, &pFound), 0);
    EXPECT_EQ(pFound, pVertex);
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetStatusForVuqInternalUse(), 0);
    // Nothing pins it: the comp rep's scope holds the lone vertex.
    EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(pVertex)->IsLocked());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// Uses ax_addvtx, so the id passes through all three layers. Three vertices with the stored id 0
// may stand in one body, as the count at the end shows.
TEST_F(AddVertexTest, AnIdOfZeroOrBelowIsStoredAsZero)
{
    const double ad[3] = {0, 0, 0};
    for (int iId : {-5, 0, -1}) {
        AX_ELEMENT* pVertex = nullptr;
        ASSERT_EQ(ax_addvtx(iId, 0, 0, 0, 0, -1, ad, &pVertex), 0);
        EXPECT_EQ(BrepIdOf(pVertex), 0) << iId;
    }
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 3);
}

TEST_F(AddVertexTest, TheLegacyFormScalesByTheModelUnitAndTheOutputIsOptional)
{
    ASSERT_EQ(ax_SetModelUnit(m_pzModel, 25.4), 0);
    const double ad[3] = {1.0, 2.0, -0.5};
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(ax_addvtx(3, 0, 0, 0, 0, -1, ad, &pVertex), 0);
    // The factors 1, 2 and -0.5 are powers of two apart from the sign, so the products are exact
    // and equality holds without a tolerance.
    EXPECT_EQ(BrepBodyBuilder::PointOf(pVertex), (axtest::BrepPoint3{25.4, 50.8, -12.7}));
    // Leaving out the output still adds the vertex, hence the count of 2 below.
    EXPECT_EQ(ax_addvtx(4, 0, 0, 0, 0, -1, ad, nullptr), 0);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 2);
}

// Shows how the layers report one cause differently: a null point gives 12 from ax_AddVertex,
// which hides the inner 1, while ax_addvtx checks the point itself and gives 1.
TEST_F(AddVertexTest, WithoutACurrentBodyOrWithBadArgumentsNothingIsMade)
{
    const double ad[3] = {0, 0, 0};
    AX_ELEMENT* pVertex = nullptr;
    EXPECT_EQ(ax_AddVertex(1, 0, 0, 0, 0, -1, nullptr, &pVertex), 12);
    EXPECT_EQ(ax_AddVertex2(1, 0, 0, 0, 0, AX_MATERIAL_COLOR{}, ad, nullptr), 1);
    EXPECT_EQ(ax_addvtx(1, 0, 0, 0, 0, -1, nullptr, &pVertex), 1);
    // Without a current body the inner function gives 2 and the one around it 12.
    ax_ClearCurrentBodyForVuqInternalUse();
    EXPECT_EQ(ax_AddVertex2(1, 0, 0, 0, 0, AX_MATERIAL_COLOR{}, ad, &pVertex), 2);
    EXPECT_EQ(ax_AddVertex(1, 0, 0, 0, 0, -1, ad, &pVertex), 12);
    // No failed call wrote to the output.
    EXPECT_EQ(pVertex, nullptr);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 0);
}

// The vertex is linked to its point by hand, as the function expects to find the point there; only
// the coordinates, the id and the table entry are its work.
TEST_F(AddVertexTest, AVertexMadeInTheObjectModelIsRegisteredWithoutTheList)
{
    ASSERT_EQ(ax_SetModelUnit(m_pzModel, 2.0), 0);
    mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint;
    mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex;
    ASSERT_EQ(ax_AllocatePoint(&pzPoint), 0);
    ASSERT_EQ(ax_AllocateVertex(&pzVertex), 0);
    pzVertex->SetPoint(pzPoint);
    const double ad[3] = {1, 2, 3};
    ASSERT_EQ(ax_AdaptVertexToVuq(pzVertex, 12, ad), 0);
    AX_ELEMENT* pVertex = axtest::BrepHandleOf(pzVertex);
    EXPECT_EQ(BrepIdOf(pVertex), 12);
    // The unit of 2 doubles (1, 2, 3): this path scales like ax_addvtx and not like ax_AddVertex.
    EXPECT_EQ(BrepBodyBuilder::PointOf(pVertex), (axtest::BrepPoint3{2, 4, 6}));
    AX_ELEMENT* pFound = nullptr;
    ASSERT_EQ(ax_CheckIndexTable(m_pzBody, AX_TYPE_VERTEX, 12, &pFound), 0);
    EXPECT_EQ(pFound, pVertex);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 0);
    EXPECT_EQ(ax_AdaptVertexToVuq(nullptr, 1, ad), 1);
    // The vertex is in no body list and is held by this test's smart pointers, so its table entry
    // is taken out before they let go of it.
    ax_DeleteElementFromIndexTable(m_pzBody, pVertex);
}

// The body has vertices A, B and C with the ids 1, 2 and 3, an edge of id 1 from A to B, and a
// second edge of id 2 with both ends free. C belongs to no edge at the start.
class AttachVertexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_pA = zBuilder.AddVertex({0, 0, 0});
        m_pB = zBuilder.AddVertex({1, 0, 0});
        m_pC = zBuilder.AddVertex({2, 0, 0});
        m_pEdge = zBuilder.AddLineEdge(m_pA, m_pB);
        // A bare edge of the body, without vertices.
        mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
        ASSERT_EQ(ax_AllocateEdge(&pzEdge), 0);
        m_pBare = axtest::BrepHandleOf(pzEdge);
        // The same order as for vertices: list, id, table. Joining the list may number the edge,
        // so the id 2 is set afterwards.
        ASSERT_EQ(ax_PushBack(m_pBare, m_pzBody, AX_LIST_BODY_EDGE), 0);
        ASSERT_EQ(ax_setidx(m_pBare, 2), 0);
        ASSERT_EQ(ax_AddElementToIndexTable(m_pzBody, m_pBare), 0);
    }
    AX_ELEMENT* StartOf(AX_ELEMENT* pEdge) { return axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetStartVertex()); }
    AX_ELEMENT* EndOf(AX_ELEMENT* pEdge) { return axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetEndVertex()); }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT *m_pA = nullptr, *m_pB = nullptr, *m_pC = nullptr, *m_pEdge = nullptr, *m_pBare = nullptr;
    QrvErrorLogScope m_zLog;
};

// B already ends the first edge and so has two uses after the call, while C goes from isolated to
// one use.
TEST_F(AttachVertexTest, FreeEndsTakeTheVerticesAndIsolatedVerticesLeaveTheScope)
{
    ASSERT_EQ(ax_AttachVertexToEdge(m_pBare, m_pB, m_pC), 0);
    EXPECT_EQ(StartOf(m_pBare), m_pB);
    EXPECT_EQ(EndOf(m_pBare), m_pC);
    EXPECT_FALSE(BrepObjectOf<mox::KxmBrepVertex>(m_pC)->IsIsolatedVertex());
    EXPECT_EQ(BrepListOf(m_pC, AX_LIST_VERTEX_VXE).size(), 1u);
    EXPECT_EQ(BrepListOf(m_pB, AX_LIST_VERTEX_VXE).size(), 2u);
    EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(m_pC)->IsLocked());
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 3) << "every vertex stays in the body";
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// With both ends taken the call still succeeds and changes nothing, so C stays isolated.
TEST_F(AttachVertexTest, AnEndThatHasAVertexKeepsIt)
{
    ASSERT_EQ(ax_AttachVertexToEdge(m_pEdge, m_pC, m_pC), 0);
    EXPECT_EQ(StartOf(m_pEdge), m_pA);
    EXPECT_EQ(EndOf(m_pEdge), m_pB);
    EXPECT_TRUE(BrepObjectOf<mox::KxmBrepVertex>(m_pC)->IsIsolatedVertex());
    // Only the free end takes one.
    BrepObjectOf<mox::KxmBrepEdge>(m_pEdge)->RemoveEndVertex();
    // Now the end is free but the start is not: C is offered for both and is taken for the end
    // only.
    ASSERT_EQ(ax_AttachVertexToEdge(m_pEdge, m_pC, m_pC), 0);
    EXPECT_EQ(StartOf(m_pEdge), m_pA);
    EXPECT_EQ(EndOf(m_pEdge), m_pC);
}

// The ids are given as edge, start, end. A missing edge (99) and a missing vertex (77) give the
// same 14.
TEST_F(AttachVertexTest, ByIdsTheLookupsFailureIsTheResult)
{
    ASSERT_EQ(ax_ategvx(2, 1, 3), 0);
    EXPECT_EQ(StartOf(m_pBare), m_pA);
    EXPECT_EQ(EndOf(m_pBare), m_pC);
    EXPECT_EQ(ax_ategvx(99, 1, 3), 14);
    EXPECT_EQ(ax_ategvx(1, 77, 3), 14);
}

// In the rows with a bad end the edge and the start are good. The start must still be unset
// afterwards, so all three handles have to be checked before the first is attached.
TEST_F(AttachVertexTest, HandlesThatAreNoLiveEdgeOrVertexAreRefusedBeforeAnythingChanges)
{
    axtest::BrepDeletedHandle zDeleted(m_pC);
    // Stands for a handle whose vertex C no longer exists.
    const struct {
        const char* acName;
        AX_ELEMENT *pEdge, *pStart, *pEnd;
    } azCases[] = {
        {"null edge", nullptr, m_pA, m_pB},
        {"vertex as edge", m_pA, m_pA, m_pB},
        {"edge as start", m_pBare, m_pEdge, m_pB},
        {"deleted end", m_pBare, m_pA, zDeleted.Get()},
        {"body as edge", m_pzBody, m_pA, m_pB},
        {"body as end", m_pBare, m_pA, m_pzBody},
    };
    // The edge without vertices is the one looked at after every row, even where another handle
    // was passed as the edge.
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(ax_AttachVertexToEdge(c.pEdge, c.pStart, c.pEnd), 99);
        EXPECT_FALSE(BrepObjectOf<mox::KxmBrepEdge>(m_pBare)->IsSetStartVertex());
    }
}

TEST_F(AttachVertexTest, LookupsByIdSearchTheCurrentBodyOrAllBodies)
{
    AX_ELEMENT* p = nullptr;
    ASSERT_EQ(ax_ckvxid(2, &p), 0);
    EXPECT_EQ(p, m_pB);
    ASSERT_EQ(ax_ckegid(1, &p), 0);
    EXPECT_EQ(p, m_pEdge);
    EXPECT_EQ(ax_ckvxid(4, &p), 14);
    EXPECT_EQ(ax_ckvxid(1, nullptr), 1);

    // Another body made current: the first body's vertex is found only with
    // switch 116.
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zOther(pzOther);
    zOther.AddVertex({5, 5, 5});
    zOther.AddVertex({6, 5, 5});
    EXPECT_EQ(ax_ckvxid(3, &p), 14);
    ax_SetSwitch(116, 1);
    // Cleared so that the pointer checked below must come from this lookup and not from an earlier
    // one.
    p = nullptr;
    EXPECT_EQ(ax_ckvxid(3, &p), 0);
    EXPECT_EQ(p, m_pC);
    // Set back, because a switch left on would change the lookups of later tests.
    ax_SetSwitch(116, 0);
}

TEST_F(AttachVertexTest, TheLargestVertexIdOfTheBodyAndOfTheModel)
{
    // A start value no result can have, so an output left unwritten would show.
    int iId = -7;
    ASSERT_EQ(ax_mxvxid2(&iId), 0);
    EXPECT_EQ(iId, 3);
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zOther(pzOther);
    for (int i = 0; i < 5; ++i)
        zOther.AddVertex({double(i), 0, 0});
    // Making the second body moved the current body on: the answer is now its 5 and no longer the
    // 3 of the first.
    ASSERT_EQ(ax_mxvxid2(&iId), 0);
    EXPECT_EQ(iId, 5);
    // With the smaller body current again, ax_mxvxid still answers 5: it looks through the whole
    // model, while ax_mxvxid2 keeps to the current body.
    ASSERT_EQ(ax_SetCurrentBody(m_pzBody), 0);
    ASSERT_EQ(ax_mxvxid(&iId), 0);
    EXPECT_EQ(iId, 5);
    EXPECT_EQ(ax_mxvxid(nullptr), 1);
    EXPECT_EQ(ax_mxvxid2(nullptr), 1);
}

// Makes no body in its set-up, unlike the fixtures above.
class MaxVertexIdWithoutBodyTest : public axtest::BrepBodyFixture {};

TEST_F(MaxVertexIdWithoutBodyTest, AModelWithoutBodiesGivesZero)
{
    int iId = -7;
    // An empty model is a valid question with the answer 0, whereas the form for the current body
    // fails with 2.
    ASSERT_EQ(ax_mxvxid(&iId), 0);
    EXPECT_EQ(iId, 0);
    EXPECT_EQ(ax_mxvxid2(&iId), 2) << "no current body";
}

} // namespace
