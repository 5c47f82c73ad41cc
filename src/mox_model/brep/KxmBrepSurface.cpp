/*
 * Keeps a NURBS surface record for a trimmed surface and ties the record's edits to the element's
 * change tracking. The record's dirty flag follows the element's changed flag, so that a first
 * edit is reported to this holder. Whenever the record is replaced, by reading or by
 * SetSurfaceForVuqInternalUse, owner and flag must be set again. The scope and the representation
 * are found through the trimmed surface, so an unpaired holder has no scope.
 */
#include "mox_model/brep/KxmBrepSurface.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepSurface, KxmElement)

KxmBrepSurface::KxmBrepSurface()
    : KxmElement(), m_zTSurfaceRUH(this), m_iModifyNumber(0), m_iAllModifyNumber(0), m_aiUserValue{0, 0}
{
}

// The members go in reverse order: the surface record, then the link.
KxmBrepSurface::~KxmBrepSurface() = default;

void KxmBrepSurface::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepSurface::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar << m_zSurface;
        } else {
            ar >> m_zSurface;
            // The record read reports its first change to this holder.
            m_zSurface.SetOwner(static_cast<KxmObject*>(this));
            // Takes over the element's state: an unchanged element leaves the record ready to
            // report its first edit, a changed one keeps it silent.
            m_zSurface.SetDirty(IsChanged());
        }
        // Stands outside the branch because it serves both directions; the counters follow the
        // record in the stream.
        MogSerializeModifyCounters(ar, m_iModifyNumber, m_iAllModifyNumber);
    });
}

void KxmBrepSurface::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepSurface::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zTSurfaceRUH.Serialize(ar);
    });
}

void KxmBrepSurface::SetChanged(bool bChanged)
{
    KxmElement::SetChanged(bChanged);
    // Keeps the two flags in step. If only the element were reset, the next edit of the record
    // would go unreported.
    m_zSurface.SetDirty(bChanged);
}

KxmSmartPtr<KxmCompRep> KxmBrepSurface::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepSurface::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepSurface::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepSurface::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepSurface::OnDeleteElement()
{
    KXU_GUARD("KxmBrepSurface::OnDeleteElement", [&] {
        // Unpaired from the held side; the holder's reference goes last.
        m_zTSurfaceRUH.Unlink(true);
        KxmElement::OnDeleteElement();
    });
}

NF_SURFACE* KxmBrepSurface::GetGeometryPtr()
{
    return KXU_GUARD("KxmBrepSurface::GetGeometryPtr", [&] {
        // Runs before the pointer is handed out, since the caller may write through it at once. A
        // caller who only reads can use GetSurfaceForVuqInternalUse, which announces nothing.
        MogPrepareGeometryChange(this, true);
        return m_zSurface.Get();
    });
}

KxmCompRepElementKind KxmBrepSurface::GetCompRepElementKind() const
{
    return KXM_COMP_REP_SURFACE;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepSurface::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepSurface::FindBelongingCompRepScope", [&] {
        // The pair is the hook inside the trimmed surface, and its owner answers for this holder.
        if (const KxmBrepTSurfaceSurfaceRUH* pPair = m_zTSurfaceRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepSurface::GetTSurface() const
{
    return m_zTSurfaceRUH.GetPair();
}

void KxmBrepSurface::SetSurfaceForVuqInternalUse(NF_SURFACE* pzSurface)
{
    KXU_GUARD("KxmBrepSurface::SetSurfaceForVuqInternalUse", [&] {
        PrepareChange();
        // Both announcements come before Attach, while the old surface is still in place.
        NotifyPreShapeChange();
        m_zSurface.Attach(pzSurface);
        m_zSurface.SetOwner(static_cast<KxmObject*>(this));
        // Asked only after PrepareChange, so the new record starts with the state the element has
        // now.
        m_zSurface.SetDirty(IsChanged());
    });
}

void KxmBrepSurface::SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify)
{
    KXU_GUARD("KxmBrepSurface::SetModifyNumbersForVuqInternalUse", [&] {
        PrepareChange();
        // One PrepareChange covers both counters, so they change as a single step.
        m_iModifyNumber = iModify;
        m_iAllModifyNumber = iAllModify;
    });
}

int32_t KxmBrepSurface::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepSurface::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepSurface::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // Written without PrepareChange, as the values are not archived.
    KXU_GUARD("KxmBrepSurface::SetUserValueForVuqInternalUse",
              [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
