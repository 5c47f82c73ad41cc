// The canonical data of a surface-of-revolution element, read from its
// analytic form (computed from the NURBS surface and stored first when
// missing).
#ifndef AX_GTCSRV_H
#define AX_GTCSRV_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bFill 0 only makes sure that the form exists. Otherwise: the origin, the
// u and v axes as stored, the axis, a copy of the profile (the caller
// frees it with nwFreNbs), the angular range (degrees) and the in-out flag
// (+1 for normal direction 1, else -1). Every output may be null. 0; 99
// another type (not logged); 2 the form still missing; else the accessor's
// code (nothing handed out).
int ax_gtcsrv(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              NW_CURVE** ppzProfile, double* pdAngle, int* piInOut);

#endif
