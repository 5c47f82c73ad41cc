/*
 * Moves the points of a leaf set between memory and the stored record, and reads a prefix of them
 * from whichever of the two applies. The flag vector decides: filled means held in memory, empty
 * means the record is read, with the count from the last successful save.
 */
#include "mox_model/ooc/KxmEpMosptNodePointData.h"

#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

namespace mox {

KxmEpMosptNodePointData::KxmEpMosptNodePointData(int32_t nKey) : KxmEpOutOfCoreData(nKey), m_nStoredPointCount(0)
{
}

KxmEpMosptNodePointData::~KxmEpMosptNodePointData() = default;

bool KxmEpMosptNodePointData::OnLoad()
{
    return MogMosptLoadRecord(*this, m_vnFlags, m_vfCoords, m_vfNormals, m_vbyColours);
}

bool KxmEpMosptNodePointData::OnSave()
{
    if (!MogMosptSaveRecord(*this, m_vnFlags, m_vfCoords, m_vfNormals, m_vbyColours))
        return false;
    // Set only once the record is written, so a failed save keeps the old count; release leaves it
    // alone, for the stored reads.
    m_nStoredPointCount = static_cast<uint32_t>(m_vnFlags.size());
    return true;
}

bool KxmEpMosptNodePointData::OnRelease()
{
    MogMosptFreeSections(m_vnFlags, m_vfCoords, m_vfNormals, m_vbyColours);
    return true;
}

uint64_t KxmEpMosptNodePointData::OnGetReservedSize(uint64_t nSize)
{
    // The fraction is cut off: 1000 bytes reserve 1050, but sizes below 20 gain nothing.
    return static_cast<uint64_t>(1.05 * static_cast<double>(nSize));
}

bool KxmEpMosptNodePointData::VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    if (nCount == 0)
        return true;
    // Held vectors come first, as they may be newer than the record.
    if (!m_vnFlags.empty())
        return MogMosptVisitHeldPoints(m_vfCoords, m_vfNormals, m_vbyColours, nCount, nUser, pfnVisitor);
    return MogMosptVisitStoredPoints(*this, true, m_nStoredPointCount, nCount, nUser, pfnVisitor);
}

bool KxmEpMosptNodePointData::CopyPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours)
{
    if (nCount == 0)
        return true;
    if (!m_vnFlags.empty())
        return MogMosptCopyHeldPoints(m_vfCoords, m_vfNormals, m_vbyColours, nCount, afCoords, afNormals, abColours);
    return MogMosptCopyStoredPoints(*this, true, m_nStoredPointCount, nCount, afCoords, afNormals, abColours);
}

} // namespace mox
