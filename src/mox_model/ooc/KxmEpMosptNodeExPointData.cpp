#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

#include <algorithm>

namespace mox {

namespace {

constexpr uint64_t HEADER_SIZE = 32;

} // namespace

KxmEpMosptNodeExPointData::KxmEpMosptNodeExPointData(int32_t nKey)
    : KxmEpOutOfCoreData(nKey), m_nStoredPointCount(0)
{
}

KxmEpMosptNodeExPointData::~KxmEpMosptNodeExPointData() = default;

bool KxmEpMosptNodeExPointData::OnLoad()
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
    const uint64_t nCoords = MogMosptGetCount(pb);
    const uint64_t nNormals = MogMosptGetCount(pb + 8);
    const uint64_t nColours = MogMosptGetCount(pb + 16);
    const uint64_t nSources = MogMosptGetCount(pb + 24);
    if (!MogMosptSectionsMatch(nSize, HEADER_SIZE, {{nCoords, 4}, {nNormals, 4}, {nColours, 1}, {nSources, 8}}))
        return MogEpFail();
    // Filled aside, so that a failure leaves the vectors as they were.
    std::vector<float> vfCoords;
    std::vector<float> vfNormals;
    std::vector<unsigned char> vbyColours;
    std::vector<uint64_t> vnSources;
    pb += HEADER_SIZE;
    pb = MogMosptGetSection(pb, nCoords, vfCoords);
    pb = MogMosptGetSection(pb, nNormals, vfNormals);
    pb = MogMosptGetSection(pb, nColours, vbyColours);
    MogMosptGetSection(pb, nSources, vnSources);
    m_vfCoords.swap(vfCoords);
    m_vfNormals.swap(vfNormals);
    m_vbyColours.swap(vbyColours);
    m_vnSourceIndices.swap(vnSources);
    return true;
}

bool KxmEpMosptNodeExPointData::OnSave()
{
    const size_t nSize = HEADER_SIZE + 4 * (m_vfCoords.size() + m_vfNormals.size()) + m_vbyColours.size() +
                         8 * m_vnSourceIndices.size();
    std::vector<unsigned char> vecRecord(nSize);
    unsigned char* pb = vecRecord.data();
    MogMosptPutCount(pb, m_vfCoords.size());
    MogMosptPutCount(pb + 8, m_vfNormals.size());
    MogMosptPutCount(pb + 16, m_vbyColours.size());
    MogMosptPutCount(pb + 24, m_vnSourceIndices.size());
    pb += HEADER_SIZE;
    pb = MogMosptPutSection(pb, m_vfCoords);
    pb = MogMosptPutSection(pb, m_vfNormals);
    pb = MogMosptPutSection(pb, m_vbyColours);
    MogMosptPutSection(pb, m_vnSourceIndices);
    if (!WriteData(vecRecord.data(), nSize))
        return MogEpFail();
    m_nStoredPointCount = static_cast<uint32_t>(m_vfCoords.size() / 3);
    return true;
}

bool KxmEpMosptNodeExPointData::OnRelease()
{
    std::vector<float>().swap(m_vfCoords);
    std::vector<float>().swap(m_vfNormals);
    std::vector<unsigned char>().swap(m_vbyColours);
    std::vector<uint64_t>().swap(m_vnSourceIndices);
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
    if (!m_vfCoords.empty()) {
        const size_t n = nCount;
        if (pfnVisitor == nullptr || m_vfCoords.size() < 3 * n ||
            (!m_vfNormals.empty() && m_vfNormals.size() < 3 * n) ||
            (!m_vbyColours.empty() && m_vbyColours.size() < 4 * n))
            return MogEpFail();
        return pfnVisitor(nUser, nCount, m_vfCoords.data(), m_vfNormals.empty() ? nullptr : m_vfNormals.data(),
                          m_vbyColours.empty() ? nullptr : m_vbyColours.data());
    }
    return MogMosptVisitStoredPoints(*this, false, m_nStoredPointCount, nCount, nUser, pfnVisitor);
}

bool KxmEpMosptNodeExPointData::CopyPoints(uint32_t nCount, float* afCoords, float* afNormals,
                                           unsigned char* abColours)
{
    if (nCount == 0)
        return true;
    if (!m_vfCoords.empty()) {
        const size_t n = nCount;
        if (afCoords == nullptr || m_vfCoords.size() < 3 * n ||
            (afNormals != nullptr && m_vfNormals.size() < 3 * n) ||
            (abColours != nullptr && m_vbyColours.size() < 4 * n))
            return MogEpFail();
        std::copy_n(m_vfCoords.begin(), 3 * n, afCoords);
        if (afNormals != nullptr)
            std::copy_n(m_vfNormals.begin(), 3 * n, afNormals);
        if (abColours != nullptr)
            std::copy_n(m_vbyColours.begin(), 4 * n, abColours);
        return true;
    }
    return MogMosptCopyStoredPoints(*this, false, m_nStoredPointCount, nCount, afCoords, afNormals, abColours);
}

} // namespace mox
