// Nearest point of the image of a parameter curve on its surface to a 3D
// point, searched near a given curve parameter.
#ifndef UV_CK_PT_ON_UV_H
#define UV_CK_PT_ON_UV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// One evaluation at s: the foot S (surface point at the curve's (u, v)),
// |P - S| and the cosine between P - S and the image tangent. -1 (not
// logged) when (u, v) leaves the surface's range by more than undflw.
int ap_EvaluateOnePoint(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double s,
                        double adFoot[3], double* pdCos, double* pdDist);

// Recursive narrowing of the bracket [sa, sb] (sa < sb), each end with its
// foot, distance and cosine. At most 101 nested calls through *piCount.
// 0, -1 as above, 99 when an inner call failed (it logged), or a code.
int ap_RefineNearestPoint(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double dTol,
                          double sa, const double adFootA[3], double da, double ca, double sb,
                          const double adFootB[3], double db, double cb, double adFoot[3], double* pdDist,
                          int32_t* piCount);

// The foot of P on the image near s (searching one step to the side the
// cosine points to) and its distance. 0, -1 as above, or a code.
int uvCkPtOnUv(const double adP[3], const NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double s, double dStep,
               double dTol, double adFoot[3], double* pdDist);

} // extern "C"

#endif
