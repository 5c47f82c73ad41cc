// The map of the conversion of a triangle set into a default polygon set:
// each vertex of the storage to the 64-bit index of its new vertex.
#ifndef KXM_MULTI_TRIANGLE_VERTEX_MAP_H
#define KXM_MULTI_TRIANGLE_VERTEX_MAP_H

#include "mox_model/ooc/KxmMultiTrianglePrimitiveMap.h"

#include <cstdint>

namespace mox {

class KxmEpMultiTriangle;

class KxmMultiTriangleVertexMap : public KxmMultiTrianglePrimitiveMap {
public:
    // nKind 0 (vertices); values of nValueSize bytes, at most 8. The map's
    // column is working data, so a read-only storage may carry it.
    KxmMultiTriangleVertexMap(const KxmEpMultiTriangle* pzStorage, uint32_t nKind, uint32_t nValueSize);
    ~KxmMultiTriangleVertexMap() override;

    // False after the failure hook for a vertex the storage does not have.
    bool Set(int64_t iVertex, int64_t iValue);
    // -1 after the failure hook when the vertex has no value.
    int64_t Get(int64_t iVertex);
    bool Has(int64_t iVertex) { return Find(iVertex) == iVertex; }
};

} // namespace mox

#endif
