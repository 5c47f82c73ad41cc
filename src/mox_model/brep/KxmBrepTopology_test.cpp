// Faces with their loops, loops with their trimmed edges, edges with their
// ends and curves, vertices with their uses and points: order, references,
// events and the checks that refuse a call before anything changes.
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace brep_test {
namespace {

// Fixture for topology tests on top of BrepTest. The tests compare member order by address,
// measure reference counts relative to a freshly made element, and read the event log m_zEvents,
// which they clear just before the call under test so that only its events count.
class KxmBrepTopologyTest : public BrepTest {
protected:
    // A type of -1 leaves the loop as constructed, which the tests use as "unset". Type 0 makes a
    // loop that passes as outer, type 1 one that passes as inner.
    KxmBrepLoopPtr MakeLoop(int32_t iType)
    {
        KxmBrepLoopPtr pzLoop = Make<KxmBrepLoop>();
        if (iType != -1)
            pzLoop->SetLoopTypeForVuqInternalUse(iType);
        return pzLoop;
    }
    template <class T>
    static std::vector<const void*> Order(std::initializer_list<const KxmSmartPtr<T>*> il)
    {
        // The list holds addresses of smart pointers, not copies of them, so writing down an
        // expected order takes no extra references. The raw addresses collected here compare
        // directly with the result of MembersOf.
        std::vector<const void*> v;
        for (const KxmSmartPtr<T>* ppz : il)
            v.push_back(ppz->Get());
        return v;
    }
    int Events(int32_t iType, const KxmObject* p) const { return m_zEvents.Count(iType, p); }
};

// ---- Faces and loops ------------------------------------------------------------

TEST_F(KxmBrepTopologyTest, TheOuterLoopComesFirstAndReplacesTheOldOne)
{
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepLoopPtr pzInner1 = MakeLoop(1), pzInner2 = MakeLoop(1), pzOuter = MakeLoop(0);
    pzFace->AddInnerLoop(pzInner1);
    pzFace->AddInnerLoop(pzInner2);
    EXPECT_FALSE(pzFace->IsSetOuterLoop());
    EXPECT_TRUE(pzFace->SetOuterLoop(pzOuter));
    // The outer loop was added last, after both inner ones, yet stands first.
    EXPECT_EQ(MembersOf(pzFace->GetLoopList()), Order({&pzOuter, &pzInner1, &pzInner2}));
    EXPECT_EQ(pzFace->GetOuterLoop(), pzOuter);
    EXPECT_EQ(pzOuter->GetFace(), pzFace);

    // A new outer loop: the old one leaves and goes with the face's reference.
    const KxmObject* pOld = pzOuter.Get();
    // Gives up the test's own reference so that the face's is the last one; otherwise the old loop
    // would survive its replacement. pOld serves only as an address to look up afterwards and is
    // not dereferenced.
    pzOuter.Release();
    KxmBrepLoopPtr pzNewOuter = MakeLoop(0);
    m_zEvents.m_vEvents.clear();
    pzFace->SetOuterLoop(pzNewOuter);
    EXPECT_TRUE(IsDestroyed(pOld));
    EXPECT_EQ(MembersOf(pzFace->GetLoopList()), Order({&pzNewOuter, &pzInner1, &pzInner2}));
    // The face's loops bound its shape.
    EXPECT_GE(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzFace.Get()), 1);

    // Already a member behind another loop of type 0: that one goes, this
    // one stays where it is.
    KxmBrepLoopPtr pzBehind = MakeLoop(1);
    // AddInnerLoop accepts only inner loops, so the loop joins with type 1 and is switched to 0
    // once it is a member. The face then lists pzNewOuter, pzInner1, pzInner2, pzBehind, with type
    // 0 at both ends.
    pzFace->AddInnerLoop(pzBehind);
    pzBehind->SetLoopTypeForVuqInternalUse(0);
    pzFace->SetOuterLoop(pzBehind);
    EXPECT_EQ(MembersOf(pzFace->GetLoopList()), Order({&pzInner1, &pzInner2, &pzBehind}));
    // The outer loop is recognised by its type, not by its place: here it is the last of three.
    EXPECT_EQ(pzFace->GetOuterLoop(), pzBehind);
    EXPECT_TRUE(pzNewOuter->GetFace().IsNull());

    pzFace->SetFirstLoopAsRing(pzBehind);
    EXPECT_EQ(MembersOf(pzFace->GetLoopList()), Order({&pzBehind, &pzInner1, &pzInner2}));
    // Leaves pzBehind and pzInner2. The first RemoveOuterLoop below takes pzBehind, the second
    // finds only an inner loop and answers false, and RemoveAllLoop clears pzInner2.
    pzFace->RemoveInnerLoop(pzInner1);
    EXPECT_FALSE(pzFace->IsSetLoop(pzInner1));
    EXPECT_TRUE(pzFace->RemoveOuterLoop());
    EXPECT_FALSE(pzFace->RemoveOuterLoop());
    pzFace->RemoveAllLoop();
    EXPECT_EQ(pzFace->GetLoopList().GetSize(), 0u);
}

TEST_F(KxmBrepTopologyTest, LoopsWhoseTypeIsUnsetAreNoOuterLoops)
{
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepLoopPtr pzUnset = MakeLoop(-1);
    // A null position is allowed, unlike a null loop, which the next test shows to be refused.
    pzFace->InsertLoop(KxmBrepLoopPtr(), pzUnset);
    EXPECT_EQ(pzFace->GetLoopList().GetSize(), 1u);
    EXPECT_TRUE(pzFace->GetOuterLoop().IsNull());
    EXPECT_FALSE(pzFace->RemoveOuterLoop());
    EXPECT_EQ(pzFace->GetLoopList().GetSize(), 1u);
    // Inserting a member again changes nothing, whatever the position.
    KxmBrepLoopPtr pzOther = MakeLoop(1);
    pzFace->InsertLoop(pzUnset, pzOther);
    // The first argument is the position and the new loop goes in front of it, which gave pzOther,
    // pzUnset. A move would now turn that round to pzUnset, pzOther; the order must stay.
    pzFace->InsertLoop(pzOther, pzUnset);
    EXPECT_EQ(MembersOf(pzFace->GetLoopList()), Order({&pzOther, &pzUnset}));
}

TEST_F(KxmBrepTopologyTest, RefusedFaceAndLoopCallsChangeNothing)
{
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepLoopPtr pzOuter = MakeLoop(0), pzInner = MakeLoop(1), pzUnset = MakeLoop(-1), pzNull;
    KxmBrepLoopPtr pzLoop = MakeLoop(0);
    KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>(), pzNoTEdge;
    // A row holds the condition text expected in the exception, the operation it must name, and
    // the call. An unset loop is refused both as inner and as outer. AddTEdge is expected to
    // report InsertTEdge, the operation in which its check sits, and the last row passes an end
    // iterator, which has no member behind it.
    const RejectedCall aCalls[] = {
        {"!pzLoop.IsNull()", "KxmBrepFace::InsertLoop", [&] { pzFace->InsertLoop(pzNull, pzNull); }},
        {"pzLoop->IsInner()", "KxmBrepFace::AddInnerLoop", [&] { pzFace->AddInnerLoop(pzOuter); }},
        {"pzLoop->IsInner()", "KxmBrepFace::AddInnerLoop", [&] { pzFace->AddInnerLoop(pzUnset); }},
        {"pzOuterLoop->IsOuter()", "KxmBrepFace::SetOuterLoop", [&] { pzFace->SetOuterLoop(pzInner); }},
        {"pzOuterLoop->IsOuter()", "KxmBrepFace::SetOuterLoop", [&] { pzFace->SetOuterLoop(pzUnset); }},
        {"!pzOuterLoop.IsNull()", "KxmBrepFace::SetOuterLoop", [&] { pzFace->SetOuterLoop(pzNull); }},
        {"IsSetLoop(pzLoop)", "KxmBrepFace::RemoveLoop", [&] { pzFace->RemoveLoop(pzInner); }},
        {"pzLoop->IsInner()", "KxmBrepFace::RemoveInnerLoop", [&] { pzFace->RemoveInnerLoop(pzOuter); }},
        {"IsSetLoop(pzLoop)", "KxmBrepFace::SetFirstLoopAsRing", [&] { pzFace->SetFirstLoopAsRing(pzInner); }},
        {"!pzTEdge.IsNull()", "KxmBrepLoop::InsertTEdge", [&] { pzLoop->AddTEdge(pzNoTEdge); }},
        {"IsSetTEdge(pzTEdge)", "KxmBrepLoop::RemoveTEdge", [&] { pzLoop->RemoveTEdge(pzTEdge); }},
        {"IsSetTEdge(pzTEdge)", "KxmBrepLoop::SetFirstTEdgeAsRing", [&] { pzLoop->SetFirstTEdgeAsRing(pzTEdge); }},
        {"pPairRUH != NULL", "KxmBrepLoop::RemoveTEdge",
         [&] { pzLoop->RemoveTEdge(pzLoop->GetTEdgeListRUHForMoxInternalUse().End()); }},
    };
    for (const RejectedCall& c : aCalls) {
        ExpectThrowText(c.fnCall, c.acText, c.acOperation);
        // The face and the loop start empty, and none of the rows should fill them. Checking both
        // sizes after each call, with the condition text as message, shows which row left
        // something behind.
        EXPECT_EQ(pzFace->GetLoopList().GetSize(), 0u) << c.acText;
        EXPECT_EQ(pzLoop->GetTEdgeList().GetSize(), 0u) << c.acText;
    }
}

TEST_F(KxmBrepTopologyTest, LoopRingByPositionAndByIterator)
{
    KxmBrepLoopPtr pzLoop = MakeLoop(0);
    KxmBrepTEdgePtr pzA = Make<KxmBrepTEdge>(), pzB = Make<KxmBrepTEdge>(), pzC = Make<KxmBrepTEdge>();
    // Counts are compared with this starting value, because only the difference matters: one
    // membership raises the count by 2.
    const uint32_t uAlone = CountOf(pzA);
    pzLoop->AddTEdge(pzC);
    pzLoop->InsertTEdge(pzC, pzA);
    auto it = pzLoop->InsertTEdge(pzB, pzLoop->GetTEdgeListRUHForMoxInternalUse().End());
    EXPECT_EQ(it.GetRawObject(), pzB.Get());
    // The ring grows from C to A, C and then to A, C, B. This second insertion names the
    // beginning, but B is already a member, so it does not move.
    it = pzLoop->InsertTEdge(pzB, pzLoop->GetTEdgeListRUHForMoxInternalUse().Begin());
    EXPECT_EQ(MembersOf(pzLoop->GetTEdgeList()), Order({&pzA, &pzC, &pzB}));
    EXPECT_EQ(CountOf(pzA), uAlone + 2);
    EXPECT_EQ(pzB->GetLoop(), pzLoop);

    // Moving to another loop keeps the one reference.
    KxmBrepLoopPtr pzOther = MakeLoop(1);
    pzOther->AddTEdge(pzC);
    // Still 2 above the start and not 4: the new loop's hold replaces the old one's instead of
    // adding to it.
    EXPECT_EQ(CountOf(pzC), uAlone + 2);
    EXPECT_EQ(MembersOf(pzLoop->GetTEdgeList()), Order({&pzA, &pzB}));

    // Removing the last by iterator answers the end.
    auto itLast = pzLoop->GetTEdgeListRUHForMoxInternalUse().Begin();
    // The ring is now A, B, so one step from the beginning reaches B, the last member.
    ++itLast;
    EXPECT_TRUE(pzLoop->RemoveTEdge(itLast) == pzLoop->GetTEdgeListRUHForMoxInternalUse().End());
    EXPECT_EQ(CountOf(pzB), uAlone);
    EXPECT_TRUE(pzB->GetLoop().IsNull());
    // A is the only member left, so the iterator after it is the end as well.
    auto itNext = pzLoop->RemoveTEdge(pzLoop->GetTEdgeListRUHForMoxInternalUse().Begin());
    EXPECT_TRUE(itNext == pzLoop->GetTEdgeListRUHForMoxInternalUse().End());
    EXPECT_EQ(pzLoop->GetTEdgeList().GetSize(), 0u);

    // Deleting a loop deletes its trimmed edges and leaves the face.
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    pzFace->AddInnerLoop(pzOther);
    // pzOther now holds C and A. C is released by the test below and must be destroyed with the
    // loop, while A is still held here and must survive, merely detached.
    pzOther->AddTEdge(pzA);
    const KxmObject* pC = pzC.Get();
    pzC.Release();
    m_zEvents.m_vEvents.clear();
    pzOther->DeleteElement();
    EXPECT_TRUE(IsDestroyed(pC));
    EXPECT_TRUE(pzA->GetLoop().IsNull());
    EXPECT_EQ(pzFace->GetLoopList().GetSize(), 0u);
    EXPECT_TRUE(pzOther->FindBelongingCompRepScope().IsNull());
}

// ---- Edges and vertices ------------------------------------------------------------

TEST_F(KxmBrepTopologyTest, EdgeEndsAreTrimmedVerticesOnTheirVertices)
{
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepVertexPtr pzV1 = Make<KxmBrepVertex>(), pzV2 = Make<KxmBrepVertex>();
    // The edge has no start yet, so this call creates the trimmed vertex itself, gives it
    // connection 1 and puts it on pzV1.
    pzEdge->SetStartVertex(pzV1);
    const KxmBrepTVertexPtr pzStart = pzEdge->GetStartTVertex();
    ASSERT_FALSE(pzStart.IsNull());
    EXPECT_EQ(pzStart->GetConnectionForVuqInternalUse(), 1);
    EXPECT_EQ(pzStart->GetEdge(), pzEdge);
    EXPECT_EQ(pzEdge->GetStartVertex(), pzV1);
    EXPECT_TRUE(pzV1->IsSetEdge(pzEdge));
    EXPECT_FALSE(pzV2->IsSetEdge(pzEdge));

    // The same trimmed vertex moves to the other vertex; the first goes
    // when that was its last reference.
    const KxmObject* pV1 = pzV1.Get();
    // From here on only the start's trimmed vertex holds the first vertex, so moving that trimmed
    // vertex away must destroy it.
    pzV1.Release();
    m_zEvents.m_vEvents.clear();
    pzEdge->SetStartVertex(pzV2);
    EXPECT_EQ(pzEdge->GetStartTVertex(), pzStart);
    EXPECT_EQ(pzEdge->GetStartVertex(), pzV2);
    EXPECT_TRUE(IsDestroyed(pV1));
    // End type 2 is the end vertex, as 1 is the start. Both ends now stand on pzV2, in the order
    // in which they joined: the start when it was moved, then the new end.
    pzEdge->SetVertex(2, pzV2);
    EXPECT_EQ(pzEdge->GetEndTVertex()->GetConnectionForVuqInternalUse(), 2);
    EXPECT_EQ(MembersOf(pzV2->GetTVertexList()),
              (std::vector<const void*>{pzStart.Get(), pzEdge->GetEndTVertex().Get()}));
    EXPECT_TRUE(pzEdge->IsSetVertex(1) && pzEdge->IsSetVertex(2));

    // Other end types do nothing.
    for (int32_t iType : {0, 3, -1}) {
        // Neither call may throw or touch the real ends, which is why pzV2 must still show its two
        // uses after the loop.
        pzEdge->SetVertex(iType, pzV2);
        pzEdge->RemoveVertex(iType);
        EXPECT_TRUE(pzEdge->GetVertex(iType).IsNull());
        EXPECT_FALSE(pzEdge->IsSetVertex(iType));
    }
    EXPECT_EQ(pzV2->GetTVertexList().GetSize(), 2u);

    // The trimmed vertex stays on the edge without a vertex.
    pzEdge->RemoveStartVertex();
    EXPECT_EQ(pzEdge->GetStartTVertex(), pzStart);
    EXPECT_TRUE(pzEdge->GetStartVertex().IsNull());
    EXPECT_FALSE(pzEdge->IsSetStartVertex());
    // The vertex link was already cut by RemoveStartVertex, so this call does nothing, and the one
    // use left on pzV2 is the end's.
    pzStart->RemoveFromVertex();
    EXPECT_EQ(pzV2->GetTVertexList().GetSize(), 1u);

    // Unlinking both releases them.
    const KxmObject* pEnd = pzEdge->GetEndTVertex().Get();
    m_zEvents.m_vEvents.clear();
    pzEdge->RemoveAllTVertex();
    EXPECT_TRUE(pzEdge->GetStartTVertex().IsNull());
    EXPECT_TRUE(IsDestroyed(pEnd));
    // Both uses are gone from the vertex: the start had left it earlier, and the end leaves it on
    // destruction.
    EXPECT_EQ(pzV2->GetTVertexList().GetSize(), 0u);
}

TEST_F(KxmBrepTopologyTest, CurveAndPointLinksMoveBetweenHolders)
{
    KxmBrepEdgePtr pzEdge1 = Make<KxmBrepEdge>(), pzEdge2 = Make<KxmBrepEdge>();
    KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
    const uint32_t uAlone = CountOf(pzCurve);
    pzEdge1->SetCurve(pzCurve);
    EXPECT_EQ(CountOf(pzCurve), uAlone + 2);
    m_zEvents.m_vEvents.clear();
    // Setting the curve the edge already has must be a complete no-op, without a single event.
    pzEdge1->SetCurve(pzCurve);
    EXPECT_TRUE(m_zEvents.m_vEvents.empty());
    // The curve has room for one edge, so the second edge takes it over. The first edge gets one
    // shape event and one delete event for its loss, and the count stays at 2 above the start.
    pzEdge2->SetCurve(pzCurve);
    EXPECT_FALSE(pzEdge1->IsSetCurve());
    EXPECT_EQ(pzCurve->GetEdge(), pzEdge2);
    EXPECT_EQ(CountOf(pzCurve), uAlone + 2);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzEdge1.Get()), 1);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzEdge1.Get()), 1);
    pzEdge2->RemoveCurve();
    // The repeated call finds no curve; a second release would bring the count below its starting
    // value.
    pzEdge2->RemoveCurve();
    EXPECT_EQ(CountOf(pzCurve), uAlone);

    KxmBrepVertexPtr pzV1 = Make<KxmBrepVertex>(), pzV2 = Make<KxmBrepVertex>();
    KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>();
    pzV1->SetPoint(pzPoint);
    pzV2->SetPoint(pzPoint);
    EXPECT_FALSE(pzV1->IsSetPoint());
    EXPECT_EQ(pzPoint->GetVertex(), pzV2);
    // uAlone was measured on the curve. It serves for the point as well because both are fresh
    // elements held by one local pointer.
    EXPECT_EQ(CountOf(pzPoint), uAlone + 2);
    const KxmObject* pPoint = pzPoint.Get();
    pzPoint.Release();
    m_zEvents.m_vEvents.clear();
    pzV2->RemovePoint();
    EXPECT_TRUE(IsDestroyed(pPoint));

    KxmBrepCurvePtr pzNull;
    KxmBrepPointPtr pzNoPoint;
    ExpectThrowText([&] { pzEdge1->SetCurve(pzNull); }, "!pzCurve.IsNull()", "KxmBrepEdge::SetCurve");
    ExpectThrowText([&] { pzV1->SetPoint(pzNoPoint); }, "!pzPoint.IsNull()", "KxmBrepVertex::SetPoint");
    ExpectThrowText([&] { pzEdge1->SetStartVertex(KxmBrepVertexPtr()); }, "!pzStartVertex.IsNull()",
                    "KxmBrepEdge::SetStartVertex");
    ExpectThrowText([&] { pzEdge1->SetEndVertex(KxmBrepVertexPtr()); }, "!pzEndVertex.IsNull()",
                    "KxmBrepEdge::SetEndVertex");
    // The refused SetStartVertex must not leave a newly made trimmed vertex behind on the edge.
    EXPECT_TRUE(pzEdge1->GetStartTVertex().IsNull());
}

