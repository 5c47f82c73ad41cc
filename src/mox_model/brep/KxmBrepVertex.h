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

class KxmArchive;
class KxmBrepEdge;
class KxmBrepPoint;
class KxmBrepTVertex;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepVertex : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepVertex)

    KxmBrepVertex();
    // Quietly leaves the back net, releases the point and the uses.
    ~KxmBrepVertex() override;

    // ---- Overrides ----
    // The modification numbers, in mementos only.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Tells the plug-in that the vertex joined the back net (mementos, schema 50 on).
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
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

    // ---- Trimmed vertices (the uses of the vertex) ----
    void AddTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    // Before pzPos (null: at the end). "!IsIsolatedVertex()": a vertex held
    // by the scope takes no uses. A use of another vertex moves here.
    void InsertTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzPos, const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    bool IsSetTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) const;
    // The use leaves with notifications and releases the vertex.
    void RemoveTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    void SetFirstTVertexAsRing(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    KxmReadableRUH1ToN<KxmBrepVertexTVertexListRUH> GetTVertexList() const
    {
        return KxmReadableRUH1ToN<KxmBrepVertexTVertexListRUH>(m_zTVertexListRUH);
    }
    bool IsIsolatedVertex() const;
    // The start vertex is asked first; the end only when that is not this.
    bool IsSetEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge) const;

    // ---- Point ----
    // A point of another vertex is taken from it.
    void SetPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint);
    // Unlinks with notifications, releasing the point.
    void RemovePoint();
    bool IsSetPoint() const;
    KxmSmartPtr<KxmBrepPoint> GetPoint() const;

    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // Kept by the element layer; the vertex never changes them itself.
    int32_t GetModifyNumberForVuqInternalUse() const { return m_iModifyNumber; }
    int32_t GetAllModifyNumberForVuqInternalUse() const { return m_iAllModifyNumber; }
    void SetModifyNumbersForVuqInternalUse(int32_t iModify, int32_t iAllModify);
    int32_t GetStatusForVuqInternalUse() const { return m_iStatus; }
    void SetStatusForVuqInternalUse(int32_t iStatus) { m_iStatus = iStatus; }
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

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
