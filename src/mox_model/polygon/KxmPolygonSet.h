// The read interface of a polygon mesh: vertices, normal vectors, UV
// parameters, polygons made of loops of t-vertices, polygon groups and
// triangle strips and fans. Not an object-model object: whoever creates an
// implementation owns it and deletes it through the virtual destructor.
// Indices are signed 64-bit values that callers take from the listing
// operations and hand back unchanged.
#ifndef KXM_POLYGON_SET_H
#define KXM_POLYGON_SET_H

#include <array>
#include <cstdint>

namespace mox {

typedef std::array<double, 3> KxmPolygonSetPoint;
typedef std::array<double, 2> KxmPolygonSetUv;

enum KxmEnumNormalVectorMode : int32_t {
    KXM_NORM_VEC_MODE_UNKNOWN = -1,
    KXM_NORM_VEC_MODE_PER_TVERTEX = 0,
    KXM_NORM_VEC_MODE_PER_VERTEX = 1,
    KXM_NORM_VEC_MODE_NONE = 2
};

enum KxmEnumUvParameterMode : int32_t {
    KXM_UV_PARAM_MODE_UNKNOWN = -1,
    KXM_UV_PARAM_MODE_PER_TVERTEX = 0,
    KXM_UV_PARAM_MODE_PER_VERTEX = 1,
    KXM_UV_PARAM_MODE_NONE = 2
};

enum KxmEnumPolygonSetType : int32_t {
    KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE = 0,
    KXM_POLYGON_SET_TYPE_POLYGON = 1,
    KXM_POLYGON_SET_TYPE_TRIANGULATED = 2
};

class KxmPolygonSet {
public:
    // Listing operations take (nAllocatedIndex, array), return the full
    // count and copy the first min(nAllocatedIndex, count) indices; with 0
    // the array may be null.
    virtual ~KxmPolygonSet();
    virtual uint32_t GetRequiredIndexSize() const = 0;
    virtual int32_t GetDataType() const = 0;
    virtual int32_t GetNormalVectorMode() const = 0;
    virtual int32_t GetUvParameterMode() const = 0;
    virtual int64_t GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
    // Outer loop first.
    virtual int64_t GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const = 0;
    virtual int64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, int64_t nAllocatedIndex,
                                             int64_t* aiTVertex) const = 0;
    virtual int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
    virtual int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
    virtual int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
    virtual int64_t GetVertexNormalVectorIndex(int64_t iVertex) const = 0;
    virtual int64_t GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const = 0;
    virtual int64_t GetAllVectorIndex(int64_t nAllocatedIndex, int64_t* aiVector) const = 0;
    virtual int64_t GetAllParameterIndex(int64_t nAllocatedIndex, int64_t* aiParameter) const = 0;
    // Strips and fans are named by their head triangle's polygon index.
    virtual int64_t GetAllTriStripIndex(int64_t nAllocatedIndex, int64_t* aiTriStrip) const = 0;
    virtual int64_t GetTriStrip(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiVertex,
                                int64_t* aiNormal) const = 0;
    virtual int64_t GetTriStripPolygon(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
    // Flags 2 leave out the polygons of strips, 4 those of fans.
    virtual int64_t GetAllExclusivePolygonIndex(int32_t iFlags, int64_t nAllocatedIndex, int64_t* aiPolygon) const;
    virtual int64_t GetAllTriFanIndex(int64_t nAllocatedIndex, int64_t* aiTriFan) const = 0;
    virtual int64_t GetTriFan(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiVertex,
                              int64_t* aiNormal) const = 0;
    virtual int64_t GetTriFanPolygon(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
    virtual bool GetPolygonDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const = 0;
    virtual bool GetPolygonData(int64_t iPolygon, int32_t iKey, void* pBuffer) const = 0;
    virtual bool GetVertexDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const = 0;
    virtual bool GetVertexData(int64_t iVertex, int32_t iKey, void* pBuffer) const = 0;
    virtual KxmPolygonSetPoint GetVertexCoord(int64_t iVertex) const = 0;
    virtual KxmPolygonSetPoint GetVector(int64_t iVector) const = 0;
    virtual KxmPolygonSetUv GetParameter(int64_t iParameter) const = 0;
    virtual int64_t GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const = 0;
    // Fails for an index that is not a group.
    virtual int64_t GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                                     int64_t* aiPolygon) const = 0;
    // 4 by 4 row-order matrix applied to columns (x, y, z, w): w = 1 for
    // points, 0 for vectors.
    virtual void Transform(double dZeroTol, const double* adTransform) = 0;
};

// Copies min(nAllocatedIndex, count) values of the range [iBegin, iEnd) and
// returns the count; "nAllocatedIndex == 0 || aiIndex != NULL".
int64_t MogCopyIndexRange(int64_t iBegin, int64_t iEnd, int64_t nAllocatedIndex, int64_t* aiIndex);

} // namespace mox

#endif