TEST_F(KxmBrepTopologyTest, UsesOfEdgesAndVerticesHoldWhatTheyUse)
{
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepTEdgePtr pzT1 = Make<KxmBrepTEdge>(), pzT2 = Make<KxmBrepTEdge>();
    const uint32_t uEdge = CountOf(pzEdge);
    pzEdge->AddTEdge(pzT1);
    pzEdge->InsertTEdge(pzT1, pzT2);
    // T2 went in front of T1, and adding T1 again neither moves it nor takes another reference.
    // The edge therefore stands at 4 above its start: 2 for each of its two uses, nothing for the
    // third call.
    pzEdge->AddTEdge(pzT1);
    EXPECT_EQ(MembersOf(pzEdge->GetTEdgeList()), Order({&pzT2, &pzT1}));
    EXPECT_EQ(CountOf(pzEdge), uEdge + 4);
    pzEdge->SetFirstTEdgeAsRing(pzT1);
    EXPECT_EQ(MembersOf(pzEdge->GetTEdgeList()), Order({&pzT1, &pzT2}));
    // Leaving an edge changes the trimmed edge's shape.
    m_zEvents.m_vEvents.clear();
    pzEdge->RemoveTEdge(pzT2);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzT2.Get()), 1);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzT2.Get()), 1);
    // The last use goes: nothing else holds the edge.
    const KxmObject* pEdge = pzEdge.Get();
    // T2 has left already, so T1 now holds the last reference and its departure must destroy the
    // edge.
    pzEdge.Release();
    pzT1->RemoveFromEdge();
    EXPECT_TRUE(IsDestroyed(pEdge));
    m_zEvents.m_vEvents.clear();
    // With the link already cut the call must return without events, even though the edge no
    // longer exists.
    pzT1->RemoveFromEdge();
    EXPECT_TRUE(m_zEvents.m_vEvents.empty());

    KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
    KxmBrepTVertexPtr pzTV = Make<KxmBrepTVertex>();
    const uint32_t uVertex = CountOf(pzVertex);
    pzVertex->AddTVertex(pzTV);
    // The repeated add changes nothing: one entry in the list and one hold on the vertex, which is
    // 2 above uVertex.
    pzVertex->AddTVertex(pzTV);
    EXPECT_EQ(pzVertex->GetTVertexList().GetSize(), 1u);
    EXPECT_EQ(CountOf(pzVertex), uVertex + 2);
    pzVertex->SetFirstTVertexAsRing(pzTV);
    pzVertex->RemoveTVertex(pzTV);
    EXPECT_EQ(CountOf(pzVertex), uVertex);

    // Isolated elements take no uses.
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmBrepEdgePtr pzIsolatedEdge = Make<KxmBrepEdge>();
    KxmBrepVertexPtr pzIsolatedVertex = Make<KxmBrepVertex>();
    // Being a direct child of the scope is what makes an edge or vertex isolated. Such an element
    // gets its scope from that place instead of from uses.
    pzRep->GetCompRepScope()->AddChildElement(pzIsolatedEdge);
    pzRep->GetCompRepScope()->AddChildElement(pzIsolatedVertex);
    EXPECT_TRUE(pzIsolatedEdge->IsIsolatedEdge());
    EXPECT_EQ(pzIsolatedVertex->FindBelongingCompRep(), pzRep);
    // The row with a null trimmed edge runs on the isolated edge and must still report the null
    // check, which fixes that check as coming before the isolation check. pzT1 and pzTV are
    // detached at this point, so the rows that need a member are refused for lack of membership.
    const RejectedCall aCalls[] = {
        {"!IsIsolatedEdge()", "KxmBrepEdge::InsertTEdge", [&] { pzIsolatedEdge->AddTEdge(pzT1); }},
        {"!IsIsolatedVertex()", "KxmBrepVertex::InsertTVertex", [&] { pzIsolatedVertex->AddTVertex(pzTV); }},
        {"!pzTEdge.IsNull()", "KxmBrepEdge::InsertTEdge", [&] { pzIsolatedEdge->AddTEdge(KxmBrepTEdgePtr()); }},
        {"IsSetTEdge(pzTEdge)", "KxmBrepEdge::RemoveTEdge", [&] { pzIsolatedEdge->RemoveTEdge(pzT1); }},
        {"!pzTVertex.IsNull()", "KxmBrepVertex::IsSetTVertex", [&] { pzVertex->IsSetTVertex(KxmBrepTVertexPtr()); }},
        {"IsSetTVertex(pzTVertex)", "KxmBrepVertex::RemoveTVertex", [&] { pzVertex->RemoveTVertex(pzTV); }},
        {"IsSetTVertex(pzTVertex)", "KxmBrepVertex::SetFirstTVertexAsRing",
         [&] { pzVertex->SetFirstTVertexAsRing(pzTV); }},
    };
    for (const RejectedCall& c : aCalls)
        ExpectThrowText(c.fnCall, c.acText, c.acOperation);
    // The refused elements must not be left half linked to the isolated ones.
    EXPECT_TRUE(pzT1->GetEdge().IsNull());
    EXPECT_TRUE(pzTV->GetVertex().IsNull());
}

