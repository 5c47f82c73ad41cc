// Turning an edge around in place, and telling a collapsed loop.
#ifndef AX_REVERSE_EDGE_H
#define AX_REVERSE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The edge's curve, the 2D and 3D curves of its uv-curves, their direction
// flags (1 and -1 swap, others become 0) and its two vertices change sense
// together, so the faces using it stay valid. Every reversed curve is made
// before anything changes; a failure there leaves the edge as it was. 0;
// 99 on failure. A null edge is logged and ignored (0).
int ax_ReverseEdge(AX_ELEMENT* pzEdge);

// *pfDegenerate 1 for a loop without uv-curves, for one uv-curve on a short
// edge (the short-curve check with the curve's ends), and for two uv-curves
// on one edge. 1 null output; 11 the loop's uv-curves; 12 an edge; 13 the
// short-curve check.
int ax_CheckDegeneratedLoop(AX_ELEMENT* pzLoop, int* pfDegenerate);

#endif
