// Iso-parameter curves of surfaces: the exact NURBS curve a surface traces
// when one parameter is held fixed. The new curve belongs to the caller
// (nwFreNbs); the out pointer is null after a failure.
#ifndef NF_ISO_H
#define NF_ISO_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// dirflg 1: u fixed, the curve runs along v; 2: v fixed, along u. The fixed
// value is clamped within undflw and snapped to knots just above it; the
// rational flag comes from the blended weights. nfNbsUvv works in the
// surface's attached de Boor area (writes the surface), nfcNbsUvv in the
// thread's surface work buffer.
int nfNbsUvv(const ZB_TOL* pzTol, int dirflg, double u, double v, NF_SURFACE* pzSrf, NW_CURVE** ppzCrv);
int nfcNbsUvv(const ZB_TOL* pzTol, int dirflg, double u, double v, const NF_SURFACE* pzSrf, NW_CURVE** ppzCrv);

// The curve along u at v (nfUisoCv) or along v at u (nfVisoCv), by de Boor on
// the control columns, with closed flag and analytic type code marked from
// the surface. The fixed value must lie in its range exactly.
int nfUisoCv(const NF_SURFACE* pzSrf, double v, NW_CURVE** ppzCrv);
int nfVisoCv(const NF_SURFACE* pzSrf, double u, NW_CURVE** ppzCrv);

} // extern "C"

#endif
