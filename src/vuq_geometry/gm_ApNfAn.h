// Recognising the analytic form of a NURBS surface. Planes only so far: a
// surface whose every control point lies within the tolerance of the plane
// through its middle point and tangent there is a plane, bounded by the
// extent of its control net in that plane. Every other surface is reported
// as unrecognised.
#ifndef GM_AP_NF_AN_H
#define GM_AP_NF_AN_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *piType 1 (plane) with a
// new NF_PLANE in *ppForm (freed by the caller with nfFreGeo), or -1 (no
// form found) with null; the rotation parameter and normal direction are
// -1 (not set) for a plane. Outputs are written only on success. 0; 1 null
// arguments; 2 evaluating the surface; 3 making the form.
int gm_ApNfAn(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int* piType, void** ppForm,
              int* piRotation, int* piNormalDirection);

#endif
