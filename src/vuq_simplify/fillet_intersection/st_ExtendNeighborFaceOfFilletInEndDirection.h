// Extends the face along a fillet side across a fillet that runs over the
// fillet's end (iEndFlag 1 the next, 0 the previous end uv curve).
#ifndef ST_EXTEND_NEIGHBOR_FACE_OF_FILLET_IN_END_DIRECTION_H
#define ST_EXTEND_NEIGHBOR_FACE_OF_FILLET_IN_END_DIRECTION_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_ExtendNeighborFaceOfFilletInEndDirection(const double adTol[3], int iEndFlag, AX_ELEMENT* pzSideUvc);

#endif
