/*
 * Checks how a trimmed surface shares, moves and releases its faces, surface and trimmed edges,
 * and what it tells the plug-in. Reference counts are compared with a baseline taken just before
 * the step, so the tests do not depend on absolute values. Where an object is expected to go, the
 * test keeps only its raw address and lets its own smart pointers end in an inner block or by
 * Release. The fixture's m_zEvents and m_pzPlugin record notifications and plug-in calls; both are
 * cleared where earlier entries would blur the result.
 */
#include "mox_model/rep/KxmBrepTSurface.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

// Adds nothing to the fixture; the separate name groups these tests.
class KxmBrepTSurfaceTest : public BrepTest {};

// With no scope, no back net and no faces, the scope search must end in a null pointer and not in
// an exception.
TEST_F(KxmBrepTSurfaceTest, NewTrimmedSurfaceIsDetachedWithItsDefaults)
{
    KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
    EXPECT_EQ(pzTSurface->GetFaceList().GetSize(), 0u);
    EXPECT_EQ(pzTSurface->GetTEdgeListForVuqInternalUse().GetSize(), 0u);
    EXPECT_TRUE(pzTSurface->GetSurface().IsNull());
    EXPECT_EQ(pzTSurface->GetModifyNumberForVuqInternalUse(), 0);
    EXPECT_EQ(pzTSurface->GetAllModifyNumberForVuqInternalUse(), 0);
    EXPECT_EQ(pzTSurface->GetMeshDataForVuqInternalUse(), nullptr);
    EXPECT_EQ(pzTSurface->GetObjectTypeCode(), 4);
    EXPECT_TRUE(pzTSurface->IsBrepElement());
    EXPECT_FALSE(pzTSurface->IsIsolatedTSurface());
    EXPECT_TRUE(pzTSurface->FindBelongingCompRepScope().IsNull());
    EXPECT_EQ(pzTSurface->GetCompRepBackNet(), nullptr);
}

// Follows the counts while two faces share one trimmed surface, then takes the faces away by each
// available route.
TEST_F(KxmBrepTSurfaceTest, SharedByTwoFacesAndGoneWithTheLastTogetherWithItsSurface)
{
    KxmBrepFacePtr pzF1 = Make<KxmBrepFace>();
    KxmBrepFacePtr pzF2 = Make<KxmBrepFace>();
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    // Outlives the block below, so that afterwards only the faces hold the trimmed surface.
    KxmBrepTSurface* pTSurface = nullptr;
    {
        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        pTSurface = pzTSurface.Get();
        // Includes the reference of the local pointer itself, which is why only differences are
        // checked.
        const uint32_t uAlone = CountOf(pzTSurface);
        const uint32_t uSurfaceAlone = CountOf(pzSurface);
        pzTSurface->SetSurface(pzSurface);
        // One link raises the count by two, here and in the face checks below.
        EXPECT_EQ(CountOf(pzSurface), uSurfaceAlone + 2);
        pzTSurface->AddFace(pzF1);
        pzTSurface->AddFace(pzF2);
        // Each face holds the trimmed surface once; a second add changes nothing.
        pzTSurface->AddFace(pzF1);
        // Two faces at two each make four; had the repeated add of the first face been counted, it
        // would be six.
        EXPECT_EQ(CountOf(pzTSurface), uAlone + 4);
        EXPECT_EQ(pzTSurface->GetFaceList().GetSize(), 2u);
        EXPECT_EQ(MembersOf(pzTSurface->GetFaceList()), (std::vector<const void*>{pzF1.Get(), pzF2.Get()}));
        EXPECT_EQ(pzF1->GetTSurface(), pzTSurface);
        // The ring of users: next, and the first after the last.
        EXPECT_EQ(pzF1->GetNextUserAsRingForMoxInternalUse().Get(), pzF2.Get());
        EXPECT_EQ(pzF2->GetNextUserAsRingForMoxInternalUse().Get(), pzF1.Get());
    }
    const KxmObject* pSurface = pzSurface.Get();
    // Gives up the test's own reference, so the trimmed surface is now all that keeps the surface
    // alive.
    pzSurface.Release();
    m_zEvents.m_vEvents.clear();

    // The second face still holds the trimmed surface, so the raw pointer stays valid after this
    // call.
    pTSurface->RemoveFace(pzF1);
    EXPECT_FALSE(IsDestroyed(pTSurface));
    EXPECT_EQ(pTSurface->GetFaceList().GetSize(), 1u);
    EXPECT_TRUE(pzF1->GetTSurface().IsNull());
    // A face without a trimmed surface has no ring of users, so asking for the next one throws.
    ExpectThrowText([&] { pzF1->GetNextUserAsRingForMoxInternalUse(); }, "m_pzPairRUH != NULL",
                    "KxmBrepFace::GetNextUserAsRingForMoxInternalUse");

    // The last face leaves from its own side this time. The trimmed surface goes with it and takes
    // the surface along.
    pzF2->RemoveFromTSurface();
    EXPECT_TRUE(IsDestroyed(pTSurface));
    EXPECT_TRUE(IsDestroyed(pSurface));
    EXPECT_TRUE(pzF2->GetTSurface().IsNull());

    // The same through the trimmed surface's own calls, which end with the
    // trimmed surface gone.
    for (bool bAll : {false, true}) {
        // The first pass removes the faces one at a time, the second all at once. Both faces are
        // free again after each pass and can be used in the next.
        KxmBrepTSurface* pLast = nullptr;
        {
            KxmBrepTSurfacePtr pzLast = Make<KxmBrepTSurface>();
            pzLast->AddFace(pzF1);
            pzLast->AddFace(pzF2);
            pLast = pzLast.Get();
        }
        m_zEvents.m_vEvents.clear();
        if (bAll) {
            // The object is destroyed during this call; afterwards pLast serves only as an address
            // to ask about.
            pLast->RemoveAllFace();
        } else {
            pLast->RemoveFace(pzF1);
            // Here the second removal is the one that destroys the trimmed surface; after the
            // first, this face still holds it.
            pLast->RemoveFace(pzF2);
        }
        EXPECT_TRUE(IsDestroyed(pLast)) << bAll;
        EXPECT_TRUE(pzF1->GetTSurface().IsNull());
        EXPECT_TRUE(pzF2->GetTSurface().IsNull());
    }
}

