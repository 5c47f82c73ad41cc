// The calling thread's reference uv point and surface for the next
// parameter-curve call, under the setter names the uv-curve code passes.
#ifndef GR_UV_REFERENCE_H
#define GR_UV_REFERENCE_H

#include "nurbs/uv/uv_SetOption.h"

inline int uvSetRefUvPoint(double dU, double dV)
{
    return uvSetRefUVForNext(dU, dV) != nullptr ? 0 : 1;
}
inline int uvSetRefSurface(NF_SURFACE* pzSurface)
{
    return uvSetRefSurfForNext(pzSurface) != nullptr ? 0 : 1;
}

typedef int (*GR_SET_REF_UV_FUNC)(double dU, double dV);
typedef int (*GR_SET_REF_SURF_FUNC)(NF_SURFACE* pzSurface);

#endif
