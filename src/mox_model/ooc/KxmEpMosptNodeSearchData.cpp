#include "mox_model/ooc/KxmEpMosptNodeSearchData.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

namespace mox {

namespace {

constexpr uint64_t HEADER_SIZE = 24;

} // namespace

KxmEpMosptNodeSearchData::KxmEpMosptNodeSearchData(int32_t nKey) : KxmEpOutOfCoreData(nKey) {}

KxmEpMosptNodeSearchData::~KxmEpMosptNodeSearchData() = default;

bool KxmEpMosptNodeSearchData::OnLoad()
{
    const uint64_t nSize = GetStoredSize();
    if (nSize == 0)
        return true;
    if (nSize < HEADER_SIZE)
        return MogEpFail();
    std::vector<unsigned char> vecRecord(static_cast<size_t>(nSize));
    if (!ReadData(vecRecord.data(), nSize))
        return MogEpFail();
    const unsigned char* pb = vecRecord.data();
    const uint64_t nIndices = MogMosptGetCount(pb);
    const uint64_t nCellEnds = MogMosptGetCount(pb + 8);
    const uint64_t nPlanes = MogMosptGetCount(pb + 16);
    if (!MogMosptSectionsMatch(nSize, HEADER_SIZE, {{nIndices, 4}, {nCellEnds, 4}, {nPlanes, 4}}))
        return MogEpFail();
    // Filled aside, so that a failure leaves the vectors as they were.
    std::vector<uint32_t> vnIndices;
    std::vector<uint32_t> vnCellEnds;
    std::vector<float> vfPlanes;
    pb += HEADER_SIZE;
    pb = MogMosptGetSection(pb, nIndices, vnIndices);
    pb = MogMosptGetSection(pb, nCellEnds, vnCellEnds);
    MogMosptGetSection(pb, nPlanes, vfPlanes);
    m_vnPointIndices.swap(vnIndices);
    m_vnCellEnds.swap(vnCellEnds);
    m_vfPlanes.swap(vfPlanes);
    return true;
}

bool KxmEpMosptNodeSearchData::OnSave()
{
    const size_t nSize = HEADER_SIZE + 4 * (m_vnPointIndices.size() + m_vnCellEnds.size() + m_vfPlanes.size());
    std::vector<unsigned char> vecRecord(nSize);
    unsigned char* pb = vecRecord.data();
    MogMosptPutCount(pb, m_vnPointIndices.size());
    MogMosptPutCount(pb + 8, m_vnCellEnds.size());
    MogMosptPutCount(pb + 16, m_vfPlanes.size());
    pb += HEADER_SIZE;
    pb = MogMosptPutSection(pb, m_vnPointIndices);
    pb = MogMosptPutSection(pb, m_vnCellEnds);
    MogMosptPutSection(pb, m_vfPlanes);
    if (!WriteData(vecRecord.data(), nSize))
        return MogEpFail();
    return true;
}

bool KxmEpMosptNodeSearchData::OnRelease()
{
    std::vector<uint32_t>().swap(m_vnPointIndices);
    std::vector<uint32_t>().swap(m_vnCellEnds);
    std::vector<float>().swap(m_vfPlanes);
    return true;
}

} // namespace mox
