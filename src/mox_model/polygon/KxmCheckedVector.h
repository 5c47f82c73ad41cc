// Bounds-checked element access for the polygon and point containers. An
// index outside the array throws std::out_of_range with the library text
// callers have always seen, whatever the standard library in use.
#ifndef KXM_CHECKED_VECTOR_H
#define KXM_CHECKED_VECTOR_H

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace mox {

template <class T>
const T& MogCheckedAt(const std::vector<T>& v, int64_t i)
{
    if (i < 0 || static_cast<uint64_t>(i) >= v.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return v[static_cast<size_t>(i)];
}

template <class T>
T& MogCheckedAt(std::vector<T>& v, int64_t i)
{
    if (i < 0 || static_cast<uint64_t>(i) >= v.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return v[static_cast<size_t>(i)];
}

// Bits needed to write n: the right shifts by one that bring it to 0.
inline uint32_t MogBitLength(uint64_t n)
{
    uint32_t nBits = 0;
    for (; n != 0; n >>= 1)
        ++nBits;
    return nBits;
}

} // namespace mox

#endif
