/*
 * Checks how linking and unlinking elements changes their back net and their element ids. The
 * tests build small structures from the Tst classes, link them through their lists and holders,
 * and then read back the net, the ids, the recorded plug-in calls and the recorded events.
 * TstShellTree supplies a complete subtree that is still outside any scope, and the fixture adds
 * volumes to scopes. Expected ids follow from the walk order and from each scope's own counter, so
 * the order in which a test links things matters.
 */
#include "mox_model/rep/KxmRUHObserverForBackNet.h"

#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRepBackNetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using namespace tst;

// One face with a loop of one trimmed edge, whose edge runs from one vertex
// to another, and a trimmed surface; the face sits in a shell through a
// trimmed face. Built bottom-up, so nothing belongs to a scope yet.
struct TstShellTree {
    KxmSmartPtr<TstShell> pzShell;
    KxmSmartPtr<TstTFace> pzTFace;
    KxmSmartPtr<TstFace> pzFace;
    KxmSmartPtr<TstTSurface> pzTSurface;
    KxmSmartPtr<TstLoop> pzLoop;
    KxmSmartPtr<TstTEdge> pzTEdge;
    KxmSmartPtr<TstEdge> pzEdge;
    KxmSmartPtr<TstTVertex> pzStart;
    KxmSmartPtr<TstTVertex> pzEnd;
    KxmSmartPtr<TstVertex> pzV1;
    KxmSmartPtr<TstVertex> pzV2;

    // The links made here run through the observer too, but no element finds a scope. The ids stay
    // at -1 and the back nets null until the shell is attached to a volume that has a scope.
    explicit TstShellTree(TstBackNetWorld& w)
    {
        pzShell = w.Make<TstShell>();
        pzTFace = w.Make<TstTFace>();
        pzFace = w.Make<TstFace>();
        pzTSurface = w.Make<TstTSurface>();
        pzLoop = w.Make<TstLoop>();
        pzTEdge = w.Make<TstTEdge>();
        pzEdge = w.Make<TstEdge>();
        pzStart = w.Make<TstTVertex>();
        pzEnd = w.Make<TstTVertex>();
        pzV1 = w.Make<TstVertex>();
        pzV2 = w.Make<TstVertex>();
        pzV1->m_zTVertices.Insert(nullptr, &pzStart->m_zVertex);
        pzV2->m_zTVertices.Insert(nullptr, &pzEnd->m_zVertex);
        pzEdge->m_zStart.Set(&pzStart->m_zEdge);
        pzEdge->m_zEnd.Set(&pzEnd->m_zEdge);
        pzEdge->m_zTEdges.Insert(nullptr, &pzTEdge->m_zEdge);
        pzLoop->m_zTEdges.Insert(nullptr, &pzTEdge->m_zLoop);
        pzFace->m_zLoops.Insert(nullptr, &pzLoop->m_zFace);
        pzTSurface->m_zFaces.Insert(nullptr, &pzFace->m_zTSurface);
        pzFace->m_zTFaces.Insert(nullptr, &pzTFace->m_zFace);
        pzShell->m_zTFaces.Insert(nullptr, &pzTFace->m_zShell);
    }
    std::vector<KxmCompRepBackNetNode*> BackNetElements() const
    {
        return {pzShell.Get(), pzFace.Get(), pzTSurface.Get(), pzLoop.Get(), pzEdge.Get(), pzV1.Get(), pzV2.Get()};
    }
};

class KxmRUHObserverForBackNetTest : public ::testing::Test, public TstBackNetWorld {
protected:
    static KxmCompRepBackNet* NetOf(const KxmSmartPtr<KxmCompRepScope>& pzScope)
    {
        return static_cast<KxmCompRepBackNet*>(pzScope.Get());
    }
    // The volume draws an id when it joins, so in a fresh scope it takes 1 and the next child
    // element below it starts at 2.
    KxmSmartPtr<TstVolume> AddVolume(const KxmSmartPtr<KxmCompRepScope>& pzScope)
    {
        KxmSmartPtr<TstVolume> pzVolume = Make<TstVolume>();
        pzScope->AddChildElement(pzVolume);
        return pzVolume;
    }
    // The plug-in calls about one element, in order.
    std::vector<std::string> CallsAbout(const KxmElement* p) const
    {
        std::vector<std::string> v;
        for (const auto& c : m_pzPlugin->m_vCalls) {
            if (c.second == p)
                v.push_back(c.first);
        }
        return v;
    }
    // Lets the expected calls be written as an expression inside EXPECT_EQ, where a bare braced
    // list does not compile.
    typedef std::vector<std::string> Calls;
};

