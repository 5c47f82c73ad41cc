/*
 * Keeps two curve records in step with the element that owns them. Loading and AttachCurve both
 * leave a record with this element as its owner and with the element's changed state as its dirty
 * flag, and SetChanged later passes new states on to both. Scope and comp-rep lookups hold no
 * state here: they go through the link to the trimmed edge, so they depend on that link being
 * paired.
 */
#include "mox_model/brep/KxmBrepUVGeom.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepUVGeom, KxmElement)

KxmBrepUVGeom::KxmBrepUVGeom()
    : KxmElement(), m_zTEdgeRUH(this), m_i3DLengthType(0), m_d3DLength(-1.0), m_aiUserValue{0, 0}
{
}

// The members go in reverse order: the 3D curve, the UV curve, the link.
KxmBrepUVGeom::~KxmBrepUVGeom() = default;

void KxmBrepUVGeom::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepUVGeom::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // One loop serves storing and loading, which keeps the two orders identical. Swapping the
        // entries would load the UV record into the 3D curve from archives already written.
        for (KxmNwCurveValue* pzValue : {&m_zUVCurve, &m_z3DCurve}) {
            if (ar.IsStoring()) {
                ar << *pzValue;
            } else {
                ar >> *pzValue;
                // The record read reports its first change to this holder.
                pzValue->SetOwner(static_cast<KxmObject*>(this));
                // A holder that is already changed gets a dirty record, so an edit to that record
                // raises no second report.
                pzValue->SetDirty(IsChanged());
            }
        }
    });
}

void KxmBrepUVGeom::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepUVGeom::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zTEdgeRUH.Serialize(ar);
    });
}

void KxmBrepUVGeom::SetChanged(bool bChanged)
{
    KxmElement::SetChanged(bChanged);
    m_zUVCurve.SetDirty(bChanged);
    m_z3DCurve.SetDirty(bChanged);
}

KxmSmartPtr<KxmCompRep> KxmBrepUVGeom::FindBelongingCompRep() const
{
    // An unpaired holder has no scope, so a null scope is what goes into MogGetCompRepOfScope.
    return KXU_GUARD("KxmBrepUVGeom::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepUVGeom::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepUVGeom::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepUVGeom::OnDeleteElement()
{
    KXU_GUARD("KxmBrepUVGeom::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zTEdgeRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

NW_CURVE* KxmBrepUVGeom::GetGeometryPtr()
{
    return KXU_GUARD("KxmBrepUVGeom::GetGeometryPtr", [&] {
        // Runs on every call, before the pointer is handed out, because the caller may write
        // through it. For plain reading, GetUVCurveForVuqInternalUse skips this step.
        MogPrepareGeometryChange(this, false);
        return m_zUVCurve.Get();
    });
}

NW_CURVE* KxmBrepUVGeom::Get3DGeometryPtr()
{
    return KXU_GUARD("KxmBrepUVGeom::Get3DGeometryPtr", [&] {
        MogPrepareGeometryChange(this, false);
        return m_z3DCurve.Get();
    });
}

KxmCompRepElementKind KxmBrepUVGeom::GetCompRepElementKind() const
{
    return KXM_COMP_REP_UVGEOM;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepUVGeom::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepUVGeom::FindBelongingCompRepScope", [&] {
        // The pair's owner is the trimmed edge, which answers with its own scope. Without a pair
        // the result is null.
        if (const auto* pPair = m_zTEdgeRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepTEdge> KxmBrepUVGeom::GetTEdge() const
{
    return m_zTEdgeRUH.GetPair();
}

void KxmBrepUVGeom::AttachCurve(KxmNwCurveValue& zValue, NW_CURVE* pzCurve)
{
    // Must come before Attach, while the old record is still in place. IsChanged is read after it,
    // so the new record takes the state that the announcement left.
    PrepareChange();
    zValue.Attach(pzCurve);
    zValue.SetOwner(static_cast<KxmObject*>(this));
    zValue.SetDirty(IsChanged());
}

void KxmBrepUVGeom::SetUVCurveForVuqInternalUse(NW_CURVE* pzCurve)
{
    KXU_GUARD("KxmBrepUVGeom::SetUVCurveForVuqInternalUse", [&] { AttachCurve(m_zUVCurve, pzCurve); });
}

void KxmBrepUVGeom::Set3DCurveForVuqInternalUse(NW_CURVE* pzCurve)
{
    KXU_GUARD("KxmBrepUVGeom::Set3DCurveForVuqInternalUse", [&] { AttachCurve(m_z3DCurve, pzCurve); });
}

void KxmBrepUVGeom::Set3DLengthForVuqInternalUse(int32_t iType, double dLength)
{
    // Stores both values without announcing a change. Until the first call they are 0 and -1.0.
    m_i3DLengthType = iType;
    m_d3DLength = dLength;
}

int32_t KxmBrepUVGeom::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepUVGeom::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepUVGeom::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // The helper's result is assigned to, so reading and writing share one index lookup.
    KXU_GUARD("KxmBrepUVGeom::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
