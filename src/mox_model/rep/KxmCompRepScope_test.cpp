/*
 * Exercises a comp-rep scope through its children, element ids, back net, transformation and
 * destruction, using the small test elements of TstBackNetWorld. Scopes are mostly made already
 * linked to a representation, because a loose one announces no changes. Ownership is checked by
 * object counts, in which one reference counts as two, and by the events in m_zEvents; joins to
 * the back net are read from the plug-in's call list m_pzPlugin->m_vCalls. Raw pointers kept after
 * the last smart pointer is gone serve as keys for looking up events.
 */
#include "mox_model/rep/KxmCompRepScope.h"

#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRepBackNetTestSupport.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using namespace tst;

// Adds the checks that several tests share to the world of test elements. Each test gets a fresh
// fixture, so its event and call counts start anew.
class KxmCompRepScopeTest : public ::testing::Test, public TstBackNetWorld {
protected:
    // The failed check's text is logged by the exception, the operation by its guard.
    static bool Logged(const KxmTestErrorStack& zStack, const char* acName, const char* acText)
    {
        return zStack.Has("KxuRuntimeError", acText) && zStack.Has(acName, "");
    }
    // The members of one back-net list, in ring order.
    static std::vector<const KxmElement*> Members(const KxmCompRepBackNetListRUH& zList)
    {
        std::vector<const KxmElement*> v;
        for (const KxmSmartPtr<KxmElement>& pz : zList.CollectMembers())
            v.push_back(pz.Get());
        return v;
    }
    // A braced list has no type of its own to compare with a vector; passing it through here gives
    // it one and converts the derived pointers to const KxmElement*.
    static std::vector<const KxmElement*> Elements(std::initializer_list<const KxmElement*> l) { return l; }
    int DeletedEvents(const KxmObject* p) const
    {
        // An object can end by either of two events, so both are added up. A result of 1 means
        // that it was deleted exactly once, whichever way it went.
        return m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_DELETED, p) +
               m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR, p);
    }
};

TEST_F(KxmCompRepScopeTest, NewScopeIsEmptyAndLinkedScopeAnswersItsRepresentation)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = Make<KxmCompRepScope>();
    // The kinds are numbered from zero without gaps, so the loop visits every list; the index is
    // printed to tell which one failed.
    for (int32_t i = 0; i < KXM_COMP_REP_BACK_NET_KIND_COUNT; ++i)
        EXPECT_TRUE(pzScope->GetBackNetList(static_cast<KxmCompRepElementKind>(i)).IsEmpty()) << i;
    EXPECT_TRUE(pzScope->GetChildElementList().IsEmpty());
    EXPECT_EQ(0, pzScope->GetLargestElementId());
    EXPECT_TRUE(pzScope->OnGetOwnerElement().IsNull());
    EXPECT_FALSE(pzScope->IsExtraElementSerializable());
    // Without its top bit, which the serializer masks off, the schema is 0x3C = 60. That lies
    // above 40 and 50, the schemas from which the scope carries its attached files and its back
    // net as seven lists.
    EXPECT_EQ(0x8000003Cu, KXM_RUNTIME_CLASS(KxmCompRepScope)->GetSchema());

    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzLinked = MakeLinkedScope(&pzRep);
    // Identities are compared because the two pointers have different static types.
    EXPECT_EQ(pzRep.GetIdentity(), pzLinked->OnGetOwnerElement().GetIdentity());
    // The representation holds the scope: the link's reference and ours.
    EXPECT_EQ(4u, pzLinked->GetObjectHeader()->GetCount());
}

TEST_F(KxmCompRepScopeTest, DetachedChildHasNoScopeAndRemovingItDoesNothing)
{
    KxmSmartPtr<TstPlainChild> pzChild = Make<TstPlainChild>();
    EXPECT_TRUE(pzChild->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzChild->GetOwnerCompRep().IsNull());
    // Removal without a scope is allowed and has no effect, so callers need not ask first.
    EXPECT_NO_THROW(pzChild->RemoveFromOwnerCompRepScope());
    EXPECT_FALSE(pzChild->IsBrepElement());
    EXPECT_TRUE(pzChild->CanHavePersistId());
    EXPECT_TRUE(KXM_RUNTIME_CLASS(KxmCompRepChildElement)->IsAbstract());
}

