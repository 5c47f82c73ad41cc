// Extension of the face beside a fillet past the fillet's end, and the
// extension distance of a side pair that is no fillet or chamfer.
#ifndef ST_EXTEND_NEIGHBOR_FACE_OF_FILLET_IN_END_DIRECTION_H
#define ST_EXTEND_NEIGHBOR_FACE_OF_FILLET_IN_END_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// When another fillet runs across the end of the fillet face at the side
// uv curve (bEnd 1: its next non-degenerate uv curve in the loop; 0: its
// previous one) and the face beside that side touches the other fillet
// next to the shared edge, that face's surface is extended by the other
// fillet's radius across the boundary facing it and its uv curves are
// recomputed. Finding nothing to do is 0 with no change; every failure 99.
int st_ExtendNeighborFaceOfFilletInEndDirection(const double adTol[3], int bEnd, AX_ELEMENT* pzSideUvc);
// 1.5 times the mean distance of each curve's end points to the other
// curve. 0; 99 on any failure, *pdLength then untouched.
int st_DeterminExtensionLengthFromDistanceOfFirstCurves(const double adTol[3], AX_ELEMENT* pzUvcA,
                                                        AX_ELEMENT* pzUvcB, double* pdLength);

#endif
