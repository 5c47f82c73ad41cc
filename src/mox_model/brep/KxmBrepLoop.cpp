/*
 * Keeps a face boundary as an ordered list of trimmed edges, linked upwards to its face and
 * sideways to a back net. The links are RUH members embedded in the elements, so inserting and
 * removing work on the trimmed edge's own loop link. Scope lookups use the same links: the back
 * net first, then the face. Contents and relations are archived separately, and the plug-in hears
 * of a restored loop only afterwards. Deletion empties the list before it cuts the links upwards.
 */
#include "mox_model/brep/KxmBrepLoop.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepLoop, KxmElement)

KxmBrepLoop::KxmBrepLoop()
    : KxmElement(), m_zFaceRUH(this), m_zTEdgeListRUH(this), m_zBackNetRUH(this), m_iLoopType(-1), m_aiUserValue{0, 0}
{
}

// The members go in reverse order: back net, trimmed edges, face.
KxmBrepLoop::~KxmBrepLoop() = default;

// Base part first, then the type: this order is the archive layout. The one call serves storing
// and loading alike. The user values are left out, so a loaded loop has none of the stored loop's
// values.
void KxmBrepLoop::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepLoop::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        MogSerializeCompactInt32(ar, m_iLoopType);
    });
}

// Face, trimmed edges and back net have a fixed order, which storing and loading share; swapping
// two of them would make existing archives unreadable.
void KxmBrepLoop::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepLoop::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zFaceRUH.Serialize(ar);
        m_zTEdgeListRUH.Serialize(ar);
        // Only some archives hold the back net. The answer must be the same for storing and
        // loading, or the reader would take a link that was never written or leave one unread.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepLoop)))
            m_zBackNetRUH.Serialize(ar);
    });
}

// Uses the same test as SerializeRelations, so the plug-in is told of an attachment only where the
// archive carried the back-net link.
void KxmBrepLoop::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepLoop::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepLoop)))
            GetObjectPlugin()->OnPostAttachLoopToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

// Only tells the plug-in, after the base class has had its turn; the links themselves are cut in
// OnDeleteElement.
void KxmBrepLoop::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepLoop::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmElement::OnPreDeleteThisWithoutThrowEvent();
        GetObjectPlugin()->OnPreDetachLoopFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepLoop::GetObjectTypeCode() const
{
    return 5;
}

// The comp rep scope serves as owner scope too; a loop with neither back net nor face answers
// null.
KxmSmartPtr<KxmElementOwnerScope> KxmBrepLoop::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepLoop::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

// The trimmed edges go first, while the loop can still find its scope through face or back net;
// after both detaches that lookup answers null. The base class comes last, when no link is left.
// Detach(true) is the form with notifications.
void KxmBrepLoop::OnDeleteElement()
{
    KXU_GUARD("KxmBrepLoop::OnDeleteElement", [&] {
        m_zTEdgeListRUH.DeleteAllMembers();
        m_zFaceRUH.Detach(true);
        m_zBackNetRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepLoop::GetCompRepElementKind() const
{
    return KXM_COMP_REP_LOOP;
}

KxmCompRepBackNetRUH* KxmBrepLoop::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepLoop::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepLoop::FindBelongingCompRepScope", [&] {
        if (m_zBackNetRUH.IsAttached())
            return MogGetBackNetScope(m_zBackNetRUH);
        // The pair of the face link is the face's loop list, and the owner of that list is the
        // face. A loop that is held by a face but not attached to a back net gets its scope this
        // way.
        if (const KxmBrepFaceLoopListRUH* pList = m_zFaceRUH.GetPairRUH())
            return pList->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

// Appends to vzBelow without clearing it, so results of several elements can gather in one vector.
// Goes one level down only, to the trimmed edges and not to what they hold.
void KxmBrepLoop::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    for (const KxmSmartPtr<KxmBrepTEdge>& pzTEdge : m_zTEdgeListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzTEdge));
}

// Turns both elements into their embedded loop links, which is what the list works on. With T1, T2
// in the loop, inserting T3 at T2 gives T1, T3, T2; a null position gives T1, T2, T3.
void KxmBrepLoop::InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepLoop::InsertTEdge", [&] {
        // Only the position may be null; the new trimmed edge is dereferenced below.
        KXU_ASSERT(!pzTEdge.IsNull());
        KxmBrepTEdgeLoopRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetLoopRUHForMoxInternalUse();
        m_zTEdgeListRUH.Insert(pzPosRUH, &pzTEdge->GetLoopRUHForMoxInternalUse());
    });
}