TEST_F(KxmCompRepScopeTest, ChildrenAreNumberedFromOneAndAddingTwiceChangesNothing)
{
    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope(&pzRep);
    KxmSmartPtr<TstMultiPoint> pzFirst = Make<TstMultiPoint>();
    KxmSmartPtr<TstMultiPoint> pzSecond = Make<TstMultiPoint>();
    // The counter starts at 0 and is raised before it is handed out, so the first child gets 1 and
    // the second 2.
    pzScope->AddChildElement(pzFirst);
    pzScope->AddChildElement(pzSecond);
    EXPECT_EQ(1, pzFirst->GetElementId());
    EXPECT_EQ(2, pzSecond->GetElementId());
    EXPECT_EQ(2, pzScope->GetLargestElementId());
    EXPECT_EQ(pzScope.GetIdentity(), pzFirst->GetElementOwnerScope().GetIdentity());
    EXPECT_EQ(pzRep.GetIdentity(), pzFirst->GetOwnerCompRep().GetIdentity());

    // Taken before the second add, so that the comparison below shows whether the child was
    // attached again.
    const int nAttached = m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzFirst.Get());
    // The child is already in this list: it keeps its place, its id 1 and its single list
    // reference, and no new id is drawn.
    pzScope->AddChildElement(pzFirst);
    EXPECT_EQ(2u, pzScope->GetChildElementList().GetSize());
    EXPECT_EQ(1, pzFirst->GetElementId());
    EXPECT_EQ(nAttached, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzFirst.Get()));
    // The list's reference and ours.
    EXPECT_EQ(4u, pzFirst->GetObjectHeader()->GetCount());

    KxmTestErrorStack zStack;
    // A null child is turned into a null hook, which the assertion rejects before the list is
    // touched.
    EXPECT_THROW(pzScope->AddChildElement(KxmSmartPtr<KxmCompRepChildElement>()), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmCompRepScope::AddChildElement", "pzPairRUH != NULL"));
}

// A placeholder volume keeps the id its file gave it; ids drawn later stay
// above every id in the scope, and a taken id makes nothing.
TEST_F(KxmCompRepScopeTest, UnloadedVolumeTakesItsFileIdAndRaisesTheLargestId)
{
    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope(&pzRep);
    for (int i = 0; i < 3; ++i)
        pzScope->AddChildElement(Make<TstMultiPoint>());
    // The three children hold the ids 1 to 3, which the steps below build on.
    ASSERT_EQ(3, pzScope->GetLargestElementId());

    // Joining the scope first draws id 4 for the volume. The call then gives the volume id 5, puts
    // the counter back to 3 and raises it to 5, so 4 is held by no element.
    KxmSmartPtr<KxmPolygonVolume> pzVolume = pzScope->CreateUnloadedVolume(5);
    ASSERT_FALSE(pzVolume.IsNull());
    EXPECT_EQ(5, pzVolume->GetElementId());
    // The flag carries the id itself, not just a yes or no.
    EXPECT_EQ(5, pzVolume->GetUnloadedFlagForMoxInternalUse());
    EXPECT_EQ(5, pzScope->GetLargestElementId());
    EXPECT_EQ(pzScope.GetIdentity(), pzVolume->GetElementOwnerScope().GetIdentity());
    KxmSmartPtr<TstMultiPoint> pzNext = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzNext);
    // The counter stood at 5, so the next draw is 6 and cannot meet the volume's id.
    EXPECT_EQ(6, pzNext->GetElementId());

    KxmTestErrorStack zStack;
    // The search for id 5 finds the first volume and throws before a new one is made. The scope
    // keeps its five children (three points, the volume and pzNext) and the counter stays at 6.
    EXPECT_THROW(pzScope->CreateUnloadedVolume(5), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmCompRepScope::CreateUnloadedVolume", "pzOtherVolume.IsNull()"));
    EXPECT_EQ(5u, pzScope->GetChildElementList().GetSize());
    EXPECT_EQ(6, pzScope->GetLargestElementId());

    // An id below the largest leaves the largest as it is.
    pzScope->AddChildElement(Make<TstMultiPoint>());
    ASSERT_EQ(7, pzScope->GetLargestElementId());
    // Id 4 is still free, since the ids in use are 1, 2, 3, 5, 6 and 7. Joining draws 8, the
    // counter goes back to 7, and raising it to 4 changes nothing.
    EXPECT_EQ(4, pzScope->CreateUnloadedVolume(4)->GetElementId());
    EXPECT_EQ(7, pzScope->GetLargestElementId());
}

