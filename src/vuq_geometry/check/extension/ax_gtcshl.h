// The defining data of a helical surface element.
#ifndef AX_GTCSHL_H
#define AX_GTCSHL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bWanted 0 only tests. Otherwise, each output that is given, in this
// order: origin, axes U, V and N, a copy of the profile (the caller frees
// it with nwFreNbs), the rotation angle (degrees: end angle minus start
// angle) and the pitch; the first failing accessor ends the call with its
// code, the outputs filled before it staying filled. 0; 99 the surface is
// not helical (not logged); -1 no helix form (not logged); 2 "Internal
// error" (the form missing after a successful read); else the failing
// accessor's code.
int ax_gtcshl(int bWanted, AX_ELEMENT* pzSurface, double adOrigin[3], double adVecU[3], double adVecV[3],
              double adVecN[3], NW_CURVE** ppzProfile, double* pdAngle, double* pdPitch);

#endif