// A face belongs to one trimmed surface at a time, so adding it elsewhere must also undo the old
// link.
TEST_F(KxmBrepTSurfaceTest, MovingAFaceReleasesTheOldTrimmedSurface)
{
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepFacePtr pzOtherFace = Make<KxmBrepFace>();
    KxmBrepTSurfacePtr pzB = Make<KxmBrepTSurface>();
    KxmBrepTSurface* pA = nullptr;
    {
        KxmBrepTSurfacePtr pzA = Make<KxmBrepTSurface>();
        pA = pzA.Get();
        pzA->AddFace(pzOtherFace);
        pzA->AddFace(pzFace);
    }
    // Read through the object header, as no smart pointer to this trimmed surface is left. At this
    // point its two faces hold it.
    const uint32_t uA = pA->GetObjectHeader()->GetCount();
    pzB->AddFace(pzFace);
    // The face that moved takes its two counts along; the other face's two remain.
    EXPECT_EQ(pA->GetObjectHeader()->GetCount(), uA - 2);
    EXPECT_EQ(pA->GetFaceList().GetSize(), 1u);
    EXPECT_EQ(pzB->GetFaceList().GetSize(), 1u);
    EXPECT_EQ(pzFace->GetTSurface(), pzB);

    m_zEvents.m_vEvents.clear();
    // Moves the last face away, which leaves the old trimmed surface without a holder.
    pzB->AddFace(pzOtherFace);
    EXPECT_TRUE(IsDestroyed(pA));
    // A moved face is appended like a new one, so the one that came over first stays first.
    EXPECT_EQ(MembersOf(pzB->GetFaceList()), (std::vector<const void*>{pzFace.Get(), pzOtherFace.Get()}));

    pzB->SetFirstFaceAsRing(pzOtherFace);
    EXPECT_EQ(MembersOf(pzB->GetFaceList()), (std::vector<const void*>{pzOtherFace.Get(), pzFace.Get()}));
    KxmBrepFacePtr pzThird = Make<KxmBrepFace>();
    // Inserting before a face that is now second puts the new one in the middle, which an append
    // or an insertion at the front would not.
    pzB->InsertFace(pzFace, pzThird);
    EXPECT_EQ(MembersOf(pzB->GetFaceList()),
              (std::vector<const void*>{pzOtherFace.Get(), pzThird.Get(), pzFace.Get()}));
}

