// The UV services the UV-curve resets build on, declared here until their
// own headers join the tree. Weak, so that a build without them links and
// the callers refuse with a code instead of calling nothing.
#ifndef ST_PENDING_UV_SERVICES_H
#define ST_PENDING_UV_SERVICES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Degenerate curves at the poles of the trimmed surface's faces; bCreateOnly
// 0 the cleaning form.
__attribute__((weak)) int ax_CleanDgnCrvOnSurface(const double adTol[3], int bCreateOnly, AX_ELEMENT* pTSur);
// The 3D image of a 2D curve on a surface, without touching the model; 0
// also when nothing came out (*ppzUv3d unchanged).
__attribute__((weak)) int ax_CalculateUV3DGeometryFromUV(const double adTol[3], const NW_CURVE* pz2D,
                                                         const NF_SURFACE* pzSurface, NW_CURVE** ppzUv3d);
// How far the stored UV-3D curve has drifted from a fresh one.
__attribute__((weak)) int ax_CheckDistBetweenUvAndUv3d(const double adTol[3], double dTol, AX_ELEMENT* pzUvc,
                                                       int* piState, double* pdDistance);
// The gap between the UV-3D curves of two UV curves.
__attribute__((weak)) int ax_CheckUv3dGapBetweenUvc(const double adTol[3], double dTol, AX_ELEMENT* pzUvc1,
                                                    AX_ELEMENT* pzUvc2, double* pdGap, double adParams[2]);

namespace vuq {

// Code of a call into a service that is not linked.
const int ST_UV_NOT_LINKED = 98;

}  // namespace vuq

#endif
