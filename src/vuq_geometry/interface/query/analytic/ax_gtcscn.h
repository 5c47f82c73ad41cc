// The canonical data of a cone surface element, read from its analytic
// form (computed from the NURBS surface and stored first when missing).
#ifndef AX_GTCSCN_H
#define AX_GTCSCN_H

#include "hdr/ax_ElementRecord.h"

// bFill 0 only makes sure that the form exists. Otherwise: the apex; the u
// and v axes turned to the start of the angular range; the axis
// (required); the points apex + h axis at the first and the second height
// (the form's top and bottom height, in that order) and the radii |h|
// tan(apex angle) there; the apex again (the reference point of the
// heights); the angular range (degrees); the apex angle (radians); the
// in-out flag. The other outputs may be null. 0; 7 "This surface must be
// a plane" for heights closer than model tolerance 0 (the form is freed
// and the type becomes 0); 99 another type (not logged) or an illegal
// normal direction; 2 the form still missing; else the accessor's code.
int ax_gtcscn(int bFill, AX_ELEMENT* pzSurface, double adApex[3], double adU[3], double adV[3], double adAxis[3],
              double adPoint1[3], double adPoint2[3], double* pdRadius1, double* pdRadius2, double adRefPoint[3],
              double* pdAngle, double* pdApexAngle, int* piInOut);

#endif