TEST_F(KxmBrepTopologyTest, DeletingAnEdgeDeletesWhatItHoldsAndUses)
{
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
    pzEdge->SetStartVertex(pzVertex);
    // Both ends stand on the same vertex, which gives its list two trimmed vertices before the
    // deletion.
    pzEdge->SetEndVertex(pzVertex);
    KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
    pzEdge->SetCurve(pzCurve);
    KxmBrepLoopPtr pzLoop = MakeLoop(0);
    KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>();
    pzLoop->AddTEdge(pzTEdge);
    pzEdge->AddTEdge(pzTEdge);
    // Held from outside too: deleting still takes them off.
    const KxmBrepTVertexPtr pzStart = pzEdge->GetStartTVertex();
    m_zEvents.m_vEvents.clear();
    // Must reach in all directions: the curve and both ends that the edge holds, and the trimmed
    // edge that uses it, which thereby also drops out of its loop.
    pzEdge->DeleteElement();
    EXPECT_TRUE(pzEdge->GetCurve().IsNull());
    EXPECT_TRUE(pzCurve->GetEdge().IsNull());
    EXPECT_TRUE(pzEdge->GetStartTVertex().IsNull());
    EXPECT_TRUE(pzStart->GetEdge().IsNull());
    EXPECT_EQ(pzLoop->GetTEdgeList().GetSize(), 0u);
    // A deleted trimmed vertex stays in its vertex's ring until destroyed.
    EXPECT_EQ(pzVertex->GetTVertexList().GetSize(), 1u);
    EXPECT_EQ(pzStart->GetVertex(), pzVertex);
}

