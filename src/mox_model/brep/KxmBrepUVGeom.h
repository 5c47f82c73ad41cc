// The holder of a trimmed edge's curve in the parameter space of its face
// and of its 3D counterpart. The trimmed edge holds it.
#ifndef KXM_BREP_UV_GEOM_H
#define KXM_BREP_UV_GEOM_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>

// The NURBS library's curve record.
struct NW_CURVE;

namespace mox {

class KxmBrepTEdge;
class KxmCompRepScope;

class KxmBrepUVGeom : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepUVGeom)

    KxmBrepUVGeom();
    // Quietly unpairs from the holding element.
    ~KxmBrepUVGeom() override;

    // ---- Overrides ----
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmBrepTEdge> GetTEdge() const;
    // Not owned yet: the NURBS holders that own records come later.
    NW_CURVE* GetUVCurveForVuqInternalUse() const { return m_pUVCurve; }
    NW_CURVE* Get3DCurveForVuqInternalUse() const { return m_p3DCurve; }

    KxmBrepUVGeomTEdgeRUH& GetTEdgeRUHForMoxInternalUse() { return m_zTEdgeRUH; }
    const KxmBrepUVGeomTEdgeRUH& GetTEdgeRUHForMoxInternalUse() const { return m_zTEdgeRUH; }

private:
    KxmBrepUVGeomTEdgeRUH m_zTEdgeRUH;
    NW_CURVE* m_pUVCurve;
    NW_CURVE* m_p3DCurve;
    int32_t m_i3DLengthType;
    double m_d3DLength;
    int32_t m_aiUserValue[2];
};

using KxmBrepUVGeomPtr = KxmSmartPtr<KxmBrepUVGeom>;

} // namespace mox

#endif
