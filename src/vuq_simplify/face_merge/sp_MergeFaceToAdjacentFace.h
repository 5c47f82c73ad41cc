// One face joined to a neighbour across one of its edges.
// Least form: the edges shared with exactly one other face along which the
// two surfaces meet within the angle are tried, shortest first (ties by
// edge id); the neighbour absorbs the face on its own surface. Extending
// the neighbour's surface (extend 1) refuses with AX_RC_NOT_AVAILABLE and
// a record naming the function.
#ifndef SP_MERGE_FACE_TO_ADJACENT_FACE_H
#define SP_MERGE_FACE_TO_ADJACENT_FACE_H

#include "hdr/ax_ElementRecord.h"

// dAngleDeg -1: model tolerance 3 (degrees). dExtendDistance is used only
// with bExtend. With bCheckOnly nothing changes: *pbFound 1 when a merge is
// possible, *ppzEdge the edge across which it would happen. Otherwise the
// face is merged: *pbFound 1, *ppzMergedFace the face that absorbed it,
// *ppzEdge null (the edge is gone). pdDistance (may be null) the edge's length. 0, also
// when nothing was found; 1 null argument; 11 the angle tolerance; 12 the
// face's loops; 13 an edge; 21 the merge; 90 extension not available.
int sp_MergeFaceToAdjacentFace(const double adTol[3], double dExtendDistance, double dAngleDeg, AX_ELEMENT* pzFace,
                               int bExtend, int bCheckOnly, int* pbFound, AX_ELEMENT** ppzEdge, double* pdDistance,
                               AX_ELEMENT** ppzMergedFace);

#endif
