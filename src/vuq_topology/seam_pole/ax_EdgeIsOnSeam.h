// Whether an edge lies on a seam of its surface. Least form: a UV curve of
// the edge carries a seam boundary flag (5 or 6).
#ifndef AX_EDGE_IS_ON_SEAM_H
#define AX_EDGE_IS_ON_SEAM_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null arguments; 2 the UV curves; 3 a boundary flag.
int ax_EdgeIsOnSeam(AX_ELEMENT* pzEdge, int* pbOnSeam);

#endif
