// A vertex of a B-rep body: the element all edge ends meeting at a point
// share. Its trimmed vertices hold it; it holds its point. A vertex no
// trimmed vertex uses may sit directly in a comp-rep scope.
#ifndef KXM_BREP_VERTEX_H
#define KXM_BREP_VERTEX_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmBrepPoint;
class KxmBrepTVertex;
class KxmCompRepScope;

class KxmBrepVertex : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepVertex)

    KxmBrepVertex();
    // Quietly leaves the back net, releases the point and the uses.
    ~KxmBrepVertex() override;

    // ---- Overrides ----
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the point, lets the trimmed vertices go, leaves the scope.
    void OnDeleteElement() override;
    bool IsBrepElement() const override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // Back net, else owner scope, else the first trimmed vertex with a scope.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const override;

    KxmReadableRUH1ToN<KxmBrepVertexTVertexListRUH> GetTVertexList() const
    {
        return KxmReadableRUH1ToN<KxmBrepVertexTVertexListRUH>(m_zTVertexListRUH);
    }
    KxmSmartPtr<KxmBrepPoint> GetPoint() const;

    KxmBrepVertexTVertexListRUH& GetTVertexListRUHForMoxInternalUse() { return m_zTVertexListRUH; }
    KxmBrepVertexPointRUH& GetPointRUHForMoxInternalUse() { return m_zPointRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepVertexTVertexListRUH m_zTVertexListRUH;
    KxmBrepVertexPointRUH m_zPointRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    int32_t m_iModifyNumber;
    int32_t m_iAllModifyNumber;
    int32_t m_aiUserValue[2];
    int32_t m_iStatus;
};

using KxmBrepVertexPtr = KxmSmartPtr<KxmBrepVertex>;

} // namespace mox

#endif
