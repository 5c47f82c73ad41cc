/*
 * Tests shells, trimmed faces and faces through ring order, reference counts, recorded events and
 * plug-in calls. The first test drives one ring through insertion, rotation, moving and removal,
 * the second deletes a shell inside a full representation, and the third follows a face that lives
 * only through its uses. Steps within a test build on each other, so the state left by one
 * assertion is the starting point of the next. Counts are compared with a baseline taken earlier
 * in the same test.
 */
#include "mox_model/brep/KxmBrepShell.h"

#include "mox_model/rep/KxmBrepVolumeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace brep_test {
namespace {

class KxmBrepShellTest : public BrepTest {
protected:
    // Gives the expected ring as bare addresses, to be compared with MembersOf in one assertion.
    // The list holds pointers to the handles, so building it copies no handle and leaves the
    // reference counts alone.
    std::vector<const void*> Order(std::initializer_list<const KxmBrepTFacePtr*> il)
    {
        std::vector<const void*> v;
        for (const KxmBrepTFacePtr* ppz : il)
            v.push_back(ppz->Get());
        return v;
    }
};

TEST_F(KxmBrepShellTest, TrimmedFaceRingKeepsOrderAndOneReferencePerFace)
{
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    KxmBrepTFacePtr pzA = Make<KxmBrepTFace>(), pzB = Make<KxmBrepTFace>(), pzC = Make<KxmBrepTFace>();
    const uint32_t uAlone = CountOf(pzA);
    for (const KxmBrepTFacePtr* ppz : {&pzA, &pzB, &pzC})
        pzShell->AddTFace(*ppz);
    // One reference shows as a step of 2 in CountOf. The same step appears below as +4 for a face
    // with two uses and as -2 when a volume lets go of its shell.
    EXPECT_EQ(CountOf(pzA), uAlone + 2);
    KxmBrepTFacePtr pzD = Make<KxmBrepTFace>();
    pzShell->InsertTFace(pzB, pzD);
    EXPECT_EQ(MembersOf(pzShell->GetTFaceList()), Order({&pzA, &pzD, &pzB, &pzC}));
    pzShell->SetFirstTFaceAsRing(pzC);
    EXPECT_EQ(MembersOf(pzShell->GetTFaceList()), Order({&pzC, &pzA, &pzD, &pzB}));
    EXPECT_TRUE(pzShell->IsSetTFace(pzD));
    EXPECT_EQ(pzD->GetShell(), pzShell);

    // Moving to another shell keeps the reference; removing releases it.
    KxmBrepShellPtr pzOther = Make<KxmBrepShell>();
    pzOther->AddTFace(pzA);
    EXPECT_EQ(CountOf(pzA), uAlone + 2);
    // Adding A to the other shell took it out of this ring without an explicit removal, so D, B
    // and C remain.
    EXPECT_EQ(pzShell->GetTFaceList().GetSize(), 3u);
    pzOther->RemoveTFace(pzA);
    EXPECT_EQ(CountOf(pzA), uAlone);
    EXPECT_TRUE(pzA->GetShell().IsNull());

    const KxmObject* pD = pzD.Get();
    // With the handle gone the shell holds D alone, so emptying the ring must destroy it. The raw
    // pointer serves only as a key for IsDestroyed.
    pzD.Release();
    pzShell->RemoveAllTFace();
    EXPECT_EQ(pzShell->GetTFaceList().GetSize(), 0u);
    EXPECT_TRUE(IsDestroyed(pD));
    EXPECT_EQ(CountOf(pzB), uAlone);
    // Covers the call on a ring that is already empty.
    pzShell->RemoveAllTFace();

    KxmBrepTFacePtr pzNull;
    // Each row gives the assertion text, the operation expected in the error and the call. The
    // first row calls AddTFace yet expects InsertTFace, where the check sits; B is in no shell by
    // now, so the last two rows fail on membership.
    const RejectedCall aCalls[] = {
        {"!pzTFace.IsNull()", "KxmBrepShell::InsertTFace", [&] { pzShell->AddTFace(pzNull); }},
        {"!pzTFace.IsNull()", "KxmBrepShell::IsSetTFace", [&] { pzShell->IsSetTFace(pzNull); }},
        {"IsSetTFace(pzTFace)", "KxmBrepShell::RemoveTFace", [&] { pzShell->RemoveTFace(pzB); }},
        {"IsSetTFace(pzTFace)", "KxmBrepShell::SetFirstTFaceAsRing", [&] { pzShell->SetFirstTFaceAsRing(pzB); }},
    };
    for (const RejectedCall& c : aCalls)
        ExpectThrowText(c.fnCall, c.acText, c.acOperation);
}

TEST_F(KxmBrepShellTest, DeletingAShellDeletesItsTrimmedFacesThenLeavesVolumeAndBackNet)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    pzVolume->AddShell(pzShell);
    std::vector<const KxmObject*> vTFaces;
    // Only addresses are kept, so no handle of the test keeps the trimmed faces alive.
    for (int i = 0; i < 3; ++i)
        vTFaces.push_back(AddFaceTo(pzShell).Get());
    pzScope->AddChildElement(pzVolume);
    const uint32_t uShell = CountOf(pzShell);
    // Drops what was recorded while building, so that only the deletion is judged.
    m_zEvents.m_vEvents.clear();
    m_pzPlugin->m_vCalls.clear();

