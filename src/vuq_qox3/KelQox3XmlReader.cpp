#include "vuq_qox3/KelQox3XmlReader.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

void KelQox3XmlReader::RegisterColor(int32_t iId, KxmMaterialColor* pzColor)
{
    KXU_GUARD("KelQox3XmlReader::RegisterColor", [&] {
        KXU_ASSERT(pzColor);
        m_mapColors[iId] = pzColor;
    });
}

KxmMaterialColor* KelQox3XmlReader::LookupColor(int32_t iId) const
{
    const auto it = m_mapColors.find(iId);
    return it == m_mapColors.end() ? nullptr : it->second;
}

} // namespace mox
