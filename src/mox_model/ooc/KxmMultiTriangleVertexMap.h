// A map from the vertices of one triangle storage to fixed-size values,
// kept in an ordered in-memory container.
#ifndef KXM_MULTI_TRIANGLE_VERTEX_MAP_H
#define KXM_MULTI_TRIANGLE_VERTEX_MAP_H

#include <cstdint>
#include <map>

namespace mox {

class KxmEpMultiTriangle;

class KxmMultiTriangleVertexMap {
public:
    // nKind 0 (vertices); values of nValueSize bytes, at most 8.
    KxmMultiTriangleVertexMap(const KxmEpMultiTriangle* pStorage, uint32_t nKind, uint32_t nValueSize);
    virtual ~KxmMultiTriangleVertexMap();

    // False after the failure hook for a vertex the storage does not have.
    bool Set(int64_t iVertex, int64_t iValue);
    // -1 after the failure hook when the vertex has no value.
    int64_t Get(int64_t iVertex) const;
    bool Has(int64_t iVertex) const { return m_mapValue.count(iVertex) != 0; }
    uint64_t GetCount() const { return m_mapValue.size(); }

private:
    const KxmEpMultiTriangle* m_pStorage;
    uint32_t m_nKind;
    uint32_t m_nValueSize;
    std::map<int64_t, int64_t> m_mapValue;
};

} // namespace mox

#endif