// A surface has one trimmed surface at most, so setting it on the second must empty the first.
TEST_F(KxmBrepTSurfaceTest, SetSurfaceTakesOverAnotherTrimmedSurfacesSurface)
{
    KxmBrepTSurfacePtr pzA = Make<KxmBrepTSurface>();
    KxmBrepTSurfacePtr pzB = Make<KxmBrepTSurface>();
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    pzA->SetSurface(pzSurface);
    const uint32_t uPaired = CountOf(pzSurface);
    pzB->SetSurface(pzSurface);
    EXPECT_TRUE(pzA->GetSurface().IsNull());
    EXPECT_EQ(pzB->GetSurface(), pzSurface);
    EXPECT_EQ(pzSurface->GetTSurface(), pzB);
    // The old link gives up its two counts and the new one adds two, so the total is as before.
    EXPECT_EQ(CountOf(pzSurface), uPaired);

    // The surface already paired: nothing, and no notification.
    m_zEvents.m_vEvents.clear();
    // An empty event list shows that the call returned without unlinking and relinking the same
    // surface.
    pzB->SetSurface(pzSurface);
    EXPECT_TRUE(m_zEvents.m_vEvents.empty());

    // A new surface releases the old one.
    KxmBrepSurfacePtr pzNew = Make<KxmBrepSurface>();
    const KxmObject* pOld = pzSurface.Get();
    // Leaves the trimmed surface as the only holder, so that replacing the surface must destroy
    // it.
    pzSurface.Release();
    pzB->SetSurface(pzNew);
    EXPECT_TRUE(IsDestroyed(pOld));
    EXPECT_EQ(pzB->GetSurface(), pzNew);

    const uint32_t uNew = CountOf(pzNew);
    pzB->RemoveSurface();
    EXPECT_TRUE(pzB->GetSurface().IsNull());
    EXPECT_TRUE(pzNew->GetTSurface().IsNull());
    EXPECT_EQ(CountOf(pzNew), uNew - 2);
    // A second call finds nothing to unlink and must pass quietly.
    pzB->RemoveSurface();
}

// A trimmed surface held directly by a scope must refuse faces and stay unchanged.
TEST_F(KxmBrepTSurfaceTest, IsolatedTrimmedSurfaceRefusesFaces)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
    // Being added directly, not below a face, is what makes the trimmed surface isolated.
    pzScope->AddChildElement(pzTSurface);
    EXPECT_TRUE(pzTSurface->IsIsolatedTSurface());
    EXPECT_EQ(pzTSurface->FindBelongingCompRepScope(), pzScope);
    EXPECT_EQ(pzTSurface->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzTSurface->GetElementOwnerScope(), pzScope);
    // The cast gives the scope's address as a back net, the form in which the link returns it.
    EXPECT_EQ(pzTSurface->GetCompRepBackNet(), static_cast<KxmCompRepBackNet*>(pzScope.Get()));
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    // Taken after the scope has its reference, so any difference later would come from the refused
    // call.
    const uint32_t uCount = CountOf(pzTSurface);
    // The error names InsertFace although AddFace was called, because the check and the inner
    // guard are there.
    ExpectThrowText([&] { pzTSurface->AddFace(pzFace); }, "!IsIsolatedTSurface()", "KxmBrepTSurface::InsertFace");
    EXPECT_EQ(pzTSurface->GetFaceList().GetSize(), 0u);
    EXPECT_TRUE(pzFace->GetTSurface().IsNull());
    EXPECT_EQ(CountOf(pzTSurface), uCount);
}

