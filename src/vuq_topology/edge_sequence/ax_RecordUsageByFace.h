// How many loops use each edge of an array, recorded with the edges' ids
// so that callers can recognise the edges after the model has changed.
#ifndef AX_RECORD_USAGE_BY_FACE_H
#define AX_RECORD_USAGE_BY_FACE_H

#include "hdr/ax_ElementRecord.h"

// (*ppnUse)[i] the number of uv-curves of edge i, (*ppiId)[i] (ids may be
// null) its element id; arrays from ax_calloc, the caller's, null for no
// edge. 0; 1 "NULL pointer" (use-count output, or edges missing); 11
// ax_calloc; 12 ax_GetEdgeAllUvc; 13 ax_getidx. Nothing is handed out on
// failure.
int ax_RecordUsageByFace(int nEdge, AX_ELEMENT** apzEdge, int** ppnUse, int** ppiId);

#endif
