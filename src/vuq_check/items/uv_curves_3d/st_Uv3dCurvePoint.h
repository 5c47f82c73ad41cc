// The point of a UV curve on its surface, shared by the checkers of 201 and
// 202: the 2D curve's (u, v), brought into the surface's range, evaluated
// on the surface. Failures throw with the failing step's name.
#ifndef ST_UV3D_CURVE_POINT_H
#define ST_UV3D_CURVE_POINT_H

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/nf/nf_eval.h"

namespace stuv3d {

// (u, v) of the 2D curve at t, inside the surface's range.
inline void UvAt(const double adTol[3], double t, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, double adUv[2])
{
    double ad[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, const_cast<NW_CURVE*>(pz2D), ad, nullptr, nullptr) != 0)
        KXU_THROW("ax_gtptvc");
    adUv[0] = ad[0];
    adUv[1] = ad[1];
    if (ax_ShutUvParamIntoSurfRange(pzSurface, adUv) != 0)
        KXU_THROW("ax_ShutUvParamIntoSurfRange");
}

// The surface point at (u, v) brought into range, and with adSu, adSv its
// first derivatives there.
inline void SurfaceAt(const double adTol[3], const double adUvIn[2], const NF_SURFACE* pzSurface, double adP[3],
                      double* adSu = nullptr, double* adSv = nullptr)
{
    double adUv[2] = {adUvIn[0], adUvIn[1]};
    if (ax_ShutUvParamIntoSurfRange(pzSurface, adUv) != 0)
        KXU_THROW("ax_ShutUvParamIntoSurfRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adDu[3] = {0, 0, 0}, adDv[3] = {0, 0, 0};
    if (nfGtPtVc(&zTol, adSu != nullptr ? 3 : 0, adUv[0], adUv[1], pzSurface, adP, adDu, adDv) != 0)
        KXU_THROW("ax_sfvect");
    for (int i = 0; adSu != nullptr && i < 3; ++i) {
        adSu[i] = adDu[i];
        adSv[i] = adDv[i];
    }
}

inline void PointAt(const double adTol[3], double t, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                    double adP[3], double adUv[2])
{
    UvAt(adTol, t, pz2D, pzSurface, adUv);
    SurfaceAt(adTol, adUv, pzSurface, adP);
}

} // namespace stuv3d

#endif
