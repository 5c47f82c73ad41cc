// The canonical data of a torus surface element, read from its analytic
// form (computed from the NURBS surface and stored first when missing).
#ifndef AX_GTCSTR_H
#define AX_GTCSTR_H

#include "hdr/ax_ElementRecord.h"

// bFill 0 only makes sure that the form exists. Otherwise: the centre; the
// u and v axes turned to the start of the angular range; the axis
// (required); the major and minor radius; the bottom and top tube angle
// (degrees); the orientation (in-out +1: -1 for rotation parameter 1,
// else +1; in-out -1: +1 for a non-zero parameter, -1 for 0; negated for a
// lemon); the angular range (degrees); the in-out flag; the lemon flag
// (1 when the tube range lies beyond the axis). The other outputs may be
// null. Codes as ax_gtcscy.
int ax_gtcstr2(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
               double* pdMajorRadius, double* pdMinorRadius, double* pdBottomAngle, double* pdTopAngle,
               int* piOrientation, double* pdAngle, int* piInOut, int* pbLemon);
// ax_gtcstr2 without the lemon flag.
int ax_gtcstr(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              double* pdMajorRadius, double* pdMinorRadius, double* pdBottomAngle, double* pdTopAngle,
              int* piOrientation, double* pdAngle, int* piInOut);

#endif
