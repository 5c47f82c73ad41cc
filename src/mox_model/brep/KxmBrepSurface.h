// The holder of a trimmed surface's NURBS surface. The trimmed surface
// holds it through their one-to-one link; the holder owns the record.
#ifndef KXM_BREP_SURFACE_H
#define KXM_BREP_SURFACE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/scope/KxmNfSurfaceValue.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmBrepTSurface;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepSurface : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepSurface)

    KxmBrepSurface();
    // Frees the surface, then quietly unpairs from the trimmed surface.
    ~KxmBrepSurface() override;

    // ---- Overrides ----
    // The surface; the modification numbers in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    // The link to the holding element (held side).
    void SerializeRelations(KxmArchive& ar) override;
    // Also arms (false) or silences (true) the surface's change report.
    void SetChanged(bool bChanged) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the trimmed surface with notifications.
    void OnDeleteElement() override;

    // ---- Own operations ----
    // The surface record for reading and writing (null when empty); without
    // a geometry-change hook the change is announced here, with event 7.
    virtual NF_SURFACE* GetGeometryPtr();

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The trimmed surface's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
    KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;

    // Takes ownership of the record (null empties the holder); the change is
    // announced first.
    void SetSurfaceForVuqInternalUse(NF_SURFACE* pzSurface);
    // The record without announcing a change.
    const NF_SURFACE* GetSurfaceForVuqInternalUse() const { return m_zSurface.Get(); }

    // Kept by the element layer; the holder never interprets them.
    int32_t GetModifyNumberForVuqInternalUse() const { return m_iModifyNumber; }
    int32_t GetAllModifyNumberForVuqInternalUse() const { return m_iAllModifyNumber; }
    void SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify);
    // Never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepSurfaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() { return m_zTSurfaceRUH; }
    const KxmBrepSurfaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() const { return m_zTSurfaceRUH; }

private:
    KxmBrepSurfaceTSurfaceRUH m_zTSurfaceRUH;
    KxmNfSurfaceValue m_zSurface;
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    int32_t m_aiUserValue[2];
};

using KxmBrepSurfacePtr = KxmSmartPtr<KxmBrepSurface>;

} // namespace mox

#endif
