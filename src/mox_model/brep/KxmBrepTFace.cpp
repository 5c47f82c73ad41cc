/*
 * Puts a face to use in a shell through two links, one up to the shell and one down to the face,
 * which may have several such uses. Scope and representation queries climb the shell link first
 * and turn to the face only when no shell is linked. Collecting elements below and stepping to the
 * next use both go through the face link. Deletion cuts the shell link alone, so the face link
 * lasts until RemoveFromFace or destruction.
 */
#include "mox_model/brep/KxmBrepTFace.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepTFace, KxmElement)

KxmBrepTFace::KxmBrepTFace() : KxmElement(), m_zShellRUH(this), m_zFaceRUH(this), m_iDirection(0), m_aiUserValue{0, 0}
{
}

// The members go in reverse order: face hook, then shell hook.
KxmBrepTFace::~KxmBrepTFace() = default;

void KxmBrepTFace::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTFace::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        MogSerializeCompactInt32(ar, m_iDirection);
    });
}

void KxmBrepTFace::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTFace::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // The two links are archived in this order, after the base class's relations; swapping
        // them would make an existing archive read one link's data as the other's.
        m_zShellRUH.Serialize(ar);
        m_zFaceRUH.Serialize(ar);
    });
}

uint8_t KxmBrepTFace::GetObjectTypeCode() const
{
    return 7;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTFace::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepTFace::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepTFace::OnDeleteElement()
{
    KXU_GUARD("KxmBrepTFace::OnDeleteElement", [&] {
        // The face link is left alone here, so a deleted trimmed face still answers GetFace and
        // stays among the uses of that face while someone holds it. Its scope can then no longer
        // come from the shell.
        m_zShellRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepTFace::GetCompRepElementKind() const
{
    return KXM_COMP_REP_TFACE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTFace::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepTFace::FindBelongingCompRepScope", [&] {
        // A linked shell decides the answer alone: if its scope is null, null is returned and the
        // face is not asked.
        if (const KxmBrepShellTFaceListRUH* pShellList = m_zShellRUH.GetPairRUH())
            return pShellList->GetOwner()->FindBelongingCompRepScope();
        if (const KxmBrepFaceTFaceListRUH* pFaceList = m_zFaceRUH.GetPairRUH()) {
            // Asking any face would come back here through its uses.
            KxmBrepFace* pFace = pFaceList->GetOwner();
            if (pFace->GetBackNetRUHForMoxInternalUse().IsAttached())
                return pFace->FindBelongingCompRepScope();
        }
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepTFace::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    if (const KxmBrepFaceTFaceListRUH* pFaceList = m_zFaceRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pFaceList->GetOwner()));
}

KxmSmartPtr<KxmElement> KxmBrepTFace::GetSharedElementForMoxInternalUse() const
{
    const KxmBrepFaceTFaceListRUH* pFaceList = m_zFaceRUH.GetPairRUH();
    return pFaceList != nullptr ? KxmSmartPtr<KxmElement>(pFaceList->GetOwner()) : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmBrepTFace::GetNextUserAsRingForMoxInternalUse() const
{
    // Steps along the face's list of uses, not the shell's list. With a single use, first and last
    // coincide, so the trimmed face answers itself.
    return KXU_GUARD("KxmBrepTFace::GetNextUserAsRingForMoxInternalUse",
                     [&] { return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&m_zFaceRUH)->GetOwner()); });
}

void KxmBrepTFace::RemoveFromFace()
{
    KXU_GUARD("KxmBrepTFace::RemoveFromFace", [&] {
        // Prepares both, tells the back net, unlinks, sends event 9 about
        // the face, releases it and sends event 9 about this trimmed face.
        m_zFaceRUH.Detach(true);
    });
}

KxmSmartPtr<KxmBrepShell> KxmBrepTFace::GetShell() const
{
    return m_zShellRUH.GetPair();
}

KxmSmartPtr<KxmBrepFace> KxmBrepTFace::GetFace() const
{
    return m_zFaceRUH.GetPair();
}

KxmSmartPtr<KxmCompRep> KxmBrepTFace::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepTFace::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

} // namespace mox

namespace mox {

void KxmBrepTFace::SetDirectionForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepTFace::SetDirectionForVuqInternalUse", [&] {
        // PrepareChange has to run while the old direction still stands; after the assignment it
        // could only see the new one.
        PrepareChange();
        m_iDirection = iValue;
    });
}

int32_t KxmBrepTFace::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepTFace::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepTFace::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // Assigns through the reference that MogUserValueAt yields. Unlike the direction, this value
    // is written without PrepareChange.
    KXU_GUARD("KxmBrepTFace::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
