// The read level of the triangle storage: identifiers across sections, the
// queries on vertices, edges, triangles, fans and neighbourhoods, and the
// attribute and work-data columns with the primitive maps and sets built on
// them. Bad input never throws: the failure hook is called and the result
// says so (false, 0, -1, 255 or null).
#ifndef KXM_EP_MULTI_TRIANGLE_BASE_WITH_PRIMITIVE_ACCESS_H
#define KXM_EP_MULTI_TRIANGLE_BASE_WITH_PRIMITIVE_ACCESS_H

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiSection.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mox {

class KxmEpAdditionalData;
struct KxmEpSectionVertex;

class KxmEpMultiTriangleBaseWithPrimitiveAccess : public KxmEpMultiSection {
public:
    KxmEpMultiTriangleBaseWithPrimitiveAccess();
    ~KxmEpMultiTriangleBaseWithPrimitiveAccess() override;

    bool IsValid() const override;
    virtual bool IsEqualToPrimitiveAccess(const KxmEpMultiSection& other) const { return IsEqualTo(other); }

    // Installs the process-wide failure hook; the previous one.
    static KxmEpErrorHookFunc SetFailureHook(KxmEpErrorHookFunc pfnHook);

    // ---- queries (identifiers are section x 32768 + local index) ----
    bool GetVertexPosition(int64_t iVertex, float* afPoint) const;
    bool GetTrianglePositions(int64_t iTriangle, float* afPoint) const;
    bool GetTriangleVertexIds(int64_t iTriangle, int64_t* aiVertex, bool bResolveRings) const;
    bool GetEdgeVertexIds(int64_t iEdge, int64_t* aiVertex, bool bResolveRings) const;
    bool GetTriangleEdgeIds(int64_t iTriangle, int64_t* aiEdge) const;
    bool GetEdgeTriangleIds(int64_t iEdge, std::vector<int64_t>& vTriangle) const;
    bool CollectTrianglesOfEdges(const std::vector<int64_t>& vEdge, std::vector<int64_t>& vTriangle) const;
    // The edges of the vertex in fan order and, when asked, its triangles.
    bool GetVertexStar(int64_t iVertex, std::vector<int64_t>& vEdge, std::vector<int64_t>* pvTriangle) const;
    bool GetEdgeNeighbourTriangles(int64_t iTriangle, std::vector<int64_t>& vTriangle) const;
    bool GetTriangleRings(int64_t iTriangle, std::vector<int64_t>& vTriangle, uint32_t nRing) const;
    bool IsBoundaryEdge(int64_t iEdge) const;
    bool IsNonManifoldEdge(int64_t iEdge) const;
    bool IsEdgeAgainstIdOrder(int64_t iTriangle, uint32_t iCorner) const;
    bool IsIsolatedVertex(int64_t iVertex) const;
    bool IsNonManifoldVertex(int64_t iVertex) const;
    int64_t GetRingMasterId(int64_t iVertex) const;

    // ---- attribute columns (kind 0 vertex, 1 edge, 2 triangle) ----
    static int32_t GetAttributeTypeSize(int32_t iType);
    bool AddAttributeColumn(uint32_t nKind, const char* acName, int32_t iType, int32_t* piColumn);
    bool RemoveAttributeColumn(uint32_t nKind, int32_t iColumn);
    bool FindAttributeColumn(uint32_t nKind, const char* acName, int32_t* piColumn) const;
    bool GetAttributeColumnType(uint32_t nKind, int32_t iColumn, int32_t* piType) const;
    const void* GetAttributeValuePointer(uint32_t nKind, int64_t iId, int32_t iColumn) const;
    bool GetAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn, void* pBuffer) const;
    uint8_t GetAttributeFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn) const;
    bool SetAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn, const void* pValue);
    bool SetAttributeFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn, int32_t iFlag);
    bool ClearAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn);

    // ---- work-data columns (never archived; removed ones are parked) ----
    bool AddWorkColumn(uint32_t nKind, const char* acName, int32_t nSize, int32_t* piColumn);
    bool RemoveWorkColumn(uint32_t nKind, int32_t iColumn);
    bool FindWorkColumn(uint32_t nKind, const char* acName, int32_t* piColumn) const;
    bool GetWorkColumnSize(uint32_t nKind, int32_t iColumn, int32_t* pnSize) const;
    const void* GetWorkValuePointer(uint32_t nKind, int64_t iId, int32_t iColumn) const;
    bool GetWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn, void* pBuffer) const;
    uint8_t GetWorkFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn) const;
    bool SetWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn, const void* pValue);
    bool SetWorkFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn, int32_t iFlag);
    bool ClearWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn);

    // ---- primitive maps and sets (7 slots per kind) ----
    int32_t AllocatePrimitiveMap(uint32_t nKind, int32_t nSize);
    bool ReleasePrimitiveMap(uint32_t nKind, int32_t iSlot);
    bool IsInPrimitiveMap(uint32_t nKind, int32_t iSlot, int64_t iId) const;
    uint8_t PutInPrimitiveMap(uint32_t nKind, int32_t iSlot, int64_t iId, bool bIn);
    const void* GetPrimitiveMapValuePointer(uint32_t nKind, int32_t iSlot, int64_t iId) const;
    bool SetPrimitiveMapValue(uint32_t nKind, int32_t iSlot, int64_t iId, const void* pValue);
    int64_t GetNextInPrimitiveMap(uint32_t nKind, int32_t iSlot, int64_t iPrevious) const;
    int32_t AllocatePrimitiveSet(uint32_t nKind);
    bool ReleasePrimitiveSet(uint32_t nKind, int32_t iSet);
    bool IsInPrimitiveSet(uint32_t nKind, int32_t iSet, int64_t iId) const;
    uint8_t PutInPrimitiveSet(uint32_t nKind, int32_t iSet, int64_t iId, bool bIn);
    int64_t GetNextInPrimitiveSet(uint32_t nKind, int32_t iSet, int64_t iPrevious) const;

