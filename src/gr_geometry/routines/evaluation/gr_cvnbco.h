// A curve recognised as a conic, with the library's answer cleaned up.
#ifndef GR_CVNBCO_H
#define GR_CVNBCO_H

#include "nurbs/zb/zb_types.h"

// *piType as nwCvNbCo (0 none after a failure or a rejection, 4 circle, 5
// ellipse, ...), the centre and the two semi-axis vectors (lengths = radii;
// each output optional), the angle range in/out. An ellipse with radii
// closer than half the point tolerance is a circle; an absurdly large radius
// gives 0; a closed conic whose range collapsed gets a full turn. 0; 1 no
// type output; else the code of the length computation.
int gr_cvnbco(const double adTol[3], NW_CURVE* pzCurve, int* piType, double adCentre[3], double adAxis1[3],
              double adAxis2[3], double* pdStart, double* pdEnd);

#endif
