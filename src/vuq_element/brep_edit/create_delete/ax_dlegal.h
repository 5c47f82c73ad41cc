// Deleting an edge with all its uv-curves. ax_dlega2 then joins the edge's
// two end vertices when both were shared with other edges and they lie
// within the model tolerance of each other: a collapsed edge goes without
// leaving a gap, a long one never pulls its ends together.
#ifndef AX_DLEGAL_H
#define AX_DLEGAL_H

#include "hdr/ax_ElementRecord.h"

// The uv-curves by ax_deluvc (emptied loops and faces go), then the edge.
// 0; 1 a null handle or one of no live edge ("NULL pointer"); the code of
// the failing step; 99.
int ax_dlegal(AX_ELEMENT* pzEdge);
// The uv-curves by ax_deluv2 with the two flags, the edge, then the merge.
// The vertices are found again by id and merged only when they are the
// ones the edge had. Codes as ax_dlegal.
int ax_dlega2(int bKeepLoop, int bKeepFace, AX_ELEMENT* pzEdge);

#endif
