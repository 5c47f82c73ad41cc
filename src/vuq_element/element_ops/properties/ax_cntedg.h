// Edge and vertex counts over every body of the current model, for the
// healing steps that size their free and isolated element lists.
#ifndef AX_CNTEDG_H
#define AX_CNTEDG_H

#include "hdr/ax_ElementRecord.h"

// The edges of all bodies, from the current body once round the model's body
// ring; with ppzEdge (may be null) a block from ax_calloc in that order that
// the caller frees with ax_free (none for a count of 0). 0; 1 null count
// ("NULL pointer for edge number"); the allocation code ("memory
// allocation"). No current body: count 0.
int ax_cntedg(int* pnEdge, AX_ELEMENT*** ppzEdge);
// The count alone; 0 when counting fails.
int ax_cntedg();
// The edges of one body; a null body counts 0. 1 null count.
int ax_cntegb(AX_ELEMENT* pzBody, int* pnEdge);

// As ax_cntedg for vertices, but from the model's first body.
int ax_cntvtx(int* pnVertex, AX_ELEMENT*** ppzVertex);
int ax_cntvtx();

#endif
