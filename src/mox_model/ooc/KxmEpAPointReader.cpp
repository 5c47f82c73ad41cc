#include "mox_model/ooc/KxmEpAPointReader.h"

#include <algorithm>

namespace mox {

KxmEpAPointReader::KxmEpAPointReader(const float* afPoint)
{
    std::copy_n(afPoint, 3, m_afPoint);
}

bool KxmEpAPointReader::ReadPoints(uint32_t* pnCount, float* afPoints, float* /*afNormals*/,
                                   unsigned char* /*abColours*/, uint64_t* anIndices, unsigned char* pbEnd)
{
    if (pnCount == nullptr || *pnCount == 0 || afPoints == nullptr || anIndices == nullptr || pbEnd == nullptr)
        return false;
    *pnCount = 1;
    *pbEnd = 1;
    std::copy_n(m_afPoint, 3, afPoints);
    anIndices[0] = 0;
    return true;
}

} // namespace mox