// Runs the refused calls one after another on the same objects and looks at the state only at the
// end, so a change left by one of them shows.
TEST_F(KxmBrepTSurfaceTest, RejectedCallsChangeNothing)
{
    KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
    KxmBrepTSurfacePtr pzOther = Make<KxmBrepTSurface>();
    KxmBrepFacePtr pzMine = Make<KxmBrepFace>();
    KxmBrepFacePtr pzForeign = Make<KxmBrepFace>();
    pzTSurface->AddFace(pzMine);
    // The foreign face and edge are really linked elsewhere. A removal that skipped the membership
    // check would therefore have something to take apart.
    pzOther->AddFace(pzForeign);
    KxmBrepTEdgePtr pzForeignEdge = Make<KxmBrepTEdge>();
    pzOther->AddTEdgeForVuqInternalUse(pzForeignEdge);

    KxmBrepFacePtr pzNew = Make<KxmBrepFace>();
    // Each entry gives the text of the failed condition, the operation reported and the call. The
    // texts repeat the checked expressions word for word, so renaming a parameter in the class
    // means changing them here.
    const RejectedCall aCalls[] = {
        {"!pzFace.IsNull()", "KxmBrepTSurface::InsertFace", [&] { pzTSurface->AddFace(KxmBrepFacePtr()); }},
        {"!pzFace.IsNull()", "KxmBrepTSurface::IsSetFace", [&] { pzTSurface->IsSetFace(KxmBrepFacePtr()); }},
        {"!pzSurface.IsNull()", "KxmBrepTSurface::SetSurface", [&] { pzTSurface->SetSurface(KxmBrepSurfacePtr()); }},
        {"!pzTEdge.IsNull()", "KxmBrepTSurface::AddTEdgeForVuqInternalUse",
         [&] { pzTSurface->AddTEdgeForVuqInternalUse(KxmBrepTEdgePtr()); }},
        {"IsSetFace(pzFace)", "KxmBrepTSurface::RemoveFace", [&] { pzTSurface->RemoveFace(pzForeign); }},
        {"IsSetFace(pzFace)", "KxmBrepTSurface::SetFirstFaceAsRing",
         [&] { pzTSurface->SetFirstFaceAsRing(pzForeign); }},
        {"IsSetTEdgeForVuqInternalUse(pzTEdge)", "KxmBrepTSurface::RemoveTEdgeForVuqInternalUse",
         [&] { pzTSurface->RemoveTEdgeForVuqInternalUse(pzForeignEdge); }},
        {"pzPos == NULL || pzPos->m_pzPairRUH == this", "KxmBrepTSurface::InsertFace",
         [&] { pzTSurface->InsertFace(pzForeign, pzNew); }},
    };
    for (const RejectedCall& c : aCalls)
        ExpectThrowText(c.fnCall, c.acText, c.acOperation);

    EXPECT_EQ(MembersOf(pzTSurface->GetFaceList()), (std::vector<const void*>{pzMine.Get()}));
    // The position is checked before the new face is linked, so a foreign position leaves it
    // without a trimmed surface.
    EXPECT_TRUE(pzNew->GetTSurface().IsNull());
    EXPECT_EQ(pzForeign->GetTSurface(), pzOther);
    EXPECT_TRUE(pzOther->IsSetTEdgeForVuqInternalUse(pzForeignEdge));
}

// Faces hold their trimmed surface, but trimmed edges must leave the counts on both sides alone.
TEST_F(KxmBrepTSurfaceTest, TrimmedEdgesAreAnIndexWithoutReferences)
{
    KxmBrepTSurfacePtr pzA = Make<KxmBrepTSurface>();
    KxmBrepTSurfacePtr pzB = Make<KxmBrepTSurface>();
    KxmBrepTEdgePtr pzEdge = Make<KxmBrepTEdge>();
    const uint32_t uEdge = CountOf(pzEdge);
    const uint32_t uA = CountOf(pzA);
    pzA->AddTEdgeForVuqInternalUse(pzEdge);
    // The repeated add must leave one entry, not two.
    pzA->AddTEdgeForVuqInternalUse(pzEdge);
    EXPECT_EQ(pzA->GetTEdgeListForVuqInternalUse().GetSize(), 1u);
    EXPECT_EQ(CountOf(pzEdge), uEdge);
    // Checked in both directions: neither the edge nor the trimmed surface gains a reference from
    // the link.
    EXPECT_EQ(CountOf(pzA), uA);
    EXPECT_EQ(pzEdge->GetTSurface(), pzA);

    // Taken silently out of the other list.
    pzB->AddTEdgeForVuqInternalUse(pzEdge);
    EXPECT_EQ(pzA->GetTEdgeListForVuqInternalUse().GetSize(), 0u);
    EXPECT_TRUE(pzB->IsSetTEdgeForVuqInternalUse(pzEdge));

    pzB->RemoveTEdgeForVuqInternalUse(pzEdge);
    EXPECT_TRUE(pzEdge->GetTSurface().IsNull());
    EXPECT_EQ(CountOf(pzEdge), uEdge);

    KxmBrepTEdgePtr pzSecond = Make<KxmBrepTEdge>();
    pzB->AddTEdgeForVuqInternalUse(pzEdge);
    pzB->AddTEdgeForVuqInternalUse(pzSecond);
    pzB->RemoveAllTEdgeForVuqInternalUse();
    EXPECT_EQ(pzB->GetTEdgeListForVuqInternalUse().GetSize(), 0u);
    EXPECT_TRUE(pzSecond->GetTSurface().IsNull());

    // A trimmed edge that goes leaves the list quietly.
    {
        // No reference comes with the list entry, so the edge is destroyed at the end of this
        // block and has to take itself off the list.
        KxmBrepTEdgePtr pzShort = Make<KxmBrepTEdge>();
        pzB->AddTEdgeForVuqInternalUse(pzShort);
    }
    EXPECT_EQ(pzB->GetTEdgeListForVuqInternalUse().GetSize(), 0u);
}

