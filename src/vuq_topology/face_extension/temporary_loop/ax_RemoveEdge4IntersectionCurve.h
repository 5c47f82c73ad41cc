// Taking back the edge a try position made from its intersection curve.
#ifndef AX_REMOVE_EDGE_4_INTERSECTION_CURVE_H
#define AX_REMOVE_EDGE_4_INTERSECTION_CURVE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// The edge is deleted with what depends on it (a vertex no other edge uses
// goes with it); the item's edge is cleared and its start and end vertices
// are found again by id in the edge's body, null where they went. Nothing
// to do without an edge. 0; 1 "NULL pointer"; 11 the edge could not be
// deleted (it is still in a loop): the item keeps it and its vertices.
int ax_RemoveEdge4IntersectionCurve(AX_INT_TRY_POS* pzItem);

#endif
