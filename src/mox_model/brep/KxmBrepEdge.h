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

class KxmArchive;
class KxmBrepCurve;
class KxmBrepTEdge;
class KxmBrepTVertex;
class KxmBrepVertex;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepEdge : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepEdge)

    KxmBrepEdge();
    // Quietly leaves the back net, releases curve, end and start, then the uses.
    ~KxmBrepEdge() override;

    // ---- Overrides ----
    // The modification counts, in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Tells the plug-in that the edge joined the back net (mementos, schema 50 on).
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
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

    // ---- Curve ----
    // A curve holder of another edge is taken from it; the previous curve
    // holder of this edge is released.
    void SetCurve(const KxmSmartPtr<KxmBrepCurve>& pzCurve);
    KxmSmartPtr<KxmBrepCurve> GetCurve() const;
    bool IsSetCurve() const;
    // Unlinks with notifications; nothing without a curve.
    void RemoveCurve();

    // ---- Ends: type 1 the start, 2 the end ----
    // The trimmed vertex of the end, made (connection value = type) when missing.
    KxmSmartPtr<KxmBrepTVertex> PrepareTVertex(int32_t iType);
    KxmSmartPtr<KxmBrepTVertex> GetStartTVertex() const;
    KxmSmartPtr<KxmBrepTVertex> GetEndTVertex() const;
    // Puts the end's trimmed vertex into the vertex's uses (moving it from
    // a previous vertex).
    void SetStartVertex(const KxmSmartPtr<KxmBrepVertex>& pzStartVertex);
    void SetEndVertex(const KxmSmartPtr<KxmBrepVertex>& pzEndVertex);
    // Other types do nothing or answer null or false.
    void SetVertex(int32_t iType, const KxmSmartPtr<KxmBrepVertex>& pzVertex);
    KxmSmartPtr<KxmBrepVertex> GetStartVertex() const;
    KxmSmartPtr<KxmBrepVertex> GetEndVertex() const;
    KxmSmartPtr<KxmBrepVertex> GetVertex(int32_t iType) const;
    bool IsSetStartVertex() const;
    bool IsSetEndVertex() const;
    bool IsSetVertex(int32_t iType) const;
    // The end's trimmed vertex leaves its vertex and stays on the edge.
    void RemoveStartVertex();
    void RemoveEndVertex();
    void RemoveVertex(int32_t iType);
    // Unlinks both trimmed vertices with notifications, releasing them.
    void RemoveAllTVertex();

    // ---- Trimmed edges (the uses of the edge) ----
    // "!IsIsolatedEdge()": an edge held by the scope takes no uses.
    void InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    void AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    bool IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
    // The trimmed edge leaves with notifications and releases the edge.
    void RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    void RemoveAllTEdge();
    void SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    KxmReadableRUH1ToN<KxmBrepEdgeTEdgeListRUH> GetTEdgeList() const
    {
        return KxmReadableRUH1ToN<KxmBrepEdgeTEdgeListRUH>(m_zTEdgeListRUH);
    }

    bool IsIsolatedEdge() const;
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // Kept by the element layer; the edge never interprets them.
    int32_t GetModifyCountForVuqInternalUse() const { return m_iModifyCount; }
    int32_t GetOverallModifyCountForVuqInternalUse() const { return m_iOverallModifyCount; }
    void SetModifyCountsForVuqInternalUse(int32_t iModify, int32_t iOverallModify);
    int32_t GetApproximationForVuqInternalUse() const { return m_iApproximation; }
    void SetApproximationForVuqInternalUse(int32_t iValue) { m_iApproximation = iValue; }
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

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
