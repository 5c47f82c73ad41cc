// The general, editable polygon set: growable arrays of coordinates,
// vectors and UV parameters, polygons with an outer loop and optional inner
// loops, polygon groups, and triangle strips and fans kept as ranges of
// triangle polygons. Every kind is numbered from 1; entry 0 of each array is
// reserved and index 0 (INDEX_NONE) means no element.
#ifndef KXM_DEFAULT_POLYGON_SET_H
#define KXM_DEFAULT_POLYGON_SET_H

#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace mox {

class KxmDefaultPolygonSet : public KxmPolygonSet {
public:
    enum : int64_t { INDEX_NONE = 0 };
    typedef std::pair<int64_t, int64_t> Range;

    // The modes are stored unchecked.
    KxmDefaultPolygonSet(int32_t eNormalVectorMode, int32_t eUvParameterMode);
    ~KxmDefaultPolygonSet() override;

    // Empties the set under a new normal vector mode; the UV mode stays.
    void Initialize(int32_t eNormalVectorMode);
    void Clear();
    // Owned by the caller; strips and fans are not copied.
    KxmDefaultPolygonSet* CreateClone() const;
    // Copies what a clone copies; the target loses its strips and fans.
    KxmDefaultPolygonSet& operator=(const KxmDefaultPolygonSet& other);
    KxmDefaultPolygonSet(const KxmDefaultPolygonSet&) = delete;

    // Switch the normals between t-vertex and vertex storage; missing
    // normals are computed from the geometry (first three corners of a
    // loop; the normalised sum over the polygons around a vertex).
    void ForceTVertexNormalVectorMode(double dZeroTol);
    void ForceVertexNormalVectorMode(double dZeroTol);

    void ReserveTVertex(int64_t n);
    void ReservePolygonGroup(int64_t n);
    void ReserveVertex(int64_t n);
    void ReserveVector(int64_t n);

    int64_t AddVertex(const KxmPolygonSetPoint& point);
    int64_t AddVector(const KxmPolygonSetPoint& vector);
    int64_t AddParameter(const KxmPolygonSetUv& uv);
    // Arrays of n indices; the normal and UV arrays as the modes require.
    int64_t AddPolygon(int64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                       const int64_t* aiUvParameter);
    int64_t AddInnerLoopToLastPolygon(int64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                      const int64_t* aiUvParameter);
    int64_t AddPolygonGroup(const std::vector<int64_t>& aiPolygon);
    int64_t AddPolygonGroup(int64_t n, const int64_t* aiPolygon);
    // nTriangle + 2 corners; returns the head polygon index.
    int64_t AddTriStrip(int64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);
    int64_t AddTriFan(int64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);
    // Appends a (head, one past the last) range as read from a stream; it
    // must name existing polygons and follow the last head.
    void AppendTriStripRangeForMoxInternalUse(const Range& range);
    void AppendTriFanRangeForMoxInternalUse(const Range& range);

    bool IsValidVertexIndex(int64_t i) const { return 1 <= i && i < Size(m_zCoordinates); }
    bool IsValidVectorIndex(int64_t i) const { return 1 <= i && i < Size(m_zVectors); }
    bool IsValidParameterIndex(int64_t i) const { return 1 <= i && i < Size(m_zParameters); }
    bool IsValidPolygonIndex(int64_t i) const { return 1 <= i && i < Size(m_zPolygonLoopBegins); }
    int64_t GetPolygonIndexBegin() const { return 1; }
    int64_t GetPolygonIndexEnd() const { return Size(m_zPolygonLoopBegins); }
    int64_t GetPolygonLoopIndexBegin(int64_t iPolygon) const;
    int64_t GetPolygonLoopIndexEnd(int64_t iPolygon) const;
    int64_t GetLoopTVertexIndexBegin(int64_t iLoop) const;
    int64_t GetLoopTVertexIndexEnd(int64_t iLoop) const;