KxmBrepLoopTEdgeListRUH::Iterator KxmBrepLoop::InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge,
                                                         const KxmBrepLoopTEdgeListRUH::Iterator& itPos)
{
    return KXU_GUARD("KxmBrepLoop::InsertTEdge", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        // The end node has no owner: append.
        KxmBrepTEdge* pPos = itPos.GetRawObject();
        KxmBrepTEdgeLoopRUH* pzPosRUH = pPos != nullptr ? &pPos->GetLoopRUHForMoxInternalUse() : nullptr;
        return m_zTEdgeListRUH.Insert(pzPosRUH, &pzTEdge->GetLoopRUHForMoxInternalUse());
    });
}

// The typed null pointer picks the overload that takes a position first, where null means the end.
void KxmBrepLoop::AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepLoop::AddTEdge", [&] { InsertTEdge(KxmSmartPtr<KxmBrepTEdge>(), pzTEdge); });
}

bool KxmBrepLoop::IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const
{
    return KXU_GUARD("KxmBrepLoop::IsSetTEdge", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        return m_zTEdgeListRUH.IsMember(&pzTEdge->GetLoopRUHForMoxInternalUse());
    });
}

void KxmBrepLoop::RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepLoop::RemoveTEdge", [&] {
        // IsSetTEdge also asserts that the pointer is not null. Membership matters because Detach
        // works from the trimmed edge's side and would otherwise take it off whichever loop holds
        // it.
        KXU_ASSERT(IsSetTEdge(pzTEdge));
        pzTEdge->GetLoopRUHForMoxInternalUse().Detach(true);
    });
}

KxmBrepLoopTEdgeListRUH::Iterator KxmBrepLoop::RemoveTEdge(const KxmBrepLoopTEdgeListRUH::Iterator& it)
{
    return KXU_GUARD("KxmBrepLoop::RemoveTEdge", [&] {
        // The end node has no owner, so it stands on no trimmed edge.
        KxmBrepTEdge* pTEdge = it.GetRawObject();
        KxmBrepTEdgeLoopRUH* pPairRUH = pTEdge != nullptr ? &pTEdge->GetLoopRUHForMoxInternalUse() : nullptr;
        // An iterator standing on another loop's trimmed edge is treated like the end: the pointer
        // becomes null and the assertion below covers both cases.
        if (!m_zTEdgeListRUH.IsMember(pPairRUH))
            pPairRUH = nullptr;
        KXU_ASSERT(pPairRUH != NULL);
        // The successor has to be read before the detach, which takes this node out of the list.
        // With T1, T2, T3 and the iterator on T2, the answer stands on T3.
        const KxmBrepLoopTEdgeListRUH::Iterator itNext(pPairRUH->GetNextRUH(), m_zTEdgeListRUH.GetSize());
        // Held across the detach, which releases the loop's reference.
        const KxmSmartPtr<KxmBrepTEdge> pzTEdge(pPairRUH->GetOwner());
        pPairRUH->Detach(true);
        return itNext;
    });
}

void KxmBrepLoop::RemoveAllTEdge()
{
    KXU_GUARD("KxmBrepLoop::RemoveAllTEdge", [&] { m_zTEdgeListRUH.RemoveAll(true); });
}

void KxmBrepLoop::SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepLoop::SetFirstTEdgeAsRing", [&] {
        // A new start is chosen among the members; nothing is inserted, so the trimmed edge must
        // already belong to this loop.
        KXU_ASSERT(IsSetTEdge(pzTEdge));
        m_zTEdgeListRUH.SetFirstAsRing(&pzTEdge->GetLoopRUHForMoxInternalUse());
    });
}

void KxmBrepLoop::SetLoopTypeForVuqInternalUse(int32_t iType)
{
    KXU_GUARD("KxmBrepLoop::SetLoopTypeForVuqInternalUse", [&] {
        // Must come before the assignment, so that the change is announced while the old type
        // still stands. The value is not checked: with anything but 0 or 1, IsOuter and IsInner
        // are both false.
        PrepareChange();
        m_iLoopType = iType;
    });
}

int32_t KxmBrepLoop::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepLoop::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

// Writes through the reference that MogUserValueAt answers. Unlike the loop type, this goes
// without PrepareChange, so setting a user value announces no change.
void KxmBrepLoop::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepLoop::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

KxmSmartPtr<KxmCompRep> KxmBrepLoop::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepLoop::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

KxmSmartPtr<KxmBrepFace> KxmBrepLoop::GetFace() const
{
    return m_zFaceRUH.GetPair();
}

} // namespace mox
