/*
 * Stores an integer per vertex in the base map by copying m_nValueSize bytes of a 64-bit value, a
 * size the constructor caps at 8 so that the copies in Set and Get stay inside their buffers.
 */
#include "mox_model/ooc/KxmMultiTriangleVertexMap.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include <cstring>

namespace mox {

KxmMultiTriangleVertexMap::KxmMultiTriangleVertexMap(const KxmEpMultiTriangle* pzStorage, uint32_t nKind,
                                                     uint32_t nValueSize)
    : KxmMultiTrianglePrimitiveMap(const_cast<KxmEpMultiTriangle*>(pzStorage), nKind, nValueSize > 8 ? 8 : nValueSize)
{
    if (nKind != 0 || nValueSize > 8)
        MogCallEpErrorHook();
}

KxmMultiTriangleVertexMap::~KxmMultiTriangleVertexMap() = default;

bool KxmMultiTriangleVertexMap::Set(int64_t iVertex, int64_t iValue)
{
    if (!m_pzStorage->IsValidVertex(iVertex)) {
        MogCallEpErrorHook();
        return false;
    }
    uint8_t ab[8] = {};
    std::memcpy(ab, &iValue, m_nValueSize);
    SetValue(iVertex, ab);
    return true;
}

int64_t KxmMultiTriangleVertexMap::Get(int64_t iVertex)
{
    const void* p = GetValue(iVertex);
    if (p == nullptr) {
        MogCallEpErrorHook();
        return -1;
    }
    // Starting from zero clears the bytes the copy does not reach, so narrow values come back
    // without sign extension.
    int64_t iValue = 0;
    std::memcpy(&iValue, p, m_nValueSize);
    return iValue;
}

} // namespace mox
