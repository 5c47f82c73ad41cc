/*
 * Implements a shell as a node with three links: up to its volume, down to a ring of trimmed
 * faces, and across to the back net of a representation. Ring operations work on the hook embedded
 * in each trimmed face, so the ring and the face's own view of its shell change together. Upward
 * questions look for a scope first and derive the representation from it. Archiving runs in
 * phases, contents, relations and then the post-serialize step, with the back-net hook taking part
 * only when MogIsBackNetArchived allows it.
 */
#include "mox_model/brep/KxmBrepShell.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepShell, KxmElement)

KxmBrepShell::KxmBrepShell()
    : KxmElement(),
      m_zVolumeRUH(this),
      m_zTFaceListRUH(this),
      m_zBackNetRUH(this),
      m_iOpenClose(-1),
      m_aiReserved{-1, -1},
      m_aiUserValue{0, 0}
{
}

// The members go in reverse order: back net, trimmed faces, volume.
KxmBrepShell::~KxmBrepShell() = default;

void KxmBrepShell::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepShell::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // The order of this list is the archive layout, so changing it would make existing
        // archives read back wrongly. One call serves both directions, which is why the loop runs
        // over addresses of the members.
        for (int32_t* piValue : {&m_iOpenClose, &m_aiReserved[0], &m_aiReserved[1]})
            MogSerializeCompactInt32(ar, *piValue);
    });
}

void KxmBrepShell::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepShell::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zVolumeRUH.Serialize(ar);
        m_zTFaceListRUH.Serialize(ar);
        // The condition has to come out the same on writing and on reading, or everything behind
        // the hook in the stream would be misread.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepShell)))
            m_zBackNetRUH.Serialize(ar);
    });
}

void KxmBrepShell::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepShell::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        // Uses the same test as SerializeRelations, so the plug-in hears only of shells whose hook
        // took part in the archive.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepShell)))
            GetObjectPlugin()->OnPostAttachShellToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

void KxmBrepShell::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepShell::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmElement::OnPreDeleteThisWithoutThrowEvent();
        // The call does not depend on whether the back-net hook is attached.
        GetObjectPlugin()->OnPreDetachShellFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepShell::GetObjectTypeCode() const
{
    return 8;
}

bool KxmBrepShell::CanHavePersistId() const
{
    return true;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepShell::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepShell::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepShell::OnDeleteElement()
{
    KXU_GUARD("KxmBrepShell::OnDeleteElement", [&] {
        // All collected before the first goes: deleting one changes the ring.
        m_zTFaceListRUH.DeleteAllMembers();
        // The volume gives up its reference here. As long as the back-net hook stays attached,
        // FindBelongingCompRepScope still finds a scope without a volume.
        m_zVolumeRUH.Detach(true);
        // Tells the plug-in, unlinks and sends event 9; no reference.
        m_zBackNetRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepShell::GetCompRepElementKind() const
{
    return KXM_COMP_REP_SHELL;
}

KxmCompRepBackNetRUH* KxmBrepShell::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepShell::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepShell::FindBelongingCompRepScope", [&] {
        if (m_zBackNetRUH.IsAttached())
            return MogGetBackNetScope(m_zBackNetRUH);
        // A shell not yet in the back net passes the question up to its volume. The pair is the
        // list hook inside the volume, hence the step through GetOwner.
        const KxmBrepVolumeShellListRUH* pList = m_zVolumeRUH.GetPairRUH();
        if (pList != nullptr)
            return pList->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepShell::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    // Appends to the caller's vector and leaves earlier entries alone. Only the next level is
    // given; what lies below a trimmed face has to be asked of that face.
    for (const KxmSmartPtr<KxmBrepTFace>& pzTFace : m_zTFaceListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzTFace));
}

void KxmBrepShell::AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    // A null position means the end of the ring. A null face is caught by the assertion in
    // InsertTFace and reported under that name.
    KXU_GUARD("KxmBrepShell::AddTFace", [&] { InsertTFace(KxmSmartPtr<KxmBrepTFace>(), pzTFace); });
}

void KxmBrepShell::InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepShell::InsertTFace", [&] {
        KXU_ASSERT(!pzTFace.IsNull());
        // With a ring of A, B, C, inserting D before B gives A, D, B, C, while a null position
        // would give A, B, C, D.
        KxmBrepTFaceShellRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetShellRUHForMoxInternalUse();
        m_zTFaceListRUH.Insert(pzPosRUH, &pzTFace->GetShellRUHForMoxInternalUse());
    });
}

bool KxmBrepShell::IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const
{
    return KXU_GUARD("KxmBrepShell::IsSetTFace", [&] {
        KXU_ASSERT(!pzTFace.IsNull());
        return m_zTFaceListRUH.IsMember(&pzTFace->GetShellRUHForMoxInternalUse());
    });
}

void KxmBrepShell::RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepShell::RemoveTFace", [&] {
        // Detach works on the face's own hook and knows nothing of this shell, so without this
        // check a face of another shell would be taken out of that one. A null face already fails
        // inside IsSetTFace.
        KXU_ASSERT(IsSetTFace(pzTFace));
        pzTFace->GetShellRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepShell::RemoveAllTFace()
{
    // May be called on an empty ring, which stays empty.
    KXU_GUARD("KxmBrepShell::RemoveAllTFace", [&] { m_zTFaceListRUH.RemoveAll(true); });
}

void KxmBrepShell::SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepShell::SetFirstTFaceAsRing", [&] {
        KXU_ASSERT(IsSetTFace(pzTFace));
        // Turns the ring without changing its cyclic order: A, D, B, C with C made first becomes
        // C, A, D, B.
        m_zTFaceListRUH.SetFirstAsRing(&pzTFace->GetShellRUHForMoxInternalUse());
    });
}

KxmSmartPtr<KxmBrepVolume> KxmBrepShell::GetVolume() const
{
    return m_zVolumeRUH.GetPair();
}

KxmSmartPtr<KxmCompRep> KxmBrepShell::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepShell::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

void KxmBrepShell::SetOpenCloseForVuqInternalUse(int32_t iState)
{
    KXU_GUARD("KxmBrepShell::SetOpenCloseForVuqInternalUse", [&] {
        // Comes before the assignment, while the old state is still in place.
        PrepareChange();
        m_iOpenClose = iState;
    });
}

int32_t KxmBrepShell::GetReservedForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepShell::GetReservedForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiReserved, iIndex); });
}

void KxmBrepShell::SetReservedForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepShell::SetReservedForVuqInternalUse", [&] {
        PrepareChange();
        MogUserValueAt(m_aiReserved, iIndex) = iValue;
    });
}

int32_t KxmBrepShell::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepShell::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepShell::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // There is no PrepareChange here, unlike for the reserved values: user values are not
    // archived, so setting one is not a change to the model.
    KXU_GUARD("KxmBrepShell::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
