// An edge of a B-rep body: a bounded piece of its curve between a start and
// an end trimmed vertex, which it holds with its curve holder. Trimmed
// edges place it in loops and hold it; an edge no trimmed edge uses may
// sit directly in a comp-rep scope (an isolated edge).
#ifndef KXM_BREP_EDGE_H
#define KXM_BREP_EDGE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmBrepCurve;
class KxmBrepTEdge;
class KxmBrepTVertex;
class KxmCompRepScope;

class KxmBrepEdge : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepEdge)

    KxmBrepEdge();
    // Quietly leaves the back net, releases curve, end and start, then the uses.
    ~KxmBrepEdge() override;

    // ---- Overrides ----
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes curve, start and end trimmed vertices and the trimmed edges
    // using the edge, leaves the back net and the scope.
    void OnDeleteElement() override;
    bool IsBrepElement() const override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // Back net, else owner scope, else the first trimmed edge with a scope.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const override;

    KxmReadableRUH1ToN<KxmBrepEdgeTEdgeListRUH> GetTEdgeList() const
    {
        return KxmReadableRUH1ToN<KxmBrepEdgeTEdgeListRUH>(m_zTEdgeListRUH);
    }
    KxmSmartPtr<KxmBrepTVertex> GetStartTVertex() const;
    KxmSmartPtr<KxmBrepTVertex> GetEndTVertex() const;
    KxmSmartPtr<KxmBrepCurve> GetCurve() const;

    KxmBrepEdgeTEdgeListRUH& GetTEdgeListRUHForMoxInternalUse() { return m_zTEdgeListRUH; }
    KxmBrepEdgeTVertexRUH& GetStartRUHForMoxInternalUse() { return m_zStartRUH; }
    KxmBrepEdgeTVertexRUH& GetEndRUHForMoxInternalUse() { return m_zEndRUH; }
    KxmBrepEdgeCurveRUH& GetCurveRUHForMoxInternalUse() { return m_zCurveRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepEdgeTEdgeListRUH m_zTEdgeListRUH;
    KxmBrepEdgeTVertexRUH m_zStartRUH;
    KxmBrepEdgeTVertexRUH m_zEndRUH;
    KxmBrepEdgeCurveRUH m_zCurveRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    int32_t m_iModifyCount;
    int32_t m_iOverallModifyCount;
    int32_t m_aiUserValue[2];
    int32_t m_iApproximation;
};

using KxmBrepEdgePtr = KxmSmartPtr<KxmBrepEdge>;

} // namespace mox

#endif
