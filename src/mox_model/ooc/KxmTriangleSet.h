// The polygon set of a polygon volume whose polygons are all triangles held
// in triangle storage: it is both a KxmPolygonSet and a KxmEpMultiTriangle.
// A polygon is a triangle (its identifier) with one loop, index 0, whose
// t-vertices are the triangle's primary vertex identifiers. There are no
// vectors, parameters, groups, strips or fans.
#ifndef KXM_TRIANGLE_SET_H
#define KXM_TRIANGLE_SET_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmPolygonVolume;

class KxmTriangleSet : public KxmPolygonSet, public KxmEpMultiTriangle {
public:
    // The argument is the storage's identifier mode (1: compact).
    explicit KxmTriangleSet(int32_t iMode);
    ~KxmTriangleSet() override;

    // Owned by the caller, detached; null (after the failure hook) on failure.
    KxmTriangleSet* CreateClone() const;
    // A null volume calls the failure hook and changes nothing.
    void OnAttachToVolume(const KxmSmartPtr<KxmPolygonVolume>& pzVolume);
    void OnDetachFromVolume();
    // After an archive read: needs a volume and a built storage.
    bool ValidateEpSection(bool bMemento);
    KxmPolygonVolume* GetPolygonVolume() const { return m_pPolygonVolume; }

    // Moving elements into the sections of a split is not done: a split is
    // refused, so a full leaf stays as it is and the edit fails.
    bool MoveSplitContent(int64_t iSection, int64_t iFirst, int64_t iSecond) override;
    bool OnSectionsAdded(int64_t iSection, int64_t iFirst, int64_t iSecond) override;

    // ---- KxmPolygonSet ----
    uint32_t GetRequiredIndexSize() const override;
    int32_t GetDataType() const override { return KXM_POLYGON_SET_TYPE_TRIANGULATED; }
    int32_t GetNormalVectorMode() const override { return KXM_NORM_VEC_MODE_NONE; }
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
    int64_t GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const override;
    int64_t GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                             int64_t* aiPolygon) const override;
    void Transform(double dZeroTol, const double* adTransform) override;

    // Archive form of the storage (bWithContents: a file archive).
    void Serialize(KxmArchive& ar, bool bWithContents);

private:
    int32_t m_iMode;
    KxmPolygonVolume* m_pPolygonVolume;
};

} // namespace mox

#endif
