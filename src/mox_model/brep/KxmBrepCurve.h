// The holder of an edge's 3D NURBS curve. The edge holds it through their
// one-to-one link; the holder owns the curve record.
#ifndef KXM_BREP_CURVE_H
#define KXM_BREP_CURVE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/scope/KxmNwCurveValue.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmBrepEdge;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepCurve : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepCurve)

    KxmBrepCurve();
    // Frees the curve, then quietly unpairs from the edge.
    ~KxmBrepCurve() override;

    // ---- Overrides ----
    // The curve and the degenerate flag; the modification numbers in
    // mementos only.
    void SerializeContents(KxmArchive& ar) override;
    // The link to the holding element (held side).
    void SerializeRelations(KxmArchive& ar) override;
    // Also arms (false) or silences (true) the curve's change report.
    void SetChanged(bool bChanged) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Own operations ----
    // The curve record for reading and writing (null when empty). Without a
    // geometry-change hook in the NURBS library the change is announced here
    // (with event 7), since the caller may change the record.
    virtual NW_CURVE* GetGeometryPtr();

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
    KxmSmartPtr<KxmBrepEdge> GetEdge() const;

    // Takes ownership of the record (null empties the holder); the change is
    // announced first.
    void SetCurveForVuqInternalUse(NW_CURVE* pzCurve);
    // The record without announcing a change.
    const NW_CURVE* GetCurveForVuqInternalUse() const { return m_zCurve.Get(); }

    // Kept by the element layer; the holder never interprets them.
    int32_t GetDegenerateForVuqInternalUse() const { return m_iDegenerate; }
    void SetDegenerateForVuqInternalUse(int32_t iValue);
    int32_t GetModifyNumberForVuqInternalUse() const { return m_iModifyNumber; }
    int32_t GetAllModifyNumberForVuqInternalUse() const { return m_iAllModifyNumber; }
    void SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify);
    // Never archived.
    int32_t GetLengthTypeForVuqInternalUse() const { return m_iLengthType; }
    double GetLengthForVuqInternalUse() const { return m_dLength; }
    void SetLengthForVuqInternalUse(int32_t iType, double dLength);
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepCurveEdgeRUH& GetEdgeRUHForMoxInternalUse() { return m_zEdgeRUH; }
    const KxmBrepCurveEdgeRUH& GetEdgeRUHForMoxInternalUse() const { return m_zEdgeRUH; }

private:
    KxmBrepCurveEdgeRUH m_zEdgeRUH;
    KxmNwCurveValue m_zCurve;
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