// Takes away the nearer sources so that the search must go on to the faces.
TEST_F(KxmBrepTSurfaceTest, ScopeComesFromBackNetOwnerScopeOrTheFirstFaceWithOne)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
    KxmBrepFacePtr pzLoose = Make<KxmBrepFace>();
    KxmBrepFacePtr pzPlaced = Make<KxmBrepFace>();
    pzTSurface->AddFace(pzLoose);
    pzTSurface->AddFace(pzPlaced);
    // Neither face is in a scope yet, so looking through the faces finds nothing.
    EXPECT_TRUE(pzTSurface->FindBelongingCompRepScope().IsNull());

    // The second face sits in the scope, but the trimmed surface is not indexed.
    pzScope->AddChildElement(pzPlaced);
    // The accessor is const, hence the cast. With the link detached and no owner scope set, the
    // faces are the only source left.
    const_cast<KxmCompRepBackNetRUH&>(pzTSurface->GetBackNetRUHForMoxInternalUse()).Detach(false);
    EXPECT_EQ(pzTSurface->GetCompRepBackNet(), nullptr);
    // The first face in the list has no scope, so the search must pass over it and take the second
    // one's.
    EXPECT_EQ(pzTSurface->FindBelongingCompRepScope(), pzScope);
    EXPECT_EQ(pzTSurface->FindBelongingCompRep(), pzRep);
}

// Deletes a trimmed surface that sits in a full volume and checks that each of its links is
// undone.
TEST_F(KxmBrepTSurfaceTest, DeletingATrimmedSurfaceDeletesItsSurfaceAndReleasesEverything)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    pzVolume->AddShell(pzShell);
    KxmBrepTFacePtr pzTFace = AddFaceTo(pzShell);
    KxmBrepFacePtr pzFace = pzTFace->GetFace();
    KxmBrepTSurfacePtr pzTSurface = pzFace->GetTSurface();
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    // Faces, surface and edge are linked before the volume joins the scope, so that one call
    // brings the whole structure in.
    pzTSurface->SetSurface(pzSurface);
    KxmBrepTEdgePtr pzEdge = Make<KxmBrepTEdge>();
    pzTSurface->AddTEdgeForVuqInternalUse(pzEdge);
    pzScope->AddChildElement(pzVolume);
    // Guards the test itself: unless the trimmed surface was entered in the scope, its absence
    // later would prove nothing.
    ASSERT_EQ(pzScope->GetTSurfaceList().GetSize(), 1u);
    // Drops the attach calls made while the volume joined.
    m_pzPlugin->m_vCalls.clear();

    const KxmObject* pSurface = pzSurface.Get();
    pzSurface.Release();
    // The local pointer keeps the object alive after its deletion, so its emptied links can still
    // be read below.
    pzTSurface->DeleteElement();
    EXPECT_TRUE(IsDestroyed(pSurface));
    EXPECT_TRUE(pzTSurface->GetSurface().IsNull());
    EXPECT_EQ(pzTSurface->GetFaceList().GetSize(), 0u);
    EXPECT_TRUE(pzFace->GetTSurface().IsNull());
    EXPECT_EQ(pzTSurface->GetTEdgeListForVuqInternalUse().GetSize(), 0u);
    EXPECT_TRUE(pzEdge->GetTSurface().IsNull());
    EXPECT_EQ(pzScope->GetTSurfaceList().GetSize(), 0u);
    EXPECT_EQ(pzTSurface->GetCompRepBackNet(), nullptr);
    // Both the loss of the faces and the explicit detach could take it out of the back net, but
    // the plug-in must hear of it once.
    EXPECT_EQ(m_pzPlugin->Count("-tsurface", pzTSurface.Get()), 1);
}

