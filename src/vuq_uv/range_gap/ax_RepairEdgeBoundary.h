// The boundary flags of an edge's UV curves decided again after one of its
// vertices was moved.
#ifndef AX_REPAIR_EDGE_BOUNDARY_H
#define AX_REPAIR_EDGE_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// Acts only when a vertex of the edge has a nonzero status. Every UV curve
// of the edge loses its 2D geometry. A UV curve that claims a whole side
// (flags 1 to 4) is sampled along the edge's 3D curve: still on the side,
// it keeps the flag; off the side but on the surface, its flag is decided
// again; off the surface, it gets gap mark 1 and keeps the flag. Other
// flags are always decided again. A failed check, or a decision that fails
// or leaves the flag undecided, leaves the UV curve's flag as it was. 0,
// the code of a failed face lookup, or the code of the first failed
// decision.
int ax_RepairEdgeBoundary(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
