/*
 * Exercises a volume through its public calls and checks four things: ring order, raw reference
 * counts, recorded model events and recorded plug-in calls. The fixture supplies a session and up
 * to three shells that it holds itself, so a test must drop the fixture's pointer before a shell
 * can die. Tests clear the recorded events before the step they examine, because destruction is
 * judged by events seen since then. The later tests place volumes in a scope, delete or destroy
 * them, and pass them through memory archives to compare exact bytes.
 */
#include "mox_model/rep/KxmBrepVolume.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Keeps its own pointers to the volume and the shells beside the references the volume takes. A
// shell removed from the volume therefore survives until the matching member is released as well.
class KxmBrepVolumeTest : public BrepTest {
protected:
    // A volume with shells a, b, c.
    void MakeThree()
    {
        m_pzVolume = Make<KxmBrepVolume>();
        // Walks over the addresses of the members so that each one is filled in place; appending
        // in this sequence gives the ring A B C.
        for (KxmBrepShellPtr* ppz : {&m_pzA, &m_pzB, &m_pzC}) {
            *ppz = Make<KxmBrepShell>();
            m_pzVolume->AddShell(*ppz);
        }
    }
    // Builds the expected order as raw addresses, the form MembersOf returns. It takes pointers to
    // the smart pointers, so no copy is made that would alter a reference count.
    std::vector<const void*> Order(std::initializer_list<const KxmBrepShellPtr*> il)
    {
        std::vector<const void*> v;
        for (const KxmBrepShellPtr* ppz : il)
            v.push_back(ppz->Get());
        return v;
    }

    KxmBrepVolumePtr m_pzVolume;
    KxmBrepShellPtr m_pzA, m_pzB, m_pzC;
};

// A replaced holder goes with its last reference; a reader keeps its own.
TEST_F(KxmBrepVolumeTest, BspTreeHolderIsCounted)
{
    struct Holder : KxuRefCountPointeeBase {
        explicit Holder(int* pn) : pnGone(pn) {}
        // The destructor bumps a counter outside the object, so the test can tell that a holder is
        // gone without touching it.
        ~Holder() override { ++*pnGone; }
        int* pnGone;
    };
    int nGone = 0;
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    pzVolume->SetBspTreeHolderForVuqInternalUse(new Holder(&nGone));
    {
        KxuRefCountPtr<KxuRefCountPointeeBase> pzRead = pzVolume->GetBspTreeHolderForVuqInternalUse();
        // One reference belongs to the volume and one to pzRead.
        EXPECT_EQ(2u, pzRead->GetRefCount());
        // Replacing the holder takes the first one from 2 references to 1, so it is still alive
        // through pzRead.
        pzVolume->SetBspTreeHolderForVuqInternalUse(new Holder(&nGone));
        EXPECT_EQ(0, nGone);
    }
    // The end of the block dropped pzRead, the first holder's last reference. The second holder is
    // still with the volume.
    EXPECT_EQ(1, nGone);
    // Setting null releases the second holder, whose sole owner was the volume, and the counter
    // reaches 2.
    pzVolume->SetBspTreeHolderForVuqInternalUse(nullptr);
    EXPECT_EQ(2, nGone);
}

