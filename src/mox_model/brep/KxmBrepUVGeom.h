// The holder of a trimmed edge's curve in the parameter space of its face
// and of its 3D counterpart. The trimmed edge holds it; it owns both records.
#ifndef KXM_BREP_UV_GEOM_H
#define KXM_BREP_UV_GEOM_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/scope/KxmNwCurveValue.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmBrepTEdge;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepUVGeom : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepUVGeom)

    KxmBrepUVGeom();
    // Frees the 3D curve, then the UV curve, then quietly unpairs.
    ~KxmBrepUVGeom() override;

    // ---- Overrides ----
    // The UV curve, then the 3D curve.
    void SerializeContents(KxmArchive& ar) override;
    // The link to the holding element (held side).
    void SerializeRelations(KxmArchive& ar) override;
    // Also arms (false) or silences (true) the change reports of both curves.
    void SetChanged(bool bChanged) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Own operations ----
    // The UV curve record for reading and writing (null when empty); without
    // a geometry-change hook the holder is prepared here (no event 7).
    virtual NW_CURVE* GetGeometryPtr();
    // The same for the 3D curve.
    virtual NW_CURVE* Get3DGeometryPtr();

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
    KxmSmartPtr<KxmBrepTEdge> GetTEdge() const;

    // Take ownership of a record (null empties); the change is announced first.
    void SetUVCurveForVuqInternalUse(NW_CURVE* pzCurve);
    void Set3DCurveForVuqInternalUse(NW_CURVE* pzCurve);
    // The records without announcing a change.
    const NW_CURVE* GetUVCurveForVuqInternalUse() const { return m_zUVCurve.Get(); }
    const NW_CURVE* Get3DCurveForVuqInternalUse() const { return m_z3DCurve.Get(); }

    // Never archived.
    int32_t Get3DLengthTypeForVuqInternalUse() const { return m_i3DLengthType; }
    double Get3DLengthForVuqInternalUse() const { return m_d3DLength; }
    void Set3DLengthForVuqInternalUse(int32_t iType, double dLength);
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepUVGeomTEdgeRUH& GetTEdgeRUHForMoxInternalUse() { return m_zTEdgeRUH; }
    const KxmBrepUVGeomTEdgeRUH& GetTEdgeRUHForMoxInternalUse() const { return m_zTEdgeRUH; }

private:
    void AttachCurve(KxmNwCurveValue& zValue, NW_CURVE* pzCurve);

    KxmBrepUVGeomTEdgeRUH m_zTEdgeRUH;
    KxmNwCurveValue m_zUVCurve;
    KxmNwCurveValue m_z3DCurve;
    int32_t m_i3DLengthType;
    double m_d3DLength;
    int32_t m_aiUserValue[2];
};

using KxmBrepUVGeomPtr = KxmSmartPtr<KxmBrepUVGeom>;

} // namespace mox

#endif
