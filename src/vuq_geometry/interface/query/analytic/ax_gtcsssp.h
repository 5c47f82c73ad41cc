// The canonical data of a sphere surface element, read from its analytic
// form (computed from the NURBS surface and stored first when missing).
#ifndef AX_GTCSSSP_H
#define AX_GTCSSSP_H

#include "hdr/ax_ElementRecord.h"

// bFill 0 only makes sure that the form exists. Otherwise: the centre; the
// u and v axes turned to the start of the angular range; the axis
// (required); the radius; the top and the bottom angle (degrees; the top
// is made the larger when the rotation parameter is non-zero and the
// in-out flag -1, or the parameter 0 and the flag +1); the angular range
// (degrees); the in-out flag. The other outputs may be null. Codes as
// ax_gtcscy.
int ax_gtcsssp(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
               double* pdRadius, double* pdTopAngle, double* pdBottomAngle, double* pdAngle, int* piInOut);

#endif