TEST_F(KxmRUHObserverForBackNetTest, ShellAttachedToAVolumeEntersItsSubtreeWithIds)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<TstVolume> pzVolume = AddVolume(pzA);
    EXPECT_EQ(1, pzVolume->GetElementId());
    EXPECT_EQ(NetOf(pzA), pzVolume->GetCompRepBackNet());
    TstShellTree t(*this);
    for (KxmCompRepBackNetNode* pNode : t.BackNetElements())
        EXPECT_EQ(nullptr, pNode->GetCompRepBackNet());
    EXPECT_EQ(-1, t.pzFace->GetElementId());

    pzVolume->m_zShells.Insert(nullptr, &t.pzShell->m_zVolume);
    for (KxmCompRepBackNetNode* pNode : t.BackNetElements())
        EXPECT_EQ(NetOf(pzA), pNode->GetCompRepBackNet());
    for (int32_t i = 0; i < KXM_COMP_REP_BACK_NET_KIND_COUNT; ++i) {
        const uint64_t nExpected = i == KXM_COMP_REP_VERTEX ? 2u : 1u;
        EXPECT_EQ(nExpected, pzA->GetBackNetList(static_cast<KxmCompRepElementKind>(i)).GetSize()) << i;
    }
    // Walk order: shell, trimmed face, face, loop, trimmed edge, edge, start
    // and end with their vertices, then the face's trimmed surface. Child
    // elements draw from the counter, the others are marked with 0.
    EXPECT_EQ(0, t.pzShell->GetElementId());
    EXPECT_EQ(0, t.pzTFace->GetElementId());
    EXPECT_EQ(2, t.pzFace->GetElementId());
    EXPECT_EQ(0, t.pzLoop->GetElementId());
    EXPECT_EQ(0, t.pzTEdge->GetElementId());
    EXPECT_EQ(3, t.pzEdge->GetElementId());
    EXPECT_EQ(0, t.pzStart->GetElementId());
    EXPECT_EQ(4, t.pzV1->GetElementId());
    EXPECT_EQ(0, t.pzEnd->GetElementId());
    EXPECT_EQ(5, t.pzV2->GetElementId());
    EXPECT_EQ(6, t.pzTSurface->GetElementId());
    // The volume has 1, and face, edge, two vertices and trimmed surface take 2 to 6. The elements
    // marked 0 use up no number.
    EXPECT_EQ(6, pzA->GetLargestElementId());
    // The face was in no back net before, so there is no leaving call, and the single join shows
    // that it was moved once.
    EXPECT_EQ(Calls({"+face"}), CallsAbout(t.pzFace.Get()));

    // Attaching again changes nothing.
    const size_t nCalls = m_pzPlugin->m_vCalls.size();
    pzVolume->m_zShells.Insert(nullptr, &t.pzShell->m_zVolume);
    EXPECT_EQ(nCalls, m_pzPlugin->m_vCalls.size());
    EXPECT_EQ(6, pzA->GetLargestElementId());

    // Linking a new vertex below the numbered edge numbers only the vertex.
    KxmSmartPtr<TstVertex> pzV3 = Make<TstVertex>();
    // The trimmed vertex is V2's only user, so its leaving moves nothing and V2 keeps id 5. The
    // trimmed vertex still hangs on the edge, through which the scope for V3 is found in the next
    // step.
    t.pzEnd->m_zVertex.Detach(true);
    pzV3->m_zTVertices.Insert(nullptr, &t.pzEnd->m_zVertex);
    EXPECT_EQ(7, pzV3->GetElementId());
    EXPECT_EQ(NetOf(pzA), pzV3->GetCompRepBackNet());
    EXPECT_EQ(5, t.pzV2->GetElementId());
}

