// Private helpers of the surface-filling routines: control points of the
// net being built, read and written in place (point (i, j) at
// (i + j * ucpnt) * 4), and the checks on the boundary curves they take.
#ifndef SF_FILL_NET_H
#define SF_FILL_NET_H

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace sffill {

// Nets beyond this many control points are refused before allocation.
constexpr uint64_t kMaxNetPoints = uint64_t(1) << 24;

inline int Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

inline double* At(NF_SURFACE* pz, int32_t i, int32_t j)
{
    return pz->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(pz->ucpnt)) * 4;
}

inline const double* At(const NF_SURFACE* pz, int32_t i, int32_t j)
{
    return pz->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(pz->ucpnt)) * 4;
}

inline double Weight(const NF_SURFACE* pz, int32_t i, int32_t j)
{
    return At(pz, i, j)[3];
}

// Cartesian point; the weights of a net under construction are checked
// positive where they are read from the curves.
inline void Cart(const NF_SURFACE* pz, int32_t i, int32_t j, double adP[3])
{
    const double* h = At(pz, i, j);
    for (int c = 0; c < 3; ++c)
        adP[c] = h[c] / h[3];
}

inline void SetStored(NF_SURFACE* pz, int32_t i, int32_t j, const double adH[4])
{
    double* h = At(pz, i, j);
    for (int c = 0; c < 4; ++c)
        h[c] = adH[c];
    zbMarkChanged(&pz->chghdr);
}

// Stored coordinates = Cartesian point x weight.
inline void SetCart(NF_SURFACE* pz, int32_t i, int32_t j, const double adP[3], double dW)
{
    const double h[4] = {adP[0] * dW, adP[1] * dW, adP[2] * dW, dW};
    SetStored(pz, i, j, h);
}

inline bool UsableCurve(const NW_CURVE* pz)
{
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 1 &&
           pz->mord <= ZB_MAXORD && pz->ncpnt >= 1;
}

// Positive, finite and above the underflow tolerance.
inline bool UsableWeight(double dW, double dUndflw)
{
    return dW > 0.0 && dW > dUndflw && std::isfinite(dW);
}

inline bool NetTooLarge(int32_t nu, int32_t nv)
{
    return static_cast<uint64_t>(nu) * static_cast<uint64_t>(nv) > kMaxNetPoints;
}

} // namespace sffill

#endif
