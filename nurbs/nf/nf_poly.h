// Polynomial patches of a surface: building them and evaluating them with a
// two-lane vector Horner kernel. The evaluator reads the form only.
#ifndef NF_POLY_H
#define NF_POLY_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// reqflg 0 point, 1 with du and dv, 2 also duv. All four outputs are required;
// derivatives beyond the request are left zero.
int nfGtPtVP(const ZB_TOL* pzTol, const NF_POLYSURFACE* pzPol, double u, double v, int reqflg, double* adPnt,
             double* adDu, double* adDv, double* adDuv);

// Clamps x into [a, b] when it lies outside by at most dTol; 1 below, 2 above.
int st_ValidateParameter(double dTol, double x, double a, double b, double* pdOut);

// Builds (nfXfnfPl) and attaches the surface's polynomial patches, one per
// pair of non-empty knot spans, coefficients highest powers first. 1 no
// surface; 3 the conversion failed; 4 the check after attaching; 11 when
// present.
int nfStPlsf(NF_SURFACE* pzSrf);

} // extern "C"

#endif
