// The wire edges of a body: edges that no face uses (no uv curve).
#ifndef AX_COLLECT_ISOLATE_EDGE_H
#define AX_COLLECT_ISOLATE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The count and, when asked (ppEdge may be null), a block from ax_calloc
// with the edges in list order, freed by the caller with ax_free. 0; 1 the
// body's edge list cannot be read; 2 null count ("NULL pointer"); 11 an
// edge's uv-curve list cannot be read.
int ax_CollectIsolateEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** ppEdge);

// Over every body of the current model, in model order; the same codes (1
// also when the model's bodies cannot be listed).
int ax_CollectIsolateEdge(int* pnEdge, AX_ELEMENT*** ppEdge);

#endif
