// An edge that runs along a boundary of one face's surface, but whose UV
// curve there has cusps (kink angle AngleTol4CheckingBoundary), takes the
// matching piece of that boundary as its curve, and the UV curve the
// boundary's flag (whole side 1 to 4, part of one 11 to 14). All or
// nothing: the edge stays as it is unless the piece duplicates its curve
// within model tolerance 0 and lies on the surfaces of its other faces.
#ifndef AX_HEAL_CUSP_UVC_ON_BOUNDARY_H
#define AX_HEAL_CUSP_UVC_ON_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// Left alone (0): a degenerate edge, an edge marked forbid-change under
// switch 296 PARASOLID_CONVERSION_TYPE 2, cusps on two of its UV curves.
// 0; 1 the UV curves; 2 the curve; 3 its degenerate flag; 11 its geometry;
// 13 the cusp test; 21, 22 tolerances; 23 the surface; 26 breaking the
// curve; 27 the boundary test; 28 the boundary piece; 29 the start vertex;
// 30 another face's test; 31 the new curve; 32 the boundary flag; 33 the
// vertices and edge terminals.
int ax_HealCuspUvcOnBoundary4Edge(AX_ELEMENT* pzEdge);
// Every edge of the body (snapshot, each found again), error mode 0. 1
// null body.
int ax_HealCuspUvcOnBoundaryInBody(AX_ELEMENT* pzBody);

#endif