// A trimmed edge or vertex put back within the scope it never left: the
// elements below it keep their ids (only structure from another scope is
// renumbered).
TEST_F(KxmRUHObserverForBackNetTest, UsesReattachedInTheirOwnScopeKeepTheIdsBelowThem)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<TstVolume> pzVolume = AddVolume(pzA);
    TstShellTree t(*this);
    pzVolume->m_zShells.Insert(nullptr, &t.pzShell->m_zVolume);
    ASSERT_EQ(3, t.pzEdge->GetElementId());
    ASSERT_EQ(6, pzA->GetLargestElementId());

    t.pzTEdge->m_zLoop.Detach(true);
    // The trimmed edge carries the mark 0 and so asks for renumbering, but its edge is still in A
    // and not in the moved set, which stops the walk there. Without the set, edge, V1 and V2 would
    // become 7, 8 and 9.
    t.pzLoop->m_zTEdges.Insert(nullptr, &t.pzTEdge->m_zLoop);
    EXPECT_EQ(3, t.pzEdge->GetElementId());
    EXPECT_EQ(4, t.pzV1->GetElementId());
    EXPECT_EQ(5, t.pzV2->GetElementId());

    t.pzEdge->m_zEnd.Unlink(true);
    t.pzEdge->m_zEnd.Set(&t.pzEnd->m_zEdge);
    EXPECT_EQ(5, t.pzV2->GetElementId());
    EXPECT_EQ(NetOf(pzA), t.pzV2->GetCompRepBackNet());
    // The counter shows that no number was drawn and then dropped on the way.
    EXPECT_EQ(6, pzA->GetLargestElementId());
}

TEST_F(KxmRUHObserverForBackNetTest, ShellMovedToAnotherScopeTakesItsSubtreeAlong)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzB = MakeLinkedScope();
    KxmSmartPtr<TstVolume> pzVolumeA = AddVolume(pzA);
    KxmSmartPtr<TstVolume> pzVolumeB = AddVolume(pzB);
    TstShellTree t(*this);
    pzVolumeB->m_zShells.Insert(nullptr, &t.pzShell->m_zVolume);
    ASSERT_EQ(NetOf(pzB), t.pzEdge->GetCompRepBackNet());
    ASSERT_EQ(3, t.pzEdge->GetElementId());
    // Lifting A's counter to 10 keeps the new ids apart from the old ones: a 3 left over from B
    // cannot pass for a number given by A.
    pzA->RaiseLargestElementIdForMoxInternalUse(10);
    m_pzPlugin->m_vCalls.clear();

    // No detach comes first: the insert alone has to move the shell with its subtree.
    pzVolumeA->m_zShells.Insert(nullptr, &t.pzShell->m_zVolume);
    for (KxmCompRepBackNetNode* pNode : t.BackNetElements())
        EXPECT_EQ(NetOf(pzA), pNode->GetCompRepBackNet());
    EXPECT_EQ(1u, pzB->GetVolumeList().GetSize());
    // Starts after the volume, since B's own volume stays where it is.
    for (int32_t i = KXM_COMP_REP_SHELL; i < KXM_COMP_REP_BACK_NET_KIND_COUNT; ++i)
        EXPECT_TRUE(pzB->GetBackNetList(static_cast<KxmCompRepElementKind>(i)).IsEmpty()) << i;
    EXPECT_EQ(Calls({"-shell", "+shell"}), CallsAbout(t.pzShell.Get()));
    EXPECT_EQ(Calls({"-edge", "+edge"}), CallsAbout(t.pzEdge.Get()));
    EXPECT_EQ(Calls({"-tsurface", "+tsurface"}), CallsAbout(t.pzTSurface.Get()));
    // Each leaving element gets event 9.
    EXPECT_LE(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, t.pzLoop.Get()));
    // Renumbered from A's counter, in walk order.
    EXPECT_EQ(11, t.pzFace->GetElementId());
    // The shell's mark 0 selects renumbering, and the users of the shared elements moved along
    // with them, so no child element keeps its number from B. The count goes on from 10: face 11,
    // edge 12, then the vertices.
    EXPECT_EQ(12, t.pzEdge->GetElementId());
    EXPECT_EQ(13, t.pzV1->GetElementId());
    EXPECT_EQ(14, t.pzV2->GetElementId());
    EXPECT_EQ(15, t.pzTSurface->GetElementId());
    EXPECT_EQ(0, t.pzShell->GetElementId());
    EXPECT_EQ(15, pzA->GetLargestElementId());
}

