// Whether an edge lies on a seam of its surface: any of its UV curves does
// (ax_UvcIsOnSeam).
#ifndef AX_EDGE_IS_ON_SEAM_H
#define AX_EDGE_IS_ON_SEAM_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null output ("NULL pointer"); 11 the UV curves; 21 a UV curve's test.
int ax_EdgeIsOnSeam(AX_ELEMENT* pzEdge, int* pbOnSeam);

#endif
