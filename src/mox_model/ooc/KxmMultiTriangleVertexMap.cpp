#include "mox_model/ooc/KxmMultiTriangleVertexMap.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"

namespace mox {

KxmMultiTriangleVertexMap::KxmMultiTriangleVertexMap(const KxmEpMultiTriangle* pStorage, uint32_t nKind,
                                                     uint32_t nValueSize)
    : m_pStorage(pStorage), m_nKind(nKind), m_nValueSize(nValueSize)
{
    if (pStorage == nullptr || nKind != 0 || nValueSize > 8)
        MogCallEpErrorHook();
}

KxmMultiTriangleVertexMap::~KxmMultiTriangleVertexMap() = default;

bool KxmMultiTriangleVertexMap::Set(int64_t iVertex, int64_t iValue)
{
    if (m_pStorage == nullptr || !m_pStorage->IsValidVertex(iVertex)) {
        MogCallEpErrorHook();
        return false;
    }
    m_mapValue[iVertex] = iValue;
    return true;
}

int64_t KxmMultiTriangleVertexMap::Get(int64_t iVertex) const
{
    auto it = m_mapValue.find(iVertex);
    if (it == m_mapValue.end()) {
        MogCallEpErrorHook();
        return -1;
    }
    return it->second;
}

} // namespace mox
