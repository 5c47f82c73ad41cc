/*
 * Keeps one NURBS curve record for an edge and holds the record's dirty flag in step with the
 * element's changed flag. Contents and the edge link are serialized by separate methods. Questions
 * about scope or rep travel over the edge link, so a holder without an edge has no scope. Setters
 * for the archived values call PrepareChange before they write, while length and user values are
 * written directly and stay out of the archive.
 */
#include "mox_model/brep/KxmBrepCurve.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepCurve, KxmElement)

KxmBrepCurve::KxmBrepCurve()
    : KxmElement(),
      m_zEdgeRUH(this),
      m_iDegenerate(-1),
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_aiUserValue{0, 0},
      m_iLengthType(0),
      m_dLength(-1.0)
{
}

// The members go in reverse order: the curve record, then the edge link.
KxmBrepCurve::~KxmBrepCurve() = default;

void KxmBrepCurve::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepCurve::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar << m_zCurve;
        } else {
            ar >> m_zCurve;
            // The record read reports its first change to this holder.
            m_zCurve.SetOwner(static_cast<KxmObject*>(this));
            // The freshly read record takes over the element's present state, so both agree before
            // the first edit after loading.
            m_zCurve.SetDirty(IsChanged());
        }
        // These calls serve both storing and loading, so their order after the curve is part of
        // the archive layout.
        MogSerializeCompactInt32(ar, m_iDegenerate);
        MogSerializeModifyCounters(ar, m_iModifyNumber, m_iAllModifyNumber);
    });
}

void KxmBrepCurve::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepCurve::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zEdgeRUH.Serialize(ar);
    });
}

void KxmBrepCurve::SetChanged(bool bChanged)
{
    KxmElement::SetChanged(bChanged);
    m_zCurve.SetDirty(bChanged);
}

// Nothing is cached: the scope is looked up on every call, so the answer follows the holder when
// it is linked to another edge.
KxmSmartPtr<KxmCompRep> KxmBrepCurve::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepCurve::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepCurve::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepCurve::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepCurve::OnDeleteElement()
{
    KXU_GUARD("KxmBrepCurve::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zEdgeRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

NW_CURVE* KxmBrepCurve::GetGeometryPtr()
{
    return KXU_GUARD("KxmBrepCurve::GetGeometryPtr", [&] {
        // Comes before the pointer is handed out, because later writes through it bypass this
        // class. Code that only reads can use GetCurveForVuqInternalUse and announce nothing.
        MogPrepareGeometryChange(this, true);
        return m_zCurve.Get();
    });
}

KxmCompRepElementKind KxmBrepCurve::GetCompRepElementKind() const
{
    return KXM_COMP_REP_CURVE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepCurve::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepCurve::FindBelongingCompRepScope", [&] {
        if (const auto* pPair = m_zEdgeRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepEdge> KxmBrepCurve::GetEdge() const
{
    return m_zEdgeRUH.GetPair();
}

void KxmBrepCurve::SetCurveForVuqInternalUse(NW_CURVE* pzCurve)
{
    KXU_GUARD("KxmBrepCurve::SetCurveForVuqInternalUse", [&] {
        // Both announcements run while the old record is still in place; after Attach the former
        // shape could no longer be seen through this holder.
        PrepareChange();
        NotifyPreShapeChange();
        m_zCurve.Attach(pzCurve);
        m_zCurve.SetOwner(static_cast<KxmObject*>(this));
        m_zCurve.SetDirty(IsChanged());
    });
}

void KxmBrepCurve::SetDegenerateForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepCurve::SetDegenerateForVuqInternalUse", [&] {
        PrepareChange();
        m_iDegenerate = iValue;
    });
}

void KxmBrepCurve::SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify)
{
    KXU_GUARD("KxmBrepCurve::SetModifyNumbersForVuqInternalUse", [&] {
        PrepareChange();
        m_iModifyNumber = iModify;
        m_iAllModifyNumber = iAllModify;
    });
}

// Written without PrepareChange, as the pair is not archived. Replacing the curve leaves it alone,
// so the caller keeps length and curve in step.
void KxmBrepCurve::SetLengthForVuqInternalUse(int32_t iType, double dLength)
{
    m_iLengthType = iType;
    m_dLength = dLength;
}

int32_t KxmBrepCurve::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepCurve::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

// The helper yields a reference into the two-element array, so indices 0 and 1 are the valid ones.
void KxmBrepCurve::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    KXU_GUARD("KxmBrepCurve::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
