/*
 * Stores the position of a vertex together with two modification counters and two user values. The
 * point keeps a single link, to the vertex that holds it, and has no back-net link of its own.
 * Scope and comp rep are therefore always looked up through the vertex, and a point without one
 * belongs nowhere. Deletion cuts this link before the base class finishes.
 */
#include "mox_model/brep/KxmBrepPoint.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepPoint, KxmElement)

KxmBrepPoint::KxmBrepPoint()
    : KxmElement(),
      m_zVertexRUH(this),
      m_adCoord{0.0, 0.0, 0.0},
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_aiUserValue{0, 0}
{
}

KxmBrepPoint::~KxmBrepPoint() = default;

void KxmBrepPoint::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepPoint::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // By reference, so that loading fills the members. The order x, y, z, with the base part
        // before and the counters after, is the archive layout.
        for (double& dCoord : m_adCoord) {
            if (ar.IsStoring())
                ar.WriteDouble(dCoord);
            else
                dCoord = ar.ReadDouble();
        }
        MogSerializeModifyCounters(ar, m_iModifyNumber, m_iAllModifyNumber);
    });
}

void KxmBrepPoint::SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify)
{
    KXU_GUARD("KxmBrepPoint::SetModifyNumbersForVuqInternalUse", [&] {
        // Announces the change before either counter is overwritten.
        PrepareChange();
        m_iModifyNumber = iModify;
        m_iAllModifyNumber = iAllModify;
    });
}

int32_t KxmBrepPoint::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepPoint::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

// Sets the value without PrepareChange, so no change is announced.
void KxmBrepPoint::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepPoint::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

void KxmBrepPoint::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepPoint::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zVertexRUH.Serialize(ar);
    });
}

KxmSmartPtr<KxmCompRep> KxmBrepPoint::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepPoint::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepPoint::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepPoint::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

// The point is the held side, so it unlinks itself from the vertex instead of detaching a member;
// afterwards the vertex has no point set.
void KxmBrepPoint::OnDeleteElement()
{
    KXU_GUARD("KxmBrepPoint::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zVertexRUH.Unlink(true);
        // By now the link is gone, so a scope lookup from here on answers null.
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepPoint::GetCompRepElementKind() const
{
    return KXM_COMP_REP_POINT;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepPoint::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepPoint::FindBelongingCompRepScope", [&] {
        // Goes from the link to its pair, on to the owning vertex and asks that for its scope. A
        // point that was just created has no pair and falls through to null.
        if (const auto* pPair = m_zVertexRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepVertex> KxmBrepPoint::GetVertex() const
{
    return m_zVertexRUH.GetPair();
}

} // namespace mox
