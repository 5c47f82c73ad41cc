// The canonical data of a cylinder surface element, read from its analytic
// form (computed from the NURBS surface and stored first when missing).
#ifndef AX_GTCSCY_H
#define AX_GTCSCY_H

#include "hdr/ax_ElementRecord.h"

// bFill 0 only makes sure that the form exists. Otherwise: the origin
// moved to the lower height, the u and v axes turned to the start of the
// angular range, the axis (required), the height (upper - lower), the
// radius, the angular range (degrees) and the in-out flag (+1 for normal
// direction 1, -1 for 0); the other outputs may be null. 0; 99 another
// type (not logged) or an illegal normal direction; 2 the form still
// missing ("Internal error"); else the failing accessor's code.
int ax_gtcscy(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              double* pdHeight, double* pdRadius, double* pdAngle, int* piInOut);

#endif
