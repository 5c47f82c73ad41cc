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

class KxmBrepVertex;
class KxmCompRepScope;

class KxmBrepPoint : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepPoint)

    KxmBrepPoint();
    // Quietly unpairs from the holding element.
    ~KxmBrepPoint() override;

    // ---- Overrides ----
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unpairs from the holding element with notifications.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The holding element's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    KxmSmartPtr<KxmBrepVertex> GetVertex() const;
    // x, y, z; read and written directly by the element layer.
    const double* GetCoord() const { return m_adCoord; }
    void SetCoordForVuqInternalUse(double dX, double dY, double dZ)
    {
        m_adCoord[0] = dX;
        m_adCoord[1] = dY;
        m_adCoord[2] = dZ;
    }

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