TEST_F(KxmCompRepScopeTest, ChildMovesBetweenScopesWithOneListReference)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzB = MakeLinkedScope();
    KxmSmartPtr<TstMultiPoint> pzChild = Make<TstMultiPoint>();
    pzA->AddChildElement(pzChild);
    // No removal from the first scope is needed: the list takes the child over. The first list's
    // reference goes as the second's comes, so the count is 4 as with one scope.
    pzB->AddChildElement(pzChild);
    EXPECT_TRUE(pzA->GetChildElementList().IsEmpty());
    EXPECT_EQ(1u, pzB->GetChildElementList().GetSize());
    EXPECT_EQ(4u, pzChild->GetObjectHeader()->GetCount());
    EXPECT_EQ(pzB.GetIdentity(), pzChild->GetElementOwnerScope().GetIdentity());

    // Held by the list alone, the child goes when it leaves.
    TstMultiPoint* pRaw = pzChild.Get();
    pzChild = nullptr;
    // The list's reference still keeps the child alive, which is also why the raw pointer may be
    // used for the call below.
    EXPECT_EQ(0, DeletedEvents(pRaw));
    // Cuts the last reference. Afterwards pRaw is only compared with the recorded events and not
    // dereferenced.
    pRaw->RemoveFromOwnerCompRepScope();
    EXPECT_EQ(1, DeletedEvents(pRaw));
    EXPECT_TRUE(pzB->GetChildElementList().IsEmpty());
}

TEST_F(KxmCompRepScopeTest, RemovedChildThatIsStillHeldLivesWithoutScope)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<TstMultiPoint> pzChild = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzChild);
    pzChild->RemoveFromOwnerCompRepScope();
    EXPECT_TRUE(pzChild->GetElementOwnerScope().IsNull());
    // Leaving is announced on the child alone; the scope that loses it gets no such event.
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzChild.Get()));
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzScope.Get()));
    // The list's reference is gone and the test's own remains.
    EXPECT_EQ(2u, pzChild->GetObjectHeader()->GetCount());
    // Ids stay with the element and are not given out again.
    EXPECT_EQ(1, pzChild->GetElementId());
    KxmSmartPtr<TstMultiPoint> pzNext = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzNext);
    EXPECT_EQ(2, pzNext->GetElementId());
}

