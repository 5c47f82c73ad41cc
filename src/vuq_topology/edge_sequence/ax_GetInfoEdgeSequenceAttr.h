// Reads back an edge-sequence attribute (layout in ax_CreateEdgeSequenceAttr.h).
#ifndef AX_GET_INFO_EDGE_SEQUENCE_ATTR_H
#define AX_GET_INFO_EDGE_SEQUENCE_ATTR_H

#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"

// The entries whose edges still exist, in stored order: their edges,
// directions and related faces (null where the entry has none, or where the
// stored face no longer borders the edge). Each output array that is asked
// for is allocated with ax_calloc and freed by the caller with ax_free; with
// no entries they are null. Every output is cleared on entry, so a failure
// leaves *pnEdge = 0 and null arrays. 0, or 99 on failure (another attribute
// type, an entry without direction, ...).
int ax_GetInfoEdgeSequenceAttr(AX_ELEMENT* pzEdgeSequence, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeDir,
                               AX_ELEMENT*** papzRelFace);

#endif