    // ---- KxmPolygonSet ----
    uint32_t GetRequiredIndexSize() const override;
    int32_t GetDataType() const override { return m_eDataType; }
    int32_t GetNormalVectorMode() const override { return m_eNormalVectorMode; }
    int32_t GetUvParameterMode() const override { return m_eUvParameterMode; }
    int64_t GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    int64_t GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const override;
    int64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, int64_t nAllocatedIndex,
                                     int64_t* aiTVertex) const override;
    int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
    int64_t GetVertexNormalVectorIndex(int64_t iVertex) const override;
    int64_t GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const override;
    int64_t GetAllVectorIndex(int64_t nAllocatedIndex, int64_t* aiVector) const override;
    int64_t GetAllParameterIndex(int64_t nAllocatedIndex, int64_t* aiParameter) const override;
    int64_t GetAllTriStripIndex(int64_t nAllocatedIndex, int64_t* aiTriStrip) const override;
    int64_t GetTriStrip(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiVertex,
                        int64_t* aiNormal) const override;
    int64_t GetTriStripPolygon(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    int64_t GetAllTriFanIndex(int64_t nAllocatedIndex, int64_t* aiTriFan) const override;
    int64_t GetTriFan(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiVertex, int64_t* aiNormal) const override;
    int64_t GetTriFanPolygon(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiPolygon) const override;
    bool GetPolygonDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const override;
    bool GetPolygonData(int64_t iPolygon, int32_t iKey, void* pBuffer) const override;
    bool GetVertexDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const override;
    bool GetVertexData(int64_t iVertex, int32_t iKey, void* pBuffer) const override;
    KxmPolygonSetPoint GetVertexCoord(int64_t iVertex) const override;
    KxmPolygonSetPoint GetVector(int64_t iVector) const override;
    KxmPolygonSetUv GetParameter(int64_t iParameter) const override;
    int64_t GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const override;
    int64_t GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                             int64_t* aiPolygon) const override;
    void Transform(double dZeroTol, const double* adTransform) override;
    // Slot 32.
    virtual int64_t GetVertexUvParameterIndex(int64_t iVertex) const;

private:
    template <class T>
    static int64_t Size(const std::vector<T>& v)
    {
        return static_cast<int64_t>(v.size());
    }
    int64_t AddLoop(int64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector, const int64_t* aiUvParameter);
    int64_t AddTriRun(bool bStrip, int64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);
    int64_t GetTriRun(const std::vector<Range>& vRuns, int64_t iHead, int64_t nAllocatedIndex, int64_t* aiVertex,
                      int64_t* aiNormal) const;
    int64_t GetTriRunPolygon(const std::vector<Range>& vRuns, int64_t iHead, int64_t nAllocatedIndex,
                             int64_t* aiPolygon) const;
    void SetNormalVectorMode(int32_t eMode);
    void ReformatNormalVectorModeFromVertexToTVertex();
    void ReformatNormalVectorModeFromNoNomalToTVertex(double dZeroTol);
    void ReformatNormalVectorModeFromTVertexToVertex(double dZeroTol);
    KxmPolygonSetPoint CalcLoopNormal(double dZeroTol, int64_t iPolygon, int64_t iLoop) const;
    void CalcVertexToPolygonMap(std::multimap<int64_t, int64_t>* pzVPMap) const;
    void CheckTriRunRange(const std::vector<Range>& vRuns, const Range& range) const;
    static const Range* FindRun(const std::vector<Range>& vRuns, int64_t iHead);
    // A one-loop triangle's t-vertex range, or false.
    bool GetTriangleTVertices(int64_t iPolygon, int64_t& iTVertexBegin) const;

    int32_t m_eNormalVectorMode;
    int32_t m_eUvParameterMode;
    int32_t m_eDataType;
    std::vector<KxmPolygonSetPoint> m_zCoordinates;
    std::vector<KxmPolygonSetPoint> m_zVectors;
    std::vector<KxmPolygonSetUv> m_zParameters;
    std::vector<int64_t> m_zTVertexVertexIndices;
    std::vector<int64_t> m_zTVertexNormalVectorIndices;
    std::vector<int64_t> m_zTVertexUvParameterIndices;
    std::vector<int64_t> m_zLoopTVertexBegins;
    std::vector<int64_t> m_zPolygonLoopBegins;
    std::vector<std::vector<int64_t>> m_zPolygonGroups;
    std::vector<Range> m_zStrips;
    std::vector<Range> m_zFans;
};

} // namespace mox

#endif
