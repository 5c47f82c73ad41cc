// Whether a face encloses less than a given area: its loops' edge curves
// are taken into the frame of the oriented box of the surface's control
// points and the areas they enclose in the plane of the box's first two
// axes are summed, outer loops adding, inner loops subtracting.
#ifndef AX_CHECK_MINIMUM_FACE_AREA_BY_PROJECTION_H
#define AX_CHECK_MINIMUM_FACE_AREA_BY_PROJECTION_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. *pbComputed 1 when the face was
// measured: not when its UV box is thinner than the zero tolerance, nor
// when a UV curve has no direction flag 1 or -1. *pbSmall (optional) 1
// when dCheckTol is greater than the net area; *pdArea and *pdError
// (optional) the net area and its error estimate. Loops of unset type:
// the largest is taken as the outer one. 0; 1 "null pointer"; 2 "check
// tolerance should be set." (a small flag asked for below the zero
// tolerance); 3 loops; 4 "no loop in face."; 5 UV box; 11 surface; 12 its
// box; 13 the frame; 21 to 23 allocation; 24 a loop type; 25 a loop's
// area; 99.
int ax_CheckMinimumFaceAreaByProjection(const double adTol[3], double dCheckTol, AX_ELEMENT* pzFace, int* pbComputed,
                                        unsigned* pbSmall, double* pdArea, double* pdError);

#endif