TEST_F(KxmRUHObserverForBackNetTest, SharedTrimmedSurfaceFollowsItsUsers)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzB = MakeLinkedScope();
    KxmSmartPtr<TstFace> pzFaceA = Make<TstFace>();
    KxmSmartPtr<TstFace> pzFaceB = Make<TstFace>();
    KxmSmartPtr<TstFace> pzFaceB2 = Make<TstFace>();
    pzA->AddChildElement(pzFaceA);
    pzB->AddChildElement(pzFaceB);
    pzB->AddChildElement(pzFaceB2);
    KxmSmartPtr<TstTSurface> pzTSurface = Make<TstTSurface>();

    // The face attached last wins.
    pzTSurface->m_zFaces.Insert(nullptr, &pzFaceA->m_zTSurface);
    EXPECT_EQ(NetOf(pzA), pzTSurface->GetCompRepBackNet());
    // FaceA still uses the trimmed surface, but the new user's scope takes over, since an element
    // is in one back net at a time.
    pzTSurface->m_zFaces.Insert(nullptr, &pzFaceB->m_zTSurface);
    EXPECT_EQ(NetOf(pzB), pzTSurface->GetCompRepBackNet());
    pzTSurface->m_zFaces.Insert(nullptr, &pzFaceB2->m_zTSurface);
    EXPECT_EQ(NetOf(pzB), pzTSurface->GetCompRepBackNet());

    // A remaining face in B keeps it there.
    pzFaceB->m_zTSurface.Detach(true);
    // The ring still holds FaceB2, whose scope is the one being left, so the walk ends there
    // without a move.
    EXPECT_EQ(NetOf(pzB), pzTSurface->GetCompRepBackNet());
    // The last user in B leaves: it moves to the remaining face's scope.
    pzFaceB2->m_zTSurface.Detach(true);
    EXPECT_EQ(NetOf(pzA), pzTSurface->GetCompRepBackNet());
    // The only user leaving moves nothing.
    pzFaceA->m_zTSurface.Detach(true);
    // With one user the walk is back at its start at once and finds no other scope, so the trimmed
    // surface stays listed in A without a user.
    EXPECT_EQ(NetOf(pzA), pzTSurface->GetCompRepBackNet());
}

TEST_F(KxmRUHObserverForBackNetTest, SharedVertexMovesToTheFirstOtherScopeAfterTheLeavingUser)
{
    // Users in ring order: A's trimmed vertex, B's, C's. B's is attached last
    // and leaves; the walk from its successor meets C first.
    KxmSmartPtr<TstVertex> pzVertex = Make<TstVertex>();
    std::vector<KxmSmartPtr<KxmCompRepScope>> vzScope;
    std::vector<KxmSmartPtr<TstEdge>> vzEdge;
    std::vector<KxmSmartPtr<TstTVertex>> vzTVertex;
    // Each round builds one independent user: a scope, an edge in it and the edge's start. The
    // trimmed vertex thus has a scope before it is linked to the shared vertex.
    for (int i = 0; i < 3; ++i) {
        vzScope.push_back(MakeLinkedScope());
        vzEdge.push_back(Make<TstEdge>());
        vzTVertex.push_back(Make<TstTVertex>());
        vzScope.back()->AddChildElement(vzEdge.back());
        vzEdge.back()->m_zStart.Set(&vzTVertex.back()->m_zEdge);
    }
    for (int i : {0, 2})
        pzVertex->m_zTVertices.Insert(nullptr, &vzTVertex[i]->m_zVertex);
    // The first argument is the link before which the new one goes. B's trimmed vertex lands
    // between A's and C's, yet it is attached last, so the vertex joins B.
    pzVertex->m_zTVertices.Insert(&vzTVertex[2]->m_zVertex, &vzTVertex[1]->m_zVertex);
    ASSERT_EQ(NetOf(vzScope[1]), pzVertex->GetCompRepBackNet());

    vzTVertex[1]->m_zVertex.Detach(true);
    // The walk starts at C and notes scope 2, then passes A without replacing it and returns to B.
    // A search from the head of the list would have given scope 0.
    EXPECT_EQ(NetOf(vzScope[2]), pzVertex->GetCompRepBackNet());
}