TEST_F(KxmBrepVolumeTest, NewVolumeIsDetachedWithItsDefaults)
{
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    EXPECT_EQ(pzVolume->GetShellList().GetSize(), 0u);
    EXPECT_EQ(pzVolume->GetValueForVuqInternalUse(), -1);
    EXPECT_EQ(pzVolume->GetDummyForVuqInternalUse(0), 0);
    EXPECT_EQ(pzVolume->GetDummyForVuqInternalUse(1), 0);
    EXPECT_TRUE(pzVolume->GetBspTreeHolderForVuqInternalUse().IsNull());
    EXPECT_EQ(pzVolume->GetObjectTypeCode(), 9);
    EXPECT_TRUE(pzVolume->IsBrepElement());
    EXPECT_TRUE(pzVolume->FindBelongingCompRepScope().IsNull());
    EXPECT_TRUE(pzVolume->FindBelongingCompRep().IsNull());
    EXPECT_EQ(pzVolume->GetCompRepBackNet(), nullptr);
    // Index 2 is the first one past the two slots and must fail the range check.
    EXPECT_THROW(pzVolume->GetDummyForVuqInternalUse(2), KxuRuntimeError);
    // Before an undo step drops it, the plug-in hears that it leaves.
    pzVolume->OnPreDeleteThisWithoutThrowEvent();
    // The volume never joined a back net here, so the notice does not depend on membership.
    EXPECT_EQ(m_pzPlugin->Count("-volume", pzVolume.Get()), 1);
    // Created by class name through the runtime class.
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmBrepVolume)->GetBaseClass(), KXM_RUNTIME_CLASS(KxmCompRepChildElement));
    // A shell derives straight from KxmElement and not from the comp-rep child class, so it finds
    // its scope by way of its volume.
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmBrepShell)->GetBaseClass(), KXM_RUNTIME_CLASS(KxmElement));
}

TEST_F(KxmBrepVolumeTest, RingOrderFollowsInsertAddAndRotation)
{
    MakeThree();
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzA, &m_pzB, &m_pzC}));

    KxmBrepShellPtr pzS = Make<KxmBrepShell>();
    // The new shell goes before the given position: A B C with S before B becomes A S B C.
    m_pzVolume->InsertShell(m_pzB, pzS);
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzA, &pzS, &m_pzB, &m_pzC}));

    // A shell already in the volume stays where it is, whatever the position.
    const uint32_t uCount = CountOf(m_pzA);
    // For a new shell this would mean the end of the ring, yet A keeps its first place.
    m_pzVolume->AddShell(m_pzA);
    m_pzVolume->InsertShell(m_pzC, m_pzA);
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzA, &pzS, &m_pzB, &m_pzC}));
    EXPECT_EQ(m_pzVolume->GetShellList().GetSize(), 4u);
    // The repeated calls took no further reference on A.
    EXPECT_EQ(CountOf(m_pzA), uCount);

    // Rotation moves the start and not the members: A S B C read from C is C A S B.
    m_pzVolume->SetFirstShellAsRing(m_pzC);
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzC, &m_pzA, &pzS, &m_pzB}));
    EXPECT_EQ(m_pzVolume->GetShellList().GetSize(), 4u);
    // C is already first, so the second call must leave the order as it is.
    m_pzVolume->SetFirstShellAsRing(m_pzC);
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzC, &m_pzA, &pzS, &m_pzB}));

    KxmBrepVolumePtr pzOne = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzOnly = Make<KxmBrepShell>();
    pzOne->AddShell(pzOnly);
    // A ring of one member is the smallest case: the start is already right and the ring must stay
    // intact.
    pzOne->SetFirstShellAsRing(pzOnly);
    EXPECT_EQ(MembersOf(pzOne->GetShellList()), Order({&pzOnly}));
}

TEST_F(KxmBrepVolumeTest, TheVolumeHoldsOneReferenceOnEachShell)
{
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    // Counts are compared with this starting value, so the test does not depend on what a lone
    // shell's header count is.
    const uint32_t uAlone = CountOf(pzShell);
    pzVolume->AddShell(pzShell);
    // The raw header count rises by 2 when the volume takes the shell, and RemoveShell below
    // brings it down by the same 2.
    EXPECT_EQ(CountOf(pzShell), uAlone + 2);
    EXPECT_TRUE(pzVolume->IsSetShell(pzShell));
    EXPECT_EQ(pzShell->GetVolume(), pzVolume);

    // Moving to another volume keeps the one reference.
    KxmBrepVolumePtr pzOther = Make<KxmBrepVolume>();
    // No pointer to this shell is kept, so it lives through the volume's reference. It makes the
    // target ring non-empty before the move.
    pzOther->AddShell(Make<KxmBrepShell>());
    // The shell is added without being removed from pzVolume first; the ring takes it out of the
    // old volume itself.
    pzOther->AddShell(pzShell);
    EXPECT_EQ(CountOf(pzShell), uAlone + 2);
    EXPECT_EQ(pzVolume->GetShellList().GetSize(), 0u);
    // The two members are the unnamed shell and the one that moved.
    EXPECT_EQ(pzOther->GetShellList().GetSize(), 2u);
    EXPECT_FALSE(pzVolume->IsSetShell(pzShell));
    EXPECT_TRUE(pzOther->IsSetShell(pzShell));

    pzOther->RemoveShell(pzShell);
    // Back to the starting count, so neither the move nor the removal left a reference behind.
    EXPECT_EQ(CountOf(pzShell), uAlone);
    EXPECT_EQ(pzOther->GetShellList().GetSize(), 1u);
    EXPECT_TRUE(pzShell->GetVolume().IsNull());
}