protected:
    // The first and second triangle of an edge (list form: the first two
    // entries), KXM_EP_ID_NONE when absent.
    static void GetTwoTriangles(const KxmEpPrimitiveRef& zEdge, int64_t* piFirst, int64_t* piSecond);
    // The master identifier of a corner of an edge.
    int64_t EdgeCornerMaster(const KxmEpPrimitiveRef& zEdge, int iCorner) const;
    // Walks the fan of master m from edge e0 into triangle t; edges other
    // than e0 are handed to fnEdge (false stops with failure). *pbClosed
    // tells whether the walk came back to e0.
    bool WalkFan(int64_t iMaster, int64_t iStartEdge, int64_t iTriangle, bool* pbClosed,
                 const std::function<bool(const KxmEpPrimitiveRef&)>& fnEdge) const;
    // Visits the master and every copy of its ring; false for a broken ring
    // or when fnCopy fails.
    bool ForEachRingCopy(const KxmEpPrimitiveRef& zMaster,
                         const std::function<bool(const KxmEpPrimitiveRef&)>& fnCopy) const;
    // Writes one element of a column: fnWrite gets the store and the row.
    bool WriteElement(int iFamily, uint32_t nKind, int64_t iId, bool bFollowRing,
                      const std::function<bool(KxmEpAdditionalData&, uint64_t)>& fnWrite);
    // Every column of an element (both families) loses its value.
    void ClearElementValues(uint32_t nKind, int64_t iId);
    void CopyVertexValues(const KxmEpPrimitiveRef& zFrom, const KxmEpPrimitiveRef& zTo);

private:
    bool AddColumn(int iFamily, uint32_t nKind, const char* acName, int32_t iType, int32_t nSize, int32_t* piColumn);
    bool FindColumn(int iFamily, uint32_t nKind, const char* acName, int32_t* piColumn) const;
    const void* GetValuePointer(int iFamily, uint32_t nKind, int64_t iId, int32_t iColumn) const;
    uint8_t GetFlagValue(int iFamily, uint32_t nKind, int64_t iId, int32_t iColumn) const;
    uint8_t PutIn(uint32_t nKind, int32_t iColumn, uint8_t& nPresence, uint32_t iBit, int64_t iId, bool bIn);
    int64_t GetNextIn(uint32_t nKind, int32_t iColumn, int iPresence, int32_t iSlot, uint32_t iBit,
                      int64_t iPrevious) const;
};

} // namespace mox

#endif
