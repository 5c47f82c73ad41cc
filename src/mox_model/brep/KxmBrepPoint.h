// The holder of a vertex's point. The vertex holds it through their
// one-to-one link.
#ifndef KXM_BREP_POINT_H
#define KXM_BREP_POINT_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmBrepVertex;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepPoint : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepPoint)

    KxmBrepPoint();
    // Quietly unpairs from the holding element.
    ~KxmBrepPoint() override;

    // ---- Overrides ----
    // The point; the modification numbers in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    // The link to the holding element (held side).
    void SerializeRelations(KxmArchive& ar) override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
    KxmSmartPtr<KxmBrepVertex> GetVertex() const;
    // x, y, z; read and written directly by the element layer.
    const double* GetCoord() const { return m_adCoord; }
    void SetCoordForVuqInternalUse(double dX, double dY, double dZ)
    {
        m_adCoord[0] = dX;
        m_adCoord[1] = dY;
        m_adCoord[2] = dZ;
    }

    // Kept by the element layer; the point never interprets them.
    int32_t GetModifyNumberForVuqInternalUse() const { return m_iModifyNumber; }
    int32_t GetAllModifyNumberForVuqInternalUse() const { return m_iAllModifyNumber; }
    void SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify);
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepPointVertexRUH& GetVertexRUHForMoxInternalUse() { return m_zVertexRUH; }
    const KxmBrepPointVertexRUH& GetVertexRUHForMoxInternalUse() const { return m_zVertexRUH; }

private:
    KxmBrepPointVertexRUH m_zVertexRUH;
    double m_adCoord[3];
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    int32_t m_aiUserValue[2];
};

using KxmBrepPointPtr = KxmSmartPtr<KxmBrepPoint>;

} // namespace mox

#endif