TEST_F(KxmBrepTopologyTest, DeletingAVertexDeletesItsPointAndLetsItsUsesGo)
{
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
    KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>();
    pzVertex->SetPoint(pzPoint);
    pzEdge->SetStartVertex(pzVertex);
    // The reverse of deleting an edge: the uses are only detached, not deleted. The edge keeps its
    // start's trimmed vertex, now without a vertex, while the point is taken off.
    pzVertex->DeleteElement();
    EXPECT_TRUE(pzPoint->GetVertex().IsNull());
    EXPECT_EQ(pzVertex->GetTVertexList().GetSize(), 0u);
    EXPECT_FALSE(pzEdge->GetStartTVertex().IsNull());
    EXPECT_TRUE(pzEdge->GetStartVertex().IsNull());
}

TEST_F(KxmBrepTopologyTest, SharedElementsFindTheirScopeThroughTheirUses)
{
    // A face used from a loose shell first and from a shell in a volume of a
    // representation second: the first use with a scope gives it.
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepTFacePtr pzLoose = Make<KxmBrepTFace>(), pzUsed = Make<KxmBrepTFace>();
    KxmBrepShellPtr pzLooseShell = Make<KxmBrepShell>(), pzShell = Make<KxmBrepShell>();
    pzLooseShell->AddTFace(pzLoose);
    pzShell->AddTFace(pzUsed);
    // The loose use is entered first on purpose, so that the search has to get past a use without
    // a scope.
    pzFace->AddTFace(pzLoose);
    pzFace->AddTFace(pzUsed);
    // Neither shell belongs to a representation yet, so both uses come up empty.
    EXPECT_TRUE(pzFace->FindBelongingCompRepScope().IsNull());
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    pzVolume->AddShell(pzShell);
    // Completes the path from the face through pzUsed, pzShell and pzVolume to the representation.
    // Nothing on the face itself is touched, so the answer changes only because the search follows
    // the links anew.
    pzRep->GetCompRepScope()->AddChildElement(pzVolume);
    EXPECT_EQ(pzFace->FindBelongingCompRep(), pzRep);
    // The cast makes both sides pointers to the owner-scope base, so the comparison is between
    // addresses of the same base part.
    EXPECT_EQ(pzFace->GetElementOwnerScope().Get(),
              static_cast<KxmElementOwnerScope*>(pzRep->GetCompRepScope().Get()));

    // A vertex reached through a trimmed vertex of an edge of a loop of that face.
    KxmBrepLoopPtr pzLoop = MakeLoop(0);
    pzFace->SetOuterLoop(pzLoop);
    KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>();
    pzLoop->AddTEdge(pzTEdge);
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
    pzEdge->SetStartVertex(pzVertex);
    // Closes the longest path: vertex, trimmed vertex, edge, trimmed edge, loop, face, trimmed
    // face, shell, volume, scope. The vertex was set before the edge had any use, which must not
    // matter.
    pzEdge->AddTEdge(pzTEdge);
    EXPECT_EQ(pzTEdge->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzEdge->GetStartTVertex()->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzVertex->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzLoop->FindBelongingCompRep(), pzRep);
}