TEST_F(KxmCompRepScopeTest, CloneNeedsAnOwnerAndIsNotImplementedInTheBase)
{
    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope(&pzRep);
    KxmSmartPtr<TstPlainChild> pzChild = Make<TstPlainChild>();
    {
        // Each failure gets its own error stack, and the block ends this one before the next
        // begins, so neither check can be met by the other's entries.
        KxmTestErrorStack zStack;
        EXPECT_THROW(pzChild->CreateCloneInto(KxmSmartPtr<KxmCompRep>(), nullptr), KxuRuntimeError);
        EXPECT_TRUE(Logged(zStack, "KxmCompRepChildElement::CreateCloneInto", "!pzNewOwner.IsNull()"));
    }
    KxmTestErrorStack zStack;
    // With a valid owner the first check passes, and the error now comes from the inner step
    // OnCreateCloneInto, whose base form refuses. A child type that can be cloned has to override
    // it.
    EXPECT_THROW(pzChild->CreateCloneInto(KxmSmartPtr<KxmCompRep>(pzRep.GetObjectHeader()), nullptr),
                 KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmCompRepChildElement::OnCreateCloneInto", "not implemented"));
    // Neither failed attempt left a child in the representation's scope.
    EXPECT_TRUE(pzScope->GetChildElementList().IsEmpty());
}

TEST_F(KxmCompRepScopeTest, TransformReachesASharedElementOnce)
{
    // Both trimmed vertices of the edge use one vertex.
    KxmSmartPtr<TstEdge> pzEdge = Make<TstEdge>();
    KxmSmartPtr<TstVertex> pzVertex = Make<TstVertex>();
    KxmSmartPtr<TstTVertex> pzStart = Make<TstTVertex>();
    KxmSmartPtr<TstTVertex> pzEnd = Make<TstTVertex>();
    // Links the edge to a trimmed vertex at each end, and both of these to one vertex. A walk from
    // the edge therefore meets the vertex twice.
    pzEdge->m_zStart.Set(&pzStart->m_zEdge);
    pzEdge->m_zEnd.Set(&pzEnd->m_zEdge);
    pzVertex->m_zTVertices.Insert(nullptr, &pzStart->m_zVertex);
    pzVertex->m_zTVertices.Insert(nullptr, &pzEnd->m_zVertex);
    KxmSmartPtr<TstPlainChild> pzPlain = Make<TstPlainChild>();
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    pzScope->AddChildElement(pzEdge);
    pzScope->AddChildElement(pzPlain);

    // The identity leaves the geometry as it is; the test counts visits, not coordinates.
    const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pzScope->TransformCompRepScope(1e-6, adIdentity);
    // One visit although two paths lead to the vertex: an element that has been transformed must
    // be skipped when met again, or a real transformation would be applied twice.
    EXPECT_EQ(1, pzVertex->m_nPostTransform);
    EXPECT_EQ(1, pzPlain->m_nPostTransform);
    pzEdge->Transform(1e-6, adIdentity);
    // Skipping holds within one run only. A second transformation, started at the edge, reaches
    // the vertex again and brings the count to 2.
    EXPECT_EQ(2, pzVertex->m_nPostTransform);
}

TEST_F(KxmCompRepScopeTest, OnlyALinkedScopeAnnouncesChanges)
{
    KxmSmartPtr<KxmCompRepScope> pzLoose = Make<KxmCompRepScope>();
    // The scope has no representation, so OnPreChange returns before it gets to the base class and
    // no event is raised.
    pzLoose->AddChildElement(Make<TstMultiPoint>());
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE, pzLoose.Get()));

    KxmSmartPtr<KxmCompRepScope> pzLinked = MakeLinkedScope();
    pzLinked->AddChildElement(Make<TstMultiPoint>());
    // Asks for at least one event; how many announcements one add makes is left open.
    EXPECT_LT(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE, pzLinked.Get()));
}

TEST_F(KxmCompRepScopeTest, DeletingTheScopeDeletesChildrenAndCutsTheLink)
{
    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope(&pzRep);
    KxmSmartPtr<TstMultiPoint> pzChild = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzChild);
    KxmCompRepScope* pRawScope = pzScope.Get();
    // From here on the link from the representation holds the only reference on the scope.
    pzScope = nullptr;

    // Cutting the link drops that last reference in the middle of the call. OnDeleteElement holds
    // a pointer to its own scope, so the object survives until the call has finished and is
    // deleted then.
    pRawScope->OnDeleteElement();
    // The test still holds the child, so it can be asked after its scope is gone.
    EXPECT_TRUE(pzChild->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzRep->OnGetChildScope().IsNull());
    // Only the representation held the scope.
    EXPECT_EQ(1, DeletedEvents(pRawScope));
}

TEST_F(KxmCompRepScopeTest, DestroyedScopeReleasesChildrenAndEmptiesItsBackNet)
{
    KxmSmartPtr<TstRep> pzRep;
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope(&pzRep);
    KxmSmartPtr<TstVertex> pzKept = Make<TstVertex>();
    KxmSmartPtr<TstMultiPoint> pzDropped = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzKept);
    pzScope->AddChildElement(pzDropped);
    // Adding the vertex as a child also entered it into the back net, while the multi-point is not
    // in the vertex list. Without this entry the checks on the emptied back net would prove
    // nothing.
    ASSERT_EQ(1u, pzScope->GetVertexList().GetSize());
    TstMultiPoint* pRawDropped = pzDropped.Get();
    pzDropped = nullptr;
    pzScope = nullptr;

    // The representation lets go of the scope, whose destructor then runs. The multi-point was
    // held by the child list alone and dies; the vertex is still held by the test.
    pzRep->m_zChildScope.Unlink(true);
    EXPECT_EQ(1, DeletedEvents(pRawDropped));
    EXPECT_TRUE(pzKept->GetElementOwnerScope().IsNull());
    // The back net holds no reference, so members can outlive it. The destructor has to unhook
    // them, or the vertex would keep pointing into a destroyed scope.
    EXPECT_FALSE(pzKept->m_zBackNet.IsAttached());
    EXPECT_EQ(nullptr, pzKept->GetCompRepBackNet());
}

