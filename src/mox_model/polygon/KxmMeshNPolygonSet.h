// A general polygon mesh kept as plain arrays that the element-access layer
// builds piece by piece and hands over: vertex coordinates with optional
// per-vertex normals and UV parameters, polygons with loops of 0-based
// vertex numbers and eight integer attributes each, and faces listing
// polygons. Polygon groups are derived from the attributes. The interface
// numbers everything from 1. Arrays come from MogCallocMemory and belong to
// the set once handed over.
#ifndef KXM_MESH_N_POLYGON_SET_H
#define KXM_MESH_N_POLYGON_SET_H

#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>
#include <vector>

namespace mox {

struct KxmMeshNLoop {
    int32_t nVertex;
    int32_t* aiVertex;
};

struct KxmMeshNPolygon {
    int32_t aiAttr[8];
    int32_t nLoop;
    KxmMeshNLoop* pLoop;
};

struct KxmMeshNFace {
    int32_t nPolygon;
    int32_t* aiPolygon;
};

class KxmMeshNPolygonSet : public KxmPolygonSet {
public:
    explicit KxmMeshNPolygonSet(int32_t eNormalVectorMode);
    ~KxmMeshNPolygonSet() override;

    // Deep copy, owned by the caller.
    KxmMeshNPolygonSet* CreateClone() const;
    bool IsSupportedNormalVectorMode(int32_t eMode) const;

    // Hand-over: the previous array of the place is released first. Counts
    // are set afterwards by the caller.
    void SetVertexData(double* adCoordinates);
    void SetNormalVectorData(double* adNormals);
    void SetUVData(double* adParameters);
    void SetPolygonData(KxmMeshNPolygon* pPolygons);
    void SetLoopData(int32_t iPolygon, KxmMeshNLoop* pLoops);
    void SetVertexIndexArrayInLoop(int32_t iPolygon, int32_t iLoop, int32_t* aiVertex);
    void SetFaceData(KxmMeshNFace* pFaces);
    void SetPolygonIndexArrayInFace(int32_t iFace, int32_t* aiPolygon);
    void SetPolygonAttrData(int32_t iPolygon, int32_t iAttr, int32_t iValue);
    void SetVertexCount(int32_t n) { m_nVertex = n; }
    void SetPolygonCount(int32_t n) { m_nPolygon = n; }
    void SetFaceCount(int32_t n) { m_nFace = n; }
    void SetLoopCount(int32_t iPolygon, int32_t n);
    void SetLoopVertexCount(int32_t iPolygon, int32_t iLoop, int32_t n);

    void ClearVertexData();
    void ClearNormalVectorData();
    void ClearUVData();
    void ClearPolygonData();
    void ClearLoopData(int32_t iPolygon);
    void ClearVertexData(int32_t iPolygon, int32_t iLoop);
    void ClearFaceData();
    void ClearPolygonIndexArray(int32_t iFace);
    void ClearPolygonGroupList() { m_vvPolygonGroup.clear(); }

    int32_t GetVertexCount() const { return m_nVertex; }
    int32_t GetPolygonCount() const { return m_nPolygon; }
    int32_t GetFaceCount() const { return m_nFace; }
    double GetTolerance(int i) const { return m_adTolerance[i & 1]; }
    void SetTolerance(int i, double d) { m_adTolerance[i & 1] = d; }
    // Read-only views of the arrays the set holds, null for none: three
    // coordinates, three normal components, two parameters per vertex; the
    // polygons with their loops and attributes; the faces.
    const double* GetVertexArray() const { return m_adCoordinates; }
    const double* GetNormalVectorArray() const { return m_adNormals; }
    const double* GetUVArray() const { return m_adParameters; }
    const KxmMeshNPolygon* GetPolygonArray() const { return m_pPolygons; }
    const KxmMeshNFace* GetFaceArray() const { return m_pFaces; }

    // ---- KxmPolygonSet ----
    uint32_t GetRequiredIndexSize() const override;
    int32_t GetDataType() const override { return m_eDataType; }
    int32_t GetNormalVectorMode() const override { return m_eNormalVectorMode; }
    int32_t GetUvParameterMode() const override { return KXM_UV_PARAM_MODE_NONE; }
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
    // Builds the group list when it is empty.
    int64_t GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const override;
    int64_t GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                             int64_t* aiPolygon) const override;
    void Transform(double dZeroTol, const double* adTransform) override;

private:
    const KxmMeshNPolygon& Polygon(int64_t iPolygon) const;
    const KxmMeshNLoop& Loop(int64_t iPolygon, int64_t iLoop) const;
    void BuildPolygonGroupList() const;
    void ReleaseAll();

    int32_t m_eNormalVectorMode;
    int32_t m_eDataType;
    double m_adTolerance[2];
    int32_t m_nVertex;
    double* m_adCoordinates;
    double* m_adNormals;
    double* m_adParameters;
    int32_t m_nPolygon;
    KxmMeshNPolygon* m_pPolygons;
    int32_t m_nFace;
    KxmMeshNFace* m_pFaces;
    // Derived from the attributes on demand.
    mutable std::vector<std::vector<int32_t>> m_vvPolygonGroup;
};

} // namespace mox

#endif
