/*
 * Ties a vertex to its neighbours through three links: the trimmed vertices that use it, its point
 * and the comp-rep back net. FindBelongingCompRepScope draws on the back net, the owner scope and
 * the uses, and both GetElementOwnerScope and FindBelongingCompRep build on it. A vertex attached
 * directly to a scope accepts no uses, which InsertTVertex asserts. Archiving of the back-net link
 * and the plug-in's attach notice hang on the same test, so the two belong together.
 */
#include "mox_model/brep/KxmBrepVertex.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepVertex, KxmCompRepChildElement)

KxmBrepVertex::KxmBrepVertex()
    : KxmCompRepChildElement(),
      m_zTVertexListRUH(this),
      m_zPointRUH(this),
      m_zBackNetRUH(this),
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_aiUserValue{0, 0},
      m_iStatus(0)
{
}

// The members go in reverse order: back net, point, uses.
KxmBrepVertex::~KxmBrepVertex() = default;

void KxmBrepVertex::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVertex::SerializeContents", [&] {
        KxmCompRepChildElement::SerializeContents(ar);
        MogSerializeModifyCounters(ar, m_iModifyNumber, m_iAllModifyNumber);
    });
}

void KxmBrepVertex::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVertex::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        // The order uses, point, back net is part of the archive layout. The back net comes last
        // because it is optional, so the first two links are laid out the same with or without it.
        m_zTVertexListRUH.Serialize(ar);
        m_zPointRUH.Serialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepVertex)))
            m_zBackNetRUH.Serialize(ar);
    });
}

void KxmBrepVertex::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepVertex::OnPostSerialize", [&] {
        KxmCompRepChildElement::OnPostSerialize(ar);
        // Same condition as in SerializeRelations: the plug-in hears of the attachment just when
        // the back-net link itself went through the archive. Change both tests together.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepVertex)))
            GetObjectPlugin()->OnPostAttachVertexToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

void KxmBrepVertex::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepVertex::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmCompRepChildElement::OnPreDeleteThisWithoutThrowEvent();
        // Counterpart of the attach notice in OnPostSerialize. It is sent after the base class has
        // done its part and while the vertex's own links are still members of a live object.
        GetObjectPlugin()->OnPreDetachVertexFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepVertex::GetObjectTypeCode() const
{
    return 0;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepVertex::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepVertex::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepVertex::OnDeleteElement()
{
    KXU_GUARD("KxmBrepVertex::OnDeleteElement", [&] {
        // The local smart pointer keeps a reference to the point while DeleteElement runs,
        // whatever that does to the link. A vertex without a point skips the step.
        if (KxmSmartPtr<KxmBrepPoint> pzPoint = m_zPointRUH.GetPair())
            pzPoint->DeleteElement();
        // The trimmed vertices stay with their edges, without a vertex.
        m_zTVertexListRUH.RemoveAll(true);
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepVertex::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepVertex::GetCompRepElementKind() const
{
    return KXM_COMP_REP_VERTEX;
}

KxmCompRepBackNetRUH* KxmBrepVertex::GetCompRepBackNetRUHForMoxInternalUse()
{
    // Points at a member, so it is valid only as long as the vertex lives.
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVertex::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepVertex::FindBelongingCompRepScope", [&] {
        return MogFindScopeOfSharedElement(m_zBackNetRUH, GetOwnerCompRepScopePointer(), m_zTVertexListRUH);
    });
}

void KxmBrepVertex::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    // Appends to the caller's vector without clearing it, so results of several elements can be
    // gathered in one pass. The point is the one element below a vertex; with no point nothing is
    // added.
    if (m_zPointRUH.IsPaired())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(m_zPointRUH.GetPairRUH()->GetOwner()));
}

void KxmBrepVertex::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    // The opposite direction to CollectElementsBelowForMoxInternalUse, and it appends in the same
    // way. Edges are not listed, since the direct users of a vertex are its trimmed vertices.
    for (const KxmSmartPtr<KxmBrepTVertex>& pzTVertex : m_zTVertexListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzTVertex));
}

void KxmBrepVertex::AddTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex)
{
    // A null position means the end of the list, so this shares the assertions and the link
    // handling of InsertTVertex.
    KXU_GUARD("KxmBrepVertex::AddTVertex", [&] { InsertTVertex(KxmSmartPtr<KxmBrepTVertex>(), pzTVertex); });
}