// ---- Trimmed edges --------------------------------------------------------------

TEST_F(KxmBrepTopologyTest, UVGeometryMovesAndGoesWithItsTrimmedEdge)
{
    KxmBrepTEdgePtr pzT1 = Make<KxmBrepTEdge>(), pzT2 = Make<KxmBrepTEdge>();
    KxmBrepUVGeomPtr pzUV = Make<KxmBrepUVGeom>();
    const uint32_t uAlone = CountOf(pzUV);
    pzT1->SetUVGeom(pzUV);
    m_zEvents.m_vEvents.clear();
    // Taking the holder over must leave one hold on it, not two, and T1 must be told of its loss
    // with exactly one shape event and one delete event.
    pzT2->SetUVGeom(pzUV);
    EXPECT_EQ(CountOf(pzUV), uAlone + 2);
    EXPECT_TRUE(pzT1->GetUVGeom().IsNull());
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzT1.Get()), 1);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzT1.Get()), 1);
    m_zEvents.m_vEvents.clear();
    // T1 lost its holder to T2, so there is nothing left to unlink and no event may appear.
    pzT1->RemoveUVGeom();
    EXPECT_TRUE(m_zEvents.m_vEvents.empty());
    ExpectThrowText([&] { pzT1->SetUVGeom(KxmBrepUVGeomPtr()); }, "!pzUVGeom.IsNull()", "KxmBrepTEdge::SetUVGeom");

    // Deleting the trimmed edge deletes its holder and takes it off its loop.
    KxmBrepLoopPtr pzLoop = MakeLoop(0);
    pzLoop->AddTEdge(pzT2);
    pzT2->DeleteElement();
    EXPECT_TRUE(pzUV->GetTEdge().IsNull());
    // pzUV keeps the object alive, so the count can show that T2's hold was given back in full.
    EXPECT_EQ(CountOf(pzUV), uAlone);
    EXPECT_EQ(pzLoop->GetTEdgeList().GetSize(), 0u);
    EXPECT_TRUE(pzT2->FindBelongingCompRepScope().IsNull());
}

} // namespace
} // namespace brep_test
} // namespace mox
