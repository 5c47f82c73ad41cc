// Inserting the UV curve of a degenerate edge (zero 3D length, both ends at
// one vertex) into a loop, directly before a given UV curve: where the loop
// runs along a collapsed side of its surface (a pole) or bridges a gap in
// the parameter plane that has no extent in 3D.
#ifndef AX_INSERT_DEGEN_EDGE_H
#define AX_INSERT_DEGEN_EDGE_H

#include "hdr/ax_ElementRecord.h"

// pVertex null: the vertex at pUvc's loop-start (its edge's start vertex
// for direction 1, else the end vertex); adPoint null: the vertex's point.
// The first edge at the vertex whose curve is degenerate gets the new UV
// curve; without one a degenerate edge is made in the current body (an
// order-2 line with both control points at the point, knots 0, 0, 1, 1, id
// one above the body's largest), which must be the body of pUvc. The new UV
// curve has direction 1, the boundary flag iBndFlag and no 2D geometry;
// *ppNewUvc (optional) gets it. 0; 1 null or wrong-kind input ("NULL
// pointer"); 2 no trimmed surface, edge or vertex; 3 the UV curve is not in
// the current body; the code of the failing creation step otherwise (what
// was created before stays).
int ax_InsertDegenEdge(AX_ELEMENT* pUvc, AX_ELEMENT* pVertex, const double* adPoint, int iBndFlag,
                       AX_ELEMENT** ppNewUvc);

#endif
