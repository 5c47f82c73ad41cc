/*
 * Decides whether single numbers, arrays, and the knots and control points of whole NURBS surfaces
 * and curves stay within AC_GEOMETRY_VALUE_BOUND. Each entry answers 1 or 0 and pushes no error.
 */
#include "nurbs/ac/ac_finite.h"

#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>

namespace {

bool st_AllFinite(const double* ad, size_t n)
{
    if (ad == nullptr)
        return n == 0;
    // The test is written as a negated "within bound" because every comparison with NaN is false;
    // asking for "greater than bound" would let NaN through.
    for (size_t i = 0; i < n; ++i)
        if (!(std::fabs(ad[i]) <= AC_GEOMETRY_VALUE_BOUND))
            return false;
    return true;
}

} // namespace

extern "C" {

int ac_IsGeometryValueFinite(double dValue)
{
    return std::fabs(dValue) <= AC_GEOMETRY_VALUE_BOUND ? 1 : 0;
}

int ac_AreGeometryValuesFinite(const double* adValue, size_t n)
{
    return st_AllFinite(adValue, n) ? 1 : 0;
}

int ac_IsNbfFinite(const NF_SURFACE* pzSrf)
{
    // Counts below 1 are refused before the casts to size_t, where a negative one would turn into
    // a huge length.
    if (pzSrf == nullptr || pzSrf->uord < 1 || pzSrf->vord < 1 || pzSrf->ucpnt < 1 || pzSrf->vcpnt < 1)
        return 0;
    const size_t nU = static_cast<size_t>(pzSrf->ucpnt), nV = static_cast<size_t>(pzSrf->vcpnt);
    return st_AllFinite(pzSrf->uknot, nU + static_cast<size_t>(pzSrf->uord)) &&
                   st_AllFinite(pzSrf->vknot, nV + static_cast<size_t>(pzSrf->vord)) &&
                   st_AllFinite(pzSrf->cpnt, 4 * nU * nV)
               ? 1
               : 0;
}

int ac_IsNbcFinite(const NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr || pzCrv->mord < 1 || pzCrv->ncpnt < 1)
        return 0;
    int32_t nComponent = 4;
    nwCalCmpCtp(pzCrv->dim, pzCrv->ratflg, &nComponent);
    if (nComponent < 1)
        return 0;
    const size_t n = static_cast<size_t>(pzCrv->ncpnt);
    return st_AllFinite(pzCrv->knot, n + static_cast<size_t>(pzCrv->mord)) &&
                   st_AllFinite(pzCrv->cpnt, n * static_cast<size_t>(nComponent))
               ? 1
               : 0;
}

} // extern "C"
