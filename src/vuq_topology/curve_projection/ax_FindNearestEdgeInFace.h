// The UV curve of a face that passes nearest to a UV point, measured on
// the 2D curves of the face's loops.
#ifndef AX_FIND_NEAREST_EDGE_IN_FACE_H
#define AX_FIND_NEAREST_EDGE_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// iMode 1 (the only mode of this form): 2D distance in parameter space.
// UV curves without 2D curve are passed over; of equal distances the first
// in loop order wins. pdDistance, adFootUv and pdParam (the 2D curve's
// parameter at the foot) are optional; pdWork is an in/out value that this
// form leaves as given. 0; 1 null face, point or output; 2 another mode; 3
// the loops or UV curves unreadable; 4 no UV curve with a 2D curve; 5 a
// projection failed.
int ax_FindNearestEdgeInFace(const double adTol[3], AX_ELEMENT* pzFace, const double adUv[2], int iMode,
                             AX_ELEMENT** ppzUvc, double* pdDistance, double adFootUv[2], double* pdParam,
                             double* pdWork);

#endif
