// The holder of an edge's 3D NURBS curve. The edge holds it through their
// one-to-one link.
#ifndef KXM_BREP_CURVE_H
#define KXM_BREP_CURVE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>

// The NURBS library's curve record.
struct NW_CURVE;

namespace mox {

class KxmArchive;
class KxmBrepEdge;
class KxmCompRepScope;

class KxmBrepCurve : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepCurve)

    KxmBrepCurve();
    // Quietly unpairs from the holding element.
    ~KxmBrepCurve() override;

    // ---- Overrides ----
    // The element contents; the NURBS record is not archived yet.
    void SerializeContents(KxmArchive& ar) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmBrepEdge> GetEdge() const;
    // Not owned yet: the NURBS holders that own records come later.
    NW_CURVE* GetCurveForVuqInternalUse() const { return m_pCurve; }

    KxmBrepCurveEdgeRUH& GetEdgeRUHForMoxInternalUse() { return m_zEdgeRUH; }
    const KxmBrepCurveEdgeRUH& GetEdgeRUHForMoxInternalUse() const { return m_zEdgeRUH; }

private:
    KxmBrepCurveEdgeRUH m_zEdgeRUH;
    NW_CURVE* m_pCurve;
    int32_t m_iDegenerate;
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    int32_t m_aiUserValue[2];
    int32_t m_iLengthType;
    double m_dLength;
};

using KxmBrepCurvePtr = KxmSmartPtr<KxmBrepCurve>;

} // namespace mox

#endif
