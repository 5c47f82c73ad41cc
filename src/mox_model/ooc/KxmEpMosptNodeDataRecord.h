// The swap records of the point-tree payloads: 64-bit little-endian counts
// in front, then the sections, so that a prefix of any section is found by
// offset alone. Shared by the three payload classes.
#ifndef KXM_EP_MOSPT_NODE_DATA_RECORD_H
#define KXM_EP_MOSPT_NODE_DATA_RECORD_H

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptPointVisitor.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace mox {

void MogMosptPutCount(unsigned char* pb, uint64_t n);
uint64_t MogMosptGetCount(const unsigned char* pb);

// Copies a vector's values in native order and returns the end.
template <class T>
unsigned char* MogMosptPutSection(unsigned char* pb, const std::vector<T>& vec)
{
    if (!vec.empty())
        std::memcpy(pb, vec.data(), vec.size() * sizeof(T));
    return pb + vec.size() * sizeof(T);
}

// Fills a vector with n values from a section checked to hold them.
template <class T>
const unsigned char* MogMosptGetSection(const unsigned char* pb, uint64_t n, std::vector<T>& vec)
{
    vec.resize(static_cast<size_t>(n));
    if (n != 0)
        std::memcpy(vec.data(), pb, static_cast<size_t>(n) * sizeof(T));
    return pb + static_cast<size_t>(n) * sizeof(T);
}

// True when nHeader plus the sum of count x width over the sections is
// exactly nSize; counts that would overflow are no match.
bool MogMosptSectionsMatch(uint64_t nSize, uint64_t nHeader,
                           std::initializer_list<std::pair<uint64_t, uint64_t>> listCountWidth);

namespace mosptrecord {

template <size_t... I, class... T>
bool LoadSections(const unsigned char* pb, uint64_t nSize, std::index_sequence<I...>, std::vector<T>&... vecTargets)
{
    constexpr uint64_t nHeader = 8 * sizeof...(T);
    const uint64_t anCounts[] = {MogMosptGetCount(pb + 8 * I)...};
    if (!MogMosptSectionsMatch(nSize, nHeader, {{anCounts[I], uint64_t(sizeof(T))}...}))
        return MogEpFail();
    // Filled aside, so that a failure leaves the vectors as they were.
    std::tuple<std::vector<T>...> zAside;
    pb += nHeader;
    ((pb = MogMosptGetSection(pb, anCounts[I], std::get<I>(zAside))), ...);
    (vecTargets.swap(std::get<I>(zAside)), ...);
    return true;
}

} // namespace mosptrecord

// The OnLoad of a payload stored as one record of the given vectors, in
// order: a count of 8 bytes for each, then their values. Nothing stored is
// success with the vectors untouched; a record that does not match its
// counts is a failure with the vectors untouched.
template <class... T>
bool MogMosptLoadRecord(KxmEpOutOfCoreData& zData, std::vector<T>&... vecTargets)
{
    constexpr uint64_t nHeader = 8 * sizeof...(T);
    const uint64_t nSize = zData.GetStoredSize();
    if (nSize == 0)
        return true;
    if (nSize < nHeader)
        return MogEpFail();
    std::vector<unsigned char> vecRecord(static_cast<size_t>(nSize));
    if (!zData.ReadData(vecRecord.data(), nSize))
        return MogEpFail();
    return mosptrecord::LoadSections(vecRecord.data(), nSize, std::index_sequence_for<T...>(), vecTargets...);
}

// The OnSave counterpart of MogMosptLoadRecord.
template <class... T>
bool MogMosptSaveRecord(KxmEpOutOfCoreData& zData, const std::vector<T>&... vecSources)
{
    constexpr size_t nHeader = 8 * sizeof...(T);
    const size_t nSize = nHeader + (... + (vecSources.size() * sizeof(T)));
    std::vector<unsigned char> vecRecord(nSize);
    unsigned char* pb = vecRecord.data();
    size_t iCount = 0;
    (MogMosptPutCount(pb + 8 * iCount++, vecSources.size()), ...);
    pb += nHeader;
    ((pb = MogMosptPutSection(pb, vecSources)), ...);
    if (!zData.WriteData(vecRecord.data(), nSize))
        return MogEpFail();
    return true;
}

// Frees the vectors' memory (OnRelease).
template <class... T>
void MogMosptFreeSections(std::vector<T>&... vecs)
{
    (std::vector<T>().swap(vecs), ...);
}

// The resident halves of the point readers: the first nCount points of
// vectors that are in memory (normals and colours may be empty).
inline bool MogMosptVisitHeldPoints(const std::vector<float>& vfCoords, const std::vector<float>& vfNormals,
                                    const std::vector<unsigned char>& vbyColours, uint32_t nCount, uint64_t nUser,
                                    KxmEpMosptPointVisitor pfnVisitor)
{
    const size_t n = nCount;
    if (pfnVisitor == nullptr || vfCoords.size() < 3 * n || (!vfNormals.empty() && vfNormals.size() < 3 * n) ||
        (!vbyColours.empty() && vbyColours.size() < 4 * n))
        return MogEpFail();
    return pfnVisitor(nUser, nCount, vfCoords.data(), vfNormals.empty() ? nullptr : vfNormals.data(),
                      vbyColours.empty() ? nullptr : vbyColours.data());
}

inline bool MogMosptCopyHeldPoints(const std::vector<float>& vfCoords, const std::vector<float>& vfNormals,
                                   const std::vector<unsigned char>& vbyColours, uint32_t nCount, float* afCoords,
                                   float* afNormals, unsigned char* abColours)
{
    const size_t n = nCount;
    if (afCoords == nullptr || vfCoords.size() < 3 * n || (afNormals != nullptr && vfNormals.size() < 3 * n) ||
        (abColours != nullptr && vbyColours.size() < 4 * n))
        return MogEpFail();
    std::copy_n(vfCoords.begin(), 3 * n, afCoords);
    if (afNormals != nullptr)
        std::copy_n(vfNormals.begin(), 3 * n, afNormals);
    if (abColours != nullptr)
        std::copy_n(vbyColours.begin(), 4 * n, abColours);
    return true;
}

// The prefix readers of a swapped-out point record (flags first when
// bHasFlags, as in the leaf point data; without them as in the extended
// buffer). nStoredPoints is the point count of the last save. The record's
// header is checked against the stored size and the point count before any
// section is read.
bool MogMosptVisitStoredPoints(KxmEpOutOfCoreData& zData, bool bHasFlags, uint32_t nStoredPoints, uint32_t nCount,
                               uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor);
bool MogMosptCopyStoredPoints(KxmEpOutOfCoreData& zData, bool bHasFlags, uint32_t nStoredPoints, uint32_t nCount,
                              float* afCoords, float* afNormals, unsigned char* abColours);

} // namespace mox

#endif