TEST_F(KxmCompRepScopeTest, BackNetListOperationsKeepOrderAndCount)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<TstVertex> pz1 = Make<TstVertex>();
    KxmSmartPtr<TstVertex> pz2 = Make<TstVertex>();
    KxmSmartPtr<TstVertex> pz3 = Make<TstVertex>();
    // A null position appends, any other inserts before it. The list grows from [1] to [1, 2] to
    // [3, 1, 2]; the last call offers 1 again, which stays where it is instead of going to the
    // end.
    pzScope->Insert(KxmSmartPtr<TstVertex>(), pz1);
    pzScope->Insert(KxmSmartPtr<TstVertex>(), pz2);
    pzScope->Insert(pz1, pz3);
    pzScope->Insert(KxmSmartPtr<TstVertex>(), pz1);
    const KxmCompRepBackNetListRUH& zList = pzScope->GetVertexList();
    EXPECT_EQ(Elements({pz3.Get(), pz1.Get(), pz2.Get()}), Members(zList));
    // Four inserts but three joins: the repeated one does not reach the plug-in.
    EXPECT_EQ(3u, m_pzPlugin->m_vCalls.size());
    EXPECT_EQ("+vertex", m_pzPlugin->m_vCalls[0].first);
    // The cast is needed because the scope has two base classes and the element's pointer refers
    // to the back-net one.
    EXPECT_EQ(static_cast<KxmCompRepBackNet*>(pzScope.Get()), pz1->GetCompRepBackNet());

    // Moves keep the count and tell no plug-in.
    pzScope->MoveBefore(KxmSmartPtr<TstVertex>(), pz2);
    EXPECT_EQ(Elements({pz3.Get(), pz1.Get(), pz2.Get()}), Members(zList));
    // The first argument is the position, the second the member to move: 2 goes before 3, so [3,
    // 1, 2] becomes [2, 3, 1]. The null position below sends 2 back to the end.
    pzScope->MoveBefore(pz3, pz2);
    EXPECT_EQ(Elements({pz2.Get(), pz3.Get(), pz1.Get()}), Members(zList));
    pzScope->MoveBefore(KxmSmartPtr<TstVertex>(), pz2);
    EXPECT_EQ(Elements({pz3.Get(), pz1.Get(), pz2.Get()}), Members(zList));
    EXPECT_EQ(3u, zList.GetSize());
    EXPECT_EQ(3u, m_pzPlugin->m_vCalls.size());

    pzScope->SetFirstAsRing(KxmSmartPtr<KxmElement>(pz3));
    EXPECT_EQ(Elements({pz3.Get(), pz1.Get(), pz2.Get()}), Members(zList));
    // The ring now starts at 2, so [3, 1, 2] reads [2, 3, 1]. Each member keeps its neighbours,
    // since 2 already came before 3 across the end.
    pzScope->SetFirstAsRing(KxmSmartPtr<KxmElement>(pz2));
    EXPECT_EQ(Elements({pz2.Get(), pz3.Get(), pz1.Get()}), Members(zList));

    // 1 is last and 2 is first, so this step and the one back from 2 both wrap round the end of
    // the list.
    EXPECT_EQ(pz2.GetIdentity(), pzScope->GetNextAsRing(pz1).GetIdentity());
    EXPECT_EQ(pz1.GetIdentity(), pzScope->GetPrevAsRing(pz2).GetIdentity());
    EXPECT_EQ(pz1.GetIdentity(), pzScope->GetNextAsRing(pz3).GetIdentity());
}

