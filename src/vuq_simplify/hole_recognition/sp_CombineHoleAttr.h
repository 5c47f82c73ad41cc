// Body-wide clean-ups of round-hole attributes (type 504): holes that
// share a face or touch through an edge become one hole, and holes too
// small to keep are deleted.
#ifndef SP_COMBINE_HOLE_ATTR_H
#define SP_COMBINE_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Holes that share a face are combined first (a failure there is logged
// and the run goes on); then each hole is combined with the first hole
// found across one of its edges, on the same axis only when bSameAxisOnly.
// 0; 11 the holes cannot be listed; 22 the neighbour search failed; 23
// combining failed.
int sp_CombineHoleAttrInBody(AX_ELEMENT* pzBody, bool bSameAxisOnly);
// Deletes each hole whose smallest diameter lies below dMinDiameter less
// model tolerance 0; nothing unless dMinDiameter > 0. 0 or 99.
int sp_DeleteSmallHoleAttrInBody(AX_ELEMENT* pzBody, double dMinDiameter);

// One hole from two: the faces of A then of B (each once), the smaller
// smallest and the larger largest diameter, A's axis end points; type 0
// when either is 0, 1 when both are 1, else 2. The new hole is made before
// A and B are deleted, so a failure never loses a hole; *ppzHoleA and
// *ppzHoleB are null afterwards, *ppzCombined (may be null) the new hole.
// 11, 12 A or B unreadable; 13 allocation; 31, 32 deleting A or B; 33
// creation (A and B are kept).
int st_CombineHoleAttr(AX_ELEMENT** ppzHoleA, AX_ELEMENT** ppzHoleB, AX_ELEMENT** ppzCombined);
// Whether both end points of B lie within calculation tolerance 2 of the
// line through A's end points. 0 or 99.
int st_CheckSameAxis(AX_ELEMENT* pzHoleA, AX_ELEMENT* pzHoleB, bool* pbSame);
// The first other hole on a face across one of the hole's edges. 1 null
// output; 11 faces; 12 edges; 21 faces of an edge; 22 related hole; 23
// axis test.
int st_CheckNeighbor(AX_ELEMENT* pzHole, bool bSameAxisOnly, AX_ELEMENT** ppzNeighbor);

#endif
