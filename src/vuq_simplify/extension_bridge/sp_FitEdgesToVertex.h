// Edge ends moved onto their vertices around a set of edges, as the
// T-connection healing and the face divisions need after edges were
// broken and vertices merged.
#ifndef SP_FIT_EDGES_TO_VERTEX_H
#define SP_FIT_EDGES_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// Every non-degenerate edge at a vertex of the given edges gets its curve's
// ends fitted to its vertices under the healing switches, and is removed
// when that left it short. Vertices and edges gone by then are passed
// over; a failed fitting or removal is logged and the rest go on. 0 (also
// for no edges); 99 when the vertices or the edges around one cannot be
// collected.
int sp_FitEdgesToVertex(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge);

#endif
