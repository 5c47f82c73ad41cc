/*
 * Keeps a point buffer as one record of four vectors and gives out its first points from memory or
 * from that record. OnSave notes the point count that the stored readers need once the vectors are
 * gone. OnLoad and OnSave must list the vectors in the same order, and both readers choose their
 * source by whether m_vfCoords is empty.
 */
#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"

#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

namespace mox {

KxmEpMosptNodeExPointData::KxmEpMosptNodeExPointData(int32_t nKey)
    : KxmEpOutOfCoreData(nKey), m_nStoredPointCount(0)
{
}

KxmEpMosptNodeExPointData::~KxmEpMosptNodeExPointData() = default;

bool KxmEpMosptNodeExPointData::OnLoad()
{
    return MogMosptLoadRecord(*this, m_vfCoords, m_vfNormals, m_vbyColours, m_vnSourceIndices);
}

bool KxmEpMosptNodeExPointData::OnSave()
{
    if (!MogMosptSaveRecord(*this, m_vfCoords, m_vfNormals, m_vbyColours, m_vnSourceIndices))
        return false;
    // Set only after a successful write, so a failed save leaves the old count; 15 floats make 5
    // points.
    m_nStoredPointCount = static_cast<uint32_t>(m_vfCoords.size() / 3);
    return true;
}

bool KxmEpMosptNodeExPointData::OnRelease()
{
    MogMosptFreeSections(m_vfCoords, m_vfNormals, m_vbyColours, m_vnSourceIndices);
    return true;
}

uint64_t KxmEpMosptNodeExPointData::OnGetReservedSize(uint64_t nSize)
{
    return static_cast<uint64_t>(2.0 * static_cast<double>(nSize));
}

bool KxmEpMosptNodeExPointData::VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    if (nCount == 0)
        return true;
    if (!m_vfCoords.empty())
        return MogMosptVisitHeldPoints(m_vfCoords, m_vfNormals, m_vbyColours, nCount, nUser, pfnVisitor);
    // False because this record has no flags section.
    return MogMosptVisitStoredPoints(*this, false, m_nStoredPointCount, nCount, nUser, pfnVisitor);
}

bool KxmEpMosptNodeExPointData::CopyPoints(uint32_t nCount, float* afCoords, float* afNormals,
                                           unsigned char* abColours)
{
    if (nCount == 0)
        return true;
    if (!m_vfCoords.empty())
        return MogMosptCopyHeldPoints(m_vfCoords, m_vfNormals, m_vbyColours, nCount, afCoords, afNormals, abColours);
    return MogMosptCopyStoredPoints(*this, false, m_nStoredPointCount, nCount, afCoords, afNormals, abColours);
}

} // namespace mox
