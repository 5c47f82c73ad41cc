// The swap records of the point-tree payloads: 64-bit little-endian counts
// in front, then the sections, so that a prefix of any section is found by
// offset alone. Shared by the three payload classes.
#ifndef KXM_EP_MOSPT_NODE_DATA_RECORD_H
#define KXM_EP_MOSPT_NODE_DATA_RECORD_H

#include "mox_model/ooc/KxmEpMosptPointVisitor.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mox {

class KxmEpOutOfCoreData;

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
