// A trimmed edge: the use of an edge by one loop of a face. The loop holds
// it; the trimmed surface its face lies on lists it for the kernel's use.
#ifndef KXM_BREP_T_EDGE_H
#define KXM_BREP_T_EDGE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepEdge;
class KxmBrepLoop;
class KxmBrepTSurface;
class KxmBrepUVGeom;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepTEdge : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepTEdge)

    KxmBrepTEdge();
    // Quietly leaves the trimmed surface's list, releases the UV geometry
    // and the edge, and leaves the loop.
    ~KxmBrepTEdge() override;

    // ---- Overrides ----
    // Direction and boundary flags; the geometry status in mementos and
    // schemas 41 to 49 and from 60 on.
    void SerializeContents(KxmArchive& ar) override;
    // The trimmed-surface hook travels in mementos only.
    void SerializeRelations(KxmArchive& ar) override;
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the UV geometry and leaves the loop; edge and trimmed-surface
    // list keep it until destruction.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The loop's scope, else the scope of an edge in a back net, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    // The next use of the same edge, the first after the last.
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    // ---- UV geometry ----
    // A holder of another trimmed edge is taken from it; the previous
    // holder of this one is released.
    void SetUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& pzUVGeom);
    // Unlinks with notifications; nothing without a holder.
    void RemoveUVGeom();

    // Leaves the edge with notifications, releasing it; nothing when detached.
    void RemoveFromEdge();
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // Stored and archived for the element layer, never interpreted here.
    int32_t GetDirectionForVuqInternalUse() const { return m_iDirection; }
    void SetDirectionForVuqInternalUse(int32_t iValue);
    int32_t GetBoundaryForVuqInternalUse() const { return m_iBoundary; }
    void SetBoundaryForVuqInternalUse(int32_t iValue);
    int32_t GetGeometryStatusForVuqInternalUse() const { return m_iGeometryStatus; }
    void SetGeometryStatusForVuqInternalUse(int32_t iValue);
    // Never archived.
    int32_t GetSeamForVuqInternalUse() const { return m_iSeam; }
    void SetSeamForVuqInternalUse(int32_t iValue) { m_iSeam = iValue; }
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmSmartPtr<KxmBrepLoop> GetLoop() const;
    KxmSmartPtr<KxmBrepEdge> GetEdge() const;
    KxmSmartPtr<KxmBrepUVGeom> GetUVGeom() const;
    KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;
    // The member after (bNext) or before this one in its loop's ring, or in
    // its edge's ring of uses; the first follows the last. Null when it is in
    // no such ring. Read through the ring's links, not by a walk.
    KxmBrepTEdge* GetNeighbourInLoop(bool bNext) const;
    KxmBrepTEdge* GetNeighbourAtEdge(bool bNext) const;

    KxmBrepTEdgeLoopRUH& GetLoopRUHForMoxInternalUse() { return m_zLoopRUH; }
    KxmBrepTEdgeEdgeRUH& GetEdgeRUHForMoxInternalUse() { return m_zEdgeRUH; }
    const KxmBrepTEdgeEdgeRUH& GetEdgeRUHForMoxInternalUse() const { return m_zEdgeRUH; }
    KxmBrepTEdgeUVGeomRUH& GetUVGeomRUHForMoxInternalUse() { return m_zUVGeomRUH; }
    KxmBrepTEdgeTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() { return m_zTSurfaceRUH; }
    const KxmBrepTEdgeTSurfaceRUH& GetTSurfaceRUHForMoxInternalUse() const { return m_zTSurfaceRUH; }

private:
    KxmBrepTEdgeLoopRUH m_zLoopRUH;
    KxmBrepTEdgeEdgeRUH m_zEdgeRUH;
    KxmBrepTEdgeUVGeomRUH m_zUVGeomRUH;
    int32_t m_iDirection;
    int32_t m_iBoundary;
    int32_t m_iGeometryStatus;
    KxmBrepTEdgeTSurfaceRUH m_zTSurfaceRUH;
    int32_t m_iSeam;
    int32_t m_aiUserValue[2];
};

using KxmBrepTEdgePtr = KxmSmartPtr<KxmBrepTEdge>;

} // namespace mox

#endif