TEST_F(KxmBrepVolumeTest, RemovingTheLastReferenceDestroysTheShell)
{
    MakeThree();
    // The raw address stays usable after the release below because the volume still holds the
    // shell. Once the shell is destroyed, it serves for comparison alone.
    KxmBrepShell* pB = m_pzB.Get();
    m_pzB.Release();
    // IsDestroyed counts events since this point, so an earlier event at a reused address cannot
    // mislead it.
    m_zEvents.m_vEvents.clear();
    // The argument's reference goes with the call; the volume's was the last.
    m_pzVolume->RemoveShell(KxmBrepShellPtr(pB));
    EXPECT_TRUE(IsDestroyed(pB));
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), Order({&m_pzA, &m_pzC}));

    // RemoveAllShell releases the rest; shells held elsewhere survive.
    const KxmObject* pC = m_pzC.Get();
    // C is now held by the volume alone, while A is still held by the fixture; the checks below
    // expect opposite fates for them.
    m_pzC.Release();
    m_pzVolume->RemoveAllShell();
    EXPECT_EQ(m_pzVolume->GetShellList().GetSize(), 0u);
    EXPECT_TRUE(IsDestroyed(pC));
    EXPECT_FALSE(IsDestroyed(m_pzA.Get()));
    EXPECT_TRUE(m_pzA->GetVolume().IsNull());
}

TEST_F(KxmBrepVolumeTest, RejectedCallsChangeNothing)
{
    MakeThree();
    KxmBrepVolumePtr pzOther = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzForeign = Make<KxmBrepShell>();
    // The foreign shell belongs to a volume, just not to the one under test, so the membership
    // checks must compare volumes and not merely look for one.
    pzOther->AddShell(pzForeign);
    const KxmBrepShellPtr pzNull;
    const auto vBefore = MembersOf(m_pzVolume->GetShellList());

    KxmBrepShellPtr pzNew = Make<KxmBrepShell>();
    // Each row gives the failing check's text and the operation it is logged under. The first row
    // calls AddShell but expects InsertShell, where the null check sits. The last row passes a
    // valid new shell with a position from another volume, so the refusal comes from the ring and
    // not from a null check.
    const RejectedCall aCalls[] = {
        {"!pzShell.IsNull()", "KxmBrepVolume::InsertShell", [&] { m_pzVolume->AddShell(pzNull); }},
        {"!pzShell.IsNull()", "KxmBrepVolume::InsertShell", [&] { m_pzVolume->InsertShell(m_pzA, pzNull); }},
        {"!pzShell.IsNull()", "KxmBrepVolume::IsSetShell", [&] { m_pzVolume->IsSetShell(pzNull); }},
        {"!pzShell.IsNull()", "KxmBrepVolume::RemoveShell", [&] { m_pzVolume->RemoveShell(pzNull); }},
        {"!pzShell.IsNull()", "KxmBrepVolume::SetFirstShellAsRing", [&] { m_pzVolume->SetFirstShellAsRing(pzNull); }},
        {"IsSetShell(pzShell)", "KxmBrepVolume::RemoveShell", [&] { m_pzVolume->RemoveShell(pzForeign); }},
        {"IsSetShell(pzShell)", "KxmBrepVolume::SetFirstShellAsRing",
         [&] { m_pzVolume->SetFirstShellAsRing(pzForeign); }},
        {"pzPos == NULL || pzPos->m_pzPairRUH == this", "KxmBrepVolume::InsertShell",
         [&] { m_pzVolume->InsertShell(pzForeign, pzNew); }},
    };
    for (const RejectedCall& c : aCalls)
        ExpectThrowText(c.fnCall, c.acText, c.acOperation);

    // Compared once after all eight calls: the order is unchanged, pzNew has no volume and the
    // foreign shell is still with its own.
    EXPECT_EQ(MembersOf(m_pzVolume->GetShellList()), vBefore);
    EXPECT_TRUE(pzNew->GetVolume().IsNull());
    EXPECT_TRUE(pzOther->IsSetShell(pzForeign));
}

