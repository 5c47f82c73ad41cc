#include "mox_model/ooc/KxmEpMosptNodePointData.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

#include <algorithm>

namespace mox {

namespace {

constexpr uint64_t HEADER_SIZE = 32;

} // namespace

KxmEpMosptNodePointData::KxmEpMosptNodePointData(int32_t nKey) : KxmEpOutOfCoreData(nKey), m_nStoredPointCount(0)
{
}

KxmEpMosptNodePointData::~KxmEpMosptNodePointData() = default;

bool KxmEpMosptNodePointData::OnLoad()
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
    const uint64_t nFlags = MogMosptGetCount(pb);
    const uint64_t nCoords = MogMosptGetCount(pb + 8);
    const uint64_t nNormals = MogMosptGetCount(pb + 16);
    const uint64_t nColours = MogMosptGetCount(pb + 24);
    if (!MogMosptSectionsMatch(nSize, HEADER_SIZE, {{nFlags, 4}, {nCoords, 4}, {nNormals, 4}, {nColours, 1}}))
        return MogEpFail();
    // Filled aside, so that a failure leaves the vectors as they were.
    std::vector<uint32_t> vnFlags;
    std::vector<float> vfCoords;
    std::vector<float> vfNormals;
    std::vector<unsigned char> vbyColours;
    pb += HEADER_SIZE;
    pb = MogMosptGetSection(pb, nFlags, vnFlags);
    pb = MogMosptGetSection(pb, nCoords, vfCoords);
    pb = MogMosptGetSection(pb, nNormals, vfNormals);
    MogMosptGetSection(pb, nColours, vbyColours);
    m_vnFlags.swap(vnFlags);
    m_vfCoords.swap(vfCoords);
    m_vfNormals.swap(vfNormals);
    m_vbyColours.swap(vbyColours);
    return true;
}

bool KxmEpMosptNodePointData::OnSave()
{
    const size_t nSize = HEADER_SIZE + 4 * (m_vnFlags.size() + m_vfCoords.size() + m_vfNormals.size()) +
                         m_vbyColours.size();
    std::vector<unsigned char> vecRecord(nSize);
    unsigned char* pb = vecRecord.data();
    MogMosptPutCount(pb, m_vnFlags.size());
    MogMosptPutCount(pb + 8, m_vfCoords.size());
    MogMosptPutCount(pb + 16, m_vfNormals.size());
    MogMosptPutCount(pb + 24, m_vbyColours.size());
    pb += HEADER_SIZE;
    pb = MogMosptPutSection(pb, m_vnFlags);
    pb = MogMosptPutSection(pb, m_vfCoords);
    pb = MogMosptPutSection(pb, m_vfNormals);
    MogMosptPutSection(pb, m_vbyColours);
    if (!WriteData(vecRecord.data(), nSize))
        return MogEpFail();
    m_nStoredPointCount = static_cast<uint32_t>(m_vnFlags.size());
    return true;
}

bool KxmEpMosptNodePointData::OnRelease()
{
    std::vector<uint32_t>().swap(m_vnFlags);
    std::vector<float>().swap(m_vfCoords);
    std::vector<float>().swap(m_vfNormals);
    std::vector<unsigned char>().swap(m_vbyColours);
    return true;
}

uint64_t KxmEpMosptNodePointData::OnGetReservedSize(uint64_t nSize)
{
    return static_cast<uint64_t>(1.05 * static_cast<double>(nSize));
}

bool KxmEpMosptNodePointData::VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    if (nCount == 0)
        return true;
    if (!m_vnFlags.empty()) {
        const size_t n = nCount;
        if (pfnVisitor == nullptr || m_vfCoords.size() < 3 * n ||
            (!m_vfNormals.empty() && m_vfNormals.size() < 3 * n) ||
            (!m_vbyColours.empty() && m_vbyColours.size() < 4 * n))
            return MogEpFail();
        return pfnVisitor(nUser, nCount, m_vfCoords.data(), m_vfNormals.empty() ? nullptr : m_vfNormals.data(),
                          m_vbyColours.empty() ? nullptr : m_vbyColours.data());
    }
    return MogMosptVisitStoredPoints(*this, true, m_nStoredPointCount, nCount, nUser, pfnVisitor);
}

bool KxmEpMosptNodePointData::CopyPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours)
{
    if (nCount == 0)
        return true;
    if (!m_vnFlags.empty()) {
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
    return MogMosptCopyStoredPoints(*this, true, m_nStoredPointCount, nCount, afCoords, afNormals, abColours);
}

} // namespace mox
