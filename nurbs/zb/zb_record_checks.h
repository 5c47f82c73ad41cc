// Small read-only questions about curve and surface records that many
// routines ask before they touch a record.
#ifndef ZB_RECORD_CHECKS_H
#define ZB_RECORD_CHECKS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// A record whose arrays are there and whose counts can hold its order.
inline bool nwIsSoundRecord(const NW_CURVE* pz)
{
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 2 && pz->ncpnt >= pz->mord;
}
inline bool nfIsSoundRecord(const NF_SURFACE* pz)
{
    return pz != nullptr && pz->uknot != nullptr && pz->vknot != nullptr && pz->cpnt != nullptr && pz->uord >= 2 &&
           pz->vord >= 2 && pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

// The parameter range of a sound curve.
inline double nwRangeStart(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}
inline double nwRangeEnd(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

// How many knots are at most t, and below t.
inline int32_t nwKnotsUpTo(const NW_CURVE* pz, double t)
{
    int32_t n = 0;
    while (n < pz->mord + pz->ncpnt && pz->knot[n] <= t)
        ++n;
    return n;
}
inline int32_t nwKnotsBelow(const NW_CURVE* pz, double t)
{
    int32_t n = 0;
    while (n < pz->mord + pz->ncpnt && pz->knot[n] < t)
        ++n;
    return n;
}

#endif
