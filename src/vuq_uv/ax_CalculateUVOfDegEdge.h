// UV curves of degenerate edges: the straight segment from the loop-end of
// the UV curve before to the loop-start of the one after, laid onto the
// side of the surface's range that the boundary flag names.
#ifndef AX_CALCULATE_UV_OF_DEG_EDGE_H
#define AX_CALCULATE_UV_OF_DEG_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Every UV curve of the loop whose edge is degenerate and that has no UV
// geometry yet, unless a neighbour is a seam (flag 5 or 6), or, with
// bCheckStatus, a neighbour has no 2D geometry. The segment gets status 1
// and direction flag 1. *pbCreated (optional) 1 when one was made. 0, or
// the code of the failing step (the walk stops there): 1 null loop; 2 the
// loop walk; 3 a UV curve's data; 4 a neighbour's terminal; 5 the surface;
// 6 the segment; 7 attaching it.
int ax_CalculateUVOfDegEdge2(AX_ELEMENT* pzLoop, int bCheckStatus, int* pbCreated);
int ax_CalculateUVOfDegEdge(AX_ELEMENT* pzLoop);

#endif