TEST_F(KxmRUHObserverForBackNetTest, ChildRenumberedInItsNewScopeButSharedVertexKeepsItsId)
{
    KxmSmartPtr<KxmCompRepScope> pzA = MakeLinkedScope();
    KxmSmartPtr<KxmCompRepScope> pzB = MakeLinkedScope();
    // Three multi points use up 1 to 3 in A, so the edge that moves there later gets 4.
    for (int i = 0; i < 3; ++i)
        pzA->AddChildElement(Make<TstMultiPoint>());
    // In B: an edge from V1 to V2, and a second edge that also uses V2.
    KxmSmartPtr<TstEdge> pzEdge = Make<TstEdge>();
    KxmSmartPtr<TstEdge> pzOtherEdge = Make<TstEdge>();
    KxmSmartPtr<TstTVertex> pzStart = Make<TstTVertex>();
    KxmSmartPtr<TstTVertex> pzEnd = Make<TstTVertex>();
    KxmSmartPtr<TstTVertex> pzOtherStart = Make<TstTVertex>();
    KxmSmartPtr<TstVertex> pzV1 = Make<TstVertex>();
    KxmSmartPtr<TstVertex> pzV2 = Make<TstVertex>();
    // From 19 on, B gives 20 and 21 to the two edges, then 22 to V1 and 23 to V2 as they are
    // linked.
    pzB->RaiseLargestElementIdForMoxInternalUse(19);
    pzB->AddChildElement(pzEdge);
    pzB->AddChildElement(pzOtherEdge);
    pzEdge->m_zStart.Set(&pzStart->m_zEdge);
    pzEdge->m_zEnd.Set(&pzEnd->m_zEdge);
    pzOtherEdge->m_zStart.Set(&pzOtherStart->m_zEdge);
    pzV1->m_zTVertices.Insert(nullptr, &pzStart->m_zVertex);
    pzV2->m_zTVertices.Insert(nullptr, &pzEnd->m_zVertex);
    pzV2->m_zTVertices.Insert(nullptr, &pzOtherStart->m_zVertex);
    EXPECT_EQ(20, pzEdge->GetElementId());
    EXPECT_EQ(22, pzV1->GetElementId());
    EXPECT_EQ(23, pzV2->GetElementId());

    // The edge arrives with id 20, which selects renumbering. V1's one user now belongs to A, so
    // V1 changes too, from 22 to 5.
    pzA->AddChildElement(pzEdge);
    EXPECT_EQ(4, pzEdge->GetElementId());
    EXPECT_EQ(0, pzStart->GetElementId());
    EXPECT_EQ(5, pzV1->GetElementId());
    // V2 joined A's back net with the edge, but B's edge still uses it.
    EXPECT_EQ(NetOf(pzA), pzV2->GetCompRepBackNet());
    // pzOtherStart belongs to B, so not all users of V2 are in A, and the id stays though the back
    // net has changed.
    EXPECT_EQ(23, pzV2->GetElementId());
    EXPECT_EQ(5, pzA->GetLargestElementId());
}

TEST_F(KxmRUHObserverForBackNetTest, MultiPointsAndPolygonFacesGetIdsWithoutAWalk)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<TstPolygonVolume> pzVolume = Make<TstPolygonVolume>();
    KxmSmartPtr<TstPolygonFace> pzF1 = Make<TstPolygonFace>();
    KxmSmartPtr<TstPolygonFace> pzF2 = Make<TstPolygonFace>();
    // Without a scope the faces get no id.
    pzVolume->m_zFaces.Insert(nullptr, &pzF1->m_zVolume);
    EXPECT_EQ(-1, pzF1->GetElementId());
    // The volume is at -1, so this is a first-time walk: the volume takes 1 and the face waiting
    // in it 2.
    pzScope->AddChildElement(pzVolume);
    EXPECT_EQ(1, pzVolume->GetElementId());
    EXPECT_EQ(2, pzF1->GetElementId());
    pzVolume->m_zFaces.Insert(nullptr, &pzF2->m_zVolume);
    EXPECT_EQ(3, pzF2->GetElementId());

    KxmSmartPtr<TstMultiPoint> pzPoints = Make<TstMultiPoint>();
    pzScope->AddChildElement(pzPoints);
    EXPECT_EQ(4, pzPoints->GetElementId());
    // Child lists hold other classes too; they get nothing.
    KxmSmartPtr<TstPlainChild> pzPlain = Make<TstPlainChild>();
    // The kind of this class matches no case in the switch over child kinds, so neither the back
    // net nor the counter is used.
    pzScope->AddChildElement(pzPlain);
    EXPECT_EQ(-1, pzPlain->GetElementId());
    EXPECT_TRUE(pzScope->GetVertexList().IsEmpty());
}