TEST_F(KxmBrepVolumeTest, ScopeAndRepresentationAreFoundFromVolumeShellAndTrimmedFace)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    // Volume, shell and trimmed face are linked before any scope is involved, so the lookups below
    // walk up to a volume that has no owner and return null.
    pzVolume->AddShell(pzShell);
    KxmBrepTFacePtr pzTFace = AddFaceTo(pzShell);
    EXPECT_TRUE(pzShell->FindBelongingCompRepScope().IsNull());
    EXPECT_TRUE(pzTFace->FindBelongingCompRep().IsNull());

    // This single call gives the volume its owner and also indexes everything beneath it.
    pzScope->AddChildElement(pzVolume);
    EXPECT_EQ(pzVolume->FindBelongingCompRepScope(), pzScope);
    EXPECT_EQ(pzVolume->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzShell->FindBelongingCompRepScope(), pzScope);
    EXPECT_EQ(pzShell->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzTFace->FindBelongingCompRep(), pzRep);
    EXPECT_EQ(pzShell->GetElementOwnerScope(), pzScope);
    // Joining the scope indexed the volume and what lies below it.
    EXPECT_EQ(pzVolume->GetCompRepBackNet(), static_cast<KxmCompRepBackNet*>(pzScope.Get()));
    EXPECT_EQ(pzShell->GetCompRepBackNet(), static_cast<KxmCompRepBackNet*>(pzScope.Get()));
    EXPECT_EQ(pzScope->GetVolumeList().GetSize(), 1u);
    EXPECT_EQ(pzScope->GetShellList().GetSize(), 1u);
    EXPECT_EQ(pzScope->GetFaceList().GetSize(), 1u);
    // The trimmed surface was never added to the scope; it is indexed because the face on it is
    // used by a trimmed face in the shell.
    EXPECT_EQ(pzScope->GetTSurfaceList().GetSize(), 1u);
    EXPECT_EQ(m_pzPlugin->Count("+volume", pzVolume.Get()), 1);
    EXPECT_EQ(m_pzPlugin->Count("+shell", pzShell.Get()), 1);

    // A shell added later joins the back net through its volume.
    KxmBrepShellPtr pzLater = Make<KxmBrepShell>();
    pzVolume->AddShell(pzLater);
    EXPECT_EQ(pzLater->GetCompRepBackNet(), static_cast<KxmCompRepBackNet*>(pzScope.Get()));
    // The first shell plus the late one, which was added to the volume and not to the scope.
    EXPECT_EQ(pzScope->GetShellList().GetSize(), 2u);
}

TEST_F(KxmBrepVolumeTest, AVolumeInAScopeButNotIndexedHasAScopeAndNoBackNet)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    pzScope->AddChildElement(pzVolume);
    // Take it out of the index only, the way an undo of the indexing would.
    const_cast<KxmCompRepBackNetRUH&>(pzVolume->GetBackNetRUHForMoxInternalUse()).Detach(false);
    // The two upward links part ways here: the index no longer knows the volume, while the scope's
    // child list still owns it.
    EXPECT_EQ(pzVolume->GetCompRepBackNet(), nullptr);
    EXPECT_EQ(pzVolume->FindBelongingCompRepScope(), pzScope);
    EXPECT_EQ(pzVolume->FindBelongingCompRep(), pzRep);
}

