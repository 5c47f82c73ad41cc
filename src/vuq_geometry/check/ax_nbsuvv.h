// The iso-parameter curve of a surface.
#ifndef AX_NBSUVV_H
#define AX_NBSUVV_H

#include "nurbs/zb/zb_types.h"

// iDirection 1: u = dValue (the curve runs along v); 2: v = dValue. The
// curve belongs to the caller (nwFreNbs); *ppzCurve is null after a
// failure. 0; 1 another direction ("Invalid value for the rotation
// direction") or a null argument; else the code of nfNbsUvv.
int ax_nbsuvv(const double adTol[3], int iDirection, double dValue, NF_SURFACE* pzSurface, NW_CURVE** ppzCurve);

#endif