TEST_F(KxmRUHObserverForBackNetTest, ElementAlreadyInTheTargetIsLeftAlone)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<TstVertex> pzVertex = Make<TstVertex>();
    pzScope->AddChildElement(pzVertex);
    const size_t nCalls = m_pzPlugin->m_vCalls.size();
    const size_t nEvents = m_zEvents.m_vEvents.size();
    // Called directly, as a real link would send events of its own. The vertex has id 1, and if
    // the back net test did not end the call it would be renumbered to 2.
    KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndVertex(pzScope.Get(), pzVertex.Get());
    EXPECT_EQ(nCalls, m_pzPlugin->m_vCalls.size());
    EXPECT_EQ(nEvents, m_zEvents.m_vEvents.size());
    EXPECT_EQ(1, pzScope->GetLargestElementId());
}

TEST_F(KxmRUHObserverForBackNetTest, LinksSendAttachAndShapeEvents)
{
    KxmSmartPtr<KxmCompRepScope> pzScope = MakeLinkedScope();
    KxmSmartPtr<TstVertex> pzVertex = Make<TstVertex>();
    KxmSmartPtr<TstTVertex> pzTVertex = Make<TstTVertex>();
    pzVertex->m_zTVertices.Insert(nullptr, &pzTVertex->m_zVertex);
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzVertex.Get()));
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzTVertex.Get()));
    // Vertex - trimmed vertex does not determine a shape.
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE));

    // A child joining its scope: event 8 about the child, none about the scope.
    pzScope->AddChildElement(pzVertex);
    EXPECT_EQ(2, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzVertex.Get()));
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE, pzScope.Get()));

    // Geometry link: the vertex changes shape, the point holder is only announced.
    KxmSmartPtr<TstPoint> pzPoint = Make<TstPoint>();
    // The holder's owner is the upper side and gets the shape event. Making and breaking the link
    // each send one, hence the count of 2 further down.
    pzVertex->m_zPoint.Set(&pzPoint->m_zVertex);
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzVertex.Get()));
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzPoint.Get()));
    pzVertex->m_zPoint.Unlink(true);
    EXPECT_EQ(2, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzVertex.Get()));
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT, pzPoint.Get()));

    // Loop lists change the face's shape, trimmed-edge lists the loop's, and
    // a trimmed edge joining an edge its own.
    KxmSmartPtr<TstFace> pzFace = Make<TstFace>();
    KxmSmartPtr<TstLoop> pzLoop = Make<TstLoop>();
    KxmSmartPtr<TstTEdge> pzTEdge = Make<TstTEdge>();
    KxmSmartPtr<TstEdge> pzEdge = Make<TstEdge>();
    pzFace->m_zLoops.Insert(nullptr, &pzLoop->m_zFace);
    pzLoop->m_zTEdges.Insert(nullptr, &pzTEdge->m_zLoop);
    pzEdge->m_zTEdges.Insert(nullptr, &pzTEdge->m_zEdge);
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzFace.Get()));
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzLoop.Get()));
    EXPECT_EQ(1, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzTEdge.Get()));
    EXPECT_EQ(0, m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzEdge.Get()));
}

TEST_F(KxmRUHObserverForBackNetTest, NumberingWithoutScopeFails)
{
    KxmSmartPtr<TstMultiPoint> pzPoints = Make<TstMultiPoint>();
    // Must exist before the call that throws, so that it can record the guards the exception
    // passes.
    KxmTestErrorStack zStack;
    EXPECT_THROW(KxmRUHObserverForBackNet::SetElementId(nullptr, pzPoints.Get()), KxuRuntimeError);
    // The entry holds the text of the asserted expression, so renaming that member in the visitor
    // breaks this check.
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "m_pzCompRepScope"));
    EXPECT_TRUE(zStack.Has("SetElementIdVisitor::OnPreOperation", ""));
    EXPECT_TRUE(zStack.Has("KxmRUHObserverForBackNet::SetElementId", ""));
    // The scope is checked before the walk starts, so the failed call leaves the element
    // unnumbered.
    EXPECT_EQ(-1, pzPoints->GetElementId());
}

} // namespace
} // namespace mox