TEST_F(KxmBrepVolumeTest, DeletingAVolumeDeletesShellsAndTrimmedFacesAndLeavesScopeAndBackNet)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    // Collects raw addresses, so that the list itself keeps nothing alive. Each of the 2 shells
    // adds itself and 2 pairs of trimmed face and face, which makes 2 * (1 + 2 * 2) = 10 objects.
    std::vector<const KxmObject*> vGone;
    for (int i = 0; i < 2; ++i) {
        KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
        pzVolume->AddShell(pzShell);
        vGone.push_back(pzShell.Get());
        for (int j = 0; j < 2; ++j) {
            KxmBrepTFacePtr pzTFace = AddFaceTo(pzShell);
            vGone.push_back(pzTFace.Get());
            vGone.push_back(pzTFace->GetFace().Get());
        }
    }
    // Added once the structure is complete, so the scope must index all of it in one step; 2
    // shells with 2 faces each give the 2 and 4 checked next.
    pzScope->AddChildElement(pzVolume);
    ASSERT_EQ(pzScope->GetShellList().GetSize(), 2u);
    ASSERT_EQ(pzScope->GetFaceList().GetSize(), 4u);
    m_zEvents.m_vEvents.clear();
    // Drops the notices sent on joining, so the calls examined below all come from the deletion.
    m_pzPlugin->m_vCalls.clear();

    // The loop's smart pointers are gone by now, so no local pointer keeps the shells, trimmed
    // faces or faces alive.
    pzVolume->DeleteElement();
    for (const KxmObject* p : vGone)
        EXPECT_TRUE(IsDestroyed(p));
    EXPECT_EQ(pzScope->GetChildElementList().GetSize(), 0u);
    EXPECT_EQ(pzScope->GetVolumeList().GetSize(), 0u);
    EXPECT_EQ(pzScope->GetShellList().GetSize(), 0u);
    EXPECT_EQ(pzScope->GetFaceList().GetSize(), 0u);
    EXPECT_EQ(pzVolume->GetShellList().GetSize(), 0u);
    EXPECT_EQ(pzVolume->GetCompRepBackNet(), nullptr);
    EXPECT_TRUE(pzVolume->FindBelongingCompRepScope().IsNull());
    // The shells left the back net before the volume did.
    ASSERT_GE(m_pzPlugin->m_vCalls.size(), 3u);
    EXPECT_EQ(m_pzPlugin->Count("-volume", pzVolume.Get()), 1);
    // The volume leaves after its shells, so its notice must be the last call of all.
    EXPECT_EQ(m_pzPlugin->m_vCalls.back().first, "-volume");
    // Still alive through the test's pointer.
    EXPECT_FALSE(IsDestroyed(pzVolume.Get()));
}

// Contrast with DeleteElement: here the volume merely loses its last reference, and each shell
// lives or dies by who else holds it.
TEST_F(KxmBrepVolumeTest, DestroyingAVolumeOnlyReleasesItsShells)
{
    KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
    KxmBrepShellPtr pzKept = Make<KxmBrepShell>();
    KxmBrepShellPtr pzLoose = Make<KxmBrepShell>();
    pzVolume->AddShell(pzKept);
    pzVolume->AddShell(pzLoose);
    const KxmObject* pLoose = pzLoose.Get();
    const KxmObject* pVolume = pzVolume.Get();
    pzLoose.Release();
    // Taken while the volume still holds the shell, so the count must be 2 lower once the volume
    // is gone.
    const uint32_t uKept = CountOf(pzKept);
    m_zEvents.m_vEvents.clear();
    // Dropping the last pointer runs the destructor, whose shell ring releases both shells; the
    // loose one has no other holder and goes too.
    pzVolume.Release();
    EXPECT_TRUE(IsDestroyed(pVolume));
    EXPECT_TRUE(IsDestroyed(pLoose));
    EXPECT_FALSE(IsDestroyed(pzKept.Get()));
    EXPECT_EQ(CountOf(pzKept), uKept - 2);
    EXPECT_TRUE(pzKept->GetVolume().IsNull());
}

