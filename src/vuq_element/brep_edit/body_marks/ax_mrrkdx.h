// Merging a vertex into another: the merged vertex's uses move to the kept
// one after its own, in their order, its non-assembly attributes are copied
// to the kept one, and it is deleted. When it ends a degenerate edge the
// kept vertex takes its position.
#ifndef AX_MRRKDX_H
#define AX_MRRKDX_H

#include "hdr/ax_ElementRecord.h"

// *ppzMerged null afterwards. Merging a vertex into itself does nothing
// (both handles kept). 0; 1 a null address or handle of no live vertex;
// 11 walking the merged uses, 12 reading their coordinates, 13 replacing
// the kept vertex's; the code of a failed move or of ax_delvtx; 99.
int ax_mrrkdx(AX_ELEMENT* pzKept, AX_ELEMENT** ppzMerged);

#endif
