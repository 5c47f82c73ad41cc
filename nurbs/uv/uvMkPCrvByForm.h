// Parameter curves on surfaces whose NURBS carries an exact closed form,
// recognised from the control net itself: an affine patch (a bilinear
// patch over a parallelogram), and a surface of revolution whose
// revolving direction is made of rational quadratic circle arcs (cylinder,
// cone, sphere, torus: a profile of lines or circle arcs). On these the
// point-to-parameter map is closed-form, so the curve is built without the
// general subdivision; every other surface is left to it.
#ifndef UV_MK_PCRV_BY_FORM_H
#define UV_MK_PCRV_BY_FORM_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

enum {
    UV_BYFORM_NONE = -1,  // no recognised form, or the curve leaves what it covers
    UV_BYFORM_RC_ALLOC = 1
};

extern "C" {

// The parameter curve of pzCurve on pzSurface in the surface's own ranges,
// within dFitTol of the curve. Affine patch: the 3D control points mapped
// through the inverse map (exact; same knots and weights). Revolution: a C1
// cubic in the 3D curve's own parameter, fitted to the closed-form
// inversion; on a closed revolution the curve runs on across the seam and
// starts inside the range. *pdDev the largest 3D distance of S(uv(t)) from
// C(t) at the checked samples (the control-point bound on an affine patch);
// *piSeam the seam summary code (11 / 12 low / high side met in u, 14
// both; 21, 22, 24 in v). UV_BYFORM_NONE (nothing logged, nothing made)
// when the form does not apply: the general construction runs instead.
int uvMkPCrvByForm(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol, NW_CURVE** ppzUv,
                   double* pdDev, int32_t* piSeam);

} // extern "C"

#endif
