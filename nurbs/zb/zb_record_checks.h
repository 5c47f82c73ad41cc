// Small read-only questions about curve and surface records that many
// routines ask before they touch a record.
#ifndef ZB_RECORD_CHECKS_H
#define ZB_RECORD_CHECKS_H

#include "nurbs/zb/zb_types.h"

#include <cstddef>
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

// The parameter range of a sound surface in one direction (0 u, 1 v).
inline void nfRange(const NF_SURFACE* pz, int iDir, double* pdLow, double* pdHigh)
{
    if (iDir == 0) {
        *pdLow = pz->uknot[pz->uord - 1];
        *pdHigh = pz->uknot[pz->ucpnt];
    } else {
        *pdLow = pz->vknot[pz->vord - 1];
        *pdHigh = pz->vknot[pz->vcpnt];
    }
}

// Stored control point k along boundary iEdge (1 u start, 2 u end, 3 v
// start, 4 v end) of a sound surface: four values.
inline const double* nfBoundaryCpt(const NF_SURFACE* s, int iEdge, int32_t k)
{
    int32_t i = k, j = k;
    switch (iEdge) {
    case 1: i = 0; break;
    case 2: i = s->ucpnt - 1; break;
    case 3: j = 0; break;
    default: j = s->vcpnt - 1; break;
    }
    return s->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * s->ucpnt) * 4;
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