TEST_F(KxmCompRepScopeTest, BackNetOperationsRejectBadArguments)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzOther = MakeLinkedScope();
    KxmSmartPtr<TstVertex> pzMember = Make<TstVertex>();
    KxmSmartPtr<TstVertex> pzForeign = Make<TstVertex>();
    KxmSmartPtr<TstVertex> pzLoose = Make<TstVertex>();
    pzScope->Insert(KxmSmartPtr<TstVertex>(), pzMember);
    pzOther->Insert(KxmSmartPtr<TstVertex>(), pzForeign);

    // One call that must fail, with the operation whose guard logs it and the text of the check
    // that stops it.
    struct Case {
        const char* acName;
        std::function<void()> fn;
        const char* acText;
    };
    // The cases use a null member, a position or member from another scope's list, and a vertex
    // that is in no list at all.
    const Case aCase[] = {
        {"KxmCompRepBackNet::Insert", [&] { pzScope->Insert(pzMember, KxmSmartPtr<TstVertex>()); },
         "pzPairRUH != NULL"},
        {"KxmCompRepBackNet::Insert", [&] { pzScope->Insert(pzForeign, pzLoose); },
         "pzPos == NULL || pzPos->m_pzPairRUH == this"},
        {"KxmCompRepBackNet::MoveBefore", [&] { pzScope->MoveBefore(pzForeign, pzMember); },
         "pzPos == NULL || pzPos->m_pzPairRUH == this"},
        {"KxmCompRepBackNet::SetFirstAsRing", [&] { pzScope->SetFirstAsRing(KxmSmartPtr<KxmElement>(pzForeign)); },
         "pzPairRUH->m_pzPairRUH == this"},
        {"KxmCompRepBackNet::GetNextAsRing", [&] { pzScope->GetNextAsRing(pzLoose); }, "m_pzPairRUH != NULL"},
        {"KxmCompRepBackNet::GetPrevAsRing", [&] { pzScope->GetPrevAsRing(pzLoose); }, "m_pzPairRUH != NULL"},
    };
    for (const Case& c : aCase) {
        // A new stack on each turn, so that an entry from an earlier case cannot satisfy a later
        // one.
        KxmTestErrorStack zStack;
        EXPECT_THROW(c.fn(), KxuRuntimeError) << c.acText;
        EXPECT_TRUE(Logged(zStack, c.acName, c.acText)) << c.acName << " " << c.acText;
    }
    // The insert before a foreign position failed ahead of any linking: the loose vertex is still
    // loose and the list still has its one member.
    EXPECT_FALSE(pzLoose->m_zBackNet.IsAttached());
    EXPECT_EQ(1u, pzScope->GetVertexList().GetSize());
}

TEST_F(KxmCompRepScopeTest, BackNetHoldsNoReferenceAndMovesBetweenScopes)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzB = MakeLinkedScope();
    KxmSmartPtr<TstVertex> pzVertex = Make<TstVertex>();
    // Counted before the insert, so that equality afterwards shows the list took no reference.
    const uint32_t uCount = pzVertex->GetObjectHeader()->GetCount();
    pzA->Insert(KxmSmartPtr<TstVertex>(), pzVertex);
    EXPECT_EQ(uCount, pzVertex->GetObjectHeader()->GetCount());

    // Insert takes the hook from the other back net without a "leaves" call.
    pzB->Insert(KxmSmartPtr<TstVertex>(), pzVertex);
    EXPECT_TRUE(pzA->GetVertexList().IsEmpty());
    EXPECT_EQ(1u, pzB->GetVertexList().GetSize());
    // Two joins and nothing in between: the plug-in has to take a second join as a move from the
    // first back net.
    ASSERT_EQ(2u, m_pzPlugin->m_vCalls.size());
    EXPECT_EQ("+vertex", m_pzPlugin->m_vCalls[1].first);

    // Nobody else holds the vertex: it goes, and leaves the list on its way.
    TstVertex* pRaw = pzVertex.Get();
    pzVertex = nullptr;
    // The entry in the second list did not keep the vertex alive, and its hook was taken out, so
    // the list has no dangling member.
    EXPECT_EQ(1, DeletedEvents(pRaw));
    EXPECT_TRUE(pzB->GetVertexList().IsEmpty());
}

} // namespace
} // namespace mox
