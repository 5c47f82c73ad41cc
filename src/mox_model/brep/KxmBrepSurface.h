// The holder of a trimmed surface's NURBS surface. The trimmed surface
// holds it through their one-to-one link.
#ifndef KXM_BREP_SURFACE_H
#define KXM_BREP_SURFACE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>

// The NURBS library's surface record.
struct NF_SURFACE;

namespace mox {

class KxmArchive;
class KxmBrepTSurface;
class KxmCompRepScope;

class KxmBrepSurface : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepSurface)

    KxmBrepSurface();
    // Quietly unpairs from the trimmed surface.
    ~KxmBrepSurface() override;

    // ---- Overrides ----
    // The element contents; the NURBS record is not archived yet.
    void SerializeContents(KxmArchive& ar) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the trimmed surface with notifications.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The trimmed surface's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;
    // Not owned yet: the NURBS holders that own records come later.
    NF_SURFACE* GetSurfaceForVuqInternalUse() const { return m_pSurface; }

    KxmBrepSurfaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() { return m_zTSurfaceRUH; }
    const KxmBrepSurfaceTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() const { return m_zTSurfaceRUH; }

private:
    KxmBrepSurfaceTSurfaceRUH m_zTSurfaceRUH;
    NF_SURFACE* m_pSurface;
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    int32_t m_aiUserValue[2];
};

using KxmBrepSurfacePtr = KxmSmartPtr<KxmBrepSurface>;

} // namespace mox

#endif