    pzShell->DeleteElement();
    // First to last.
    std::vector<const KxmObject*> vDeleted;
    // Either deletion event counts. Matches are collected in event order, so the comparison below
    // fails on a wrong order, a missing face or a face reported twice.
    for (const auto& e : m_zEvents.m_vEvents) {
        if (e.first == KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR || e.first == KXM_MODEL_EVENT_OBJECT_DELETED) {
            for (const KxmObject* p : vTFaces) {
                if (e.second == p)
                    vDeleted.push_back(p);
            }
        }
    }
    EXPECT_EQ(vDeleted, vTFaces);
    EXPECT_EQ(pzVolume->GetShellList().GetSize(), 0u);
    // Only the volume's reference is gone: the back net held none, and the test's handle keeps the
    // shell alive for the checks that follow.
    EXPECT_EQ(CountOf(pzShell), uShell - 2);
    EXPECT_EQ(pzShell->GetCompRepBackNet(), nullptr);
    EXPECT_EQ(pzScope->GetShellList().GetSize(), 0u);
    EXPECT_EQ(m_pzPlugin->Count("-shell", pzShell.Get()), 1);
    EXPECT_TRUE(pzShell->FindBelongingCompRepScope().IsNull());
}

TEST_F(KxmBrepShellTest, FaceUsesHoldTheFaceAndAnIsolatedFaceTakesNone)
{
    KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
    KxmBrepTFacePtr pzT1 = Make<KxmBrepTFace>(), pzT2 = Make<KxmBrepTFace>();
    const uint32_t uFace = CountOf(pzFace);
    pzFace->AddTFace(pzT1);
    pzFace->InsertTFace(pzT1, pzT2);
    EXPECT_EQ(CountOf(pzFace), uFace + 4);
    EXPECT_EQ(MembersOf(pzFace->GetTFaceList()), Order({&pzT2, &pzT1}));
    EXPECT_TRUE(pzFace->IsSetTFace(pzT1));
    // The ring is T2, T1, so the step after T1 wraps round to T2.
    EXPECT_EQ(pzT1->GetNextUserAsRingForMoxInternalUse().Get(), pzT2.Get());
    EXPECT_EQ(pzT2->GetNextUserAsRingForMoxInternalUse().Get(), pzT1.Get());
    EXPECT_EQ(pzFace->GetObjectTypeCode(), 6);
    EXPECT_EQ(pzT1->GetObjectTypeCode(), 7);

    // Deleting a trimmed face leaves it on its face until it is destroyed.
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    pzShell->AddTFace(pzT2);
    pzT2->DeleteElement();
    EXPECT_TRUE(pzT2->GetShell().IsNull());
    EXPECT_EQ(pzT2->GetFace(), pzFace);
    // The handle was the last reference, and destroying the trimmed face takes it out of the
    // face's ring, leaving T1.
    pzT2.Release();
    EXPECT_EQ(pzFace->GetTFaceList().GetSize(), 1u);

    // The last use goes: nothing else holds the face.
    const KxmObject* pFace = pzFace.Get();
    pzFace.Release();
    m_zEvents.m_vEvents.clear();
    pzT1->RemoveFromFace();
    EXPECT_TRUE(IsDestroyed(pFace));
    EXPECT_TRUE(pzT1->GetFace().IsNull());
    // Removing a trimmed face that has no face is allowed and changes nothing.
    pzT1->RemoveFromFace();
    EXPECT_TRUE(pzT1->FindBelongingCompRepScope().IsNull());

    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmBrepFacePtr pzIsolated = Make<KxmBrepFace>();
    // A face put directly into the scope, without a trimmed face, becomes isolated and refuses
    // uses from then on.
    pzRep->GetCompRepScope()->AddChildElement(pzIsolated);
    EXPECT_TRUE(pzIsolated->IsIsolatedFace());
    EXPECT_EQ(pzIsolated->FindBelongingCompRep(), pzRep);
    ExpectThrowText([&] { pzIsolated->AddTFace(pzT1); }, "!IsIsolatedFace()", "KxmBrepFace::InsertTFace");
    EXPECT_TRUE(pzT1->GetFace().IsNull());
}

} // namespace
} // namespace brep_test
} // namespace mox
