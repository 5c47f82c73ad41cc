// Result codes built from a callee's code and the digit of the failing step
// (factor 10 or 100). Nested compositions would overflow 32 bits; they
// saturate instead, so a failure never wraps round to success or to a
// small code of another site.
#ifndef GR_COMPOSE_CODE_H
#define GR_COMPOSE_CODE_H

#include <cstdint>
#include <limits>

// iFactor * iCallee + iDigit, held within the 32-bit range.
inline int32_t gr_ComposeCode(int32_t iCallee, int32_t iFactor, int32_t iDigit)
{
    const int64_t n = static_cast<int64_t>(iFactor) * iCallee + iDigit;
    if (n > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (n < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
}

#endif