TEST_F(KxmBrepTSurfaceTest, MeshDataGoesToThePluginExactlyOnce)
{
    // Only the address matters; it stands in for a mesh and is passed along as an untyped pointer.
    int iMesh = 0;
    {
        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        pzTSurface->SetMeshDataForVuqInternalUse(&iMesh);
    }
    EXPECT_EQ(m_pzPlugin->Count("mesh", &iMesh), 1);
    // The trimmed surface never joined a back net, so there is no detach call beside the mesh
    // call.
    EXPECT_EQ(m_pzPlugin->m_vCalls.size(), 1u);

    // A failing plug-in is reported and destruction goes on.
    m_pzPlugin->m_bThrowOnFreeMesh = true;
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    const uint32_t uSurface = CountOf(pzSurface);
    {
        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        pzTSurface->SetSurface(pzSurface);
        pzTSurface->SetMeshDataForVuqInternalUse(&iMesh);
    }
    // The calls add up over the test: one from the first block and one from this.
    EXPECT_EQ(m_pzPlugin->Count("mesh", &iMesh), 2);
    // The count is back at its baseline although the plug-in threw, so the surface link was still
    // released.
    EXPECT_EQ(CountOf(pzSurface), uSurface);
    EXPECT_TRUE(pzSurface->GetTSurface().IsNull());

    // A face hands over its mesh the same way.
    m_pzPlugin->m_bThrowOnFreeMesh = false;
    int iFaceMesh = 0;
    {
        KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
        pzFace->SetMeshDataForVuqInternalUse(&iFaceMesh);
    }
    EXPECT_EQ(m_pzPlugin->Count("mesh", &iFaceMesh), 1);
}

// Stores and loads the same counters once in a plain archive and once in a memento.
TEST_F(KxmBrepTSurfaceTest, CountersTravelInMementosOnly)
{
    struct Case {
        uint32_t nMode;
        int32_t iExpectModify;
        int32_t iExpectAll;
        int nJoined;
    };
    // The last number is how many attach calls loading must cause: none for the plain archive, one
    // for the memento.
    const Case aCases[] = {{0, 0, 0, 0}, {KxmArchive::MODE_MEMENTO, 3, 1000, 1}};
    for (const Case& c : aCases) {
        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        pzTSurface->SetModifyNumbersForVuqInternalUse(3, 1000);
        KxuMemFile zFile(1024, nullptr);
        {
            // The inner block ends the storing archive before the file is read. Both archives use
            // the same mode bits and compact setting, as the reader has to take the writer's
            // branches.
            KxmArchive ar(&zFile, KxmArchive::MODE_STORE | c.nMode, 4096);
            ar.SetCompactMode(true);
            pzTSurface->SerializeContents(ar);
            ar.Close();
        }
        KxmBrepTSurfacePtr pzRead = Make<KxmBrepTSurface>();
        {
            // Storing leaves the position behind the written data, so the file has to be rewound
            // first.
            zFile.OnSeek(0, KxuFile::FROM_BEGIN);
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD | c.nMode, 4096);
            ar.SetCompactMode(true);
            pzRead->SerializeContents(ar);
            // Called by hand, since only the contents are loaded here. This is the step that tells
            // the plug-in about the joining.
            pzRead->OnPostSerialize(ar);
            // Everything written was read.
            EXPECT_ANY_THROW(ar.ReadByte());
        }
        EXPECT_EQ(pzRead->GetModifyNumberForVuqInternalUse(), c.iExpectModify);
        EXPECT_EQ(pzRead->GetAllModifyNumberForVuqInternalUse(), c.iExpectAll);
        EXPECT_EQ(m_pzPlugin->Count("+tsurface", pzRead.Get()), c.nJoined);
    }
}

} // namespace
} // namespace brep_test
} // namespace mox