void KxmBrepVertex::InsertTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzPos,
                                  const KxmSmartPtr<KxmBrepTVertex>& pzTVertex)
{
    KXU_GUARD("KxmBrepVertex::InsertTVertex", [&] {
        KXU_ASSERT(!pzTVertex.IsNull());
        KXU_ASSERT(!IsIsolatedVertex());
        // The list works on link ends rather than elements, so both arguments are turned into the
        // trimmed vertices' own ends. With uses A, B, inserting C before B gives A, C, B, while a
        // null position gives A, B, C.
        KxmBrepTVertexVertexRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetVertexRUHForMoxInternalUse();
        m_zTVertexListRUH.Insert(pzPosRUH, &pzTVertex->GetVertexRUHForMoxInternalUse());
    });
}

bool KxmBrepVertex::IsSetTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) const
{
    return KXU_GUARD("KxmBrepVertex::IsSetTVertex", [&] {
        KXU_ASSERT(!pzTVertex.IsNull());
        return m_zTVertexListRUH.IsMember(&pzTVertex->GetVertexRUHForMoxInternalUse());
    });
}

void KxmBrepVertex::RemoveTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex)
{
    KXU_GUARD("KxmBrepVertex::RemoveTVertex", [&] {
        // Rejects a null argument too, because IsSetTVertex asserts on it first. The use is then
        // detached from its own end, which needs no search of the list here.
        KXU_ASSERT(IsSetTVertex(pzTVertex));
        pzTVertex->GetVertexRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepVertex::SetFirstTVertexAsRing(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex)
{
    KXU_GUARD("KxmBrepVertex::SetFirstTVertexAsRing", [&] {
        // The trimmed vertex must already be a use of this vertex; this call changes the order and
        // adds no member.
        KXU_ASSERT(IsSetTVertex(pzTVertex));
        m_zTVertexListRUH.SetFirstAsRing(&pzTVertex->GetVertexRUHForMoxInternalUse());
    });
}

bool KxmBrepVertex::IsIsolatedVertex() const
{
    // Tests the owner-scope link, not the number of uses. A new vertex with neither scope nor uses
    // is therefore not isolated and can take its first trimmed vertex.
    return GetOwnerScopeRUHForMoxInternalUse().IsAttached();
}

bool KxmBrepVertex::IsSetEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge) const
{
    return KXU_GUARD("KxmBrepVertex::IsSetEdge", [&] {
        KXU_ASSERT(!pzEdge.IsNull());
        // Compares object identity, not position: two distinct vertices at the same coordinates do
        // not match. On a closed edge, where start and end are one vertex, this first test already
        // answers.
        if (pzEdge->GetStartVertex().Get() == this)
            return true;
        return pzEdge->GetEndVertex().Get() == this;
    });
}

void KxmBrepVertex::SetPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint)
{
    KXU_GUARD("KxmBrepVertex::SetPoint", [&] {
        // Null is not a way to clear the point; RemovePoint does that.
        KXU_ASSERT(!pzPoint.IsNull());
        m_zPointRUH.Set(&pzPoint->GetVertexRUHForMoxInternalUse());
    });
}

void KxmBrepVertex::RemovePoint()
{
    // Releases the point without deleting it, unlike OnDeleteElement, so a caller that still needs
    // the point should hold a reference beforehand.
    KXU_GUARD("KxmBrepVertex::RemovePoint", [&] { m_zPointRUH.Unlink(true); });
}

bool KxmBrepVertex::IsSetPoint() const
{
    return m_zPointRUH.IsPaired();
}

KxmSmartPtr<KxmCompRep> KxmBrepVertex::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepVertex::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

void KxmBrepVertex::SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify)
{
    KXU_GUARD("KxmBrepVertex::SetModifyNumbersForVuqInternalUse", [&] {
        // Has to precede both writes, so that the change is announced while the old numbers are
        // still stored. Mementos carry these numbers.
        PrepareChange();
        m_iModifyNumber = iModify;
        m_iAllModifyNumber = iAllModify;
    });
}

int32_t KxmBrepVertex::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepVertex::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepVertex::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // Written without PrepareChange, unlike the modification numbers above, so setting a user
    // value does not mark the vertex as changed here.
    KXU_GUARD("KxmBrepVertex::SetUserValueForVuqInternalUse",
              [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

KxmSmartPtr<KxmBrepPoint> KxmBrepVertex::GetPoint() const
{
    // The result can be null, which is why OnDeleteElement tests it before use.
    return m_zPointRUH.GetPair();
}

} // namespace mox
