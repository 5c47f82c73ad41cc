// The number of corners of a surface at which U and V are parallel within
// dTol degrees on the given side (-1 or +1) of 90 degrees.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_CHECKSURFACEUVPARALLELATCORNER_H
#define AX_CHECKSURFACEUVPARALLELATCORNER_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

int ax_CheckSurfaceUvParallelAtCorner(double dTol, int iSide, const NF_SURFACE* pzSurface, int* pnCount);

#endif