TEST_F(KxmBrepVolumeTest, ArchivedValueAndBackNetNotificationFollowTheArchiveKind)
{
    // The tail is the value's compact form: 7 fits in one byte, while 300 is 0x12C and becomes the
    // escape byte 0xFF followed by 2C 01 00 00, lowest byte first. The value -1 gives the escape
    // byte and four more 0xFF. The last field is the number of plug-in notices expected after
    // loading.
    struct Case {
        uint32_t nMode;
        int32_t iValue;
        Bytes vTail;
        int nJoined;
    };
    // A file archive without schemas is older than 50: no back-net notice.
    const Case aCases[] = {
        {0, -1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {0, 7, {0x07}, 0},
        {KxmArchive::MODE_MEMENTO, 300, {0xFF, 0x2C, 0x01, 0x00, 0x00}, 1},
    };
    for (const Case& c : aCases) {
        KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
        pzVolume->SetValueForVuqInternalUse(c.iValue);
        // A non-zero dummy is set before storing, so that the 0 read back later proves it was left
        // out of the archive.
        pzVolume->SetDummyForVuqInternalUse(0, 5);
        KxuMemFile zFile(1024, nullptr);
        {
            KxmArchive ar(&zFile, KxmArchive::MODE_STORE | c.nMode, 4096);
            ar.SetCompactMode(true);
            pzVolume->SerializeContents(ar);
            ar.Close();
        }
        const Bytes vBytes = QrvFileBytes(zFile);
        ASSERT_GE(vBytes.size(), c.vTail.size());
        // The base class writes its contents first, so the comparison covers the end of the
        // stream, where the volume's own value lies.
        EXPECT_EQ(Bytes(vBytes.end() - c.vTail.size(), vBytes.end()), c.vTail) << c.iValue;

        KxmBrepVolumePtr pzRead = Make<KxmBrepVolume>();
        {
            zFile.OnSeek(0, KxuFile::FROM_BEGIN);
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD | c.nMode, 4096);
            // Must match the setting used for storing, or the value would be read in a different
            // form from the one written.
            ar.SetCompactMode(true);
            pzRead->SerializeContents(ar);
            // Called directly after the contents, with no relations loaded. The notice thus
            // depends on the kind of archive and not on the volume really being in a back net.
            pzRead->OnPostSerialize(ar);
        }
        EXPECT_EQ(pzRead->GetValueForVuqInternalUse(), c.iValue);
        // The dummies are never archived.
        EXPECT_EQ(pzRead->GetDummyForVuqInternalUse(0), 0);
        EXPECT_EQ(m_pzPlugin->Count("+volume", pzRead.Get()), c.nJoined) << c.iValue;
    }
}

TEST_F(KxmBrepVolumeTest, ShellArchivesItsThreeValuesAndIsFoundByKindAndCode)
{
    KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
    EXPECT_EQ(pzShell->GetObjectTypeCode(), 8);
    EXPECT_TRUE(pzShell->CanHavePersistId());
    KxuMemFile zFile(1024, nullptr);
    {
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(true);
        pzShell->SerializeContents(ar);
        ar.Close();
    }
    const Bytes vBytes = QrvFileBytes(zFile);
    // Three times -1 as the escape byte and four bytes.
    const Bytes vTail = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Checked before the subtraction below, which would otherwise step in front of the vector's
    // start.
    ASSERT_GE(vBytes.size(), vTail.size());
    EXPECT_EQ(Bytes(vBytes.end() - vTail.size(), vBytes.end()), vTail);

    // A cut stream fails instead of inventing a value.
    KxuMemFile zCut(1024, nullptr);
    // Leaving off 2 bytes cuts into the third value: its escape byte promises four bytes and two
    // remain.
    zCut.OnWrite(vBytes.data(), vBytes.size() - 2);
    zCut.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmBrepShellPtr pzRead = Make<KxmBrepShell>();
    // The archive is created inside the block, so it is gone before zCut whether or not the load
    // throws.
    EXPECT_ANY_THROW({
        KxmArchive ar(&zCut, KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(true);
        pzRead->SerializeContents(ar);
    });
}

} // namespace
} // namespace brep_test
} // namespace mox
