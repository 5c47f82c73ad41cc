/*
 * Ties a comp-rep scope above to a ring of shells below. Two separate upward links are kept: the
 * owner known to the base class, from which scope and representation are looked up, and the
 * back-net hook, which serves the scope's index. Shell calls pass the shell's own volume hook to
 * the ring, which does the relinking. The archive hooks test one shared condition for the back-net
 * link, so that what is stored, read and announced agrees. Work that can fail runs in KXU_GUARD
 * under the name that a failure is logged with.
 */
#include "mox_model/rep/KxmBrepVolume.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepVolume, KxmCompRepChildElement)

KxmBrepVolume::KxmBrepVolume()
    : KxmCompRepChildElement(), m_zShellListRUH(this), m_zBackNetRUH(this), m_iValue(-1), m_aiDummy{0, 0}
{
}

// The members go in reverse order: the attachment, the back-net hook, then
// the shell list, whose releases may terminate shells.
KxmBrepVolume::~KxmBrepVolume() = default;

void KxmBrepVolume::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVolume::SerializeContents", [&] {
        KxmCompRepChildElement::SerializeContents(ar);
        // The value travels as unsigned, so the default -1 is written as 0xFFFFFFFF and the cast
        // on loading turns it back into -1.
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iValue));
        else
            m_iValue = static_cast<int32_t>(ar.ReadCompactUInt32());
    });
}

void KxmBrepVolume::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVolume::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        // Storing and loading both run through this sequence: base relations, shell ring, then the
        // optional link. Changing the order would make existing archives unreadable.
        m_zShellListRUH.Serialize(ar);
        // Older files carry no back-net link.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepVolume)))
            m_zBackNetRUH.Serialize(ar);
    });
}

void KxmBrepVolume::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVolume::OnPostSerialize", [&] {
        KxmCompRepChildElement::OnPostSerialize(ar);
        // Older files carry no back-net link, so nothing joined.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepVolume)))
            GetObjectPlugin()->OnPostAttachVolumeToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

void KxmBrepVolume::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepVolume::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmCompRepChildElement::OnPreDeleteThisWithoutThrowEvent();
        // Sends the plug-in notice without unlinking anything; the shells and the back-net hook
        // stay as they are here.
        GetObjectPlugin()->OnPreDetachVolumeFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepVolume::GetObjectTypeCode() const
{
    return 9;
}

void KxmBrepVolume::OnDeleteElement()
{
    KXU_GUARD("KxmBrepVolume::OnDeleteElement", [&] {
        // All shells are held in ring order before the first is deleted:
        // each deletion takes a shell out of the ring.
        m_zShellListRUH.DeleteAllMembers();
        // Announces volume and scope, tells the plug-in, unlinks and sends
        // event 9; the back net holds no reference.
        m_zBackNetRUH.Detach(true);
        // The base class comes last, so the volume still has its owner while the shells and the
        // back net are being left.
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepVolume::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepVolume::GetCompRepElementKind() const
{
    return KXM_COMP_REP_VOLUME;
}

KxmCompRepBackNetRUH* KxmBrepVolume::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVolume::FindBelongingCompRepScope() const
{
    // Goes by the owner and not by the back net, so a volume that is in a scope but not indexed
    // still finds it.
    return KXU_GUARD("KxmBrepVolume::FindBelongingCompRepScope",
                     [&] { return KxmSmartPtr<KxmCompRepScope>(GetOwnerCompRepScopePointer()); });
}

void KxmBrepVolume::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    // Hands over the shells in ring order and appends to what the vector already holds; faces
    // below the shells are not added here.
    for (const KxmSmartPtr<KxmBrepShell>& pzShell : m_zShellListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzShell));
}

void KxmBrepVolume::AddShell(const KxmSmartPtr<KxmBrepShell>& pzShell)
{
    // A null position means the end of the ring. A null shell is caught in InsertShell, so the
    // failure is logged under that name too.
    KXU_GUARD("KxmBrepVolume::AddShell", [&] { InsertShell(KxmSmartPtr<KxmBrepShell>(), pzShell); });
}

void KxmBrepVolume::InsertShell(const KxmSmartPtr<KxmBrepShell>& pzPos, const KxmSmartPtr<KxmBrepShell>& pzShell)
{
    KXU_GUARD("KxmBrepVolume::InsertShell", [&] {
        // The shell is dereferenced below, so null must be refused first; a null position is legal
        // and becomes a null hook.
        KXU_ASSERT(!pzShell.IsNull());
        KxmBrepShellVolumeRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetVolumeRUHForMoxInternalUse();
        // The ring checks the position ("pzPos == NULL || pzPos->m_pzPairRUH
        // == this") before anything changes and leaves a member in place.
        m_zShellListRUH.Insert(pzPosRUH, &pzShell->GetVolumeRUHForMoxInternalUse());
    });
}

bool KxmBrepVolume::IsSetShell(const KxmSmartPtr<KxmBrepShell>& pzShell) const
{
    return KXU_GUARD("KxmBrepVolume::IsSetShell", [&] {
        KXU_ASSERT(!pzShell.IsNull());
        return m_zShellListRUH.IsMember(&pzShell->GetVolumeRUHForMoxInternalUse());
    });
}

void KxmBrepVolume::RemoveShell(const KxmSmartPtr<KxmBrepShell>& pzShell)
{
    KXU_GUARD("KxmBrepVolume::RemoveShell", [&] {
        KXU_ASSERT(!pzShell.IsNull());
        // Detach works from the shell's side and takes it out of whichever volume holds it.
        // Without this check, a shell of another volume would be removed from that one.
        KXU_ASSERT(IsSetShell(pzShell));
        pzShell->GetVolumeRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepVolume::RemoveAllShell()
{
    // Releases the shells instead of deleting them as OnDeleteElement does, so those held
    // elsewhere live on without a volume.
    KXU_GUARD("KxmBrepVolume::RemoveAllShell", [&] { m_zShellListRUH.RemoveAll(true); });
}

void KxmBrepVolume::SetFirstShellAsRing(const KxmSmartPtr<KxmBrepShell>& pzShell)
{
    KXU_GUARD("KxmBrepVolume::SetFirstShellAsRing", [&] {
        KXU_ASSERT(!pzShell.IsNull());
        KXU_ASSERT(IsSetShell(pzShell));
        // With the ring A S B C, choosing C gives C A S B.
        m_zShellListRUH.SetFirstAsRing(&pzShell->GetVolumeRUHForMoxInternalUse());
    });
}

KxmSmartPtr<KxmCompRep, 1> KxmBrepVolume::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepVolume::FindBelongingCompRep",
                     [&] { return KxmSmartPtr<KxmCompRep, 1>(GetOwnerCompRep()); });
}

int32_t KxmBrepVolume::GetDummyForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepVolume::GetDummyForVuqInternalUse", [&] {
        // Two slots exist, so 0 and 1 pass, while -1 and 2 fail before the array is touched.
        KXU_ASSERT(0 <= iIndex && iIndex < 2);
        return m_aiDummy[iIndex];
    });
}

void KxmBrepVolume::SetDummyForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepVolume::SetDummyForVuqInternalUse", [&] {
        KXU_ASSERT(0 <= iIndex && iIndex < 2);
        m_aiDummy[iIndex] = iValue;
    });
}

} // namespace mox
